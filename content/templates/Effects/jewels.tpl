// Jewels bursting, and special jewels being made and going off. The digit in a name is the jewel's colour.
// `_runningOffTime` is how long the turn waits for an effect; what is left of it plays over the next fall.

for n in 0..4
  Block${n}Destroy:
    + ParticleSystem lifetime=0.6
    + QelParticle _type=Block${n}Destroy _runningOffTime=0.15
    Pop: use=Effects/Pieces/Pop sprite=block/jewel$n
    Flash: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=110 life=0.22 delay=0.03
    Ring: use=Effects/Pieces/Ring sprite=block/fx_ring$n width=112 life=0.28 delay=0.03
    Shards: use=Effects/Pieces/Debris sprites=[block/fx_shard$n] count=7
    Sparks: use=Effects/Pieces/Sparks count=2

  Length${n}Make: use=Effects/Pieces/Special kind=Length${n}Make look=block/column$n
      glow=block/fx_glow$n ring=block/fx_ring$n

  Transverse${n}Make: use=Effects/Pieces/Special kind=Transverse${n}Make look=block/row$n
      glow=block/fx_glow$n ring=block/fx_ring$n

  Boom${n}Make: use=Effects/Pieces/Special kind=Boom${n}Make look=block/bomb$n glow=block/fx_glow$n ring=block/fx_ring$n
    + QelParticle _subParticleSystem=Armed
    // Between its two blasts a bomb is cracked and throbs.
    Armed: active=false
      + ParticleSystem sprite=block/fx_fuse endless=true lifetime=0.32 scale=[1 1.14 1] alpha=[0.55 1 0.55]
          sortingOrder=12 maskInteraction=inside

  Color${n}Make: use=Effects/Pieces/Special kind=Color${n}Make look=block/rainbow ring=block/fx_spectrum turn=-40

  // Along a row; it is turned for a column. The heads keep pace with the sweep, a cell to a frame.
  Length${n}Fire:
    + ParticleSystem lifetime=0.6
    + QelParticle _type=Length${n}Fire _runningOffTime=0.25
    Streak:
      + ParticleSystem sprite=block/fx_beam$n size=1400 lifetime=0.42 scaleX=[0:0.05 0.4:1]
          scaleY=[0:0.3 0.4:0.24 1:0:in] additive=true sortingOrder=18 maskInteraction=inside
    Flash: use=Effects/Pieces/Flash sprite=block/fx_glow$n width=190
    for heading in [0 180]
      Head$heading:
        + ParticleSystem sprite=block/fx_comet$n size=230 direction=$heading spread=0 speed=3600 lifetime=0.22
            align=true scaleX=[0:0.4 0.25:1] alpha=[0:1 0.8:1 1:0] sortingOrder=20
    Sparks:
      + ParticleSystem sprite=block/fx_spark count=26 area=1290,50 delay=0.08 duration=0.1 lifetime=0.25..0.4
          speed=20..70 size=18..36 scale=[0.4 1 0] sortingOrder=20 maskInteraction=inside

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
  Ring: use=Effects/Pieces/Ring sprite=block/fx_spectrum width=120 life=0.35
  Star:
    + ParticleSystem sprite=block/fx_spark size=96 lifetime=0.26 spin=200 scale=[0:0.4 0.25:1 1:0] sortingOrder=20

// A red jewel that counts for the running event gives off little hearts.
RedBlockDestroy:
  + ParticleSystem sprite=block/jewel0 count=3 size=22..32 lifetime=0.6..0.8 spread=70 even=true speed=130..190 drag=1.5
      sway=6 scale=[0:0.3 0.2:1:back 0.8:1 1:0] sortingOrder=20
  + QelParticle _type=RedBlockDestroy _runningOffTime=0.1

// Between two jewels that trade places along a row.
SwapParticle:
  + ParticleSystem sprite=block/fx_comet count=2 even=true direction=0 size=76 speed=230 lifetime=0.24 align=true
      alpha=[0 0.55 0] additive=true sortingOrder=18
  + QelParticle _type=SwapParticle _runningOffTime=0.1
  Sparks: use=Effects/Pieces/Sparks count=3 speed=70..140 life=0.25..0.35
