PopupAlert: use=Kit/Popup title="" height=560 close=""
  + PopupAlert _txtTitle=Title _txtDescript=Message
  Panel:
    Paper:
      Message: use=Kit/Body font=34 anchor=fill margin=40,50,40,36
    Footer:
      Ok: use=Kit/Button text=99 click=OnClickCloseBtn

PopupLoading: anchor=fill
  + PopupLoading
  Dim: use=Kit/Dim
  Glow: use=Kit/Glow pos=0,30 width=300 color=#ffe38a60
  Spinner: use=Kit/Spinner pos=0,30 size=140
  Message: use=Kit/Caption text=227 font=36 pos=0,-90 size=560,60

PopupQuitApplication: use=Kit/Popup title=217 height=600
  + PopupQuitApplication _goMoreButtonSet=MoreButtons _goNormalButtonSet=NormalButtons
  Panel:
    Paper:
      Fox: use=Kit/Picture sprite=fox/portrait pos=0,60 size=190
      Message: use=Kit/Body text=218 font=34 pos=0,-105 size=510,110
    Footer:
      MoreButtons:
        More: use=Kit/Button text=2050 colour=teal font=36 pos=-145,0 size=280,112 click=ShowMoreGame
        Quit: use=Kit/Button text=217 colour=berry font=36 pos=145,0 size=280,112 click=QuitApplication
      NormalButtons: active=false
        Stay: use=Kit/Button text=100 colour=teal font=36 pos=-145,0 size=280,112 click=Close
        Quit: use=Kit/Button text=217 colour=berry font=36 pos=145,0 size=280,112 click=QuitApplication

PopupReview: use=Kit/Popup title=323 height=720
  + PopupReview
  Panel:
    Paper:
      Fox: use=Kit/Picture sprite=fox/portrait pos=0,125 size=180
      Stars: pos=0,-22
        for x in [-192 -96 0 96 192]
          Star$x: use=Kit/Picture sprite=kit/star pos=$x,0
        Sparkles: use=Kit/Sparkles area=460,80
      Message: use=Kit/Body text=215 pos=0,-150 size=510,130
    Footer:
      Rate: use=Kit/Button text=94 size=380,116 click=OnClick

PopupTwk: use=Kit/Popup title="" colour=plum ribbon=amber height=820
  + PopupPortal _txtTitle=Title _txtDesc=Message _txtButton=Visit/Label
  Panel:
    Paper:
      Poster: use=Kit/Picture sprite=dialogs/tarnwick pos=0,90
      Message: use=Kit/Body pos=0,-185 size=520,160
    Footer:
      Visit: use=Kit/Button size=380,116 click=ShowTarnwick
