// What a stage is built from. All but Stage come from pools, and code gives them their pictures.
// Sorting orders: floor 0, border 1, objects 2 to 15 (tables/QelGO.csv), warps 16, effects from 17.

Stage:
  + QelStage

Map:
  + QelMap _goBoard=Centre _mask=Mask
  Centre:
  Mask:
    + SpriteMask

Frame:
  + SpriteRenderer sortingOrder=1
  + QelFrame _spriteRenderer=.

Cell:
  + SpriteRenderer sprite=block/cell0
  + QelCell _floor=. _srWarpOut=WarpOut _srWarpIn=WarpIn _goNormalWarp=Link
  WarpOut: active=false
    + SpriteRenderer sortingOrder=16
  WarpIn: active=false
    + SpriteRenderer sortingOrder=16
  Link: active=false
    + SpriteRenderer sprite=block/normal_out sortingOrder=5

Object:
  + QelGO _spriteRenderer=Picture _hintSpriteRenderer=Hint _particleManager=Effects _animator=Body
  Body: use=Board/ObjectMotion
    Picture:
      + SpriteRenderer
    Hint: active=false
      + SpriteRenderer
    Effects:
      + QelParticleManager

// It is drawn among the canvases, at order 22, so that it can land on the goal panel.
Goal:
  + GoalObject _spriteRenderer=Body _animator=Body
  Body: use=Board/GoalMotion
    + SpriteRenderer sortingLayer=UI
