// What a phone's own dialogs would ask. Plum marks them as not the game's.
Question:
  param title message picture yes no=2105 height=660
  + Canvas mode=overlay sortingOrder=1000
  + Sheet
  Dialog: use=Kit/Popup title=$title colour=plum ribbon=plum height=$height close=""
    Panel:
      Paper:
        Glow: use=Kit/Glow anchor=top pos=0,-130 width=260 color=#ffd45a70
        Picture: use=Kit/Picture sprite=$picture anchor=top pos=0,-130 size=180
        Message: use=Kit/Body text=$message anchor=bottom pos=0,110 size=520,170
      Footer:
        No: use=Kit/Button text=$no colour=teal font=36 pos=-145,0 size=280,112 click=Decline
        Yes: use=Kit/Button text=$yes font=36 pos=145,0 size=280,112 click=Accept

PermissionSheet: use=Platform/Question title=380 message=2103 picture=Character/tawny_smile yes=2104
  Dialog:
    Panel:
      Paper:
        Picture: size=230

ConsentSheet: use=Platform/Question title=98 message=2106 picture=fox/portrait yes=2104

CellularSheet: use=Platform/Question title=2107 message=2108 picture=Character/bramble_wonder yes=2107

StoreSheet: use=Platform/Question title=2100 message=2101 picture=items/gold_4 yes=2102 no=100 height=720
  + Sheet _txtValue=Price
  Dialog:
    Panel:
      Paper:
        Well: use=Kit/Inset pos=0,-36 size=260,84
          Price: use=Kit/Label font=48 size=230,70
        Message: pos=0,90 size=520,120

ShareSheet: use=Platform/Question title=2109 message="" picture=fox/portrait yes=2110 no=100
  + Sheet _txtValue=Message
