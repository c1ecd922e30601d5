// These two lie over the room undimmed, and share its middle as their origin.
PopupFurnitureBuy: anchor=fill
  + PopupFurnitureBuy _rtransBuyArea=Target _btnBuy=Star _imgBuyButton=Star/Picture _goPrice=Price
      _txtPrice=Price/Value _sprBuyFurniture=home/drag_star _sprBuyTrash=home/drag_broom _eftBuy=Bought
      _eftStar=FlyingStar _eftGetStar=Landed _rtStarPos=StarStart _trFinger=Finger
      _soundFurnitureInstall=ui/install _soundStarUse=ui/star
  + Image color=#00000000
  Target:
    Pulse: use=Kit/Pulse
      Ring: use=Kit/Picture sprite=home/target
    Over:
      + ParticleSystem sprite=kit/fx_glow endless=true lifetime=0.6 size=300 scale=[1 1.15 1] color=#ffe27a
          additive=true
    Bought: use=Kit/Burst autoplay=false
    Landed: use=Kit/Burst autoplay=false scale=1.8
  Price:
    Tag: pos=0,-82 size=130,52
      + Image sprite=kit/pill raycastTarget=false
      Star: use=Kit/Picture sprite=kit/star pos=-34,2 size=46
      Value: use=Kit/Label color=#4a2a17 pos=22,1 size=64,44
  Star: size=128
    + FurnitureBuyButton _popup=PopupFurnitureBuy _target=Target _eftBuyArea=Over
    Picture: anchor=fill
      + Image sprite=home/drag_star
  Bar: anchor=bottom pos=0,88 size=700,136
    + Image sprite=kit/bubble
    Hint: use=Kit/Body text=2500 anchor=fill margin=30,10,120,18
    Cancel: use=Kit/CloseButton click=Cancel anchor=right pos=-62,4
  StarStart: anchor=top-left pos=344,-60
  FlyingStar: active=false
    Glow: use=Kit/Glow width=180
    Picture: use=Kit/Picture sprite=kit/star size=84
  Finger: active=false
    Picture: use=Kit/Picture sprite=kit/hand pivot=0.35,0.95 size=96,120

PopupThemeSelect: anchor=fill
  + PopupThemeSelect _goThemeFrame=[Theme1 Theme2 Theme3] _btnTheme=[Theme1/Picture Theme2/Picture Theme3/Picture]
      _goSelected=[Theme1/Selected Theme2/Selected Theme3/Selected] _eftAccept=Accepted _soundAccept=ui/install
      _rtTray=Dock
  + Image color=#00000000
  Accepted: use=Kit/Burst autoplay=false scale=2
  Dock:
    Tray: size=660,244
      + Image sprite=kit/panel_teal
      + Animator states=[{name=In tracks=[{scale=[0:0.6 0.3:1:back]}]}]
      Themes: use=Kit/Row spacing=22 pos=0,-2
        for theme in 1..3
          Theme$theme: use=Home/ThemeFrame theme=$theme
      Cancel: use=Kit/RoundButton icon=close colour=berry click=Cancel anchor=top pos=-70,36
      Accept: use=Kit/RoundButton icon=check colour=green click=AcceptTheme anchor=top pos=70,36

PopupScenario: anchor=fill
  + PopupScenario _rtLetterBoxTop=TopBar _rtLetterBoxBottom=BottomBar _txtBg=Speech _txtScript=Line _imgNext=Next
      _characterA=CharacterA _characterB=CharacterB _characterC=CharacterC _characterD=CharacterD
      _tempCharA=OutgoingA _tempCharB=OutgoingB _tempCharC=OutgoingC _tempCharD=OutgoingD
      _nameboxLeft=LeftName _txtNameLeft=LeftName/Name _nameboxRight=RightName _txtNameRight=RightName/Name
      _soundLetterboxIn=ui/whoosh _soundCharIn=ui/page _speachSpeed=0.03 _characterScale=1.06
  Tap: use=Kit/TapArea click=NextScript
  // Wider than the design, so that the two who talk do not overlap.
  Left: use=Home/StorySide side=left slots=[A B] anchor=bottom-left pos=-60,372
  Right: use=Home/StorySide side=right slots=[C D] anchor=bottom-right pos=60,372
  TopBar: anchor=fill-top pivot=0.5,0 size=0,150
    + Image color=#221530 raycastTarget=false
    Skip: use=Kit/Button text=2501 colour=teal font=32 click=Skip anchor=right pos=-124,0 size=208,84
  BottomBar: anchor=fill-bottom pivot=0.5,1 size=0,150
    + Image color=#221530 raycastTarget=false
  Speech: anchor=fill-bottom pos=0,272 size=-24,224
    + Image sprite=kit/bubble raycastTarget=false
    Line: use=Kit/Body font=34 align=left anchor=fill margin=40,40,60,30
    LeftName: use=Home/NameBox colour=teal anchor=top-left pos=160,0
    RightName: use=Home/NameBox colour=berry anchor=top-right pos=-160,0
    Next: use=Kit/Bob by=0,8 anchor=bottom-right pos=-44,44
      Arrow: use=Kit/Picture sprite=kit/arrow size=44

PopupRoomComplete: anchor=fill
  + PopupRoomComplete _aniCharacter=Fen _soundPopIn=ui/room_complete
  Dim: use=Kit/Dim
  Rays: use=Kit/Rays width=900 pos=0,-20
  Fen: use=Character/FenClear pos=0,-290 scale=1.3
  Title: use=Kit/Spring pos=0,440
    Ribbon: use=Kit/Ribbon text=2502 size=640,124
  Confetti: use=Kit/Confetti pos=0,330

// The cards stand 550 apart, the first room lowest.
PopupCareer: anchor=fill
  + PopupCareer _rtScroll=Content _goDownloadPanel=Download _careerPanels=[Room0 Room1 Room2 Room3 Room4]
  Wood: anchor=fill
    + Image sprite=home/dusk type=simple
  Fireflies: use=Kit/Fireflies area=900,1500
  List: anchor=fill
    + Image color=#00000000
    + ScrollView content=Content
    Content: anchor=fill-bottom pivot=0.5,0 size=0,2980
      Room0: use=Home/CareerCard index=0 pos=0,300
      Room1: use=Home/CareerCard index=1 pos=0,850
      Room2: use=Home/CareerCard index=2 pos=0,1400
      Room3: use=Home/CareerCard index=3 pos=0,1950
      Room4: use=Home/CareerCard index=4 pos=0,2500
  Shade: anchor=fill-top pivot=0.5,1 size=0,260
    + Image sprite=kit/fade color=#221d44 type=simple raycastTarget=false
  Ribbon: use=Kit/Ribbon text=58 anchor=top pos=0,-86 size=460,124 scale=0.86
  Close: use=Kit/CloseButton click=BackkeyVoid anchor=top-right pos=-62,-72
  Download: use=Kit/Dim active=false
    Spinner: use=Kit/Spinner
    Caption: use=Kit/Caption text=227 pos=0,-110
