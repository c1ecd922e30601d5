// What is shown while a stage loads: one of nine hints, of which the last three go with the boosters.
Cover: anchor=fill
  + Image sprite=hud/cover0 type=simple
  Boughs: use=Kit/Picture sprite=play/top anchor=fill-top pivot=0.5,1 pos=0,30 size=30,540
    + Image preserveAspect=false
  Meadow: use=Kit/Picture sprite=play/bottom anchor=fill-bottom pivot=0.5,0 size=60,440
    + Image preserveAspect=false
  Fireflies: use=Kit/Fireflies
  Panel: use=Kit/Panel title=2301 footer=38 size=620,720 pos=0,10
    MakeLine: use=Play/Pieces/Hint text=302 prize=column0 hand=0,76 by=0,-76
      Board:
        Top: use=Play/Pieces/HintRow c=jewel0 pos=0,76
        Middle: use=Play/Pieces/HintRow a=jewel0 b=jewel0 c=jewel3 d=jewel0 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
    MakeBomb: use=Play/Pieces/Hint text=304 prize=bomb3 hand=-152,-76 by=76,0
      Board:
        Top: use=Play/Pieces/HintRow b=jewel3 pos=0,76
        Middle: use=Play/Pieces/HintRow b=jewel3 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow a=jewel3 b=jewel1 c=jewel3 d=jewel3 pos=0,-76
    MakeRainbow: use=Play/Pieces/Hint text=306 prize=rainbow hand=0,76 by=0,-76
      Board:
        Top: use=Play/Pieces/HintRow c=jewel2 pos=0,76
        Middle: use=Play/Pieces/HintRow a=jewel2 b=jewel2 c=jewel4 d=jewel2 e=jewel2 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
    TwoLines: use=Play/Pieces/Hint text=308 hand=-76,0 by=76,0
      Board:
        Top: use=Play/Pieces/HintRow pos=0,76
        Middle: use=Play/Pieces/HintRow b=row1 c=column4 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
      Outcome:
        Row: use=Play/Pieces/HintBeam
        Column: use=Play/Pieces/HintBeam rotation=90 size=170,44
    LineAndBomb: use=Play/Pieces/Hint text=308 hand=-76,0 by=76,0
      Board:
        Top: use=Play/Pieces/HintRow pos=0,76
        Middle: use=Play/Pieces/HintRow b=row0 c=bomb2 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
      Outcome:
        for at in [-40 0 40]
          Row$at: use=Play/Pieces/HintBeam pos=0,$at
          Column$at: use=Play/Pieces/HintBeam pos=$at,0 rotation=90 size=170,44
    TwoRainbows: use=Play/Pieces/Hint text=308 hand=-76,0 by=76,0
      Board:
        Top: use=Play/Pieces/HintRow pos=0,76
        Middle: use=Play/Pieces/HintRow b=rainbow c=rainbow odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
      Outcome:
        for width in [70 120 170]
          Ring$width: use=Kit/Picture sprite=block/fx_spectrum size=$width
        Stars: use=Kit/Sparkles area=360,140 rate=14
    UseLine: use=Play/Pieces/Hint text=2302 hand=0,76 by=0,-76
      Board:
        Top: use=Play/Pieces/HintRow c=row0 pos=0,76
        Middle: use=Play/Pieces/HintRow b=jewel0 c=jewel2 d=jewel0 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
      Outcome:
        Row: use=Play/Pieces/HintBeam size=390,56
        Line: use=Kit/Picture sprite=block/row0 size=120
    UseBomb: use=Play/Pieces/Hint text=2303 prize=bomb4 hand=0,76 by=0,-76
      Board:
        Top: use=Play/Pieces/HintRow c=bomb4 pos=0,76
        Middle: use=Play/Pieces/HintRow b=jewel4 c=jewel1 d=jewel4 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow pos=0,-76
    UseRainbow: use=Play/Pieces/Hint text=2304 prize=rainbow hand=-76,0 by=76,0
      Board:
        Top: use=Play/Pieces/HintRow a=jewel3 e=jewel3 pos=0,76
        Middle: use=Play/Pieces/HintRow b=rainbow c=jewel3 odd=4 even=5
        Bottom: use=Play/Pieces/HintRow a=jewel3 d=jewel3 pos=0,-76
      Outcome:
        for x in [-190 -116 116 190]
          Jewel$x: use=Kit/Picture sprite=block/jewel3 size=64 pos=$x,0
  Spinner: use=Kit/Spinner anchor=bottom pos=0,182 size=56
  Loading: use=Kit/Caption text=227 font=36 anchor=bottom pos=0,124 size=500,50
