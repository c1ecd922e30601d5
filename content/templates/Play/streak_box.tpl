// The box of special jewels that the player's winning streak has earned.
StreakBox: use=Kit/Picture sprite=stage/streak_0 size=150,140
  + WinningStreakImage _sprites=[stage/streak_0 stage/streak_1 stage/streak_2 stage/streak_3 stage/streak_4 stage/streak_5]
