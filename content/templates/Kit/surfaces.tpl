Picture:
  param sprite color="" blend=""
  + Image sprite=$sprite color=$color blend=$blend preserveAspect=true type=simple raycastTarget=false

Icon: use=Kit/Picture sprite=kit/icon_$icon color=$color size=56
  param icon color=""

Dim: anchor=fill
  param click="" color=#1d0f26b8
  + Image color=$color
  + Button click=$click pressedScale=1 if=$click
  + Animator states=[{name=In tracks=[{alpha=[0:0.3 0.15:1]}]}]
  + CanvasGroup

Paper: size=540,400
  + Image sprite=kit/paper

Inset: size=480,150
  + Image sprite=kit/inset raycastTarget=false

Card: size=520,120
  param colour=paper
  + Image sprite=kit/card_$colour

Divider: size=480,8
  + Image sprite=kit/divider raycastTarget=false

Ribbon: size=560,124
  param text="" value="" colour=berry
  Cloth: anchor=fill
    + Image sprite=kit/ribbon_$colour raycastTarget=false
  for side in [1 -1]
    Half$side: anchor=fill scale=$side,1
      Sprig: use=Kit/Picture sprite=kit/sprig anchor=top-left pos=46,4
  Title: use=Kit/Title text=$text value=$value on=$colour font=50 anchor=fill margin=74,10,74,38

Panel: size=640,640
  param title="" colour=teal ribbon=berry footer=160 close=""
  + Image sprite=kit/panel_$colour
  Paper: use=Kit/Paper anchor=fill margin=26,72,26,$footer
  Footer: anchor=fill-bottom pivot=0.5,0 pos=0,6 size=0,$footer
  Ribbon: use=Kit/Ribbon text=$title colour=$ribbon anchor=top pos=0,-6 if=$ribbon
  Close: use=Kit/CloseButton click=$close anchor=top-right pos=-30,-92 if=$close

Popup: anchor=fill
  param title colour=teal ribbon=berry width=640 height=640 footer=160 close=BackkeyVoid
  Dim: use=Kit/Dim
  Panel: use=Kit/Panel size=$width,$height pos=0,-10 title=$title colour=$colour ribbon=$ribbon footer=$footer
      close=$close
    + Animator states=[{name=In tracks=[{scale=[0:0.8 0.3:1:back] alpha=[0:0.3 0.1:1]}]}]
    + CanvasGroup

Bubble: size=420,150
  param text="" font=30 tail=down
  + Image sprite=kit/bubble raycastTarget=false
  Tail: use=Kit/Tail/$tail if=$tail
  Text: use=Kit/Body text=$text font=$font anchor=fill margin=26,14,26,22
