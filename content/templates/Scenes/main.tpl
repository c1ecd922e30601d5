MainScene:
  Camera: use=Kit/Camera
  Canvas: use=Kit/Canvas
    UIScreen:
      ScreenMain: use=Main/ScreenMain
