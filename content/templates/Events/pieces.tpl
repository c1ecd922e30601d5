// An event's popup: its picture at the head of the page, with the countdown across the picture's foot.
Popup: use=Kit/Popup title=$title colour=$colour ribbon=$ribbon width=660 height=$height footer=$footer close=$close
  param title scene colour ribbon height=1040 footer=38 help="" timer=true close=BackkeyVoid
  Panel:
    Paper:
      Scene: use=Kit/Picture sprite=events/scene_$scene anchor=top pivot=0.5,1 pos=0,-10
        Timer: use=Kit/Timer anchor=bottom pos=0,6 if=$timer
    Help: use=Kit/RoundButton icon=question click=$help anchor=top-left pos=30,-92 size=76 if=$help

// Only the Korean interface shows it.
RefundButton: use=Kit/Button click=$click text=2801 colour=paper font=24 size=300,80 anchor=bottom pos=0,-44
  param click

FlyingReward: use=Kit/Reward size=192 font=52

MissionRow: size=588,112
  + BlockBreakMissionItem _imgIndexLine=Vine _sprIndexLineStart=events/vine_start _sprIndexLineMid=events/vine_mid
      _sprIndexLineLast=events/vine_last _imgIndexBg=Bud _sprIndexBgCurrent=kit/round_berry
      _sprIndexBgNormal=kit/round_green _goCurrent=Current _txtIndex=Number _txtGoal=Goal _goLock=Lock
      _rewardIcon=Prize _imgIconFinish=Done
  param info
  Vine: use=Kit/Picture sprite=events/vine_mid pos=-240,0
  Bud: use=Kit/Picture sprite=kit/round_green pos=-240,-2 size=74
    Number: use=Kit/Number font=30 pos=0,4 size=60,48
  Card: use=Kit/Card pos=46,0 size=476,106
    Current: use=Kit/Card colour=amber anchor=fill size=0
    Heart: use=Kit/Picture sprite=block/jewel0 anchor=left pos=58,4 size=62
    Goal: use=Kit/Body font=38 align=left anchor=left pos=180,4 size=160,56
    Prize: use=Kit/Reward info=$info anchor=right pos=-78,10 size=76 font=26
    Done: use=Kit/Picture sprite=kit/tick anchor=right pos=-78,4 size=68
    Lock: use=Kit/Picture sprite=kit/lock anchor=right pos=-166,4 size=44

// One side of a tier.
TierCard: use=Kit/Card colour=$colour size=250,114
  param colour click info
  Prize: use=Kit/Reward info=$info pos=-68,10 size=80 font=26
  Claim: use=Kit/Button text=74 click=$click font=26 pos=46,4 size=136,80
    Label: margin=12,8,12,22
  Claimed: use=Kit/Picture sprite=kit/tick pos=50,4 size=62
  Burst: use=Kit/Burst autoplay=false pos=-68,8 active=false

// The lock bursts open and drops away.
Unlock: active=false
  + ParticleSystem sprite=kit/lock lifetime=0.8 size=56 direction=70 spread=0 speed=260 gravity=0,-1100 spin=-200
      alpha=[1 1 0]
  Burst: use=Kit/Burst autoplay=false

TierRow: size=588,120 pivot=0.5,1
  param info
  + GoldpassScrollItem _goLock=Next _eftLock=Shut _eftUnLock=Open _imgIndexBg=Mark _sprIndexOrigin=events/tier_origin
      _sprIndexNormal=events/tier _txtIndex=Number _goLockSpec=Special/Lock _eftLockSpec=Special/Unlock
      _iconFree=Free/Prize _btnFreeReward=Free/Claim _eftGetFreeReward=Free/Burst _iconReceivedFree=Free/Claimed
      _iconSpec=Special/Prize _btnSpecReward=Special/Claim _eftGetSpecReward=Special/Burst
      _iconReceivedSpec=Special/Claimed _iconGoldPass=Special/Pass
      _soundUnlock=ui/unlock _soundLock=ui/lock _soundItemGet=ui/reward
  Rail: size=12,120
    + Image color=#e9b04a raycastTarget=false
  Free: use=Events/TierCard colour=paper click=GetFreeReward info=$info pos=-166,0
  Special: use=Events/TierCard colour=amber click=GetSpecReward info=$info pos=166,0
    Pass: use=Kit/Picture sprite=events/pass pos=-62,4
    Lock: use=Kit/Picture sprite=kit/lock pos=50,4 size=52
    Unlock: use=Events/Unlock pos=50,4
  Mark: use=Kit/Picture sprite=events/tier pos=0,2
    Number: use=Kit/Number font=28 on=plum size=52,44
  Next: use=Kit/Picture sprite=kit/lock pos=0,52 size=46
  Open: use=Events/Unlock pos=0,52
  Shut: pos=0,52 active=false
    + ParticleSystem sprite=kit/lock lifetime=1.1 size=46 scale=[0:2.6 0.25:1:in] alpha=[0:0 0.2:1]

