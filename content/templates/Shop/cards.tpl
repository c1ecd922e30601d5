BigCard: use=Kit/Card colour=$colour size=610,294
  param colour=teal
  + ShopItemPanel _goBand=Band _txtPackageName=Name _txtPrice=Buy/Label _imgGoldIcon=Heap _txtGoldNum=Amount
      _gridSingle=Single _gridValue=Counted _gridTime=Timed _soundButton=ui/click
  Shelf: use=Kit/Paper anchor=fill margin=10,10,10,96
    Shine: use=Kit/Glow width=230 anchor=left pos=112,10
    Heap: use=Kit/Picture sprite=items/gold_3 size=136 anchor=left pos=112,14
    Amount: use=Kit/Number font=42 color=#ffe36a anchor=left pos=112,-58 size=190,54
    Items: use=Kit/Inset anchor=fill margin=222,10,10,12
      Single: use=Kit/Rewards cell=78 spacing=8 font=28
      Counted: use=Kit/Rewards cell=66 spacing=20 font=25 pos=0,44
      Timed: use=Kit/Rewards cell=66 spacing=24 font=25 pos=0,-30
  Name: use=Kit/Caption font=36 align=left on=$colour anchor=bottom-left pivot=0,0.5 pos=28,54 size=340,60
  Buy: use=Kit/Button click=Purchase font=36 anchor=bottom-right pos=-120,52 size=212,84
  Band: use=Shop/Band

SmallCard: use=Kit/Card size=610,132
  + ShopItemPanel _goBand=Band _txtPrice=Buy/Label _imgGoldIcon=Heap _txtGoldNum=Amount _soundButton=ui/click
  Heap: use=Kit/Picture sprite=items/gold_6 size=108 anchor=left pos=84,4
  Amount: use=Kit/Number font=46 color=#ffe36a align=left anchor=fill margin=156,0,236,8
  Buy: use=Kit/Button click=Purchase font=36 anchor=right pos=-120,2 size=212,88
  Band: use=Shop/Band

Band: anchor=top-left pos=84,-14 size=176,44 rotation=7
  + Image sprite=kit/badge_berry raycastTarget=false
  Label: use=Kit/Caption text=353 on=berry font=23 anchor=fill margin=14,2,14,6
    + Text outline=2 shadow=0 wrap=false

StarCard: use=Kit/Card size=193,240
  param popup
  + StarShopButton _popup=$popup _icon=Item _txtName=Name _txtPrice=Cost/Price
  + Button click=BuyProduct
  Name: use=Kit/Label font=26 anchor=fill-top pos=0,-28 size=-24,36
  Item: use=Kit/Picture sprite=items/star size=108 pos=0,22
  Cost: anchor=bottom pos=0,50 size=166,80 scale=0.85
    + Image sprite=kit/button_green raycastTarget=false
    Star: use=Kit/Picture sprite=kit/star size=54 pos=-44,6
    Price: use=Kit/Number on=green pos=26,6 size=86,48

// A neighbour with a package. Its user adds the popup's component.
Offer: use=Kit/Popup title="" colour=$colour ribbon=$ribbon width=660 height=1020
  param colour ribbon host gift pitch
  Panel:
    Paper:
      Stage: anchor=top pos=0,-206 size=568,320
        + RectClip
        Sky: anchor=fill
          + Image sprite=main/meadow type=simple raycastTarget=false
        Host: use=Kit/Picture sprite=$host size=236,310 anchor=bottom pivot=0.5,0 pos=-166,0
        Shine: use=Kit/Rays width=380 pos=96,0
        Pile: pos=96,14 scale=1.9
          Heap: use=Kit/Picture sprite=items/gold_1
        Gift: use=Kit/Picture sprite=$gift size=104 pos=226,-16
        Amount: use=Kit/Number font=62 color=#ffe36a pos=96,-108 size=260,76
          + Text outline=6
      Seal: use=Kit/Pulse anchor=top pos=-44,-104 rotation=10
        Rosette: use=Kit/Picture sprite=main/rosette
        Discount: use=Kit/Caption on=berry font=32 size=88,80
      Pitch: use=Kit/Body text=$pitch font=28 anchor=top pos=0,-418 size=540,84
      Items: use=Kit/Inset anchor=bottom pos=0,182 size=568,284
        Single: use=Kit/Rewards last=7 cell=104 spacing=24 pos=0,8
        Counted: use=Kit/Rewards last=4 columns=5 cell=100 spacing=14 pos=0,72
        Timed: use=Kit/Rewards last=4 columns=5 cell=100 spacing=14 pos=0,-56
    Footer:
      Buy: use=Kit/Button click=BuyPackage font=48 pos=0,-6 size=360,116
    Refund: use=Events/RefundButton click=ShowRefundDetails
