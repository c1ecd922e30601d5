// House cards: adverts for the game itself. The code places the first child of a banner or rectangle.
AdMark: use=Kit/Badge colour=amber size=112,40
  Value:
    + Text size=20
    + TextLocalize _type=2111

BannerAd:
  + Canvas mode=overlay sortingOrder=900
  Card: use=Kit/Card colour=plum size=700,84
    Fox: use=Kit/Picture sprite=fox/portrait anchor=left pos=54,4 size=66
    Message: use=Kit/Body text=2112 font=25 anchor=fill margin=96,6,134,14
    Mark: use=Platform/AdMark anchor=right pos=-72,3

MediumAd:
  + Canvas mode=overlay sortingOrder=900
  Card: use=Kit/Card colour=plum size=600,500
    Room: use=Kit/Picture sprite=Career/parlour_on pos=0,45 size=540,360
    Message: use=Kit/Body text=2113 font=28 anchor=bottom pos=0,66 size=540,80
    Mark: use=Platform/AdMark anchor=top-left pos=68,-32

AdCard:
  param message
  + Canvas mode=overlay sortingOrder=1000
  + Sheet
  Dusk: use=Services/Dusk
  Card: use=Kit/Panel title=379 colour=plum ribbon=amber size=640,820 close=Decline
    Paper:
      Scene: pos=0,70
      Message: use=Kit/Body text=$message font=36 anchor=bottom pos=0,100 size=520,140
    Mark: use=Platform/AdMark anchor=top-left pos=100,-132
    Footer:
      Continue: use=Kit/Button text=15 click=Accept

AdCard0: use=Platform/AdCard message=2112
  Card:
    Paper:
      Scene:
        Rays: use=Kit/Rays width=420
        Left: use=Kit/Bob pos=-105,0
          Bomb: use=Kit/Picture sprite=items/boost_bomb size=190
        Right: use=Kit/Bob pos=105,0 by=0,-12
          Rainbow: use=Kit/Picture sprite=items/boost_color size=190

AdCard1: use=Platform/AdCard message=2113
  Card:
    Paper:
      Scene:
        Room: use=Kit/Picture sprite=Career/parlour_on pos=0,-15 size=510,340
        Sparkles: use=Kit/Sparkles area=480,300

AdCard2: use=Platform/AdCard message=2114
  Card:
    Paper:
      Scene:
        Rays: use=Kit/Rays width=420
        Prize: use=Kit/Pulse
          Chest: use=Kit/Picture sprite=items/chest_1 size=240
