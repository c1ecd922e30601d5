// Most of the kit on one screen, to look at after a change.
Sample: anchor=fill
  Sky: anchor=fill
    + Image color=#4b3a80
  Fireflies: use=Kit/Fireflies
  Gold: use=Kit/Counter value=4250 anchor=top-left pos=150,-50
  Stars: use=Kit/Counter sprite=kit/star value=7 anchor=top-left pos=400,-50
  Settings: use=Kit/RoundButton icon=gear colour=green anchor=top-right pos=-70,-54
    News: use=Kit/Badge value=3 anchor=top-right pos=-12,-12
  Panel: use=Kit/Panel title=16 size=660,800 pos=0,60
    Close: use=Kit/CloseButton click="" anchor=top-right pos=-30,-92
    Paper:
      Heading: use=Kit/Label text=26 pos=0,232
      Well: use=Kit/Inset pos=0,125 size=540,150
        Rays: use=Kit/Rays width=240 pos=-180,0
        Star: use=Kit/Picture sprite=kit/star pos=-180,0
        Sparkles: use=Kit/Sparkles area=110 pos=-180,0
        Empty: use=Kit/Picture sprite=kit/star_empty pos=-70,0
        Locked: use=Kit/Slab pos=55,-3 size=120
          Lock: use=Kit/Picture sprite=kit/lock pos=0,6
        Spinner: use=Kit/Spinner pos=190,0
      Progress: use=Kit/Gauge amount=0.6 value=12/20 pos=-105,10 size=330,44
      Left: use=Kit/Timer value=12:34 pos=180,10
      Name: use=Kit/Input hint=101 pos=-120,-70 size=300,84
      Check: use=Kit/CheckBox checked=true pos=80,-70
      Switch: use=Kit/Switch checked=true pos=205,-70
      Rule: use=Kit/Divider pos=0,-132 size=540,8
      Row: use=Kit/Card pos=0,-206 size=550,120
        Message: use=Kit/Body text=218 font=28 align=left pos=-80,6 size=340,90
        Switch: use=Kit/Switch pos=190,6
    Footer:
      Ok: use=Kit/Button text=99 pos=-150,0 size=280,116
      Buy: use=Kit/PriceButton value=900 colour=amber pos=150,0
  Buttons: use=Kit/Row pos=0,-405 spacing=6
    for colour in [teal berry plum paper]
      $colour: use=Kit/Button text=109 colour=$colour font=30 size=134,84
    Disabled: use=Kit/Button text=109 font=30 size=134,84
      + Button interactable=false
  Advice: use=Kit/Bubble text=30 pos=-150,-530 size=380,120
  Go: use=Kit/Button text=15 icon=play colour=teal font=32 pos=200,-520 size=280,100
  Hand: use=Kit/Hand pos=290,-520
