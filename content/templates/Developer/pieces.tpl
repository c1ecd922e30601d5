// Only developers read these tools, so their labels are plain English.

// `kind` is a CheatKind. The face is pale so that the tint of the chosen one shows.
Cheat: use=Kit/Slab colour=paper click=OnClickCheatButton($kind) size=270,84
  param kind label=""
  Label: use=Kit/Body value=$label font=27 anchor=fill margin=16,6,16,18

Field: use=Kit/Input
  param font=26
  + RectClip
  Text: margin=18,10,18,8
    + Text size=$font minSize=11 wrap=true

RecordRow: size=640,64
  + ParsingUI Label=Key IFText=Value
  Key: use=Kit/Body font=23 align=left anchor=left pivot=0,0.5 pos=6,0 size=330,56
  Value: use=Developer/Field anchor=right pivot=1,0.5 size=296,64

Record: use=Kit/Scroll spacing=6 anchor=fill margin=10,10,10,14 active=false
  param name
  + ParsingGroup _row=Developer/RecordRow _content=Content
  Content:
    Name: use=Kit/Label value=$name

Overlay:
  + Canvas mode=overlay sortingOrder=1000
  + FPSCheck _label=Label
  Label: anchor=top-left pivot=0,1
    + Text align=top-left wrap=false outline=3
