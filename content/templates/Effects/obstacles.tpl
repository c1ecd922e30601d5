// Obstacles breaking and spreading, and the marks of a cell.

BoxDestroy: use=Effects/Pieces/Break count=9
  Crack: use=Effects/Pieces/Crack tint=#5a2f12

CeramicDestroy: use=Effects/Pieces/Break kind=CeramicDestroy sprites=[block/fx_shard] width=22..34
    tints=[#ffffff #dceaf5 #86aedb] dust=#dceaf5
  Crack: use=Effects/Pieces/Crack tint=#35589c

ChainDestroy: use=Effects/Pieces/Break kind=ChainDestroy sprites=[block/fx_link] width=22..28 dust=#c9d3e660
  Sparks: use=Effects/Pieces/Sparks

IceDestroy: use=Effects/Pieces/Break kind=IceDestroy sprites=[block/fx_shard] width=16..32 count=10
    tints=[#ffffff #c8f0ff #8fd8f7] dust=#d8f4ff
  Crack: use=Effects/Pieces/Crack
  Sparks: use=Effects/Pieces/Sparks count=4 tints=[#ffffff]

Sand0Destroy: use=Effects/Pieces/Break kind=Sand0Destroy sprites=[block/fx_blade] width=12..18 count=10
    tints=[#c9ec8c #9ccb62] dust=#c9ec8c90

Sand1Destroy: use=Effects/Pieces/Break kind=Sand1Destroy sprites=[block/fx_blade] width=12..18 count=12
    tints=[#98d868 #62ad4c #ffffff] dust=#98d86890

DestroyStone: use=Effects/Pieces/Break kind=DestroyStone sprites=[block/fx_rock] width=16..32 dust=#d9d6e4
  Crack: use=Effects/Pieces/Crack tint=#302f4d

FlowerDestroy: use=Effects/Pieces/Break kind=FlowerDestroy sprites=[block/fx_shard] width=16..26
    tints=[#eef3fb #5fdad0 #9aa7c0]
  Crushed:
    + ParticleSystem sprite=block/can lifetime=0.24 scaleX=[1 1.25 1.3] scaleY=[1 0.4 0.2] alpha=[1 1 0] sortingOrder=17

TeddyBearDestroy: use=Effects/Pieces/Break kind=TeddyBearDestroy sprites=[block/jewel0] width=16..24 count=5
  Sparks: use=Effects/Pieces/Sparks

// The wrapping comes off a bear.
TeddyBearDestroy2: use=Effects/Pieces/Break kind=TeddyBearDestroy2 sprites=[block/fx_shard] width=18..30 count=10
    tints=[#5fdad0 #8ff0e0 #ffd45e]

DestroyRefriGerator: use=Effects/Pieces/Break kind=DestroyRefriGerator sprites=[block/fx_shard] count=12
    tints=[#e2fff4 #7fd3c4 #ffffff] dust=#d8f4ff
  Pop: use=Effects/Pieces/Pop sprite=block/fridge life=0.3
  Ring: use=Effects/Pieces/Ring width=150

HitRefrigerator:
  + ParticleSystem lifetime=0.5
  + QelParticle _type=HitRefrigerator _runningOffTime=0.1
  Shudder:
    + ParticleSystem sprite=block/fridge lifetime=0.3 scaleX=[1 1.18 1 1.08 1] scaleY=[1 1 1.16 1 1] sortingOrder=17
  Chill: use=Effects/Pieces/Dust tint=#d8f4ff width=26..40
  Sparks: use=Effects/Pieces/Sparks tints=[#ffffff #b5e8fb]

MailboxHit:
  + ParticleSystem lifetime=0.5
  + QelParticle _type=MailboxHit _runningOffTime=0.1
  Ring: use=Effects/Pieces/Ring tint=#ffe9b0
  Sparks: use=Effects/Pieces/Sparks

// The bin's own picture is hidden while it throws, for as long as the turn engine waits on it: it jolts in its place.
TrashCan:
  + ParticleSystem lifetime=0.55
  + QelParticle _type=TrashCan _runningOffTime=0.1
  Jolt:
    + ParticleSystem sprite=block/trash_can lifetime=0.55 scaleX=[0:1 0.15:1.14 0.3:0.92 0.45:1.06 0.6:1 1:1]
        scaleY=[0:1 0.15:0.82 0.3:1.14 0.45:0.96 0.6:1 1:1] sortingOrder=9
  Dust: use=Effects/Pieces/Dust tint=#b8d8c4 count=4 pos=0,22

// A lamp or a spoon is collected.
MoodLamp:
  + ParticleSystem lifetime=0.6
  + QelParticle _type=MoodLamp _runningOffTime=0.15
  Flash: use=Effects/Pieces/Flash sprite=block/fx_glow1 width=170 life=0.4
  Rays: use=Effects/Pieces/Rays width=210
  Sparks: use=Effects/Pieces/Sparks count=9

// These three stand in for their obstacle's picture, which is shown when they end: nothing may outlive that picture.
CarpetMake:
  + ParticleSystem sprite=block/carpet0 lifetime=0.25 scale=[0:0.3 1:1:back] sortingOrder=2
  + QelParticle _type=CarpetMake _runningOffTime=0.1
  Sparks: use=Effects/Pieces/Sparks count=3 life=0.2..0.25 tints=[#f5c77e]

CeramicMake:
  + ParticleSystem sprite=block/ceramic0 lifetime=0.3 scale=[0:0.2 1:1:back] sortingOrder=3
  + QelParticle _type=CeramicMake _runningOffTime=0.1
  Ring: use=Effects/Pieces/Ring tint=#b5d4f5 width=130

// The can is thrown for a third of a second, and makes one turn on its way.
FlowerMake:
  + ParticleSystem lifetime=0.36
  + QelParticle _type=FlowerMake _orderControlSystem=Can
  Can:
    + ParticleSystem sprite=block/can lifetime=0.36 spin=-1000 scale=[0.7 1.25 1] sortingOrder=19

// A cell's marks are drawn for gravity that pulls down, and the cell turns them.
Output:
  + ParticleSystem sprite=block/exit autoplay=true endless=true lifetime=0.9 scale=[0:0.85 0.5:1.05:smooth 1:0.85:smooth]
      sortingOrder=17
  + QelParticle _type=Output _runningOffTime=0.1

BlockFlow:
  + ParticleSystem lifetime=0.5
  + QelParticle _type=BlockFlow _runningOffTime=0.1
  Arrow: pos=0,22
    + ParticleSystem sprite=block/arrow lifetime=0.5 direction=270 spread=0 speed=90 alpha=[0 1 1 0] sortingOrder=17
