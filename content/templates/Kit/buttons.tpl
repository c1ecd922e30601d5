// A button with nothing on it.
Slab: size=130,130
  param click="" colour=teal
  + Image sprite=kit/button_$colour
  + Button click=$click disabledSprite=kit/button_grey disabledOutline=#5f566a

Button: use=Kit/Slab click=$click colour=$colour size=330,116
  param click="" text="" value="" colour=green font=44 icon=""
  Icon: use=Kit/Icon icon=$icon anchor=left pos=56,6 size=52 if=$icon
  Label: use=Kit/Caption text=$text value=$value font=$font on=$colour anchor=fill margin=88,8,24,22 if=$icon
  Label: use=Kit/Caption text=$text value=$value font=$font on=$colour anchor=fill margin=24,8,24,22 unless=$icon

PriceButton: use=Kit/Slab click=$click colour=$colour size=280,116
  param click="" text="" value="" colour=green font=44 currency=kit/coin
  Label: use=Kit/Caption text=$text font=$font on=$colour anchor=0,0,0.56,1 margin=26,8,4,22 if=$text
  Icon: use=Kit/Picture sprite=$currency size=62 anchor=0.56,0.5,0.56,0.5 pos=30,5 if=$text
  Price: use=Kit/Number value=$value font=$font on=$colour anchor=0.56,0,1,1 margin=60,8,22,22 if=$text
  Icon: use=Kit/Picture sprite=$currency size=62 anchor=0.26,0.5,0.26,0.5 pos=0,5 unless=$text
  Price: use=Kit/Number value=$value font=$font on=$colour anchor=0.26,0,1,1 margin=30,8,28,22 unless=$text

RoundButton: size=96
  param click="" icon colour=teal
  + Image sprite=kit/round_$colour
  + Button click=$click disabledSprite=kit/round_grey
  Icon: use=Kit/Icon icon=$icon anchor=0.21,0.26,0.79,0.84 size=0

CloseButton: use=Kit/RoundButton click=$click icon=close colour=berry size=88
  param click

// An invisible button over its parent.
TapArea: anchor=fill
  param click=""
  + Image color=#00000000
  + Button click=$click pressedScale=1

CheckBox: size=64
  param click="" checked=false
  + Image sprite=kit/input raycastPadding=8
  + Button click=$click
  On: use=Kit/Picture sprite=kit/tick pos=5,4 active=$checked

Switch: size=124,60
  param click="" checked=false
  + Image sprite=kit/switch_off raycastPadding=8
  + Button click=$click
  Knob: use=Kit/Picture sprite=kit/round_paper size=62 pos=-30,-2
  On: active=$checked
    + Image sprite=kit/switch_on raycastTarget=false
    Knob: use=Kit/Picture sprite=kit/round_paper size=62 pos=30,-2
