// The hanging sign and the fox on its swing, for a stage of one difficulty.
Dressing: anchor=fill
  param level colour
  for x in [-290 100 190 340]
    Rope$x: anchor=bottom pivot=0.5,0 pos=$x,44 size=14,320
      + Image sprite=hud/rope type=tiled raycastTarget=false
  Sign: anchor=bottom pos=-92,132 size=524,220
    + Image sprite=kit/panel_$colour
    Label: use=Kit/Caption text=1 on=$colour font=30 pos=-174,62 size=132,42
  Perch: use=Kit/Picture sprite=hud/perch anchor=bottom pos=264,38 size=186,53
  Fox: use=Play/Fox level=$level anchor=bottom pos=262,145 scale=0.96

Goal: size=54
  + MissionUI missionImage=Icon missionText=Count missionCheckImage=Check missionParticle=Burst _animator=Icon
  Icon: use=Kit/Picture sprite=block/jewel0 size=78 pos=0,16
    + Animator states=[{name=Still} {name=Land tracks=[{scale=[0:1.3 0.25:1:back]}]}]
  Count: use=Kit/Number font=36 pos=0,-38 size=92,48
  Check: use=Kit/Pop pos=0,-32 active=false
    Tick: use=Kit/Picture sprite=kit/tick size=56
  Burst: use=Kit/Burst autoplay=false pos=0,16 scale=0.55

// With the panel to itself, a goal has its count beside it.
SoleGoal: use=Play/Pieces/Goal
  Icon: size=100 pos=-60,0
  Count: pos=54,0 size=124,76
    + Text size=58 outline=6
  Check: pos=52,0
    Tick: size=80
  Burst: pos=-60,0

Item: anchor=bottom size=124,128
  param index item
  + ItemUI itemButton=Button itemButtonImage=Button rockImage=Lock itemImage=Picture itemNum=Count
      itemNumText=Count/Value itemBuyImage=Buy itemBackgroudButton=Cancel$index
  Hint: active=false
    + ParticleSystem sprite=kit/fx_glow endless=true lifetime=1.2 size=290 color=#ffe38a
        scale=[0:0.85 0.5:1.1:smooth 1:0.85:smooth]
    Ring:
      + ParticleSystem sprite=kit/fx_ring looping=true lifetime=1.2 size=230 scale=[0:0.5 1:1:out] alpha=[1 1 0]
          color=#fff6c4
  Button: anchor=fill
    + Image sprite=kit/button_paper
    + Button click=OnClickItem($index) disabledColor=#ffffff
    Lock: use=Kit/Picture sprite=kit/lock size=64 pos=0,0 active=false
    Picture: use=Kit/Picture sprite=items/$item size=94 pos=0,7
    Count: use=Kit/Badge anchor=bottom-right pos=-14,20 size=56,48 active=false
    Buy: use=Kit/Badge colour=green icon=plus anchor=bottom-right pos=-14,20 active=false
  Pointer: use=Kit/Bob by=0,18 pos=0,126 active=false
    Arrow: use=Kit/Picture sprite=kit/arrow scale=1.2

// Stands in for the selected item's button, above the dimming.
Cancel: anchor=bottom size=124,128 active=false
  param item
  Light: use=Kit/Glow width=260
  Button: use=Kit/Slab colour=green click=OnClickCancelItem anchor=fill size=0
    Picture: use=Kit/Picture sprite=items/$item size=94 pos=0,7
    Cross: use=Kit/Badge icon=close anchor=top-right pos=-12,-12
