// Fen at the top of the game screen, dressed for a stage of difficulty `level`. A frame is listed again to hold it.
Fox: size=200,220
  param level=0
  + Image sprite=fox/character-idle_01_a$level raycastTarget=false
  + SpriteAnimation _targetFPS=11 _currentAnimationName=character-idle_01 _sprImages=[
      fox/character-idle_01_a$level fox/character-idle_01_b$level fox/character-idle_01_c$level fox/character-idle_01_d$level
      fox/character-idle_01_d$level fox/character-idle_01_c$level fox/character-idle_01_b$level fox/character-idle_01_a$level
      fox/character-idle_01_a$level fox/character-idle_01_b$level fox/character-idle_01_c$level fox/character-idle_01_d$level
      fox/character-idle_01_d$level fox/character-idle_01_c$level fox/character-idle_01_b$level fox/character-idle_01_a$level
      fox/character-idle_01_e$level fox/character-idle_01_a$level fox/character-idle_01_b$level fox/character-idle_01_c$level
      fox/character-idle_01_d$level fox/character-idle_01_d$level fox/character-idle_01_c$level fox/character-idle_01_b$level
      fox/character-idle_01_a$level

      fox/character-idle_02_a$level fox/character-idle_02_a$level fox/character-idle_02_b$level fox/character-idle_02_b$level
      fox/character-idle_02_c$level fox/character-idle_02_c$level fox/character-idle_02_d$level fox/character-idle_02_d$level
      fox/character-idle_02_e$level fox/character-idle_02_e$level fox/character-idle_02_f$level fox/character-idle_02_f$level
      fox/character-idle_02_g$level fox/character-idle_02_g$level

      fox/character-idle_03_a$level fox/character-idle_03_b$level fox/character-idle_03_c$level fox/character-idle_03_d$level
      fox/character-idle_03_c$level fox/character-idle_03_d$level fox/character-idle_03_c$level fox/character-idle_03_d$level
      fox/character-idle_03_c$level fox/character-idle_03_b$level fox/character-idle_03_a$level

      fox/character-idle_04_a$level fox/character-idle_04_a$level fox/character-idle_04_b$level fox/character-idle_04_b$level
      fox/character-idle_04_c$level fox/character-idle_04_c$level fox/character-idle_04_c$level fox/character-idle_04_c$level
      fox/character-idle_04_c$level fox/character-idle_04_b$level fox/character-idle_04_b$level fox/character-idle_04_a$level

      fox/character-happy_a$level fox/character-happy_b$level fox/character-happy_c$level fox/character-happy_b$level
      fox/character-happy_a$level fox/character-happy_d$level fox/character-happy_e$level fox/character-happy_d$level
      fox/character-happy_a$level fox/character-happy_b$level fox/character-happy_c$level fox/character-happy_b$level
      fox/character-happy_a$level fox/character-happy_d$level fox/character-happy_e$level fox/character-happy_d$level

      fox/character-uneasy_a$level fox/character-uneasy_b$level fox/character-uneasy_a$level fox/character-uneasy_b$level
      fox/character-uneasy_c$level fox/character-uneasy_d$level fox/character-uneasy_c$level fox/character-uneasy_d$level

      fox/character-game_over_a$level fox/character-game_over_a$level fox/character-game_over_a$level fox/character-game_over_b$level
      fox/character-game_over_b$level fox/character-game_over_c$level fox/character-game_over_c$level fox/character-game_over_d$level
      fox/character-game_over_d$level fox/character-game_over_c$level fox/character-game_over_c$level fox/character-game_over_d$level
      fox/character-game_over_d$level fox/character-game_over_d$level fox/character-game_over_d$level fox/character-game_over_c$level
      fox/character-game_over_c$level fox/character-game_over_b$level]
