// Two specials swapped together. Each of these holds the turn open until the blasts of its combination have begun:
// 0.5 seconds in for two lines, and 0.7 for the others. None may be shorter than that.

DoubleLine0: use=Effects/Pieces/DoubleLine n=0
DoubleLine1: use=Effects/Pieces/DoubleLine n=1
DoubleLine2: use=Effects/Pieces/DoubleLine n=2
DoubleLine3: use=Effects/Pieces/DoubleLine n=3
DoubleLine4: use=Effects/Pieces/DoubleLine n=4

LineBoom0: use=Effects/Pieces/LineBoom n=0
LineBoom1: use=Effects/Pieces/LineBoom n=1
LineBoom2: use=Effects/Pieces/LineBoom n=2
LineBoom3: use=Effects/Pieces/LineBoom n=3
LineBoom4: use=Effects/Pieces/LineBoom n=4

DoubleBoom0: use=Effects/Pieces/DoubleBoom n=0
DoubleBoom1: use=Effects/Pieces/DoubleBoom n=1
DoubleBoom2: use=Effects/Pieces/DoubleBoom n=2
DoubleBoom3: use=Effects/Pieces/DoubleBoom n=3
DoubleBoom4: use=Effects/Pieces/DoubleBoom n=4

DoubleColor: use=Effects/Pieces/Charge

// The first ring keeps pace with the sweep, a ring of cells every tenth of a second.
ExplosionRainbow:
  + ParticleSystem lifetime=1
  + QelParticle _type=ExplosionRainbow _runningOffTime=0.85
  Flash: use=Effects/Pieces/Flash width=520 life=0.3
  Rays: use=Effects/Pieces/Rays width=900 life=0.8
  Waves:
    + ParticleSystem sprite=block/fx_spectrum count=2 duration=0.24 size=1560 lifetime=0.8 scale=[0.12 1]
        alpha=[0:0.9 0.7:0.55 1:0] sortingOrder=18
  Sparks: use=Effects/Pieces/Sparks count=40 speed=500..1500 life=0.6..1 tints=[#ff6a80 #ffe84a #7dee66 #5fc8ff #cf8aff]
