PopupContentAlert: use=Events/Popup title="" scene=harvest colour=teal ribbon=berry height=740 footer=160
  + PopupContentAlert _txtTitle=Ribbon/Title _imgDescript=Scene _txtDescript=Message _txtTime=Timer/Value
      _sprBlockBreak=events/scene_harvest _sprGoldPass=events/scene_pass _sprRace=events/scene_race
  Panel:
    Paper:
      Scene:
        Sparkles: use=Kit/Sparkles area=520,200
      News: use=Kit/Label text=386 font=38 anchor=top pos=0,-328
      Message: use=Kit/Body anchor=top pos=0,-418 size=540,120
    Footer:
      Play: use=Kit/Button text=66 click=OnClick
  Confetti: use=Kit/Confetti pos=0,300

PopupBlockBreak: use=Events/Popup title=28 scene=harvest colour=berry ribbon=green help=ShowHelp
  + PopupBlockBreak _rewardBoxInfoPanel=Info _txtTime=Timer/Value _rewardIcon=Mission/Prize _txtGage=Gauge/Value
      _imgGage=Gauge/Fill
  Panel:
    Paper:
      Mission: anchor=top pos=0,-340
        Glow: use=Kit/Glow width=170 pos=236,4
        Gauge: use=Kit/Gauge colour=berry pos=-22,0 size=416,52
        Heart: use=Kit/Picture sprite=items/point pos=-238,2 size=88
        Prize: use=Kit/Reward info=Info pos=236,8 size=92
      Well: use=Kit/Inset anchor=top pivot=0.5,1 pos=0,-402 size=592,516
      List: use=Kit/Viewport anchor=top pivot=0.5,1 pos=0,-408 size=588,504
        Content: size=0,672
          + BlockBreakMissionScroll
          for y in [56 168 280 392 504 616]
            Row$y: use=Events/MissionRow info=Info anchor=top pos=0,-$y
  Info: use=Kit/RewardInfo

PopupGoldpass: use=Events/Popup title=39 scene=pass colour=plum ribbon=amber height=1070 help=ShowHelp
  + PopupGoldPass _rewardBoxInfoPanel=Info _txtTime=Panel/Timer/Value _txtGage=Gauge/Value _imgGage=Gauge/Fill
      _txtCurrentIndex=Keys/Number _btnActive=Activate _btnActiveFinish=Activated _scroll=List/Content
      _goBlock=Block _goReward=Flights _rewardIcon=Events/FlyingReward _goBuyPopup=Offer _btnBuy=Buy
      _txtPrice=Buy/Label _txtTimeBuyPopup=Offer/Timer/Value _goBtnRefundRetail=Refund
      _soundLevelUp=ui/rank_up _soundGageUp=ui/gauge
  Panel:
    Paper:
      Keys: anchor=top pos=0,-332
        Gauge: use=Kit/Gauge colour=amber size=450,52
        Key: use=Kit/Picture sprite=items/key pos=-238,2 size=88
        Tier: use=Kit/Picture sprite=events/tier pos=238,0 size=88
          Number: use=Kit/Number font=34 on=plum size=60,50
      Heads: anchor=top pos=0,-416
        FreeHead: use=Kit/Label text=43 pos=-166,0 size=240,48
        Activate: use=Kit/Button text=42 click=ShowBuyPopup font=32 pos=166,0 size=250,84
        Activated: use=Kit/Button text=75 colour=plum click=ShowBuyPopup font=32 pos=166,0 size=250,84
      Well: use=Kit/Inset anchor=top pivot=0.5,1 pos=0,-460 size=596,490
      List: use=Kit/Viewport anchor=top pivot=0.5,1 pos=0,-465 size=588,480
        Content: size=0,720
          + GoldpassScroll _lastExtraArea=100
          for y in [0 120 240 360 480 600]
            Row$y: use=Events/TierRow info=Info anchor=top pos=0,-$y
          Bonus: use=Kit/Body text=49 font=26 anchor=top pos=0,-766 size=540,84
  Flights:
  Block: anchor=fill active=false
    + Image color=#00000000
  Info: use=Kit/RewardInfo
  Offer: use=Events/Popup title=39 scene=pass colour=amber ribbon=plum height=1070 footer=160
      close=CloseBuyPopup active=false
    Panel:
      Paper:
        Message: use=Kit/Body text=47 anchor=top pos=0,-356 size=560,110
        Benefits: use=Kit/Column spacing=10 anchor=top pos=0,-620
          Rewards: use=Events/Benefit sprite=items/chest_3 text=51
          Medals: use=Events/Benefit sprite=items/medal text=52
          Name: use=Events/Benefit sprite=events/trophy text=50
      Footer:
        Buy: use=Kit/Button click=PurchaseGoldPass
      Refund: use=Events/RefundButton click=ShowRefundDetails

