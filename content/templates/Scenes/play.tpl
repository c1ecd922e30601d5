// Render layers: 0 the board, 5 the interface, 8 the backdrop, 11 what a tutorial lights. The main camera draws
// them all; the other two draw the board, or its lit cells, once more above the dimming.
PlayScene:
  Rig: tag=MCP pos=380,-380
    Camera: use=Kit/Camera
    ItemCamera: active=false
      + Camera depth=1 layers=[0]
    TutorialCamera: active=false
      + Camera depth=2 layers=[11]
    Backdrop: use=Play/Backdrop layer=8
      Sky:
        + BackgroundObject _renderCamera=ItemCamera _tutoCamera=TutorialCamera _top=Top _bottom=Bottom
            _topSizeScale=0.78125 _topDefaultPosition=0,0 _bottomDefaultPosition=0,0
  // Goal icons fly at order 22, above the bars, and at 19 once the stage is over.
  Canvas: use=Kit/Canvas layer=5
    + Canvas sortingOrder=20
    UIScreen:
      ScreenGame: use=Play/Screen
        + ScreenGame _cameraParent=Rig _renderCamera=ItemCamera _tutoCamera=TutorialCamera
  Manager:
    + QelStageManager _goMainCameraParent=Rig _screenGame=ScreenGame
