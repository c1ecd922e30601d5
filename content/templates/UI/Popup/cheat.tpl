PopupCheat: use=Kit/Popup title="" colour=plum ribbon=plum width=660 height=1060
  + PopupCheat _sceneTitleText=Ribbon/Title _inputValueGameObject=CheatValue _inputValueIF=CheatValue
      _raceCheatText=Race/Label _gpgsText=Notifications/Label _blockMissionText=Mission/Label
      _piggyBoxText=Safebox/Label
      _scenePerCheats=[{sceneName=MainScene CheatGroup=Main} {sceneName=PlayScene CheatGroup=Play}]
      _cheatButtons=[
        {kind=0 cheatGameObject=Gold cheatImage=Gold}
        {kind=1 cheatGameObject=Stars cheatImage=Stars}
        {kind=2 cheatGameObject=Race cheatImage=Race}
        {kind=3 cheatGameObject=Pass cheatImage=Pass}
        {kind=4 cheatGameObject=Keys cheatImage=Keys}
        {kind=5 cheatGameObject=Win cheatImage=Win}
        {kind=6 cheatGameObject=Stage cheatImage=Stage}
        {kind=7 cheatGameObject=Notifications cheatImage=Notifications}
        {kind=8 cheatGameObject=Mission cheatImage=Mission}
        {kind=9 cheatGameObject=Points cheatImage=Points}
        {kind=10 cheatGameObject=Safebox cheatImage=Safebox}
        {kind=11 cheatGameObject=Savings cheatImage=Savings}
        {kind=12 cheatGameObject=Room cheatImage=Room}
        {kind=13 cheatGameObject=Score cheatImage=Score}
        {kind=14 cheatGameObject=Attendance cheatImage=Attendance}]
  Panel:
    Paper:
      Everywhere: use=Kit/Row spacing=8 anchor=top pos=0,-84
        Gold: use=Developer/Cheat kind=0 label="Add gold"
        Stage: use=Developer/Cheat kind=6 label="Go to stage"
      Play: anchor=top pos=0,-174
        Win: use=Developer/Cheat kind=5 label="Win this stage"
      Main: use=Kit/Grid columns=2 spacing=8 align=top anchor=top pivot=0.5,1 pos=0,-134 size=548,544
        Stars: use=Developer/Cheat kind=1 label="Add stars"
        Room: use=Developer/Cheat kind=12 label="Open room"
        Pass: use=Developer/Cheat kind=3 label="Reset gold pass"
        Keys: use=Developer/Cheat kind=4 label="Add keys"
        Mission: use=Developer/Cheat kind=8
        Points: use=Developer/Cheat kind=9 label="Add points"
        Safebox: use=Developer/Cheat kind=10
        Savings: use=Developer/Cheat kind=11 label="Add piggy gold"
        Race: use=Developer/Cheat kind=2
        Attendance: use=Developer/Cheat kind=14 label="Set attendance"
        Notifications: use=Developer/Cheat kind=7
        Score: use=Developer/Cheat kind=13 label="Set rank score"
      CheatValue: use=Kit/Input limit=11 anchor=bottom pos=0,76
    Footer:
      Overlay: use=Kit/Button value=FPS colour=teal font=28 size=140,90 pos=-226,0 click=OnClickOverlay
      Ok: use=Kit/Button value=OK size=270,116 click=OnClickOkButton
      Inspector: use=Kit/Button value=Saves colour=teal font=28 size=140,90 pos=226,0 click=OnClickInspector