PopupRace: use=Events/Popup title=40 scene=race colour=wood ribbon=green height=1070 help=ShowHelp
  + PopupRace _rewardBoxInfoPanel=Info _txtTime=Timer/Value _objects=[Lane0 Lane1 Lane2 Lane3 Lane4]
      _rTransRewardPos=[Lane0/Prize Lane1/Prize Lane2/Prize Lane3/Prize Lane4/Prize]
  Panel:
    Paper:
      Message: use=Kit/Body text=41 font=26 anchor=top pos=0,-324 size=570,72
      Lanes: use=Kit/Column spacing=4 anchor=top pos=0,-658
        Lane0: use=Events/Lane index=0 who=fen kind=own
        Lane1: use=Events/Lane index=1 who=bramble
        Lane2: use=Events/Lane index=2 who=clover
        Lane3: use=Events/Lane index=3 who=tawny
        Lane4: use=Events/Lane index=4 who=thistle
  Info: use=Kit/RewardInfo

PopupRaceFinish: use=Events/Popup title=36 scene=race_over colour=wood ribbon=green height=680 footer=160 timer=false
  + UIScreen
  Panel:
    Paper:
      Message: use=Kit/Body text=2803 anchor=top pos=0,-356 size=540,140
    Footer:
      Ok: use=Kit/Button text=99 click=Close

PopupSafebox: use=Events/Popup title="" scene=safe colour=amber ribbon=teal height=900 footer=160 help=ShowHelp
    timer=false
  + PopupSafebox _txtTitle=Ribbon/Title _goTime=Timer _txtTime=Timer/Value _txtNum=Gold/Value _iconNormal=Filling
      _iconFull=Full _txtNumHarf=Mark/Amount _txtNumMax=Brim/Amount _imgGage=Gauge/Fill _btnBuy=Buy
      _txtBuyPrice=Buy/Label _goBtnRefundRetail=Refund
  Panel:
    Paper:
      Scene:
        Filling: use=Kit/Wiggle pos=10,0
          Safe: use=Kit/Picture sprite=events/safe_filling
        Full: pos=10,0
          Rays: use=Kit/Rays width=380
          Motion: use=Kit/Pulse
            Safe: use=Kit/Picture sprite=events/safe_full
          Sparkles: use=Kit/Sparkles area=260,240 rate=7
        Gold: use=Kit/Counter anchor=bottom pos=16,-2
        Timer: use=Kit/Timer anchor=top-left pos=160,-44
      Message: use=Kit/Body text=325 anchor=top pos=0,-440 size=560,84
      Gauge: use=Kit/Gauge colour=amber anchor=top pos=0,-540 size=500,52
        Mark: anchor=left pos=299,0
          Pin: size=8,60
            + Image sprite=kit/plate type=simple color=#fffaf0 raycastTarget=false
          Sign: use=Kit/Picture sprite=kit/round_green pos=0,36 size=44
            Icon: use=Kit/Icon icon=cart size=26 pos=0,2
          Amount: use=Kit/Label font=30 pos=0,-56 size=130,44
        Brim: anchor=right pos=-14,0
          Sack: use=Kit/Picture sprite=items/gold_4 pos=0,10 size=84
          Amount: use=Kit/Label font=30 pos=0,-56 size=110,44
    Footer:
      Buy: use=Kit/Button click=Buy
    Refund: use=Events/RefundButton click=ShowRefundDetail

