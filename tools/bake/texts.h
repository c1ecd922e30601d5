#pragma once

namespace gh::bake {

class Bake;

// content/texts/<language>.txt to the spreadsheet Localization.xml. English says which texts there are, and
// stands in for one that a language lacks.
void BakeTexts(Bake& bake);

}  // namespace gh::bake
