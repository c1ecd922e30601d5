// Two specials swapped together. Each of these holds the turn open until the blasts of its combination have begun:
// 0.5 seconds in for two lines, and 0.7 for the others. None may be shorter than that.

for n in 0..4
  DoubleLine$n:
    + ParticleSystem lifetime=0.65
    + QelParticle _type=DoubleLine$n
    Glow: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=230 life=0.65
    Gather: use=Effects/Pieces/Gather time=0.22
    Cross:
      + ParticleSystem sprite=block/fx_beam$n count=4 even=true direction=0 align=true radius=70 size=190 lifetime=0.6
          scaleX=[0:0.2 0.8:1:in] scaleY=0.6 alpha=[0 0.6 1 1] additive=true sortingOrder=18
    Jewel:
      + ParticleSystem sprite=block/row$n size=112 lifetime=0.56 spin=720
          scale=[0:0.7 0.3:1.1:back 0.8:1.1 0.9:1.35 1:0] sortingOrder=21

  // A giant line jewel shows the three rows that it will take; it is played again, turned, for the columns.
  LineBoom$n:
    + ParticleSystem lifetime=0.85
    + QelParticle _type=LineBoom$n
    Lane:
      + ParticleSystem sprite=block/fx_beam$n size=1400 lifetime=0.8 scaleX=[0:0.1 0.8:1:out]
          alpha=[0:0 0.85:0.45 1:0] additive=true sortingOrder=18 maskInteraction=inside
    Gather: use=Effects/Pieces/Gather
    Jewel:
      + ParticleSystem sprite=block/row$n size=210 lifetime=0.8 sortingOrder=21
          scale=[0:0.35 0.4:1:back] scaleX=[0:1 0.6:1 0.85:0.8:smooth 1:2] scaleY=[0:1 0.6:1 0.85:1.12:smooth 1:0.5]
          alpha=[0:1 0.88:1 1:0]

  DoubleBoom$n:
    + ParticleSystem lifetime=0.85
    + QelParticle _type=DoubleBoom$n
    Glow: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=340 life=0.85
    Rays: use=Effects/Pieces/Rays width=400 life=0.8
    Gather: use=Effects/Pieces/Gather
    for layer in [bomb$n fx_fuse]
      Swelling_$layer:
        + ParticleSystem sprite=block/$layer lifetime=0.76 sortingOrder=21
            scale=[0:1 0.25:2.1:back 0.42:1.9 0.55:2.3 0.68:2.1 0.8:2.6 0.88:2.3 1:3.2] alpha=[0:1 0.92:1 1:0]
    Swelling_fx_fuse:
      + ParticleSystem alpha=[0:0 0.4:0 0.9:1 1:0]

DoubleColor: use=Effects/Pieces/Charge

// The first ring keeps pace with the sweep, a ring of cells every tenth of a second.
ExplosionRainbow:
  + ParticleSystem lifetime=1
  + QelParticle _type=ExplosionRainbow _runningOffTime=0.85
  Flash: use=Effects/Pieces/Flash width=620 life=0.45
  Rays: use=Effects/Pieces/Rays width=900 life=0.8
  Waves:
    + ParticleSystem sprite=block/fx_spectrum count=2 duration=0.24 size=1560 lifetime=0.8 scale=[0.12 1]
        alpha=[0:1 0.7:0.7 1:0] additive=true sortingOrder=18
  Sparks: use=Effects/Pieces/Sparks count=40 speed=500..1500 life=0.6..1 tints=[#ff6a80 #ffe84a #7dee66 #5fc8ff #cf8aff]
