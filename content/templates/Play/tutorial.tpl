TutorialMask: layer=11
  + SpriteRenderer sprite=hud/lit_cell sortingOrder=1

// The fingertip is at the origin.
SwipeFinger: layer=11
  + FingerObject _particleSystem=Glow
  Glow:
    + ParticleSystem sprite=kit/fx_ring looping=true lifetime=0.9 size=110 scale=[0:0.3 1:1:out] alpha=[1 1 0]
        sortingOrder=30
  Hand: rotation=38
    + SpriteRenderer sprite=kit/hand size=88,110 sortingOrder=31

TapFinger: use=Play/SwipeFinger
  Hand:
    + Animator states=[{name=Tap loop=true ease=smooth tracks=[{move=[0:0,0 0.45:10,-22 0.9:0,0] scale=[0:0.92 0.45:1.05 0.9:0.92]}]}]
