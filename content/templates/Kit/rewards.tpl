Reward: size=100
  param info="" font=30
  + RewardIcon _boxInfoPanel=$info _imgIcon=Icon _goTimeBg=Time _txtTime=Time/Value _goNumBg=Count _txtNum=Count
  Icon: anchor=fill
    + Image color=#ffffff00 type=simple preserveAspect=true raycastTarget=false
    + Button click=ShowBoxInfo if=$info
  Count: use=Kit/Number font=$font anchor=fill-bottom pos=0,4 size=16,48
  Time: anchor=bottom pos=0,4 size=88,36 active=false
    + Image sprite=kit/badge_berry raycastTarget=false
    Value: use=Kit/Number font=22 on=berry anchor=fill margin=10,1,10,5
      + Text outline=2 shadow=0

Rewards: use=Kit/Grid columns=$columns spacing=$spacing
  param last=3 columns=4 cell=100 spacing=16,20 info="" font=30
  + ItemGrid
  for i in 0..$last
    Reward$i: use=Kit/Reward size=$cell info=$info font=$font

RewardGroup: size=170,64
  + RewardGroup _rewardImage=Icon _rewardNum=Count
  Icon: use=Kit/Picture sprite=kit/coin anchor=left pos=32,0 size=64
  Count: use=Kit/Number align=left font=32 anchor=fill margin=70,0,0,0

// While it shows, a tap anywhere closes it.
RewardInfo: anchor=fill active=false
  + RewardBoxInfoPanel _targetPanel=. _innerPanel4=Panel4 _innerPanel8=Panel8 _innerPanel12=Panel12
  Outside: use=Kit/TapArea click=Close
  Panel4: use=Kit/RewardInfoPanel last=3 size=460,190
  Panel8: use=Kit/RewardInfoPanel last=7 size=460,300
  Panel12: use=Kit/RewardInfoPanel last=11 size=460,410

RewardInfoPanel: use=Kit/Spring
  param last
  + RewardBoxInfoInnerPanel _goUpArrow=Up _goDownArrow=Down
  Bubble: anchor=fill margin=0,20,0,14
    + Image sprite=kit/bubble raycastTarget=false
  Up: use=Kit/Tail/up pos=0,-13
  Down: use=Kit/Tail/down pos=0,13
  Items: use=Kit/Rewards last=$last cell=88 spacing=14,22 font=28 pos=0,8
