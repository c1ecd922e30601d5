// The dusk behind the board; it belongs below the camera rig. BackgroundObject scales Sky, Top and Bottom to the
// screen as if each held a picture about one unit wide, so each picture is scaled down by as much again.
Backdrop:
  Sky: scale=975
    Picture: scale=0.00102
      + SpriteRenderer sprite=play/sky sortingLayer=Background
  Top: pos=0,640 scale=750
    Picture: scale=0.001333
      + SpriteRenderer sprite=play/top sortingLayer=Background sortingOrder=1
  Bottom: pos=0,-640 scale=800
    Picture: scale=0.00125
      + SpriteRenderer sprite=play/bottom sortingLayer=Background sortingOrder=1
  Fireflies: pos=0,-60
    + ParticleSystem sprite=block/fx_glow1 autoplay=true looping=true prewarm=true rate=5 lifetime=5..8 area=760,1060
        speed=6..20 sway=22 size=14..30 alpha=[0 1 0.35 1 0.5 0] additive=true sortingLayer=Background sortingOrder=2
