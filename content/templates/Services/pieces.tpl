// The wood at dusk, over the whole screen.
Dusk: anchor=fill
  + Image sprite=play/sky type=simple
  Leaves: anchor=fill-top pivot=0.5,1 size=0,384
    + Image sprite=play/top type=simple raycastTarget=false
  Ferns: anchor=fill-bottom pivot=0.5,0 size=0,360
    + Image sprite=play/bottom type=simple raycastTarget=false
  Fireflies: use=Kit/Fireflies area=720,1200

// Stops the pointer while a server is being waited for.
Wait: use=Kit/Dim active=false
  Spinner: use=Kit/Spinner size=120

// Code gives Face a green or a grey picture.
Toggle: size=130,146
  param icon text click
  Face: use=Kit/RoundButton icon=$icon click=$click pos=0,22 size=100
  Label: use=Kit/Label text=$text font=24 pos=0,-52 size=136,40

Option: use=Kit/Button text=$text icon=$icon click=$click colour=$colour font=27 size=272,90
  param text icon click colour=teal
  Icon: pos=44,6 size=42
  Label: margin=70,6,16,18

Choice: use=Kit/Card size=$width,$height
  param text click width=540 height=92
  + Button click=$click pressedScale=0.98
  Box: use=Kit/Picture sprite=kit/input anchor=left pos=54,3 size=60
    + Image type=sliced preserveAspect=false
    On: use=Kit/Picture sprite=kit/tick pos=5,4 active=false
  Label: use=Kit/Body text=$text font=28 align=left anchor=fill margin=100,8,90,14

Terms:
  param height
  Camera: use=Kit/Camera
  Screen: use=Kit/Canvas
    UIScreen:
      Dusk: use=Services/Dusk
      Panel: use=Kit/Panel title=2220 size=640,$height close=Disagree
        Paper:
          Choices: use=Kit/Column spacing=14 pos=0,-16
            Service: use=Services/Choice text=2221 click=ToggleService
              Read: use=Kit/RoundButton icon=page anchor=right pos=-50,2 size=72 click=ShowServicePolicy
            Personal: use=Services/Choice text=2222 click=TogglePersonal
              Read: use=Kit/RoundButton icon=page anchor=right pos=-50,2 size=72 click=ShowPersonalPolicy
            All: use=Kit/Button text=2225 icon=check colour=teal font=32 size=420,92 click=agreeAll
        Footer:
          Start: use=Kit/Button text=66 click=Accept

Language: use=Kit/Card size=264,84
  param text click
  + Button click=$click
  // A long name takes two lines rather than shrinking below its neighbours.
  Label: use=Kit/Body text=$text font=28 align=left anchor=fill margin=66,6,12,10
