// A bubble's tail, on each of its edges.
down: use=Kit/Picture sprite=kit/bubble_tail anchor=bottom pos=0,-1
up: use=Kit/Picture sprite=kit/bubble_tail anchor=top pos=0,7 rotation=180
left: use=Kit/Picture sprite=kit/bubble_tail anchor=left pos=-5,3 rotation=-90
right: use=Kit/Picture sprite=kit/bubble_tail anchor=right pos=5,3 rotation=90
