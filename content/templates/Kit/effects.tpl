// These four go on for as long as they are shown.

Glow:
  param width=320 color=#ffe38a
  + ParticleSystem sprite=kit/fx_glow autoplay=true endless=true lifetime=2 size=$width color=$color
      scale=[0:1 0.5:1.12:smooth 1:1:smooth]

Rays: use=Kit/Glow width=$width color=$color
  param width=520 color=#ffe38a
  Beams:
    + ParticleSystem sprite=kit/fx_rays endless=true size=$width color=$color spin=-18 alpha=0.8

Sparkles:
  param area=160,160 rate=4 color=#fff6c4
  + ParticleSystem sprite=kit/fx_sparkle autoplay=true looping=true prewarm=true rate=$rate lifetime=0.7..1.1
      area=$area size=26..54 spin=-50..50 scale=[0:0 0.4:1:out 1:0:in] color=$color

Fireflies:
  param area=720,1280 rate=3
  + ParticleSystem sprite=kit/fx_glow autoplay=true looping=true prewarm=true rate=$rate lifetime=4..7 area=$area
      speed=6..22 sway=14 size=22..44 alpha=[0 1 0.4 1 0] tints=[#fff2a0 #ffd45e #d8ff9a]

// These two play once each time they are shown, or with autoplay=false when code says.

Burst:
  param autoplay=true color=#ffe38a
  + ParticleSystem sprite=kit/fx_glow autoplay=$autoplay lifetime=0.35 size=220 scale=[0:0.4 1:1:out] alpha=[1 0]
      color=$color additive=true
  Ring:
    + ParticleSystem sprite=kit/fx_ring lifetime=0.4 size=190 scale=[0:0.2 1:1:out] alpha=[1 0.8 0] color=$color
  Stars:
    + ParticleSystem sprites=[kit/fx_star kit/fx_sparkle] count=10 even=true lifetime=0.45..0.7 radius=14
        speed=280..480 drag=4.5 size=20..38 spin=-240..240 scale=[1 1 0] tints=[#ffffff $color]

Confetti:
  param autoplay=true
  + ParticleSystem sprites=[kit/fx_confetti kit/fx_confetti kit/fx_leaf kit/fx_star] autoplay=$autoplay count=80
      duration=0.15 lifetime=1.8..2.8 area=120,20 spread=130 speed=500..1700 gravity=0,-700 drag=2.6 sway=18
      size=18..30 angle=0..360 spin=-200..200 flutter=1.4 alpha=[0:1 0.8:1 1:0]
      tints=[#ff6b80 #ffd23e #8fe04c #41c6c0 #b97be6 #fffaf0]
