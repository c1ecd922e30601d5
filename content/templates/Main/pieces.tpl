GoldCounter: use=Kit/Counter sprite=kit/coin
  + CurrencyCounter _type=GOLD _txtCount=Value _soundButton=ui/click
  + Button click=OnClick

StarCounter: use=Kit/Counter sprite=kit/star
  + CurrencyCounter _type=STAR _txtCount=Value _soundButton=ui/click
  + Button click=OnClick

// `target` is the coin of a gold counter.
FlyingGold: active=false
  param target
  + GoldEffect _goGold=Coin _eftGoldIn=Landed _targetPos=$target _soundGoldIn=ui/coin _soundGoldCreate=ui/tick
  Coin: use=Kit/Pop
    Picture: use=Kit/Picture sprite=items/gold size=76
  Landed: use=Kit/Burst autoplay=false scale=0.6

// A picture that is a button, with its name across its foot.
Emblem: size=112,124
  param sprite click text=""
  + Image color=#00000000
  + Button click=$click
  Picture: use=Kit/Picture sprite=$sprite anchor=fill margin=0,0,0,12 if=$text
  Picture: use=Kit/Picture sprite=$sprite anchor=fill unless=$text
  Label: use=Kit/Caption text=$text font=26 anchor=bottom pos=0,10 size=128,38 if=$text
    + Text wrap=false

OfferButton: size=112,132
  param sprite click
  + Image color=#00000000
  + Button click=$click
  Rays: use=Kit/Rays width=170 pos=0,10
  Wiggle: use=Kit/Wiggle pos=0,10
    Picture: use=Kit/Picture sprite=$sprite size=112
  Tag: anchor=bottom pos=0,16 size=116,38
    + Image sprite=kit/badge_berry raycastTarget=false
    Value: use=Kit/Number font=21 on=berry anchor=fill margin=10,1,10,5
      + Text outline=2 shadow=0

Nudge:
  Sparkles: use=Kit/Sparkles area=200,110 rate=8
  Hand: use=Kit/Hand pos=36,10

// This leads to that, which leads to a prize.
HelpSteps:
  param first second third
  First: use=Kit/Picture sprite=$first size=116 pos=-194,-20
  Shine: use=Kit/Rays width=250 pos=0,24
  Second: use=Kit/Bob pos=0,20
    Picture: use=Kit/Picture sprite=$second size=156
  Third: use=Kit/Picture sprite=$third size=124 pos=194,-20
  Up: use=Kit/Picture sprite=kit/arrow size=50 pos=-106,-4 rotation=108
  Down: use=Kit/Picture sprite=kit/arrow size=50 pos=108,-4 rotation=72

StreakStep: use=Kit/Card colour=plum size=160,$height
  param wins height sprite
  Wins: use=Kit/Number value=$wins font=50 on=plum pos=0,4 size=120,64
  Prize: use=Kit/Bob by=0,6 anchor=top pos=0,46
    Picture: use=Kit/Picture sprite=$sprite size=104
