// A small board on which a hand shows a move, and below it what comes of the move.
Hint: active=false
  param text prize="" hand by
  Board: pos=0,134 size=404,252
    + Image sprite=kit/plate color=#e0a05a raycastTarget=false
    for x in [-152 -76 0 76 152]
      for y in [-76 0 76]
        Cell${x}_$y: use=Kit/Picture sprite=block/cell1 pos=$x,$y
  Outcome: pos=0,-108
    Light: use=Kit/Rays width=300 color=#ffc94d if=$prize
    Night: size=404,180 unless=$prize
      + Image sprite=kit/plate color=#3d3a70 raycastTarget=false
    Swell: use=Kit/Pulse if=$prize
      Prize: use=Kit/Picture sprite=block/$prize size=128
  Words: use=Kit/Body text=$text font=34 pos=0,-246 size=520,96
  Over: pos=0,134
    Finger: pos=$hand
      + Animator states=[{name=Swipe loop=true length=1.1 tracks=[{move=[0:0,0 0.3:0,0 0.7:$by:smooth]}]}]
      Hand: use=Kit/Picture sprite=kit/hand pivot=0.35,0.95 size=72,90 rotation=24

// Five cells, from the left. Those that are not given hold a faint jewel of the colour `odd` or `even`.
HintRow:
  param a="" b="" c="" d="" e="" odd=1 even=2
  A: use=Play/Pieces/HintCell jewel=$a faint=$odd pos=-152,0
  B: use=Play/Pieces/HintCell jewel=$b faint=$even pos=-76,0
  C: use=Play/Pieces/HintCell jewel=$c faint=$odd pos=0,0
  D: use=Play/Pieces/HintCell jewel=$d faint=$even pos=76,0
  E: use=Play/Pieces/HintCell jewel=$e faint=$odd pos=152,0

HintCell:
  param jewel="" faint
  Jewel: use=Kit/Picture sprite=block/$jewel if=$jewel
  Faint: use=Kit/Picture sprite=block/jewel$faint color=#ffffff26 size=64 unless=$jewel

HintBeam: size=360,44
  + Image sprite=block/fx_beam1 type=simple raycastTarget=false
