#pragma once

#include <string>

#include "engine/scene/component.h"

// Components that a developer may put into a scene. The game's own scenes hold none of them.
namespace gh {

// Design notes, kept in a template beside what they describe.
class InGameManual final : public Component {
public:
    static void Declare(Declaration<InGameManual>& d);

    std::string InGameLoadLogic;
    std::string InGameLogic;
};

// The place for a conversion of stage files that has to outlast scene loads. It converts nothing.
class MapConverting final : public Component {
private:
    void OnCreated() override;
    static Routine Convert();
};

// Writes a sample table, test.csv, when it is created.
class CsvTest final : public Component {
public:
    static void Declare(Declaration<CsvTest>& d);

    std::string folder;

private:
    void OnCreated() override;
};

}  // namespace gh
