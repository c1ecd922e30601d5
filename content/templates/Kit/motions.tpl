// Nodes that move themselves, and so whatever is put below them.

Spring:
  + Animator states=[{name=In tracks=[{scale=[0:0.8 0.3:1:back] alpha=[0:0.3 0.1:1]}]}]

Pop:
  param delay=0
  + Animator states=[{name=In tracks=[{delay=$delay scale=[0:0 0.35:1:back]}]}]

FadeIn:
  param delay=0
  + Animator states=[{name=In tracks=[{delay=$delay alpha=[0:0 0.2:1]}]}]

Pulse:
  + Animator states=[{name=Pulse loop=true ease=smooth tracks=[{scale=[0:1 0.6:1.06 1.2:1]}]}]

Bob:
  param by=0,12
  + Animator states=[{name=Bob loop=true ease=smooth tracks=[{move=[0:0 0.6:$by 1.2:0]}]}]

Wiggle:
  + Animator states=[{name=Wiggle loop=true length=2.6 ease=smooth
      tracks=[{rotation=[0:0 0.08:9 0.2:-8 0.32:6 0.44:-3 0.55:0]}]}]
