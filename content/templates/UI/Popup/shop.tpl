PopupShop: use=Kit/Popup title=16 width=690 height=1070 footer=38
  + PopupShop _goBtnRefundRetail=Refund _prefShopBig=Shop/BigCard _prefShopSmall=Shop/SmallCard _goShop0=Featured
      _goShop1=All _panelShop0=[First Second Third] _panelParents=All/Content
  Panel:
    Paper:
      Featured: anchor=fill
        First: use=Shop/BigCard anchor=top pos=0,-222
        Second: use=Shop/BigCard anchor=top pos=0,-524 colour=plum
        Third: use=Shop/SmallCard anchor=top pos=0,-746
        More: use=Kit/Button text=19 colour=teal font=38 click=ShowAllShop anchor=bottom pos=0,78 size=380,104
      All: use=Kit/Scroll spacing=10 padding=0,46,0,16 anchor=fill margin=6,30,6,8 active=false
      Awning: anchor=fill-top pivot=0.5,1 pos=0,10 size=20,76
        + Image sprite=main/awning type=simple raycastTarget=false
    Refund: use=Events/RefundButton click=ShowRefundDetails

PopupStarShop: use=Kit/Popup title=389 colour=plum width=680 height=1000 footer=38
  + PopupStarShop _buttons=[Product0 Product1 Product2 Product3 Product4 Product5 Product6]
      _goChangePopup=Confirm _txtChangeDesc=Question _imgChangeIcon=Chosen
  Panel:
    Paper:
      Purse: use=Kit/Counter sprite=kit/star anchor=top pos=10,-84 size=190,68
        + CurrencyCounter _type=STAR _txtCount=Value _soundButton=ui/click
      Boosters: use=Kit/Row spacing=10 anchor=top pos=0,-250
        for i in 0..2
          Product$i: use=Shop/StarCard popup=PopupStarShop
      Tools: use=Kit/Grid columns=2 spacing=10,8 anchor=top pos=0,-624
        for i in 3..6
          Product$i: use=Shop/StarCard popup=PopupStarShop size=295,240
  Confirm: use=Kit/Popup title=394 colour=plum width=600 height=620 close=CloseBuyPopupBtn active=false
    Panel:
      Paper:
        Shine: use=Kit/Rays width=300 pos=0,66
        Chosen: use=Kit/Picture sprite=items/star size=160 pos=0,66
        Question: use=Kit/Body anchor=bottom pos=0,86 size=480,130
      Footer:
        Accept: use=Kit/Button text=394 click=AcceptBuy

PopupCheerUpPackage: use=Shop/Offer colour=berry ribbon=teal host=Character/clover_laugh gift=main/balloon pitch=388
  + PopupCheerUpPackage _goBtnRefundRetail=Refund _txtTitle=Ribbon/Title _TxtDiscount=Discount _txtPrice=Buy/Label
      _imgGoldIcon=Heap _txtGold=Amount _gridSingle=Single _gridValue=Counted _gridTime=Timed

PopupTimePackage: use=Shop/Offer colour=amber ribbon=berry host=Character/bramble_laugh gift=main/hamper pitch=324
  + PopupTimePackage _goBtnRefundRetail=Refund _txtTitle=Ribbon/Title _TxtDiscount=Discount _txtPrice=Buy/Label
      _imgGoldIcon=Heap _txtGold=Amount _gridSingle=Single _gridValue=Counted _gridTime=Timed _txtTime=Left/Value
  Panel:
    Left: use=Kit/Timer anchor=bottom pos=8,166

PopupPurchaseSuccess: use=Kit/Popup title=83 height=640 width=600 close=""
  + PopupPurchaseSuccess
  Panel:
    Paper:
      Shine: use=Kit/Rays width=380 pos=0,44
      Gift: use=Kit/Pulse pos=0,48
        Picture: use=Kit/Picture sprite=main/chest_shut size=270
        Done: use=Kit/Picture sprite=kit/tick size=96 pos=100,-76
      Message: use=Kit/Body text=84 anchor=bottom pos=0,66 size=480,96
    Footer:
      Ok: use=Kit/Button text=99 click=Close
  Confetti: use=Kit/Confetti pos=0,200
