// The effects that come in five colours. `n` is the jewel's colour.

BlockDestroy:
  param n=0
  + ParticleSystem lifetime=0.6
  + QelParticle _type=Block${n}Destroy _runningOffTime=0.15
  Pop: use=Effects/Pieces/Pop sprite=block/jewel$n
  Flash: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=104 life=0.2 delay=0.03 tint=#ffffffb0
  Ring: use=Effects/Pieces/Ring sprite=block/fx_ring$n width=112 life=0.28 delay=0.03
  Shards: use=Effects/Pieces/Debris sprites=[block/fx_shard$n] count=7
  Sparks: use=Effects/Pieces/Sparks count=2

LengthMake: use=Effects/Pieces/Special kind=Length${n}Make look=block/column$n
    glow=block/fx_glow$n ring=block/fx_ring$n
  param n=0

TransverseMake: use=Effects/Pieces/Special kind=Transverse${n}Make look=block/row$n
    glow=block/fx_glow$n ring=block/fx_ring$n
  param n=0

BoomMake: use=Effects/Pieces/Special kind=Boom${n}Make look=block/bomb$n glow=block/fx_glow$n ring=block/fx_ring$n
  param n=0
  + QelParticle _subParticleSystem=Armed
  // Between its two blasts a bomb is cracked and throbs.
  Armed: active=false
    + ParticleSystem sprite=block/fx_fuse endless=true lifetime=0.32 scale=[1 1.14 1] alpha=[0.55 1 0.55]
        sortingOrder=13 maskInteraction=inside

ColorMake: use=Effects/Pieces/Special kind=Color${n}Make look=block/rainbow ring=block/fx_spectrum turn=-40
  param n=0

// Along a row; it is turned for a column. The heads keep pace with the sweep, a cell to a frame.
LengthFire:
  param n=0
  + ParticleSystem lifetime=0.6
  + QelParticle _type=Length${n}Fire _runningOffTime=0.25
  Streak:
    + ParticleSystem sprite=block/fx_beam$n size=1400 lifetime=0.42 scaleX=[0:0.05 0.4:1]
        scaleY=[0:0.26 0.4:0.2 1:0:in] alpha=0.9 sortingOrder=13 maskInteraction=inside
  Flash: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=190
  for heading in [0 180]
    Head$heading:
      + ParticleSystem sprite=block/fx_comet$n size=230 direction=$heading spread=0 speed=3600 lifetime=0.22
          align=true scaleX=[0:0.4 0.25:1] alpha=[0:1 0.8:1 1:0] sortingOrder=20
  Sparks:
    + ParticleSystem sprite=block/fx_spark count=26 area=1290,50 delay=0.08 duration=0.1 lifetime=0.25..0.4
        speed=20..70 size=18..36 scale=[0.4 1 0] sortingOrder=13 maskInteraction=inside

DoubleLine:
  param n=0
  + ParticleSystem lifetime=0.65
  + QelParticle _type=DoubleLine$n
  Glow: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=230 life=0.65
  Gather: use=Effects/Pieces/Gather time=0.22
  Cross:
    + ParticleSystem sprite=block/fx_beam$n count=4 even=true direction=45 align=true radius=70 size=190 lifetime=0.6
        scaleX=[0:0.2 0.8:1:in] scaleY=0.6 alpha=[0 0.6 1 1] additive=true sortingOrder=18
  Jewel:
    + ParticleSystem sprite=block/row$n size=112 lifetime=0.56 spin=720
        scale=[0:0.7 0.3:1.1:back 0.8:1.1 0.9:1.35 1:0] sortingOrder=21

// A giant line jewel shows the three rows that it will take; it is played again, turned, for the columns.
LineBoom:
  param n=0
  + ParticleSystem lifetime=0.85
  + QelParticle _type=LineBoom$n
  Lane:
    + ParticleSystem sprite=block/fx_beam$n size=1400 lifetime=0.8 scaleX=[0:0.1 0.8:1:out]
        alpha=[0:0 0.85:0.45 1:0] additive=true sortingOrder=13 maskInteraction=inside
  Gather: use=Effects/Pieces/Gather
  Jewel:
    + ParticleSystem sprite=block/row$n size=210 lifetime=0.8 sortingOrder=21
        scale=[0:0.35 0.4:1:back] scaleX=[0:1 0.6:1 0.85:0.8:smooth 1:2] scaleY=[0:1 0.6:1 0.85:1.12:smooth 1:0.5]
        alpha=[0:1 0.88:1 1:0]

DoubleBoom:
  param n=0
  + ParticleSystem lifetime=0.85
  + QelParticle _type=DoubleBoom$n
  Glow: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=340 life=0.85
  Rays: use=Effects/Pieces/Rays width=400 life=0.8
  Gather: use=Effects/Pieces/Gather
  Bomb:
    + ParticleSystem sprite=block/bomb$n lifetime=0.76 sortingOrder=21 alpha=[0:1 0.92:1 1:0]
        scale=[0:1 0.25:2.1:back 0.42:1.9 0.55:2.3 0.68:2.1 0.8:2.6 0.88:2.3 1:3.2]
  Cracks:
    + ParticleSystem sprite=block/fx_fuse delay=0.52 lifetime=0.24 scale=[2.1 2.6 2.3 3.2] alpha=[0 0.7 1 0] sortingOrder=21
