#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/resources/sprites/bundle.h"

namespace gh {
namespace {

// A phone of the design size shows this much of a room's 960 units; a tablet shows all of them.
constexpr float kPhoneLeft = 120;
constexpr float kPhoneRight = 840;
// Of a piece's width, what a phone may cut away at the sides.
constexpr float kMostCutAway = 1.0f / 7;

bool IsPiece(std::string_view sprite) {
    return !sprite.ends_with("_icon") && sprite.find("_coll_") == std::string_view::npos;
}

TEST(RoomArt, APhoneShowsEveryPieceAllButItsEdges) {
    for (int room = 1; room <= 5; ++room) {
        const Bundle bundle =
            Bundle::FromFile(Resources::DefaultFolder() / fmt::format("Bundles/roombundle_{}", room));
        ASSERT_TRUE(bundle) << room;
        for (const SpriteAtlas& atlas : bundle.Atlases()) {
            for (const Sprite& sprite : atlas.Sprites()) {
                const Rect place = sprite.SourceRect();
                // Walls and floors run from side to side.
                if (!IsPiece(sprite.Name()) || place.size.x >= 960) continue;
                const float cut =
                    std::max(0.0f, kPhoneLeft - place.min.x) + std::max(0.0f, place.Max().x - kPhoneRight);
                EXPECT_LE(cut, place.size.x * kMostCutAway) << sprite.Name();
            }
        }
    }
}

}  // namespace
}  // namespace gh
