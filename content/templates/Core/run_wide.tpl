// What the whole run needs. The first scene holds it, and each part keeps itself across scene loads.
RunWide:
  Texts:
    + XmlLocalization
  Words:
    + ProhibitedWord _txtChracter=[Data/ProhibitedNames.txt]
  Design:
    + DesignData _blockAtlasPath=block
        _goalObject=Board/Goal _boardObject=Board/Object _cell=Board/Cell _map=Board/Map _frame=Board/Frame
        _stage=Board/Stage
        _maskTuto=Play/TutorialMask _swipeFinger=Play/SwipeFinger _tapFinger=Play/TapFinger
        RetryPopupUISprite=[stage/more_moves items/hammer items/brush items/glove items/rainbow
          items/boost_line items/boost_bomb items/boost_color]
        ContinueInfoSprite=[stage/streak_5 items/point items/medal items/key items/gold]
        BtnPlaySprite=[kit/button_green kit/button_amber kit/button_plum]
        _missionBlockNameList=[
          {type=1 name=[goal_score]}
          {type=2 name=[jewel0 jewel1 jewel2 jewel3 jewel4 jewel5 goal_line goal_bomb rainbow]}
          {type=3 name=[goal_grass]}
          {type=4 name=[spoon]}
          {type=5 name=[lamp]}
          {type=6 name=[carpet0]}
          {type=7 name=[can]}
          {type=8 name=[ceramic0]}
          {type=9 name=[box0]}
          {type=10 name=[teddy0]}
          {type=11 name=[letter]}
          {type=12 name=[stone0]}
          {type=13 name=[drink0 drink1 drink2 drink3 fridge]}]
        ItemSprite=[items/hammer items/brush items/glove items/rainbow]
        InGameBottomUISprite=[hud/shelf0 hud/shelf1 hud/shelf2]
        LockButtonUISprite=[hud/socket kit/button_paper kit/button_green]
        BGM=[music/stage_1 music/stage_2 music/stage_3] MainBGM=music/main
