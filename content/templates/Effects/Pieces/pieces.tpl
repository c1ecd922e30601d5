// What the board's effects are put together from. The sorting orders are 17 marks on the board, 18 light, 19 debris,
// 20 sparks and 21 tools. Whatever the board's mask clips is at 13: a change of mask costs a draw call, and this
// way their number does not grow with the number of effects.

Flash:
  param sprite=block/fx_glow width=130 life=0.25 delay=0 tint=#ffffff
  + ParticleSystem sprite=$sprite size=$width lifetime=$life delay=$delay color=$tint
      scale=[0:0.5 0.3:1:out 1:1.1] alpha=[0:1 0.3:1 1:0] additive=true sortingOrder=18

Ring:
  param sprite=block/fx_ring width=110 life=0.3 delay=0 tint=#ffffff additive=true
  + ParticleSystem sprite=$sprite size=$width lifetime=$life delay=$delay color=$tint
      scale=[0:0.25 1:1:out] alpha=[0:1 0.55:0.9 1:0] additive=$additive sortingOrder=18

Rays:
  param width=240 life=0.5 delay=0 tint=#ffc04aa8
  + ParticleSystem sprite=block/fx_rays size=$width lifetime=$life delay=$delay color=$tint spin=90
      scale=[0:0.3 0.5:1:out] alpha=[0:0 0.15:0.9 0.7:0.7 1:0] additive=true sortingOrder=18

