// Each takes a text id as `text`, or what to show until code writes it as `value`.

Body: size=500,160
  param text="" value="" font=32 align=center color=#4a2a17
  + Text text=$value size=$font align=$align color=$color
  + TextLocalize _type=$text if=$text

Label: use=Kit/Body size=500,48 text=$text value=$value font=$font align=$align color=$color
  param text="" value="" font=34 align=center color=#a5602c

Caption: use=Kit/Ink/$on size=300,48
  param text="" value="" font=32 align=center color="" on=ink
  + Text text=$value size=$font align=$align color=$color outline=3.5 shadow=0,-1.5
  + TextLocalize _type=$text if=$text

Title: use=Kit/Caption size=560,80 text=$text value=$value font=$font align=$align color=$color on=$on
  param text="" value="" font=54 align=center color="" on=ink
  + Text outline=6 shadow=0,-3

Number: use=Kit/Caption size=140,48 text=$text value=$value font=$font align=$align color=$color on=$on
  param text="" value="" font=36 align=center color="" on=ink
  + Text wrap=false outline=4
