/*
 * Photographs the opening board of each map and pastes the pictures into one PNG, row by row. One
 * Table and one view serve for all stages: each stage is dealt, the world runs for a while, and
 * the camera with its label is moved from map to map for a screenshot. The screen size is fixed,
 * so the tiles are alike in size, which Arrange relies on when it lays out the sheet by the first
 * one.
 */
#include "tools/bot/survey/contact_sheet.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/draw/render/renderer.h"
#include "engine/draw/views/camera.h"
#include "engine/template/template.h"
#include "engine/text/text.h"
#include "tools/bot/survey/table.h"

namespace gh::bot {
namespace {

constexpr std::string_view kView = R"(
View: tag=MainCamera
  + Camera background=#9fd0e8
  Canvas:
    + Canvas mode=world
    Label: pos=0,360 size=720,60
      + Text size=54 outline=5
)";
// In world units; the screen keeps this shape, so a side of 370 gives a height of 395.
constexpr Vec2 kViewSize{740, 790};
constexpr Vec2 kRoomForLabel{0, 25};

void Paste(const Screenshot& tile, int left, int top, Screenshot& sheet) {
    for (int y = 0; y < tile.height; ++y) {
        std::copy_n(&tile.rgba.at(4 * y * tile.width), 4 * tile.width,
                    &sheet.rgba.at(4 * ((top + y) * sheet.width + left)));
    }
}

Screenshot Arrange(const std::vector<Screenshot>& tiles, int columns) {
    const int width = tiles.front().width;
    const int height = tiles.front().height;
    const int count = static_cast<int>(tiles.size());
    // Rounds the rows up: 7 tiles in 3 columns take 3 rows, and the places left over stay white.
    Screenshot sheet{columns * width, (count + columns - 1) / columns * height};
    sheet.rgba.resize(4 * sheet.width * sheet.height, 255);
    for (int i = 0; i < count; ++i) Paste(tiles[i], i % columns * width, i / columns * height, sheet);
    return sheet;
}

void ShowTurnedGravity(const QelMap& map) {
    for (const Ref<QelCell>& cell : map.Cells()) {
        if (cell->BlockMoveDirection() != CellIndex::Down) cell->StartDirectionFlowParticle();
    }
    World::Current().StepFrames(10);
}

}  // namespace

void DrawContactSheet(std::span<const Design> designs, int columns, int side,
                      const std::filesystem::path& png) {
    Table table({.screenSize = {side, std::round(side * kViewSize.y / kViewSize.x)}});
    Node& view = Template::Parse(kView).Instantiate();
    view.Get<Camera>()->SetOrthographicSize(kViewSize.y / 2);

    std::vector<Screenshot> tiles;
    for (const Design& design : designs) {
        const QelStage& stage = table.Deal(design.file, 1).Stage();
        // Until the specials have grown and the maps have their masks.
        World::Current().StepFrames(120);
        for (std::size_t i = 0; i < stage.Maps().size(); ++i) {
            // A stage 12 with two maps is labelled 12a and 12b, one with a single map just 12.
            const std::string part =
                stage.Maps().size() > 1 ? std::string(1, static_cast<char>('a' + i)) : "";
            view.GetAllInTree<Text>().front()->SetText(fmt::format("{}{}", design.number, part));
            view.SetWorldPosition(stage.Maps()[i]->GOBoard().WorldPosition() + kRoomForLabel);
            ShowTurnedGravity(*stage.Maps()[i]);
            tiles.push_back(TakeScreenshot());
        }
    }
    Arrange(tiles, columns).Save(png);
}

}  // namespace gh::bot
