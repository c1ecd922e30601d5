// Lettering to go on each of the kit's colours.
green:
  + Text outlineColor=#1f6b1c
teal:
  + Text outlineColor=#135a68
berry:
  + Text outlineColor=#8c1636
amber:
  + Text outlineColor=#96500a
plum:
  + Text outlineColor=#43206f
grey:
  + Text outlineColor=#5f566a
wood:
  + Text outlineColor=#6b3a18
ink:
  + Text outlineColor=#4a2a17
paper:
  + Text color=#7a4320 outlineColor=#fffaf0
