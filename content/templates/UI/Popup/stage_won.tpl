PopupClear: anchor=fill
  + PopupClear _acStar=ui/stage_clear
  Guard: anchor=fill
    + Image color=#00000000
  Banner:
    + Animator states=[{name=Cheer tracks=[{scale=[0:0.2 0.35:1:back 1.4:1.04 1.6:0:in]}]}]
    Shine: use=Kit/Rays width=860 pos=0,60
    Left: use=Play/Popups/WonStar delay=0.3 width=130 pos=-165,105 rotation=16
    Right: use=Play/Popups/WonStar delay=0.45 width=130 pos=165,105 rotation=-16
    Middle: use=Play/Popups/WonStar delay=0.15 width=200 pos=0,150
    Ribbon: use=Kit/Ribbon text=2400 scale=1.2 pos=0,-20
    Sparkles: use=Kit/Sparkles area=600,340 rate=10 pos=0,70
  Confetti: use=Kit/Confetti

PopupEnd: use=Play/Popups/Frame height=760 footer=262 y=-16
  + PopupEnd _levelBackground=[Level0 Level1 Level2] _popupTitleText=Ribbon/Title _acStar=ui/star _stars=[OneStar TwoStars ThreeStars]
      _winningStreak=Streak _fillImage=Gauge/Fill _fillText=Gauge/Value _goNotice=News
      _medal={image=Race active=stage/notice_on inactive=stage/notice_off text=RaceInfo/State alert=RaceInfo}
      _blockBreak={image=Hearts active=stage/notice_on inactive=stage/notice_off text=HeartsInfo/State alert=HeartsInfo}
      _goldPass={image=Pass active=stage/notice_on inactive=stage/notice_off text=PassInfo/State alert=PassInfo}
  Panel:
    Fen: use=Play/Popups/Fen pose=happy_d won=1
    Paper:
      Well: use=Play/Popups/Glade anchor=top pos=0,-152
        OneStar:
          Middle: use=Play/Popups/WonStar delay=0.2 width=190
        TwoStars:
          Left: use=Play/Popups/WonStar delay=0.2 width=170 pos=-85,0 rotation=8
          Right: use=Play/Popups/WonStar delay=0.4 width=170 pos=85,0 rotation=-8
        ThreeStars:
          Left: use=Play/Popups/WonStar delay=0.2 width=136 pos=-152,-16 rotation=14
          Right: use=Play/Popups/WonStar delay=0.6 width=136 pos=152,-16 rotation=-14
          Middle: use=Play/Popups/WonStar delay=0.4 width=180 pos=0,6
        Sparkles: use=Kit/Sparkles area=400,170
      Race: use=Play/Popups/Notice emblem=items/medal click=ShowMedalDesc anchor=bottom pos=-160,80
      Hearts: use=Play/Popups/Notice emblem=items/point click=ShowBlockBreakDesc anchor=bottom pos=0,80
      Pass: use=Play/Popups/Notice emblem=items/key click=ShowGoldPassDesc anchor=bottom pos=160,80
    Footer:
      Next: use=Kit/Button text=2401 click=OnClickNextButton pos=0,54 size=420,116
      Home: use=Kit/Button text=383 colour=paper font=34 click=OnClickExitButton pos=0,-56 size=300,92
        News: use=Kit/Pulse anchor=top-right pos=-12,-10
          Badge: use=Kit/Badge icon=alert
    Streak: use=Play/Popups/Streak
      Name: pos=60,29
      Gauge: pos=60,-14 size=380,44
    RaceInfo: use=Play/Popups/NoticeInfo name=40 text=41 x=-160
    HeartsInfo: use=Play/Popups/NoticeInfo name=28 text=29 x=0
    PassInfo: use=Play/Popups/NoticeInfo name=39 text=86 x=160
