PopupRetry: use=Play/Popups/Frame height=690 y=-22
  + PopupRetry _levelBackground=[Level0 Level1 Level2] _popupTitleText=Ribbon/Title _soundFail=ui/stage_fail
      _winningStreak=Streak _fillImage=Gauge/Fill _fillText=Gauge/Value _helpButton=Help _mascot=Fen
      _mainText=[FailHeading StartHeading] _buttonText=[RetryLabel StartLabel] _missionBackground=[FailWell StartWell]
      _missionUI=[
        {slot=Goal0 missionImage=Goal0/Picture missionNumText=Goal0/Count missionCheckImage=Goal0/Met missionFailImage=Goal0/Failed}
        {slot=Goal1 missionImage=Goal1/Picture missionNumText=Goal1/Count missionCheckImage=Goal1/Met missionFailImage=Goal1/Failed}
        {slot=Goal2 missionImage=Goal2/Picture missionNumText=Goal2/Count missionCheckImage=Goal2/Met missionFailImage=Goal2/Failed}
        {slot=Goal3 missionImage=Goal3/Picture missionNumText=Goal3/Count missionCheckImage=Goal3/Met missionFailImage=Goal3/Failed}]
      _boostUI=[Line Bomb Colour] _goTutorial=Tutorial _goBoost=Boosters _tLevelFail=BoosterShelf
      _rewardGroup=Rewards _rewardInfoBackground=Tray _rewardTagImage=Tag _rewardTagSprite=[kit/button_paper kit/button_plum]
      _rewardText=Tag/Caption _rewardMulNumText=Tag/Multiplier _rewardGoldNumText=Purse/Value
      _rewardButton=[Reward0 Reward1 Reward2 Reward3] _rewardIcon=[items/medal items/point items/key items/star]
  Panel:
    Fen: use=Play/Popups/Fen pose=idle_01_a
    Paper:
      StartHeading: use=Kit/Label anchor=top pos=0,-46 size=460,48
      FailHeading: use=Kit/Label text=67 anchor=top pos=0,-46 size=460,48
      StartWell: use=Kit/Inset anchor=top pos=0,-152 size=530,150
      FailWell: use=Kit/Inset anchor=top pos=0,-152 size=530,150
        + Image color=#ffeef4
        SadFen: use=Play/Popups/Fen pose=game_over_c pos=0,200
      Goals: use=Kit/Row spacing=4 anchor=top pos=0,-152
        for i in 0..3
          Goal$i: use=Play/Popups/Goal active=false
      Choose: use=Kit/Label text=26 anchor=top pos=0,-262
    Footer:
      Play: use=Kit/Slab colour=green click=OnClickRetryButton size=360,116
        StartLabel: use=Kit/Caption text=66 font=50 on=green anchor=fill margin=24,8,24,22
        RetryLabel: use=Kit/Caption text=63 font=46 on=green anchor=fill margin=24,8,24,22
    BoosterShelf:
      Boosters: pos=0,-92
        Line: use=Play/Popups/Booster kind=line pos=-172,0
        Bomb: use=Play/Popups/Booster kind=bomb
        Colour: use=Play/Popups/Booster kind=color pos=172,0
    Streak: use=Play/Popups/Streak
      Help: use=Kit/RoundButton icon=question click=OnClickHelpButton anchor=right pos=-46,3 size=72
    Rewards: anchor=top pos=0,152
      Tray: use=Kit/Card size=620,157
        + Image raycastTarget=false
      Items: use=Kit/Row spacing=0 pos=0,-8
        for i in 0..3
          Reward$i: use=Kit/RewardGroup size=140,72
            Count: margin=66,0,0,0
      Tag: use=Kit/Card pos=-100,76 size=320,84
        Caption: use=Kit/Label text=2404 font=32 pos=-40,7 size=190,48
        Multiplier: use=Kit/Label font=44 pos=104,7 size=80,56
      Purse: use=Kit/Counter pos=185,76 size=170,68
    Tutorial: active=false
      Shade: use=Kit/Dim click=OnClickBackgroundImage anchor=center size=2400,3600
      Advice: use=Kit/Bubble text=244 font=32 pos=0,62 size=540,160 tail=""
        Pointer: anchor=fill-y pos=-172,0
          Tail: use=Kit/Tail/down
      Hand: use=Kit/Hand pos=-172,-160
