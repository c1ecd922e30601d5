// How a board object moves within its cell. Directions are numbered down, left, up, right.
ObjectMotion:
  + Animator states=[
      {name=Idle}
      {name=Touch tracks=[{scale=[0:1 0.12:1.14:back]}]}
      {name=Land next=Idle tracks=[{scale=[0:1 0.06:1.12,0.86:out 0.14:0.96,1.05:smooth 0.22:1:smooth]
                                    move=[0:0,0 0.06:0,-6:out 0.14:0,3:smooth 0.22:0,0:smooth]}]}
      {name=SwapOver next=Idle ease=smooth tracks=[{scale=[0:1 0.08:1.2 0.2:1]}]}
      {name=SwapUnder next=Idle ease=smooth tracks=[{scale=[0:1 0.08:0.82 0.2:1]}]}
      {name=Posted next=Idle ease=smooth tracks=[{scale=[0:1 0.07:1.16,0.84 0.18:0.92,1.14 0.32:1]
                                                  rotation=[0:0 0.1:-7 0.2:6 0.32:0]}]}
      {name=Flow0 next=Idle ease=smooth tracks=[{move=[0:0,0 0.15:0,-10 0.35:0,0]}]}
      {name=Flow1 next=Idle ease=smooth tracks=[{move=[0:0,0 0.15:-10,0 0.35:0,0]}]}
      {name=Flow2 next=Idle ease=smooth tracks=[{move=[0:0,0 0.15:0,10 0.35:0,0]}]}
      {name=Flow3 next=Idle ease=smooth tracks=[{move=[0:0,0 0.15:10,0 0.35:0,0]}]}
      {name=Hint0 loop=true length=1 ease=smooth tracks=[{move=[0:0,0 0.2:0,-15 0.38:0,-3 0.54:0,-12 0.76:0,0]}]}
      {name=Hint1 loop=true length=1 ease=smooth tracks=[{move=[0:0,0 0.2:-15,0 0.38:-3,0 0.54:-12,0 0.76:0,0]}]}
      {name=Hint2 loop=true length=1 ease=smooth tracks=[{move=[0:0,0 0.2:0,15 0.38:0,3 0.54:0,12 0.76:0,0]}]}
      {name=Hint3 loop=true length=1 ease=smooth tracks=[{move=[0:0,0 0.2:15,0 0.38:3,0 0.54:12,0 0.76:0,0]}]}]
    transitions=[
      {to=SwapOver when=[IsMoveEndTop]}
      {to=SwapUnder when=[IsMoveEndBottom]}
      {to=Land when=[IsMoveEnd]}
      {to=Posted when=[IsMailboxHit]}
      {from=[Idle] to=Touch when=[IsTouch]}
      {from=[Touch] to=Idle when=[!IsTouch]}
      {from=[Idle] to=Flow0 when=[IsFlow FlowDirection:0]}
      {from=[Idle] to=Flow1 when=[IsFlow FlowDirection:1]}
      {from=[Idle] to=Flow2 when=[IsFlow FlowDirection:2]}
      {from=[Idle] to=Flow3 when=[IsFlow FlowDirection:3]}
      {from=[Idle] to=Hint0 when=[IsHint HintType:0]}
      {from=[Idle] to=Hint1 when=[IsHint HintType:1]}
      {from=[Idle] to=Hint2 when=[IsHint HintType:2]}
      {from=[Idle] to=Hint3 when=[IsHint HintType:3]}
      {from=[Hint0 Hint1 Hint2 Hint3] to=Touch when=[IsTouch]}
      {from=[Hint0 Hint1 Hint2 Hint3] to=Idle when=[!IsHint]}]

// An icon on its way to a goal: it jumps out, and shrinks to the size of the counter's picture.
GoalMotion:
  + Animator states=[
      {name=Idle}
      {name=Fly ease=smooth tracks=[{scale=[0:1 0.15:1.3 0.7:0.8] rotation=[0:0 0.2:-14 0.5:10 0.7:0]}]}]
    transitions=[
      {from=[Idle] to=Fly when=[IsGoal]}
      {from=[Fly] to=Idle when=[!IsGoal]}]