PopupRank: use=Events/Popup title=20 scene=rank colour=teal ribbon=amber height=1070 footer=126 help=OnClickBtnHelp
    timer=false
  + PopupRank _goTime=Timer _txtTime=Timer/Value _myRank=Mine _rankScroll=List/Content _goNobody=Nobody
      _rankingGiftBoxImage=Chest _myRewardBtnText=Tier _leftRewardShowBtn=Better _rightRewardShowBtn=Worse
      _rankRewardIcon=[Prize0 Prize1 Prize2 Prize3 Prize4 Prize5 Prize6 Prize7]
  Panel:
    Paper:
      Scene:
        Motion: use=Kit/Bob by=0,6 pos=0,16
          Chest: use=Kit/Picture sprite=items/chest_3 size=124
        Tier: use=Kit/Caption on=amber font=28 pos=0,-74 size=156,62
        Better: use=Kit/RoundButton icon=left colour=amber click=OnClickBtnNextReward pos=-246,-30 size=76
        Worse: use=Kit/RoundButton icon=right colour=amber click=OnClickBtnBeforeReward pos=246,-30 size=76
        Timer: use=Kit/Timer anchor=bottom pos=0,2
      Prizes: use=Kit/Row spacing=6 anchor=top pos=0,-326
        for i in 0..7
          Prize$i: size=66
            + Image sprite=items/gold type=simple preserveAspect=true raycastTarget=false
            + RewardGroup _rewardImage=. _rewardNum=Count
            Count: use=Kit/Number font=22 pos=0,-32 size=80,34
      Well: use=Kit/Inset anchor=top pivot=0.5,1 pos=0,-382 size=596,480
        Nobody:
          Cup: use=Kit/Picture sprite=events/trophy pos=0,30 size=130
          Message: use=Kit/Label text=2804 font=30 pos=0,-100 size=480,100
      List: use=Kit/Viewport anchor=top pivot=0.5,1 pos=0,-388 size=588,468
        Content: size=0,602
          + RankScroll
          for y in [43 129 215 301 387 473 559]
            Row$y: use=Events/RankRow anchor=top pos=0,-$y
    Footer:
      Mine: use=Events/RankLine

PopupAttendance: use=Events/Popup title=38 scene=morning colour=teal ribbon=berry height=1030 footer=160 timer=false
  + PopupAttendance _rewardBoxInfoPanel=Info _goAttendancePanel=Panel _btnAccept=Accept
      _imgBg=[Day1 Day2 Day3 Day4 Day5 Day6 Day7]
      _txtDay=[Day1/Caption Day2/Caption Day3/Caption Day4/Caption Day5/Caption Day6/Caption Day7/Caption]
      _rewardIcon=[Day1/Prize Day2/Prize Day3/Prize Day4/Prize Day5/Prize Day6/Prize Day7/Prize]
      _aniRewardIcon=[Day1/Motion Day2/Motion Day3/Motion Day4/Motion Day5/Motion Day6/Motion Day7/Motion]
      _goCheck=[Day1/Check Day2/Check Day3/Check Day4/Check Day5/Check Day6/Check Day7/Check]
      _sprSmallNormal=kit/card_paper _sprSmallCurrent=kit/card_amber _sprBigNormal=kit/card_plum
      _sprBigCurrent=kit/card_amber _eftGetReward=Taken _eftGetGold=AtCounter _eftGetPlay=AtPlay
      _eftRewardIcon=Flying _soundItemIn=ui/reward _soundGoldIn=ui/coin
  Panel:
    Paper:
      Days: use=Kit/Grid spacing=8,6 anchor=top pos=0,-448
        for day in 1..6
          Day$day: use=Events/Day info=Info
      Day7: use=Events/Day info=Info anchor=top pos=0,-702 size=580,160
        Caption: anchor=left pos=130,4 size=200,60
          + Text size=44 color=#ffffff outline=5
        Motion: pos=0,16
          Prize: size=108
        Sparkles: use=Kit/Sparkles area=300,110 pos=90,0
        Hoard: use=Kit/Picture sprite=items/gold_3 pos=170,4 size=104
    Footer:
      Accept: use=Kit/Button text=74 click=ReceiveReward
  Flying: use=Kit/Reward active=false
  Taken: use=Kit/Burst autoplay=false
  AtCounter: use=Kit/Burst autoplay=false anchor=top-left pos=60,-64
  AtPlay: use=Kit/Burst autoplay=false anchor=bottom pos=120,100
  Info: use=Kit/RewardInfo
