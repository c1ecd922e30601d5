// Each room's ambient effect, placed from the centre of its 960 x 1680 picture. They play over a bare
// room as well as a finished one, so they belong to its windows and its air, never to a piece.

// Specks of light that swell and fade as they drift.
Motes:
  param area rate tints size=8..18 sprite=kit/fx_glow gravity=0,0 speed=4..14 sway=14
  + ParticleSystem sprite=$sprite autoplay=true looping=true prewarm=true additive=true lifetime=4..7
      area=$area rate=$rate size=$size tints=$tints gravity=$gravity speed=$speed sway=$sway alpha=[0 0.9 0.5 0.9 0]

Twinkles:
  param area rate
  + ParticleSystem sprite=kit/fx_sparkle autoplay=true looping=true prewarm=true additive=true lifetime=1..1.8
      area=$area rate=$rate size=18..34 spin=-30..30 scale=[0 1 0] tints=[#fff2b8 #d8e4ff]

// Parlour: dust in the sunbeam.
FX_Housing_01: use=VFX/Motes pos=150,20 area=340,560 rate=5 tints=[#fff0b8 #ffe090] gravity=1,-2

// Kitchen: flour in the air, and blossom falling past the window.
FX_Housing_02: use=VFX/Motes pos=60,0 area=520,600 rate=5 tints=[#ffffff #fff4dc] size=6..14 gravity=0,-4
  Blossom: pos=-10,290
    + ParticleSystem sprite=kit/fx_leaf autoplay=true looping=true prewarm=true rate=1 lifetime=3..4 area=90,10
        direction=-80 spread=20 speed=24..32 sway=10 size=10..15 spin=-90..90 flutter=0.6 alpha=[0 1 1 0]
        tints=[#ffd0dc #ffffff]

// Attic bedroom: moonlight, and stars in the window.
FX_Housing_03: use=VFX/Motes pos=0,80 area=560,640 rate=3.5 tints=[#c8d4ff #e8d0ff] gravity=0,-2
  Stars: use=VFX/Twinkles pos=0,260 area=130,110 rate=1.5

// Hollow library: golden dust rising, and a leaf now and then from the oak.
FX_Housing_04: use=VFX/Motes area=680,800 rate=4 tints=[#ffd070 #ffb860] gravity=0,3
  Leaves: pos=0,520
    + ParticleSystem sprite=kit/fx_leaf autoplay=true looping=true prewarm=true rate=0.35 lifetime=9..12 area=560,20
        direction=-90 spread=16 speed=60..80 sway=40 size=22..30 spin=-60..60 flutter=0.4 alpha=[0 1 1 1 1 0]
        tints=[#9bd64e #f7a531 #e0804a]

// Glasshouse: the fireflies, under a starry roof.
FX_Housing_05: use=VFX/Motes area=860,1000 rate=8 tints=[#f4ff90 #ffe070] size=18..38 speed=10..30 sway=36
  Stars: use=VFX/Twinkles pos=0,590 area=860,320 rate=3
