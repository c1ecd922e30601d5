Gauge: size=420,44
  param colour=green amount=0 value=""
  + Image sprite=kit/gauge_track raycastTarget=false
  Fill: anchor=fill margin=6,6,6,6
    + Image sprite=kit/gauge_$colour fill=gauge fillAmount=$amount raycastTarget=false
  Value: use=Kit/Number value=$value font=26 anchor=fill margin=12,0,12,0
    + Text outline=3

Counter: size=210,68
  param sprite=kit/coin value=0 click=""
  + Image sprite=kit/pill
  + Button click=$click if=$click
  Icon: use=Kit/Picture sprite=$sprite anchor=left pos=14,3 size=84
  Value: use=Kit/Body value=$value font=34 anchor=fill margin=56,4,18,12 unless=$click
    + Text wrap=false
  Value: use=Kit/Body value=$value font=34 anchor=fill margin=58,4,56,12 if=$click
    + Text wrap=false
  Plus: use=Kit/Picture sprite=kit/round_green anchor=right pos=-22,0 size=62 if=$click
    Icon: use=Kit/Icon icon=plus size=38 pos=0,3

Badge: size=50,48
  param colour=berry value="" icon=""
  + Image sprite=kit/badge_$colour raycastTarget=false
  Icon: use=Kit/Icon icon=$icon size=28 pos=0,2 if=$icon
  Value: use=Kit/Number value=$value font=25 on=$colour anchor=fill margin=8,2,8,6 unless=$icon
    + Text outline=2 shadow=0

Timer: size=190,40
  param value=""
  + Image sprite=kit/tag raycastTarget=false
  Icon: use=Kit/Picture sprite=kit/timer anchor=left pos=10,2 size=54
  Value: use=Kit/Body value=$value font=24 color=#fff6e0 anchor=fill margin=38,2,14,2
    + Text wrap=false

Spinner: use=Kit/Picture sprite=kit/spinner
  + Rotate _duration=-1.1

Hand: use=Kit/Bob by=6,-16
  Picture: use=Kit/Picture sprite=kit/hand pivot=0.35,0.95 size=96,120 rotation=20

Input: size=460,84
  param hint="" limit=0 digitsOnly=false change="" submit=""
  + Image sprite=kit/input
  + InputField text=Text placeholder=Hint limit=$limit digitsOnly=$digitsOnly change=$change submit=$submit
  Hint: use=Kit/Body text=$hint color=#bda283 anchor=fill margin=24,12,24,8
  Text: use=Kit/Body font=36 anchor=fill margin=24,12,24,8
    + Text wrap=false

Row:
  param spacing=16 align=center
  + LayoutGroup direction=row spacing=$spacing align=$align

Column:
  param spacing=16 align=center
  + LayoutGroup direction=column spacing=$spacing align=$align

Grid:
  param spacing=16 align=center columns=3
  + LayoutGroup direction=grid columns=$columns spacing=$spacing align=$align

// A window onto `Content`, whose top edge begins at the window's.
Viewport: size=540,600
  + RectClip
  Content: anchor=fill-top pivot=0.5,1
    + Image color=#00000000

Scroll: use=Kit/Viewport
  param spacing=12 padding=0,14,0,14
  + Image color=#00000000
  + ScrollView content=Content
  Content:
    + LayoutGroup direction=column spacing=$spacing padding=$padding align=top fit=true
