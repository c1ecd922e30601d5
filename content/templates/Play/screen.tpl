// The game screen. The scene gives it its cameras.
Screen: anchor=fill
  + ScreenGame IsPopup=false _topUI=TopBar _goBottom=BottomBar _background=Dimming _bottomProp=Shelf
      _LevelUI=[Level0 Level1 Level2] _spriteAnimation=[Level0/Fox Level1/Fox Level2/Fox]
      _IGTMissionChildList=[Goals1 Goals2 Goals3 Goals4] _missionMoveText=Moves _moveAnimator=Moves
      _itemUI=[Item0 Item1 Item2 Item3] _recommendItem=[Item0/Hint Item1/Hint Item2/Hint Item3/Hint]
      _itemBackground=ItemDimming _itemTuto=ItemPanel _itemImage=ItemPanel/Item _itemName=ItemPanel/Name
      _itemExp=ItemPanel/Use
      _loadingPopup=Cover _loadingBackground=Cover _loadingSprite=[hud/cover0 hud/cover1 hud/cover2]
      _loadingHintSprite=[MakeLine MakeBomb MakeRainbow TwoLines LineAndBomb TwoRainbows UseLine UseBomb UseRainbow]
      _fiveMoveParticle=FiveMoves/Sparks _fiveMoveDesc=FiveMoves/Words _fiveMoveBG=FiveMoves/Band
      _tutoText=[
        {Texts=[Say300 Say301]} {Texts=[Say308]} {Texts=[Say309 Say310]} {Texts=[Say311]} {Texts=[Say312 Say313]}
        {Texts=[Say314 Say315]} {Texts=[Say316]} {Texts=[Say317]} {Texts=[Say318]} {Texts=[Say319]}
        {Texts=[Say320]} {Texts=[Say321]} {Texts=[Say322]} {Texts=[Say242]} {Texts=[Say243]} {Texts=[Say396]}
        {Texts=[Say397]}]
      _tutoUIList=[
        {Type=1 GOS=[GoalPointer]} {Type=3 GOS=[Item0/Pointer]} {Type=4 GOS=[Item1/Pointer]}
        {Type=5 GOS=[Item2/Pointer]} {Type=6 GOS=[Item3/Pointer]}]

  // At rest its top 98 units lie above the screen.
  TopBar: anchor=fill-top pivot=0.5,1 pos=0,98 size=0,358
    Level0: use=Play/Pieces/Dressing level=0 colour=teal
    Level1: use=Play/Pieces/Dressing level=1 colour=amber active=false
    Level2: use=Play/Pieces/Dressing level=2 colour=plum active=false
    Moves: use=Kit/Number font=88 anchor=bottom pos=-266,118 size=140,108
      + Text outline=7 shadow=0,-4
      + InGameNumText _fonts=[#135a68 #96500a #43206f]
      + Animator states=[{name=Still} {name=Change tracks=[{scale=[0:1.3 0.25:1:back]}]}]
    Goals: use=Kit/Paper anchor=bottom pos=-20,140 size=344,176
      Label: use=Kit/Label text=67 font=26 pos=0,58 size=280,36
      Goals1: pos=0,-17
        Slot: use=Play/Pieces/SoleGoal
      Goals2: pos=0,-17 active=false
        for x in [-66 66]
          Slot$x: use=Play/Pieces/Goal pos=$x,0
      Goals3: pos=0,-17 active=false
        for x in [-100 0 100]
          Slot$x: use=Play/Pieces/Goal pos=$x,0
      Goals4: pos=0,-17 active=false scale=0.88
        for x in [-129 -43 43 129]
          Slot$x: use=Play/Pieces/Goal pos=$x,0
      GoalPointer: use=Kit/Bob pos=0,-176 active=false
        Arrow: use=Kit/Picture sprite=kit/arrow scale=1.2,-1.2

  // The advert lies over its lowest 84 units.
  BottomBar: anchor=fill-bottom pivot=0.5,0 size=0,256
    Shelf: anchor=fill-bottom pivot=0.5,0 size=0,256
      + Image sprite=hud/shelf0 type=tiled
    Item0: use=Play/Pieces/Item index=0 item=hammer pos=-284,154
    Item1: use=Play/Pieces/Item index=1 item=brush pos=-148,154
    Item2: use=Play/Pieces/Item index=2 item=glove pos=-12,154
    Item3: use=Play/Pieces/Item index=3 item=rainbow pos=124,154
    Settings: use=Kit/RoundButton icon=gear click=ShowInGameSettingPopup anchor=bottom pos=290,150 size=104
      + InGameItemButton _sprites=[kit/round_teal kit/round_amber kit/round_plum]

  Dimming: use=Kit/Dim active=false
  ItemDimming: use=Kit/Dim active=false
    + ItemCancelArea _screen=.. _isOnPress=false
  Cancel0: use=Play/Pieces/Cancel item=hammer pos=-284,154
  Cancel1: use=Play/Pieces/Cancel item=brush pos=-148,154
  Cancel2: use=Play/Pieces/Cancel item=glove pos=-12,154
  Cancel3: use=Play/Pieces/Cancel item=rainbow pos=124,154
  ItemPanel: use=Kit/Spring pos=0,486 size=680,216 active=false
    + Image sprite=kit/card_paper
    + ItemCancelArea _screen=.. _isOnPress=true
    Light: use=Kit/Rays width=250 color=#ffc94d pos=-226,6
    Sway: use=Kit/Wiggle pos=-226,6
      Item: use=Kit/Picture sprite=items/hammer size=150
    Name: use=Kit/Label font=46 align=left pos=96,52 size=420,64
    Use: use=Kit/Body align=left pos=96,-28 size=420,100

  for text in [300 308 310 313 315]
    Say$text: use=Play/Pieces/Lesson text=$text pos=0,-300 active=false
  for text in [309 312 314 317]
    Say$text: use=Play/Pieces/Lesson text=$text anchor=bottom pos=0,480 active=false
  Say301: use=Play/Pieces/Lesson text=301 waits=true anchor=top pos=0,-470 active=false
  for text in [311 316 318 319 320 321 322 242 243 396 397]
    Say$text: use=Play/Pieces/Lesson text=$text waits=true pos=0,490 active=false

  FiveMoves: anchor=fill-x size=0,170
    Band: anchor=fill active=false
      + Image color=#d12f55f2 raycastTarget=false
      + Animator states=[{name=Ani_5Move_BG tracks=[{scale=[0:1,0 0.25:1,1:back 1.7:1,1 1.85:1,0:in]}]}]
      Sheen: anchor=fill
        + Image sprite=kit/fade color=#ff8d9b raycastTarget=false
      for edge in [top bottom]
        Trim$edge: anchor=fill-$edge size=0,10
          + Image color=#ffd45e raycastTarget=false
    Sparks: active=false
      + ParticleSystem sprites=[kit/fx_star kit/fx_sparkle] count=26 duration=1.1 lifetime=0.5..0.8 area=720,210
          size=20..44 spin=-120..120 scale=[0:0 0.4:1:out 1:0:in] tints=[#ffffff #ffe38a]
    Words: use=Kit/Pop active=false
      Text: use=Kit/Title text=330 font=76 on=berry size=660,130

  Cover: use=Play/Cover
