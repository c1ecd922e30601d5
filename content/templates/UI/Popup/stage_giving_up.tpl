PopupInGameSetting: anchor=fill
  // The last button stays over the game screen's gear, and closes the menu.
  + PopupInGameSetting _backGroundImage=Shade _buttonArray=[Leave Music Sound Gear] _cheatButton=Cheat
      _goBGM=[Music/Icon Music/Off] _goEffect=[Sound/Icon Sound/Off]
      ButtonPosition=[[270,132 270,260 270,388 270,388] [270,4 270,132 270,260 270,260]
                      [270,4 270,4 270,132 270,132] [270,4 270,4 270,4 270,4]]
  Shade: use=Kit/TapArea click=OnClickSettingButon
  Menu: anchor=bottom pos=20,146
    Leave: use=Play/Popups/MenuButton icon=exit colour=berry click=OnClickExitButton text=2403
    Music: use=Play/Popups/MenuButton icon=music click=OnClickBGMButton text=87
      Off: use=Kit/Icon icon=music color=#ffffff90 size=60 pos=0,5
        Stroke: use=Kit/Picture sprite=stage/struck
    Sound: use=Play/Popups/MenuButton icon=sound click=OnClickEffectButton text=88
      Off: use=Kit/Icon icon=sound color=#ffffff90 size=60 pos=0,5
        Stroke: use=Kit/Picture sprite=stage/struck
    Gear: use=Kit/RoundButton icon=gear colour=green click=OnClickSettingButon size=104
    Cheat: use=Kit/RoundButton icon=pencil colour=plum click=Cheat pos=-310,132 size=80

PopupInGameExit: use=Play/Popups/Frame title=10 height=690 footer=262 y=-60
  + PopupInGameExit _levelBackground=[Level0 Level1 Level2] _continueInfoGroup=[Losses Reach]
      _continueInfoList=[Loss0 Loss1 Loss2] _itemImage=Reach/Event _rewardImage=Reach/Prize _rewardText=Reach/Count
      _infoList=[{InfoImage=Loss0/Picture InfoText=Loss0/Count} {InfoImage=Loss1/Picture InfoText=Loss1/Count}
                 {InfoImage=Loss2/Picture InfoText=Loss2/Count}]
      _winningStreakBox=[stage/streak_0 stage/streak_1 stage/streak_2 stage/streak_3 stage/streak_4 stage/streak_5]
  Panel:
    Fen: use=Play/Popups/Fen pose=uneasy_a
    Paper:
      Pages: use=Play/Popups/GiveUpPages warning=81 pos=0,-6
    Footer:
      Stay: use=Kit/Button text=2402 click=OnClickExitButton pos=0,54 size=420,116
      GiveUp: use=Kit/Button text=2403 colour=berry font=34 click=OnClickEndButton pos=0,-56 size=300,92

PopupMoveMore: use=Play/Popups/Frame height=680 y=-20
  + PopupMoveMore _levelBackground=[Level0 Level1 Level2] _continueInfoGroup=[Losses Reach]
      _continueInfoList=[Loss0 Loss1 Loss2] _itemImage=Reach/Event _rewardImage=Reach/Prize _rewardText=Reach/Count
      _infoList=[{InfoImage=Loss0/Picture InfoText=Loss0/Count} {InfoImage=Loss1/Picture InfoText=Loss1/Count}
                 {InfoImage=Loss2/Picture InfoText=Loss2/Count}]
      _winningStreakBox=[stage/streak_0 stage/streak_1 stage/streak_2 stage/streak_3 stage/streak_4 stage/streak_5]
      _coinGameObject=[Gold0 Gold1] _myCoinValueText=[Gold0/Value Gold1/Value] _continueInfo=Pages _offer=Offer
      _titleImage=Goods _textMul=Quantity _itemTitle=Ribbon/Title _itemExp=About _itemPriceValueText=Buy/Price
      _soundPurchase=ui/purchase
  Panel:
    Fen: use=Play/Popups/Fen pose=idle_02_a
    Paper:
      Offer: use=Play/Popups/Glade anchor=top pos=0,-172
        Float: use=Kit/Bob by=0,10 pos=0,-5
          Goods: use=Kit/Picture sprite=stage/more_moves scale=2
        Sparkles: use=Kit/Sparkles area=340,200
        Quantity: use=Kit/Title font=64 pos=130,-78 size=140,80
      Pages: use=Play/Popups/GiveUpPages warning=79 anchor=top pos=0,-169
      About: use=Kit/Body anchor=bottom pos=0,72 size=430,110
    Footer:
      Buy: use=Kit/PriceButton click=OnClickMoveMoreButton font=50 size=340,116
    Gold0: use=Kit/Counter click=OnClickShopBtn anchor=bottom pos=0,-56 size=250,72
    Gold1: use=Kit/Counter click=OnClickShopBtn anchor=bottom pos=0,-56 size=250,72

PopupMoveEnd: anchor=fill
  + PopupMoveEnd _popupContentText=Ribbon/Title _soundLoss=ui/out_of_moves
  Guard: anchor=fill
    + Image color=#00000000
  Banner:
    + Animator states=[{name=Pass tracks=[{move=[0:-800,0 0.3:0,0:back 1:0,0 1.2:800,0:in]}]}]
    Ribbon: use=Kit/Ribbon colour=plum scale=1.2