Sparks:
  param count=5 speed=120..260 life=0.3..0.5 delay=0 tints=[#ffffff #fff0b0]
  + ParticleSystem sprite=block/fx_spark count=$count speed=$speed lifetime=$life delay=$delay tints=$tints
      radius=10..20 drag=3 size=18..34 spin=-120..120 scale=[0:0.6 0.2:1 1:0:in] sortingOrder=20

// Light that is drawn in before something goes off.
Gather:
  param time=0.4 tints=[#ffffff #fff0b0]
  + ParticleSystem sprite=block/fx_spark count=18 duration=$time lifetime=0.28 radius=130..160 speed=-480..-440
      orbit=200 size=22..38 tints=$tints scale=[0 1 1 0.4] sortingOrder=20

// Pieces that are thrown up, and fall.
Debris:
  param sprites=[block/fx_shard] count=8 width=20..32 tints=[#ffffff] speed=170..380
  + ParticleSystem sprites=$sprites count=$count size=$width tints=$tints speed=$speed spread=290 even=true
      lifetime=0.42..0.6 radius=14..28 gravity=0,-1300 drag=1 angle=0..360 spin=-520..520
      scale=[0:1 0.65:0.95 1:0] sortingOrder=19

Dust:
  param tint=#fff3dc count=6 width=34..52 speed=70..130 delay=0
  + ParticleSystem sprite=block/fx_puff count=$count even=true size=$width speed=$speed color=$tint delay=$delay
      lifetime=0.35..0.5 radius=14..24 drag=3 angle=0..360 spin=-70..70
      scale=[0:0.5 0.4:1:out 1:1.1] alpha=[0:0.85 0.3:0.7 1:0] sortingOrder=17

// A picture that swells and goes, so that a thing is seen to burst and does not just vanish.
Pop:
  param sprite=block/jewel0 life=0.16
  + ParticleSystem sprite=$sprite lifetime=$life scale=[0:1 0.4:1.22:out 1:0.2:in] alpha=[0:1 0.7:1 1:0] sortingOrder=17

Crack:
  param tint=#ffffff
  + ParticleSystem sprite=block/fx_crack size=80 lifetime=0.24 angle=0..360 color=$tint
      scale=[0:0.4 0.25:1:out] alpha=[0:1 0.6:1 1:0] sortingOrder=17

// An obstacle that takes a blow. The board goes on while the pieces fall.
Break:
  param kind=BoxDestroy sprites=[block/fx_splinter] width=24..40 tints=[#ffffff] dust=#fff3dc count=8
  + ParticleSystem lifetime=0.6
  + QelParticle _type=$kind _runningOffTime=0.15
  Dust: use=Effects/Pieces/Dust tint=$dust
  Debris: use=Effects/Pieces/Debris sprites=$sprites width=$width tints=$tints count=$count

// A special jewel being made, and then its look on the board until it is stopped. QelParticle sets the lifetimes of
// the flourish and the delay of the glints, and cuts both to nothing for a jewel that comes out of a warp.
Special:
  param kind=Boom0Make look=block/bomb0 glow=block/fx_glow ring=block/fx_ring turn=0
  + ParticleSystem lifetime=1 endless=true
  + QelParticle _type=$kind _runningOffTime=0.2 _orderControlSystem=Look
      _startTimeSystem=[Flash Ring Sparks Swell Rays Motes] _delayTimeSystem=[Glints Twinkles]
  Look:
    + ParticleSystem sprite=$look endless=true lifetime=1.6 spin=$turn scale=[0:1 0.5:1.05:smooth 1:1:smooth]
        sortingOrder=10
  Glints:
    + ParticleSystem sprite=block/fx_spark looping=true duration=1.7 lifetime=0.5 area=44,44 size=26 spin=90
        scale=[0 1 0] sortingOrder=13 maskInteraction=inside
  Twinkles:
    + ParticleSystem sprite=block/fx_spark looping=true duration=1.1 lifetime=0.7 radius=30 speed=10 size=14
        color=#fff0b0 scale=[0 1 0] sortingOrder=13 maskInteraction=inside
  Swell:
    + ParticleSystem sprite=$look lifetime=0.3 scale=[0:1.55 0.6:1:out] alpha=[0:1 0.6:1 0.7:0] sortingOrder=17
  Flash: use=Effects/Pieces/Flash sprite=$glow width=150
    + ParticleSystem alpha=[0:0.9 0.6:0]
  Ring: use=Effects/Pieces/Ring sprite=$ring width=150
    + ParticleSystem alpha=[0:1 0.7:0]
  Rays: use=Effects/Pieces/Rays width=170
    + ParticleSystem alpha=[0:0.6 1:0]
  Sparks: use=Effects/Pieces/Sparks count=7
  Motes: use=Effects/Pieces/Sparks count=4 speed=40..90

// A bomb's blast. The square is the cells that it hits; the ring and the fire fill it.
Blast:
  param kind=BoomFire reach=244 ring=300 speed=220..330 count=10
  + ParticleSystem lifetime=0.65
  + QelParticle _type=$kind _runningOffTime=0.28
  Reach:
    + ParticleSystem sprite=block/fx_reach size=$reach lifetime=0.4 color=#ff9a3ac0
        scale=[0:0.5 0.25:1:out] alpha=[0:1 0.5:0.9 1:0] additive=true sortingOrder=18
  Flash: use=Effects/Pieces/Flash sprite=block/fx_glow1 width=$ring life=0.18
  Ring: use=Effects/Pieces/Ring width=$ring life=0.36 tint=#ffc86ab0
  Fire: use=Effects/Pieces/Dust count=$count width=64..96 speed=$speed
    + ParticleSystem color=[0:#fffbe0 0.25:#ffd84a 0.55:#ff9a3a 1:#ff6fa8] alpha=[0:1 0.35:0.9 0.7:0.3 1:0]
        sortingOrder=19
  Sparks: use=Effects/Pieces/Sparks count=$count speed=300..620 life=0.4..0.62

// A booster in flight from the tool box; the turn engine moves it.
Flight:
  param kind=LineBoostEffect look=items/boost_line
  + ParticleSystem sprite=$look size=84 lifetime=0.52 spin=690 scale=[1 1.4 0.95] sortingOrder=21
  + QelParticle _type=$kind
  Glow: use=Effects/Pieces/Flash width=190 life=0.52 tint=#ffe9b0
  Sparks: use=Effects/Pieces/Sparks count=12 life=0.2..0.25
    + ParticleSystem duration=0.27

// A booster waiting its turn above the tool box.
Waiting:
  param kind=LineBoostIdle look=items/boost_line
  + ParticleSystem sprite=$look size=84 lifetime=1.2 scale=[0:0.3 0.08:1:back] sortingOrder=21
  + QelParticle _type=$kind
  Glow: use=Effects/Pieces/Flash width=150 life=1.2 tint=#ffe9b0

// Light in every colour that builds for the 0.7 seconds before a rainbow acts.
Charge:
  param kind=DoubleColor width=130
  + ParticleSystem sprite=block/rainbow size=$width lifetime=0.9 spin=-800 sortingOrder=21
      scale=[0:0.55 0.25:0.9:back 0.72:1.1 0.8:0.8 0.88:1.3 1:0]
  + QelParticle _type=$kind
  Rays: use=Effects/Pieces/Rays width=440 life=0.9
  Gather: use=Effects/Pieces/Gather tints=[#ff6a80 #ffe84a #7dee66 #5fc8ff #cf8aff]
  Closing:
    + ParticleSystem sprite=block/fx_spectrum count=3 duration=0.45 lifetime=0.35 size=340
        scale=[0:1 1:0.25:in] alpha=[0 0.8 0.8] sortingOrder=18
  Flash: use=Effects/Pieces/Flash width=320 life=0.2 delay=0.68

// A brush that travels along +x, with its stroke behind it.
Brush:
  + Animator states=[{name=Sweep tracks=[
      {move=[0:228,0 1:-76,0]}
      {node=Handle ease=smooth rotation=[-10 8 -10 8 -10 8 -10] alpha=[0:0 0.06:1 0.88:1 1:0]}]}]
  Stroke: pos=-90,0
    + ParticleSystem sprite=block/fx_comet size=240 lifetime=1 color=#35a0ff alpha=[0:0 0.1:0.9 0.85:0.9 1:0]
        additive=true sortingOrder=13 maskInteraction=inside
  Handle: pos=36,36
    + SpriteRenderer sprite=items/brush size=140 sortingOrder=21

// The wand is waved, and taps the cell at 0.7 seconds.
Wand: pos=110,-70
  + Animator states=[{name=Wave ease=smooth tracks=[
      {rotation=[0:-20 0.15:25 0.3:-15 0.42:20 0.58:-25 0.7:55:in 0.9:40] scale=[0:0.5 0.15:1:back]}
      {node=Picture alpha=[0:0 0.08:1 0.75:1 0.88:0]}]}]
  Picture: pos=0,76 rotation=42
    + SpriteRenderer sprite=items/rainbow size=160 sortingOrder=21
