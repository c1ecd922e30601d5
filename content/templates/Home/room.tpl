// The room behind the main screen. Its user names four nodes of its own: the screen, the badge that shows
// while a piece is affordable, the edit mode's buttons, and a Home/TutorialPanel placed above its buttons.
RoomView: size=960,1680
  param screen badge buttons tutorial
  Room: anchor=fill
    + Housing _screenMain=$screen _goBuyable=$badge _goTutorialPanel=$tutorial _rtInstall=$tutorial/Install
        _goUIRoot=Icons _iconParents=Icons _imgBg=Background _prefFurniture=Home/Furniture
        _goEditButtons=$buttons _soundButton=ui/click _soundFurnitureIn=ui/popup
    Background: anchor=fill
      + Image raycastTarget=false
  Icons: anchor=fill active=false

// Covers the screen, so that only its install button can be pressed. `room` is a RoomView's Room node.
TutorialPanel: anchor=fill active=false
  param room
  + Image color=#1d0f2640
  Install: use=Home/ActionIcon sprite=home/install click=$room.InstallTutorialFurniture
    Hand: use=Kit/Hand pos=16,-20

Furniture:
  + FurnitureObject _img=Picture _prefTouchArea=Home/TouchArea _eftComplete=Complete _soundButton=ui/click
      _imgInstallIcon=Install _imgCleanIcon=Clean _imgChangeIcon=Change
  Picture:
    + Image raycastTarget=false enabled=false
    Complete: use=Kit/Burst autoplay=false
  Install: use=Home/ActionIcon sprite=home/install click=Install active=false
  Clean: use=Home/ActionIcon sprite=home/clean click=Install active=false
  Change: use=Home/ActionIcon sprite=home/change click=ChangeTheme active=false

TouchArea:
  + FurnitureObjectTouch _rtrans=.
  + Image color=#00000000
  + Button click=OnClick pressedScale=1

ActionIcon: size=96
  param sprite click
  + Image color=#00000000
  + Button click=$click
  Pop: use=Kit/Pop
    Bob: use=Kit/Bob by=0,6
      Picture: use=Kit/Picture sprite=$sprite

ThemeFrame: use=Kit/Card size=176,176
  param theme
  + Button click=SetThemeIndex($theme)
  Selected: anchor=fill size=14,14
    + Image sprite=home/selected raycastTarget=false
  Picture: pos=0,5 size=136,128
    + Image preserveAspect=true type=simple raycastTarget=false

StorySide:
  param side slots
  for slot in $slots
    for role in [Outgoing Character]
      $role$slot: anchor=bottom-$side pivot=0.5,0 active=false
        + Image raycastTarget=false

NameBox: size=250,64
  param colour
  + Image sprite=kit/badge_$colour raycastTarget=false
  Name: use=Kit/Caption on=$colour font=34 anchor=fill margin=16,4,16,10

CareerCard: size=640,490 anchor=bottom
  param index
  + CareerPanel _popup=PopupCareer _roomIndex=$index _btnRoom=Picture _goLock=Lock _eftLock=Unlock
      _txtRoomName=Ribbon/Title _goGage=Gauge _imgGage=Gauge/Fill _txtGage=Gauge/Value _soundUnlock=ui/unlock
  Frame: anchor=fill
    + Image sprite=kit/panel_wood
  Picture: pos=0,10 size=594,396
    + Image
    + Button click=SetRoom disabledColor=#ffffff pressedScale=0.98
  Ribbon: use=Kit/Ribbon colour=teal anchor=top pos=0,-14 scale=0.8
  Gauge: use=Kit/Gauge anchor=bottom pos=0,42
  Lock: use=Kit/Picture sprite=kit/lock size=130
  Unlock: use=Kit/Burst autoplay=false scale=2