Benefit: use=Kit/Card size=560,122
  param sprite text
  Icon: use=Kit/Picture sprite=$sprite anchor=left pos=68,5 size=90
  Text: use=Kit/Body text=$text font=36 align=left anchor=fill margin=134,8,20,16

Lane: size=588,112
  param index who kind=rival
  + Image sprite=events/lane_$kind
  + Button click=ShowName pressedScale=1
  + RaceEventLine _txtName=Name _imgRankIcon=Place _sprRankIcon=[events/medal_1 events/medal_2 events/medal_3]
      _goFinish=Finish _imgFinishRank=Finish/Medal _sprFinishRank=[events/medal_1 events/medal_2 events/medal_3]
      _prize=Prize _startPos=Start _endPos=End _imgObject=Racer _sprNormalObject=events/racer_$who
      _sprGoldpassObject=events/racer_${who}_gold
  Start: anchor=left pos=68,14
  End: anchor=right pos=-176,14
  Racer: use=Kit/Picture sprite=events/racer_$who anchor=left pos=68,14 scale=0.92
    Place: use=Kit/Picture sprite=events/medal_1 pos=54,26 size=50
  Finish: anchor=right pos=-150,4 active=false
    Sparkles: use=Kit/Sparkles area=150,70
    Flag: use=Kit/Picture sprite=events/race pos=12,4 size=92
    Medal: use=Kit/Picture sprite=events/medal_1 pos=-66,-4
  Prize: use=Kit/Reward anchor=right pos=-52,-2 size=86
    Tap: use=Kit/TapArea click=ShowRank($index)
  // On the road between the start and the prize, so that it never covers a racer that has not set off.
  Name: use=Kit/Caption font=32 pos=40,-26 size=300,50 active=false
    + Text wrap=false outline=5

RankLine: use=Kit/Card size=580,82
  + RankLine _txtRank=Place _txtName=Name _txtScore=Score _rankIcon=[Medal1 Medal2 Medal3] _goOwn=Own
      _goldPassBackground=Gilded
  Own: use=Kit/Card colour=amber anchor=fill size=0
  Gilded: anchor=fill
    + Image sprite=events/plaque
  Place: use=Kit/Body font=32 anchor=left pos=54,4 size=80,50
    + Text wrap=false
  for place in 1..3
    Medal$place: use=Kit/Picture sprite=events/medal_$place anchor=left pos=54,2 size=72
  Name: use=Kit/Body font=30 align=left anchor=fill margin=108,8,176,16
    + Text wrap=false
  Icon: use=Kit/Picture sprite=items/medal anchor=right pos=-140,4 size=54
  Score: use=Kit/Body font=32 align=right anchor=right pos=-68,4 size=88,50
    + Text wrap=false

RankRow: size=588,86
  + RankScrollItem _line=Line _goldPassBanner=Banner
  Line: use=Events/RankLine
  Banner: size=580,82 active=false
    + Image sprite=events/plaque
    + Button click=OnClickGoldPassBanner pressedScale=0.98
    Pass: use=Kit/Picture sprite=events/pass anchor=left pos=58,4 size=84
    Text: use=Kit/Body text=2802 color=#fff3a8 font=25 align=left anchor=fill margin=112,6,70,12
    Arrow: use=Kit/Icon icon=right anchor=right pos=-42,4 size=40

Day: use=Kit/Card size=188,164
  param info
  Caption: use=Kit/Label font=27 color=#7a4420 anchor=top pos=0,-28 size=160,40
  Motion: use=Kit/Pulse pos=0,-6
    Prize: use=Kit/Reward info=$info size=84 font=28
  Check: anchor=fill active=false
    Veil: anchor=fill margin=4,4,4,10
      + Image sprite=kit/plate color=#fff3d8a8 raycastTarget=false
    Tick: use=Kit/Picture sprite=kit/tick pos=0,-6 size=84
