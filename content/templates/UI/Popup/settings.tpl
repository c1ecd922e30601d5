PopupSetting: use=Kit/Popup title=122 height=1070 footer=116
  + PopupSetting _imgBgm=Music/Face _imgEft=Sound/Face _imgPush=Push/Face _imgNightPush=NightPush/Face
      _sprBgmOn=kit/round_green _sprEftOn=kit/round_green _sprPushOn=kit/round_green _sprNightPushOn=kit/round_green
      _sprBgmOff=kit/round_grey _sprEftOff=kit/round_grey _sprPushOff=kit/round_grey _sprNightPushOff=kit/round_grey
      _goNightPush=NightPush _goBtnNickname=Nickname _goBtnSave=Save _goBtnLinkAccount=Link _goBtnWithDrawal=Withdraw
      _goBtnSignInGamecenter=SignInElsewhere _goBtnSignInGoogle=SignIn _goBtnSignOut=SignOut
      _goReviewShare=Spread _goBtnGdpr=Privacy _goDiscord=Discord _goTwitter=Twitter _goBtnCheat=Cheat
      _txtUUID=DeviceId _txtUserId=UserId _txtVersion=Version _panel=Panel _rows=Rows
      _goWaitPanel=Wait _goRewardPanel=Gift _txtRewardDesc=Gift/Message _txtRewardOkBtn=Gift/Ok/Label
  Panel:
    Paper:
      Rows: use=Kit/Column spacing=8 pos=0,-14
        + LayoutGroup fit=true
        Switches: use=Kit/Row spacing=14 size=560,150
          Music: use=Services/Toggle icon=music text=87 click=SetBgm
          Sound: use=Services/Toggle icon=sound text=88 click=SetEft
          Push: use=Services/Toggle icon=bell text=373 click=SetPush
          NightPush: use=Services/Toggle icon=moon text=374 click=SetNightPush
        Rule: use=Kit/Divider
        Own: use=Kit/Grid columns=2 spacing=8
          + LayoutGroup fit=true
          SignIn: use=Services/Option text=110 icon=user click=Signin colour=green
          SignInElsewhere: use=Services/Option text=112 icon=user click=Signin
          SignOut: use=Services/Option text=111 icon=exit click=Signout
          Save: use=Services/Option text=90 icon=cloud click=SaveData
          Language: use=Services/Option text=89 icon=globe click=ShowChangeLanguage
          Nickname: use=Services/Option text=91 icon=pencil click=SetNickname
          Redeem: use=Services/Option text=92 icon=mail click=GetUUIDReward
          Privacy: use=Services/Option text=98 icon=lock click=Gdpr
          Help: use=Services/Option text=93 icon=question click=ZenDesk
          MoreGames: use=Services/Option text=2050 icon=play click=ShowMoreGame
          Link: use=Services/Option text=2212 icon=plus click=LinkGoogle
          Withdraw: use=Services/Option text=97 icon=trash click=Withdrawal colour=berry
        SecondRule: use=Kit/Divider
        Social: use=Kit/Row spacing=8 size=560,90
          Community: use=Services/Option text=96 icon=home click=Facebook colour=plum
          Discord: use=Services/Option text=2213 icon=user click=OpenDiscord colour=plum
          Twitter: use=Services/Option text=2214 icon=user click=OpenTwitter colour=plum
        Spread: use=Kit/Row spacing=8 size=560,90
          Review: use=Services/Option text=94 icon=heart click=Review colour=amber
          Share: use=Services/Option text=95 icon=share click=Share colour=amber
    Footer:
      UserId: use=Kit/Caption on=teal font=24 pos=0,22 size=440,34
        Copy: use=Kit/TapArea click=CopyPlayfabId
      DeviceId: use=Kit/Caption on=teal font=22 pos=-90,-10 size=220,32
      Version: use=Kit/Caption on=teal font=22 pos=130,-10 size=180,32
      Cheat: use=Kit/RoundButton icon=gear colour=plum anchor=right pos=-60,4 size=72 click=Cheat
  Gift: use=Kit/Popup title=237 height=620 close="" active=false
    Panel:
      Paper:
        Picture: use=Kit/Picture sprite=items/gift_1 pos=0,60 size=170
        Message: use=Kit/Body font=34 pos=0,-105 size=520,130
      Footer:
        Ok: use=Kit/Button click=CloseRewardPanel
  Wait: use=Services/Wait

