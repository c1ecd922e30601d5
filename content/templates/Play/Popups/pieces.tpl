// Like Kit/Popup, but with a frame for each difficulty, of which the popup shows one.
Frame: anchor=fill
  param title="" height footer=160 y=-30 close=OnClickExitButton
  Dim: use=Kit/Dim color=#1d0f26d4
  Panel: use=Kit/Spring size=640,$height pos=0,$y
    + CanvasGroup
    Level0: anchor=fill
      + Image sprite=kit/panel_teal
    Level1: anchor=fill active=false
      + Image sprite=kit/panel_amber
    Level2: anchor=fill active=false
      + Image sprite=kit/panel_plum
    Paper: use=Kit/Paper anchor=fill margin=26,72,26,$footer
    Footer: anchor=fill-bottom pivot=0.5,0 pos=0,6 size=0,$footer
    Ribbon: use=Kit/Ribbon text=$title anchor=top pos=0,-6
    Close: use=Kit/CloseButton click=$close anchor=top-right pos=-30,-92

// Fen, sitting on a frame's ribbon and dressed for the stage. `won` is 1 once the stage number has moved on.
Fen: size=200,220 anchor=top pivot=0.5,0 pos=0,40
  param pose won=0
  + Image sprite=fox/character-${pose}0 raycastTarget=false
  + InGameItemButton _reduceStageNum=$won
      _sprites=[fox/character-${pose}0 fox/character-${pose}1 fox/character-${pose}2]
  + Animator states=[{name=Breathe loop=true ease=smooth tracks=[{scale=[0:1 1:0.985,1.03 2:1]}]}]

// Shows off whatever is put below it.
Glade: use=Kit/Picture sprite=stage/glade size=520,250
  Shine: use=Kit/Rays width=250 color=#ffd76ab0
  Fireflies: use=Kit/Fireflies area=400,130 rate=1.5

// Hangs below a frame.
Streak: use=Kit/Card size=560,116 anchor=bottom pos=0,-76
  Box: use=Play/StreakBox anchor=left pos=76,14 size=129,120
  Name: use=Kit/Label text=27 font=28 pos=30,29 size=330,38
  Gauge: use=Kit/Gauge colour=amber pos=30,-14 size=330,44

// The two pages of a GiveUpPopup. `warning` heads the first.
GiveUpPages: size=540,290
  param warning
  Losses: anchor=fill
    Warning: use=Kit/Body text=$warning color=#c22b4f anchor=top pos=0,-42 size=400,84
    Well: use=Kit/Inset anchor=fill margin=0,94,0,0
      Items: use=Kit/Row spacing=20 pos=0,4
        for i in 0..2
          Loss$i: size=150,140
            Picture: use=Kit/Picture sprite=items/gold size=140,130
            Count: use=Kit/Number font=42 pos=24,-54
  Reach: anchor=fill active=false
    Warning: use=Kit/Body text=80 color=#c22b4f anchor=top pos=0,-42 size=400,84
    Well: use=Kit/Inset anchor=fill margin=0,94,0,0
      Shine: use=Kit/Rays width=250 pos=140,0
      Event: use=Kit/Picture sprite=items/key pos=-150,0 size=120
      Toward: use=Kit/Bob by=12,0 pos=-22,0
        Arrow: use=Kit/Picture sprite=kit/arrow rotation=90
      Prize: use=Kit/Picture sprite=items/gold pos=140,4 size=140
      Count: use=Kit/Number font=42 pos=164,-54

Goal: size=122,130
  Picture: use=Kit/Picture sprite=block/jewel0 size=98 pos=0,8
  Count: use=Kit/Number font=38 pos=20,-40 size=100,48
  Met: use=Kit/Picture sprite=kit/tick size=58 pos=32,-34 active=false
  Failed: use=Kit/Picture sprite=stage/cross pos=32,-34 active=false

Booster: use=Kit/Slab colour=paper click=OnCickBoostItemBtn size=136
  param kind
  + BoostItemButton _buttonBackground=. _button=. _mainImages=[Picture Lock] _recommend=Recommended _time=Time
      _timeText=Time/Value _num=Count _numText=Count/Value _select=Chosen _buy=Buy _soundButton=ui/select
  Picture: use=Kit/Picture sprite=items/boost_$kind size=96 pos=0,7
  Lock: use=Kit/Picture sprite=kit/lock pos=0,6
  Recommended: use=Kit/Pulse pos=-52,54
    Star: use=Kit/Picture sprite=kit/star size=50 rotation=14
    Sparkles: use=Kit/Sparkles area=50 rate=2
  Count: use=Kit/Badge pos=52,-48 size=58,48
  Chosen: use=Kit/Pop pos=52,-46
    Tick: use=Kit/Badge colour=teal icon=check
  Buy: use=Kit/Badge colour=green icon=plus pos=52,-48
  Time: use=Kit/Timer pos=4,-56 size=136,38

// A live event on the result popup.
Notice: size=128
  param emblem click
  + Image sprite=stage/notice_off
  + Button click=$click
  Emblem: use=Kit/Picture sprite=$emblem size=74 pos=0,1

// What a tap on a notice tells. `x` is the notice's.
NoticeInfo: anchor=fill active=false
  param name text x
  Outside: use=Kit/TapArea click=HideAllSubContentDesc size=2000,2000
  Bubble: use=Kit/Spring size=560,268 anchor=top pivot=0.5,0 pos=0,-362
    + Image sprite=kit/bubble raycastTarget=false
    Pointer: anchor=fill-y pos=$x,0
      Tail: use=Kit/Tail/down
    Name: use=Kit/Label text=$name anchor=top pos=0,-42
    About: use=Kit/Body text=$text font=28 pos=0,6 size=490,120
    State: use=Kit/Label color=#2f8f23 font=32 anchor=bottom pos=0,48

// Pops in after `delay`.
WonStar: use=Kit/Pop delay=$delay
  param delay width
  Star: use=Kit/Picture sprite=items/star size=$width

// A round switch of the stage's menu, with its name to the left.
MenuButton: use=Kit/RoundButton icon=$icon colour=$colour click=$click size=104
  param icon colour=teal click text
  Name: use=Kit/FadeIn delay=0.22 anchor=left
    + CanvasGroup
    Text: use=Kit/Caption text=$text font=36 align=right pivot=1,0.5 pos=-16,4 size=340,56
