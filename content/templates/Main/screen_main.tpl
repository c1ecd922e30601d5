// The room's own icons keep to its middle, so every button stands at an edge.
ScreenMain: anchor=fill
  + ScreenMain IsPopup=false _mainUI=MainUI _housingUI=HousingUI _goTouchBlock=TouchBlock _animator=.
      _btnPlay=Play _txtPlay=Play/Label _playOutlines=[#1f6b1c #96500a #43206f] _stageNumText=Play/Number
      _rewardPanel=RewardPanel _housing=RoomView/Room _eftStar=FlyingStar _txtGoldNum=GoldGained
      _eftGold=[Coin0 Coin1 Coin2 Coin3 Coin4 Coin5 Coin6 Coin7 Coin8 Coin9]
      _btnBlockBreakMission=BlockBreak _btnGoldPass=GoldPass _btnRaceEvent=Race _btnSafebox=Safebox
      _btnCheerUpPackage=CheerUpPackage _btnTimePackage=TimePackage _goTwkPortal=Portal _btnStarShop=StarShop
      _goNudgeStart=Play/Nudge _goNudgeHousing=Decorate/Nudge
      _soundContentIconCreate=ui/sparkle _soundContentIconIn=ui/select _soundEditChange=ui/whoosh
  + Animator states=[
      {name=Arrived}
      {name=MainUI_On tracks=[
        {node=MainUI/LeftEdge move=[0:-200,0 0.3:0,0:out]}
        {node=MainUI/RightEdge move=[0:200,0 0.3:0,0:out]}
        {node=MainUI/TopEdge move=[0:0,160 0.3:0,0:out]}
        {node=MainUI/BottomEdge move=[0:0,-340 0.3:0,0:out]}]}
      {name=HousingUI_On tracks=[
        {node=MainUI/LeftEdge move=[0:0,0 0.2:-200,0:in]}
        {node=MainUI/RightEdge move=[0:0,0 0.2:200,0:in]}
        {node=MainUI/TopEdge move=[0:0,0 0.2:0,160:in]}
        {node=MainUI/BottomEdge move=[0:0,0 0.2:0,-340:in]}
        {node=MainLayer active=[0:true 0.2:false]}
        {node=HousingUI active=true move=[0:0,-200 0.15:0,-200 0.4:0,0:out]}]}]
  RoomView: use=Home/RoomView screen=ScreenMain badge=Buyable buttons=HousingUI/Buttons tutorial=Tutorial
  TopShade: anchor=fill-top pivot=0.5,1 size=0,190
    + Image sprite=kit/fade color=#3a1c1040 raycastTarget=false
  GoldCounter: use=Main/GoldCounter anchor=top-left pos=160,-62 size=244,68
    Value: margin=58,4,50,12
  StarCounter: use=Main/StarCounter anchor=top-left pos=416,-62 size=172,68
    Value: margin=54,4,50,12
  MainLayer: anchor=fill
    MainUI: anchor=fill
      MoreGold: use=Kit/RoundButton icon=plus colour=green anchor=top-left pos=260,-62 size=62 click=ShowShop
        + Image raycastPadding=8
      StarHelp: use=Kit/RoundButton icon=question anchor=top-left pos=482,-62 size=62 click=ShowStarHelp
        + Image raycastPadding=8
      TopEdge: anchor=top-right
        Portal: pos=-156,-62 size=88
          + Image sprite=kit/round_plum
          + Button click=ShowTarnwick
          Lantern: use=Kit/Picture sprite=main/lantern size=72 pos=0,5
        Settings: use=Kit/RoundButton icon=gear click=ShowSetting pos=-58,-62 size=88
      LeftEdge: use=Kit/Column spacing=14 align=top anchor=top-left pivot=0.5,1 pos=68,-132 size=112,600
        BlockBreak: use=Events/BlockBreakButton click=ShowBlockBreakPopup active=false
        Race: use=Events/RaceButton click=ShowRacePopup active=false
        CheerUpPackage: use=Main/OfferButton sprite=main/balloon click=ShowCheerUpPackage active=false
          + CheerUpPackageButton
          Face:
            Time:
              Value:
                + TextLocalize _type=2603
        TimePackage: use=Main/OfferButton sprite=main/hamper click=ShowTimePackage active=false
          + TimePackageButton _txtTime=Time/Value
        StarShop: use=Main/NamedButton colour=plum sprite=main/star_jar text=394 click=ShowStarShop active=false
      RightEdge: use=Kit/Column spacing=14 align=top anchor=top-right pivot=0.5,1 pos=-68,-132 size=112,600
        Rank: use=Events/RankButton click=ShowRankPopup
        GoldPass: use=Events/GoldPassButton click=ShowGoldPassPopup active=false
        Safebox: use=Events/SafeboxButton click=ShowSafebox active=false
      BottomEdge: anchor=fill-bottom pivot=0.5,0 size=0,320
        BottomShade: anchor=fill-bottom pos=0,120 size=0,240 scale=1,-1
          + Image sprite=kit/fade color=#3a1c1060 raycastTarget=false
        Rooms: use=Main/NamedButton colour=green sprite=main/cottage text=58 click=ShowCareerPopup
            anchor=bottom-left pos=68,252
        Shop: use=Main/NamedButton colour=teal sprite=main/stall text=16 click=ShowShop
            anchor=bottom-right pos=-68,252
        Decorate: use=Kit/Slab click=BtnShowHousingEdit anchor=bottom pos=-232,98 size=216,140
          Chair: use=Kit/Picture sprite=main/armchair pos=0,36 size=104
          Label: use=Kit/Caption text=2600 on=teal font=32 pos=0,-28 size=180,44
          Buyable: use=Kit/Pulse anchor=top-right pos=-18,-10 active=false
            Star: use=Kit/Picture sprite=kit/star size=66
          Nudge: use=Main/Nudge active=false
        Play: use=Kit/Slab colour=green click=StartGame anchor=bottom pos=116,98 size=448,140
          Label: use=Kit/Title text=66 on=green font=62 anchor=fill margin=28,10,176,26
            + Text outline=5
          Plaque: anchor=right pos=-96,7 size=148,100
            + Image sprite=kit/card_paper raycastTarget=false
            Heading: use=Kit/Label text=2601 font=22 pos=0,27 size=120,28
            Number: use=Kit/Body font=46 pos=0,-7 size=124,54
              + Text wrap=false
          // What the streak puts on the board of the next stage.
          Streak: use=Play/StreakBox anchor=top-left pos=46,10 size=90,82 rotation=-10
            + WinningStreakGiftBox
          Nudge: use=Main/Nudge active=false
  HousingUI: anchor=fill-bottom pivot=0.5,0 size=0,180 active=false
    Buttons: anchor=fill
      Back: use=Kit/Button text=2602 icon=back colour=teal font=36 click=BackkeyVoid anchor=bottom-left
          pos=140,84 size=240,108
      Restyle: use=Kit/RoundButton icon=brush colour=plum click=RoomView/Room.SwitchIconVisibleType
          anchor=bottom-right pos=-78,84 size=112
  Tutorial: use=Home/TutorialPanel room=RoomView/Room
  GoldGained: use=Kit/Number font=64 color=#ffe36a pos=0,60 size=400,90 active=false
    + Text outline=6
  for i in 0..9
    Coin$i: use=Main/FlyingGold target=GoldCounter/Icon
  FlyingStar: active=false
    + StarEffect _goStar=Star _eftStarIn=Landed _targetPos=StarCounter/Icon _soundStarIn=ui/star
        _soundStarCreate=ui/sparkle
    Star:
      + Animator states=[{name=Fly tracks=[{scale=[0:0 0.3:2:back 0.55:2 1:0.9:in] rotation=[0.3:0 1:-360:in]}]}]
      Glow: use=Kit/Glow width=190
      Picture: use=Kit/Picture sprite=items/star size=92
    Landed: use=Kit/Burst autoplay=false
  TouchBlock: anchor=fill active=false
    + Image color=#00000000
  RewardPanel: use=Main/RewardPanel screen=ScreenMain gold=GoldCounter/Icon
