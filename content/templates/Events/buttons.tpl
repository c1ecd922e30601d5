// A medallion for the edge of the main screen, with a tag beneath it.
SideButton: size=112,132
  param click="" sprite colour=teal ring=""
  + Button click=$click face=Face
  Face: anchor=fill
    Disc: pos=0,10 size=116
      + Image sprite=events/disc_$colour
    Groove: use=Kit/Picture sprite=events/ring color=#40083090 pos=0,10 if=$ring
    Ring: pos=0,10 size=116 rotation=180 if=$ring
      + Image sprite=events/ring type=simple fill=radial raycastTarget=false
    Idle: use=Kit/Wiggle pos=0,14
      Icon: use=Kit/Picture sprite=$sprite size=80
    Time: anchor=bottom pos=0,22 size=126,36
      + Image sprite=kit/tag
      Value: use=Kit/Body font=21 color=#fff6e0 anchor=fill margin=7,2,7,2
        + Text wrap=false

// The same, with what shows when points arrive. `gain` is their picture.
GainButton: use=Events/SideButton click=$click sprite=$sprite colour=$colour ring=$ring
  param click="" sprite colour ring="" gain
  Burst: use=Kit/Burst autoplay=false pos=0,10 active=false
    Points:
      + ParticleSystem sprite=$gain count=6 even=true duration=0.25 lifetime=0.35 radius=110 speed=-300 size=44
          scale=[0.6 1 0.7] alpha=[0 1 1 0.6]
  Gain: use=Kit/Number font=44 align=left size=110,56 active=false
    Icon: use=Kit/Picture sprite=$gain anchor=left pos=-32,0 size=58

BlockBreakButton: use=Events/GainButton click=$click sprite=events/basket colour=berry ring=true gain=items/point
  param click=""
  + BlockBreakMissionIcon _txtTime=Time/Value _imgGage=Face/Ring _goGetEffect=Burst _txtIncreaseNum=Gain

GoldPassButton: use=Events/GainButton click=$click sprite=events/pass colour=plum ring=true gain=items/key
  param click=""
  + GoldPassIcon _txtTime=Time/Value _imgGage=Face/Ring _goGetEffect=Burst _txtIncreaseNum=Gain

SafeboxButton: use=Events/GainButton click=$click sprite=events/safe colour=amber ring=true gain=items/gold
  param click=""
  + SafeboxButton _txtTime=Time/Value _imgGage=Face/Ring _goGetEffect=Burst _txtIncreaseNum=Gain

RaceButton: use=Events/GainButton click=$click sprite=events/race colour=green gain=items/medal
  param click=""
  + RaceEventButton _txtTime=Time/Value _goGetEffect=Burst _txtIncreaseNum=Gain _imgIdleIcon=Idle
      _imgRankIcon=Result/Medal _sprReward1=events/medal_1 _sprReward2=events/medal_2 _sprReward3=events/medal_3
      _goAlert=Alert _txtAlert=Alert/Text
  Face:
    Result: use=Kit/Pulse pos=0,14
      Medal: use=Kit/Picture sprite=events/medal_1 active=false
  Alert: use=Kit/Spring pos=80,12 active=false
    Bubble: use=Kit/Bubble tail=left font=26 pivot=0,0.5 size=290,104

RankButton: use=Events/SideButton click=$click sprite=events/trophy
  param click=""
  + RankNotice _goNotice=Notice
  Face:
    Time:
      Value:
        + TextLocalize _type=20
    Notice: use=Kit/Pulse pos=38,48 active=false
      Badge: use=Kit/Badge icon=alert
