// The tutorial camera draws the lit cells above it.
PopupExtraTutorial: anchor=fill
  + PopupExtraTutorial _txtDescript=Speech/Text
  Dim: use=Kit/Dim click=Close
  Lesson: use=Play/Pieces/Lesson waits=true pos=0,490
