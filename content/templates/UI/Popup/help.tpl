PopupHelp: use=Kit/Popup title="" height=780 close=OnClickExitBtn
  + PopupHelp _titleText=Ribbon/Title _descText=Description _buttonText=Continue/Label _popupBoxBG=Box
      _helpImages=[BlockBreak Star SafeBox Race Ranking GoldPass WinningStreak]
  Panel:
    Paper:
      Pictures: anchor=top pos=0,-196 size=540,260
        Box: use=Kit/Inset anchor=fill size=0
        BlockBreak: use=Main/HelpSteps first=block/jewel0 second=events/basket third=items/gift_3
        Star: use=Main/HelpSteps first=main/jewels second=items/star third=main/armchair
        SafeBox: use=Main/HelpSteps first=main/jewels second=items/safebox_full third=items/gold_5
        Race: use=Main/HelpSteps first=main/jewels second=events/race third=items/chest_3
        Ranking: use=Main/HelpSteps first=items/medal second=events/trophy third=items/chest_2
        GoldPass: use=Main/HelpSteps first=items/key second=events/pass third=items/gift_4
        WinningStreak: use=Kit/Row spacing=14 align=bottom size=540,250
          One: use=Main/StreakStep wins=1 height=90 sprite=items/boost_line
          Two: use=Main/StreakStep wins=2 height=120 sprite=items/boost_bomb
          Three: use=Main/StreakStep wins=3 height=150 sprite=items/boost_color
      Description: use=Kit/Body font=31 anchor=bottom pos=0,116 size=520,190
    Footer:
      Continue: use=Kit/Button click=OnClickContinueBtn
