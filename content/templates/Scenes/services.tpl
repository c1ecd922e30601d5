AgreeScene: use=Services/Terms height=660
  + AgreeScene _goService=Service/On _goPersonal=Personal/On _btnAccept=Start

AgreeNotificationScene: use=Services/Terms height=900
  + AgreeNotificationScene _goService=Service/On _goPersonal=Personal/On _btnAccept=Start
      _goPush=Push/On _goNightPush=NightPush/On _goNotice=Notice _txtNotice=Notice/Message
  Screen:
    UIScreen:
      Panel:
        Paper:
          Choices:
            Rule: use=Kit/Divider
            Push: use=Services/Choice text=2223 click=TogglePush
            NightPush: use=Services/Choice text=2224 click=ToggleNightPush
      Notice: use=Kit/Popup title=380 height=560 close="" active=false
        Panel:
          Paper:
            Message: use=Kit/Body anchor=fill margin=36,50,36,30
          Footer:
            Ok: use=Kit/Button text=99 click=CloseNotice

MoreScene:
  + MoreScene _imgBackground=Background _imgMore=More _imgStart=Start _imgClose=Close
      _imgSlots=[Game0 Game1 Game2 Game3 Game4 Game5 Game6 Game7 Game8 Game9 Game10 Game11]
  Screen:
    + Canvas mode=overlay sortingOrder=500
    Background: anchor=fill
      + Image sprite=play/sky type=simple
    Ribbon: use=Kit/Ribbon text=2050 pos=0,490
    Games: use=Kit/Grid columns=3 spacing=20 pos=0,0
      for i in 0..11
        Game$i: use=Kit/Card size=190
          + Button click=OnClickGame($i)
          Icon: use=Kit/Picture sprite=kit/star pos=0,3 size=150
          GotIt: use=Kit/Picture sprite=kit/tick anchor=top-right pos=-24,-24 size=64
    More: use=Kit/Button text=2050 colour=teal font=36 pos=-160,-520 size=300,116 click=OnClickMore
    Start: use=Kit/Button text=66 pos=160,-520 size=300,116 click=OnClickStart
    Close: use=Kit/CloseButton anchor=top-right pos=-60,-60 click=OnClickStart
