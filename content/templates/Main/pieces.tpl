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

NamedButton: use=Events/SideButton click=$click sprite=$sprite colour=$colour
  param sprite click text colour
  Face:
    Idle:
      + Animator enabled=false
    Time:
      Value:
        + TextLocalize _type=$text

OfferButton: use=Events/SideButton click=$click sprite=$sprite colour=teal
  param sprite click
  Sparkles: use=Kit/Sparkles area=110,100 rate=2 pos=0,14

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
