// A small board on which a hand shows a move, and below it what comes of the move.
Hint: active=false
  param text prize="" hand by
  Board: pos=0,134 size=404,252
    + Image sprite=kit/plate color=#e0a05a raycastTarget=false
    for x in [-152 -76 0 76 152]
      for y in [-76 0 76]
        Cell${x}_$y: use=Kit/Picture sprite=block/cell1 pos=$x,$y
  Outcome: pos=0,-108
    Light: use=Kit/Rays width=300 color=#ffc94d
    Swell: use=Kit/Pulse if=$prize
      Prize: use=Kit/Picture sprite=block/$prize size=128
  Words: use=Kit/Body text=$text font=34 pos=0,-246 size=520,96
  Over: pos=0,134
    Finger: pos=$hand
      + Animator states=[{name=Swipe loop=true length=1.1 tracks=[{move=[0:0,0 0.3:0,0 0.7:$by:smooth]}]}]
      Hand: use=Kit/Picture sprite=kit/hand pivot=0.35,0.95 size=72,90 rotation=24

HintRow:
  param a="" b="" c="" d="" e=""
  A: use=Kit/Picture sprite=block/$a pos=-152,0 if=$a
  B: use=Kit/Picture sprite=block/$b pos=-76,0 if=$b
  C: use=Kit/Picture sprite=block/$c pos=0,0 if=$c
  D: use=Kit/Picture sprite=block/$d pos=76,0 if=$d
  E: use=Kit/Picture sprite=block/$e pos=152,0 if=$e

HintBeam: size=360,44
  + Image sprite=block/fx_beam4 type=simple raycastTarget=false
