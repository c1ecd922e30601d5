// Fen, about 300 x 420 and standing on the node's origin. The state "clear" is two leaps for joy and a
// wave, and lasts just under three seconds.
FenClear: size=300,420 pivot=0.5,0
  + Animator states=[
      {name=idle loop=true ease=smooth tracks=[
        {node=Head rotation=[0:-2 1:2 2:-2]}
        {node=Tail rotation=[0:16 1:24 2:16]}]}
      {name=clear ease=smooth tracks=[
        {node=Figure move=[0:0,0 0.2:0,0 0.48:0,110:out 0.74:0,0:in 0.9:0,0 1.14:0,70:out 1.36:0,0:in]}
        {node=Figure scale=[0:1 0.2:1.14,0.82 0.32:0.92,1.1 0.7:1 0.84:1.14,0.84 1:0.94,1.07 1.34:1 1.44:1.1,0.9 1.7:1:back]}
        {node=Shadow scale=[0:1 0.2:1.1 0.48:0.6 0.8:1.1 1.14:0.75 1.4:1]}
        {node=Head sprite=[0:Character/puppet_head_smile 0.25:Character/puppet_head_laugh]
          rotation=[0:0 0.48:8 0.84:0 1.14:-8 1.5:0 1.9:7 2.4:-4 2.9:5]}
        {node=LeftArm rotation=[0:-14 0.2:0 0.45:-120 0.8:-50 1.1:-120 1.6:-24]}
        {node=RightArm rotation=[0:14 0.2:0 0.45:120 0.8:50 1.1:120 1.5:80 1.75:122 2:84 2.25:122 2.5:84 2.9:116]}
        {node=Tail rotation=[0:16 0.48:42 0.8:12 1.14:38 1.5:12 1.9:32 2.3:14 2.9:28]}]}]
  Shadow: anchor=bottom size=260,56
    + Image sprite=kit/fx_glow color=#2a102090
  Figure: anchor=bottom size=0
    Tail: pos=-30,44 size=126,192 pivot=0.95,0.03 rotation=16
      + Image sprite=Character/puppet_tail
    Body: pos=0,96 size=140,204
      + Image sprite=Character/puppet_body
    LeftArm: pos=-48,156 size=48,108 pivot=0.5,0.87 rotation=-14
      + Image sprite=Character/puppet_arm
    RightArm: pos=48,156 size=48,108 pivot=0.5,0.87 rotation=14
      + Image sprite=Character/puppet_arm
    Scarf: pos=0,139 size=152,126
      + Image sprite=Character/puppet_scarf
    Head: pos=0,192 size=240,230 pivot=0.5,0.087
      + Image sprite=Character/puppet_head_smile
