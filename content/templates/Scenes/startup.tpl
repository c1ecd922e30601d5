BootScene:
  RunWide: use=Core/RunWide
  Camera: use=Kit/Camera
  Boot:
    + SceneChange

LogoScene:
  Camera: use=Kit/Camera
  Canvas: use=Kit/Canvas
    + Initializer
    UIScreen:
      Fireflies: use=Kit/Fireflies area=900,1400
      Emblem: use=Kit/FadeIn
        Glow: use=Kit/Glow width=760 pos=0,60 color=#ffcf6a70
        Spring: use=Kit/Spring pos=0,60
          Icon: use=Kit/Picture sprite=app/icon size=280
        Name: use=Kit/Picture sprite=title/name pos=0,-170 size=460,140

TitleScene:
  Camera: use=Kit/Camera
  Canvas: use=Kit/Canvas
    + ScreenTitle _gage=Gauge/Fill
    UIScreen:
      Wood: size=960,1680
        + Image sprite=title/wood
      Fireflies: use=Kit/Fireflies area=900,1100 pos=0,-100
      Fen: use=Character/FenClear pos=-190,-450 scale=0.86
      Name: use=Kit/Spring pos=0,410
        Bob: use=Kit/Bob by=0,8
          Picture: use=Kit/Picture sprite=title/name
            + ImgLocalize _sprEn=title/name _sprDefault=title/name _sprKo=title/name_ko _sprJa=title/name_ja
                _sprZhs=title/name_zh _sprZht=title/name_zh _sprTh=title/name_th _sprRu=title/name_ru
                _sprHi=title/name_hi
      Gauge: use=Kit/Gauge colour=amber amount=0 anchor=bottom pos=0,110 size=520,44
      Loading: use=Kit/Caption text=227 anchor=bottom pos=0,58
