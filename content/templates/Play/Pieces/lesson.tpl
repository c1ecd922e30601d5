// Fen, saying one thing. With `waits`, a line below says that a tap goes on.
Lesson: use=Kit/Spring size=700,220
  param text="" waits=false
  Fox: use=Play/Fox pos=-256,0
  Speech: use=Kit/Bubble text=$text font=36 tail=left pos=100,10 size=484,180
  Onward: use=Kit/Pulse pos=100,-104 if=$waits
    Text: use=Kit/Caption text=2300 font=28 size=460,40