PopupLanguage: use=Kit/Popup title=113 height=1020
  + PopupLanguage _rtCheck=Check _sprNormal=kit/card_paper _sprDown=kit/card_amber
      _imgLanguages=[Ko En Ja Zhs Zht De It Es Fr Id Pt Vi Tr Th Ru Hi]
  Panel:
    Paper:
      Languages: pos=0,-16
        Ko: use=Services/Language text=114 click=SetKo pos=-136,315
        En: use=Services/Language text=115 click=SetEn pos=136,315
        Ja: use=Services/Language text=116 click=SetJa pos=-136,225
        Zhs: use=Services/Language text=117 click=SetZhs pos=136,225
        Zht: use=Services/Language text=118 click=SetZht pos=-136,135
        De: use=Services/Language text=119 click=SetDe pos=136,135
        It: use=Services/Language text=120 click=SetIt pos=-136,45
        Es: use=Services/Language text=121 click=SetEs pos=136,45
        Fr: use=Services/Language text=124 click=SetFr pos=-136,-45
        Id: use=Services/Language text=125 click=SetId pos=136,-45
        Pt: use=Services/Language text=126 click=SetPt pos=-136,-135
        Vi: use=Services/Language text=127 click=SetVi pos=136,-135
        Tr: use=Services/Language text=128 click=SetTr pos=-136,-225
        Th: use=Services/Language text=129 click=SetTh pos=136,-225
        Ru: use=Services/Language text=130 click=SetRu pos=-136,-315
        Hi: use=Services/Language text=131 click=SetHi pos=136,-315
        Check:
          Tick: use=Kit/Picture sprite=kit/tick pos=-26,4 size=48
    Footer:
      Apply: use=Kit/Button text=99 click=ApplyLanguage

PopupNickName: use=Kit/Popup title=2216 height=720
  + PopupNickname _btnOk=Ok _nickNameIF=Name
  Panel:
    Paper:
      Fox: use=Kit/Picture sprite=fox/portrait pos=0,115 size=170
      Message: use=Kit/Body text=101 pos=0,-35 size=520,100
      Name: use=Kit/Input limit=12 change=ChangeText pos=0,-150
    Footer:
      Ok: use=Kit/Button text=99 click=OnClickOkBtn

PopupWithdrawal: use=Kit/Popup title=105 height=720
  + PopupWithdrawal _inputWithdrawalText=Word _btnOk=Ok _goWaitPanel=Wait
  Panel:
    Paper:
      Message: use=Kit/Body text=106 pos=0,100 size=520,190
      Model: use=Kit/Label text=134 font=44 color=#d12f55 pos=0,-45 size=500,64
      Word: use=Kit/Input limit=24 change=CheckWithdrawalText pos=0,-150
    Footer:
      Ok: use=Kit/Button text=97 colour=berry font=38 size=400,116 click=Withdrawal
  Wait: use=Services/Wait

PopupAccountRestore: use=Kit/Popup title=107 height=720 close=""
  + PopupAccountRestore _txtDesc=Message
  Panel:
    Paper:
      Fox: use=Kit/Picture sprite=Character/fen_worry pos=0,100 size=210
      Message: use=Kit/Body pos=0,-115 size=520,200
    Footer:
      GiveUp: use=Kit/Button text=2215 colour=berry font=36 pos=-145,0 size=280,112 click=Cancel
      Restore: use=Kit/Button text=109 font=36 pos=145,0 size=280,112 click=RestoreAccount
