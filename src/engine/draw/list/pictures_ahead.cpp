/*
 * Keeps two lists for the current world: atlas pages to make ready, and pairs in which one page
 * takes over from another. Add and Follow fill them without repeats; Take and TakeFollowing empty
 * them and pass on only what can still be locked.
 */
#include "engine/draw/list/pictures_ahead.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace gh {
namespace {

bool IsSame(const std::weak_ptr<const AtlasPage>& listed, const std::shared_ptr<const AtlasPage>& page) {
    // Neither owner ordering before the other means that they are the same. This needs no lock,
    // and holds for an expired entry too.
    return !listed.owner_before(page) && !page.owner_before(listed);
}

}  // namespace

PicturesAhead& PicturesAhead::Instance() {
    return World::Current().State<PicturesAhead>();
}

void PicturesAhead::Add(std::span<const Sprite> sprites) {
    // Where nothing takes them they would pile up, but for this.
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    for (const Sprite& sprite : sprites) {
        const std::shared_ptr<const AtlasPage>& page = sprite.Page();
        const auto isIt = [&](const auto& listed) { return IsSame(listed, page); };
        if (page && std::ranges::none_of(_pages, isIt)) _pages.emplace_back(page);
    }
}

void PicturesAhead::AddTree(const Node& root) {
    std::vector<Sprite> sprites;
    for (const Ref<Component>& component : root.GetAllInTree<Component>()) component->ListPictures(sprites);
    Add(sprites);
}

std::vector<std::shared_ptr<const AtlasPage>> PicturesAhead::Take() {
    std::vector<std::shared_ptr<const AtlasPage>> pages;
    // The list is emptied here, so a page that was taken can be listed again by a later Add.
    for (const auto& page : std::exchange(_pages, {})) {
        if (auto held = page.lock()) pages.push_back(std::move(held));
    }
    return pages;
}

void PicturesAhead::Follow(const Sprite& shown, const Sprite& next) {
    const std::shared_ptr<const AtlasPage>& page = next.Page();
    if (!page || !shown.Page() || page == shown.Page()) return;
    // A flipbook that nothing draws asks again and again.
    std::erase_if(_following, [&](const WeakFollowing& listed) {
        // The latest request for a next page replaces the earlier one: after A to C and then B to
        // C, only B to C is left.
        return listed.shown.expired() || listed.next.expired() || IsSame(listed.next, page);
    });
    _following.push_back({shown.Page(), page});
}

std::vector<PicturesAhead::Following> PicturesAhead::TakeFollowing() {
    std::vector<Following> following;
    for (const WeakFollowing& listed : std::exchange(_following, {})) {
        if (auto shown = listed.shown.lock(), next = listed.next.lock(); shown && next)
            following.push_back({std::move(shown), std::move(next)});
    }
    return following;
}

}  // namespace gh
