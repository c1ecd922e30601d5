Camera: tag=MainCamera
  param background=#221d44
  + Camera background=$background

Canvas:
  + Canvas
  UIScreen: anchor=fill
  UIPopup: anchor=fill
    + Canvas sortingOrder=100
