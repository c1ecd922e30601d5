#include "engine/draw/list/pictures_ahead.h"

#include "engine/scene/world.h"

namespace gh {

PicturesAhead& PicturesAhead::Instance() {
    return World::Current().State<PicturesAhead>();
}

void PicturesAhead::AddTree(const Node& root) {
    // Where nothing takes them they would pile up, but for this.
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    std::vector<Sprite> sprites;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.Components()) component->ListPictures(sprites);
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
    for (const Sprite& sprite : sprites) {
        if (sprite && sprite.Page()) _pages.insert(sprite.Page());
    }
}

std::vector<std::shared_ptr<const AtlasPage>> PicturesAhead::Take() {
    std::vector<std::shared_ptr<const AtlasPage>> pages;
    for (const auto& page : std::exchange(_pages, {})) {
        if (auto held = page.lock()) pages.push_back(std::move(held));
    }
    return pages;
}

}  // namespace gh
