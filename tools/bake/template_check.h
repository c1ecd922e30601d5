#pragma once

namespace gh::bake {

class Bake;

// Reports the sprites, clips and text ids that templates name and that do not exist. A name put together from
// parameters is known only when its template is built, and is checked then.
void CheckTemplateNames(Bake& bake);

}  // namespace gh::bake
