// The player's items at work, and the tool box that a winning streak opens.

// The blow lands 0.3 seconds in.
HammerAnimation:
  + ParticleSystem lifetime=0.8
  + QelParticle _type=HammerAnimation
  Grip: pos=94,30
    + Animator states=[{name=Swing tracks=[
        {rotation=[0:10 0.2:-35:out 0.3:80:in 0.42:58:out 0.6:50] scale=[0:0.5 0.12:1:back]}
        {node=Hammer alpha=[0:0 0.06:1 0.5:1 0.65:0]}]}]
    Hammer: pos=0,62 rotation=38
      + SpriteRenderer sprite=items/hammer size=160 sortingOrder=21
  Flash: use=Effects/Pieces/Flash width=200 delay=0.3
  Ring: use=Effects/Pieces/Ring width=190 delay=0.3 tint=#ffe9b0
  Dust: use=Effects/Pieces/Dust delay=0.3 speed=130..200
  Sparks: use=Effects/Pieces/Sparks count=9 speed=220..400 delay=0.3

// The glove hovers for as long as the press lasts.
GloveDownAnimation:
  + ParticleSystem lifetime=1 endless=true
  + QelParticle _type=GloveDownAnimation
  Ring: use=Effects/Pieces/Ring life=0.7
    + ParticleSystem looping=true
  Glove: pos=22,-40
    + ParticleSystem sprite=items/glove size=110 endless=true lifetime=0.7 scale=[0:1 0.5:0.92:smooth 1:1:smooth]
        sortingOrder=21

GloveMoveAnimation:
  + ParticleSystem lifetime=0.5
  + QelParticle _type=GloveMoveAnimation
  Sparks: use=Effects/Pieces/Sparks
  Glove: pos=22,-40
    + ParticleSystem sprite=items/glove size=110 lifetime=0.12 alpha=[1 0] sortingOrder=21

GloveUpAnimation:
  + ParticleSystem lifetime=0.6
  + QelParticle _type=GloveUpAnimation
  Ring: use=Effects/Pieces/Ring width=140 delay=0.15
  Sparks: use=Effects/Pieces/Sparks delay=0.1
  Glove: pos=22,-40
    + ParticleSystem sprite=items/glove size=110 lifetime=0.55 scale=[0:0.92 0.4:0.92 1:1.3:out]
        alpha=[0:0 0.15:1 0.6:1 1:0] sortingOrder=21

// The turn engine carries a brush across the board in a second, faster than its sweep goes from cell to cell.
// The head slides back against that, so that it is over the cell that is being hit.
BrushHorizontal:
  + ParticleSystem lifetime=1.5
  + QelParticle _type=BrushHorizontal
  Head: use=Effects/Pieces/Brush

BrushVertical:
  + ParticleSystem lifetime=1.5
  + QelParticle _type=BrushVertical
  Turned: rotation=-90
    Head: use=Effects/Pieces/Brush

BrushHit:
  + ParticleSystem lifetime=0.5
  + QelParticle _type=BrushHit _runningOffTime=0.1
  Paint:
    + ParticleSystem sprite=block/fx_reach size=82 lifetime=0.45 color=#35a0ff alpha=[1 1 0] additive=true sortingOrder=18
  Drops: use=Effects/Pieces/Debris sprites=[block/fx_puff] width=10..18 count=6 tints=[#45b4ff #b4efff]

Plasma1: use=Effects/Pieces/Charge kind=Plasma1 width=70
  Wand: use=Effects/Pieces/Wand

Plasma2: use=Effects/Pieces/Charge kind=Plasma2 width=110
  Wand: use=Effects/Pieces/Wand
  Wave: use=Effects/Pieces/Ring sprite=block/fx_spectrum additive=false width=420 life=0.25 delay=0.65

// The box drops in and rattles; its lid is off by 0.85 seconds, when the boosters appear.
ToolBox:
  + ParticleSystem lifetime=2.2
  + QelParticle _type=ToolBox
  Box: pos=0,-70
    + Animator states=[{name=Open tracks=[
        {move=[0:0,420 0.25:0,0:in] rotation=[0:0 0.42:0 0.48:5 0.54:-5 0.6:5 0.66:0]
         scale=[0:0.9,1.1 0.25:0.9,1.1 0.31:1.18,0.8 0.42:1:back 0.66:1.1,0.88 0.8:1:back 1.9:1 2.15:0:in]}
        {node=Lid move=[0:0,0 0.68:0,0 0.95:-110,150:out] rotation=[0:0 0.68:0 1.1:70] alpha=[0:1 0.9:1 1.1:0]}]}]
    Lid: pos=0,76
      + SpriteRenderer sprite=block/fx_tool_lid sortingOrder=20
    Body:
      + SpriteRenderer sprite=block/fx_tool_box sortingOrder=20
  Dust: use=Effects/Pieces/Dust pos=0,-105 delay=0.25 count=10 width=50..80 speed=220..340
  Rays: use=Effects/Pieces/Rays width=520 life=1.3 delay=0.7
  Sparks: use=Effects/Pieces/Sparks count=16 speed=250..520 life=0.5..0.8 delay=0.72

LineBoostIdle: use=Effects/Pieces/Waiting
BombBoostIdle: use=Effects/Pieces/Waiting kind=BombBoostIdle look=items/boost_bomb
ColorBoostIdle: use=Effects/Pieces/Waiting kind=ColorBoostIdle look=items/boost_color

LineBoostEffect: use=Effects/Pieces/Flight
BombBoostEffect: use=Effects/Pieces/Flight kind=BombBoostEffect look=items/boost_bomb
ColorBoostEffect: use=Effects/Pieces/Flight kind=ColorBoostEffect look=items/boost_color
