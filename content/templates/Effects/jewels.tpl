// Jewels bursting, and special jewels being made and going off. The digit in a name is the jewel's colour.
// `_runningOffTime` is how long the turn waits for an effect; what is left of it plays over the next fall.

Block0Destroy: use=Effects/Pieces/BlockDestroy n=0
Block1Destroy: use=Effects/Pieces/BlockDestroy n=1
Block2Destroy: use=Effects/Pieces/BlockDestroy n=2
Block3Destroy: use=Effects/Pieces/BlockDestroy n=3
Block4Destroy: use=Effects/Pieces/BlockDestroy n=4

Length0Make: use=Effects/Pieces/LengthMake n=0
Length1Make: use=Effects/Pieces/LengthMake n=1
Length2Make: use=Effects/Pieces/LengthMake n=2
Length3Make: use=Effects/Pieces/LengthMake n=3
Length4Make: use=Effects/Pieces/LengthMake n=4

Transverse0Make: use=Effects/Pieces/TransverseMake n=0
Transverse1Make: use=Effects/Pieces/TransverseMake n=1
Transverse2Make: use=Effects/Pieces/TransverseMake n=2
Transverse3Make: use=Effects/Pieces/TransverseMake n=3
Transverse4Make: use=Effects/Pieces/TransverseMake n=4

Boom0Make: use=Effects/Pieces/BoomMake n=0
Boom1Make: use=Effects/Pieces/BoomMake n=1
Boom2Make: use=Effects/Pieces/BoomMake n=2
Boom3Make: use=Effects/Pieces/BoomMake n=3
Boom4Make: use=Effects/Pieces/BoomMake n=4

Color0Make: use=Effects/Pieces/ColorMake n=0
Color1Make: use=Effects/Pieces/ColorMake n=1
Color2Make: use=Effects/Pieces/ColorMake n=2
Color3Make: use=Effects/Pieces/ColorMake n=3
Color4Make: use=Effects/Pieces/ColorMake n=4

Length0Fire: use=Effects/Pieces/LengthFire n=0
Length1Fire: use=Effects/Pieces/LengthFire n=1
Length2Fire: use=Effects/Pieces/LengthFire n=2
Length3Fire: use=Effects/Pieces/LengthFire n=3
Length4Fire: use=Effects/Pieces/LengthFire n=4

BoomFire: use=Effects/Pieces/Blast

BoomBigFire: use=Effects/Pieces/Blast kind=BoomBigFire reach=408 ring=500 speed=330..600 count=20
  Echo: use=Effects/Pieces/Ring width=380 life=0.36 delay=0.1 tint=#ff9a5a

// One unit long and high: the turn engine stretches it from the rainbow to a jewel.
ColorLine:
  + ParticleSystem lifetime=0.3
  + QelParticle _type=ColorLine _runningOffTime=0.22
  Beam: pos=0.5,0
    + ParticleSystem sprite=block/fx_prism size=1.08 lifetime=0.3 scaleY=[0:0.6 0.15:1.7:out 1:0:in] sortingOrder=20

ColorHit:
  + ParticleSystem lifetime=0.4
  + QelParticle _type=ColorHit _runningOffTime=0.1
  Ring: use=Effects/Pieces/Ring sprite=block/fx_spectrum additive=false width=120 life=0.35
  Star:
    + ParticleSystem sprite=block/fx_spark size=96 lifetime=0.26 spin=200 scale=[0:0.4 0.25:1 1:0] sortingOrder=20

// A red jewel that counts for the running event gives off little hearts.
RedBlockDestroy:
  + ParticleSystem sprite=block/jewel0 count=3 size=22..32 lifetime=0.6..0.8 spread=70 even=true speed=130..190 drag=1.5
      sway=6 scale=[0:0.3 0.2:1:back 0.8:1 1:0] sortingOrder=20
  + QelParticle _type=RedBlockDestroy _runningOffTime=0.1

// Between two jewels that trade places along a row.
SwapParticle:
  + ParticleSystem sprite=block/fx_comet count=2 even=true size=76 speed=230 lifetime=0.24 align=true
      alpha=[0 0.55 0] additive=true sortingOrder=18
  + QelParticle _type=SwapParticle _runningOffTime=0.1
  Sparks: use=Effects/Pieces/Sparks count=3 speed=70..140 life=0.25..0.35
