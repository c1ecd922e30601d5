RewardPanel: anchor=fill active=false
  param screen gold
  + RewardPanel _screenMain=$screen _imgRewardBg=Backdrop _txtTapText=Prompt _transformGoldTarget=$gold
      _eftGoldGet=GoldLanded _eftItemGet=ItemLanded _eftBoxOpen=Chest _eftSafeboxOpen=Safe
      _goTitles=[Title2610 Title83 Title2611 Title2612 Title2613 Title28 Title40 Title57]
      _rewardIcon=[Slot0 Slot1 Slot2 Slot3 Slot4 Slot5 Slot6 Slot7 Slot8 Slot9 Slot10 Slot11]
      _eftItemCreate=[Puff0 Puff1 Puff2 Puff3 Puff4 Puff5 Puff6 Puff7 Puff8 Puff9 Puff10 Puff11]
      _soundBoxOpen=ui/unwrap _soundItemCreate=ui/sparkle _soundItemIn=ui/select _soundGoldIn=ui/coin
  Backdrop: anchor=fill
    + Image color=#1d0f26ee
  Tap: use=Kit/TapArea click=GetReward
  Chest: use=Main/Opening kind=chest active=false
  Safe: use=Main/Opening kind=safe active=false
  for text in [2610 83 2611 2612 2613 28 40 57]
    Title$text: use=Kit/Pop pos=0,410 active=false
      Ribbon: use=Kit/Ribbon text=$text size=620,124
  for i in 0..11
    Slot$i: use=Kit/Reward active=false
    Puff$i: use=Kit/Burst autoplay=false
  Prompt: use=Kit/Caption font=40 pos=0,-575 size=640,60 active=false
    + Animator states=[{name=Breathe loop=true ease=smooth tracks=[{alpha=[0:1 0.7:0.7 1.4:1]}]}]
  GoldLanded: use=Kit/Burst autoplay=false anchor=top-left pos=52,-60
  ItemLanded: use=Kit/Burst autoplay=false anchor=bottom pos=116,100

// It drops in, rattles, bursts open and makes way, all in the 2.5 s before the rewards appear.
Opening:
  param kind
  + Animator states=[{name=Open tracks=[
      {node=Box pos=[0:0,520 0.45:0,-40:bounce 1.95:0,-40 2.45:0,-430:smooth]
          scale=[0:1 1.2:1 1.4:1.14,0.84:out 1.5:0.94,1.16 1.8:1.05:back 1.95:1.05 2.45:0.62:smooth]
          rotation=[0.55:0 0.63:6 0.73:-6 0.83:0 0.9:0 0.97:9 1.05:-9 1.13:7 1.2:0]}
      {node=Shut active=[0:true 1.45:false]}
      {node=Opened active=[0:false 1.45:true]}
      {node=Light active=[0:false 1.45:true]}]}]
  Light: use=Kit/Pop pos=0,-20 active=false
    Rays: use=Kit/Rays width=860 color=#ffc95e90
    Twinkles: use=Kit/Sparkles area=620,620 rate=7
    Confetti: use=Kit/Confetti
  Box:
    Shut: use=Kit/Picture sprite=main/${kind}_shut
    Opened: use=Kit/Picture sprite=main/${kind}_open active=false
      Flash: use=Kit/Burst scale=2.4 pos=0,20
