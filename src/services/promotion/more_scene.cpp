/*
 * Dresses the scene from MoreManager's artwork and fills its slots with games drawn at random,
 * without repeats. FillSlots records the package behind each filled slot, and a click looks it up
 * by slot number to open the store page. The start button and the Escape key leave by the same
 * path, which removes the scene and lets MoreManager finish.
 */
#include "services/promotion/more_scene.h"

#include "core/ui/screens/input_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "services/promotion/more_manager.h"

namespace gh {
namespace {

// False when the list gave no picture for it.
bool Dress(Image& image, PromotionArt art) {
    const Sprite& picture = MoreManager::Instance().Artwork(art);
    if (picture) image.sprite = picture;
    return static_cast<bool>(picture);
}

// A button from the list has its own lettering.
void DressButton(Image& image, PromotionArt art) {
    // Without a picture the template's button keeps its look, so its labels must stay visible.
    if (!Dress(image, art)) return;
    image.preserveAspect = true;
    for (const auto& label : image.GetNode().Children()) label->SetActive(false);
}

}  // namespace

void MoreScene::Declare(Declaration<MoreScene>& d) {
    d.Field("_imgBackground", &MoreScene::_imgBackground);
    d.Field("_imgMore", &MoreScene::_imgMore);
    d.Field("_imgStart", &MoreScene::_imgStart);
    d.Field("_imgClose", &MoreScene::_imgClose);
    d.Field("_imgSlots", &MoreScene::_imgSlots);
    d.Handler("OnClickGame", &MoreScene::OnClickGame);
    d.Handler("OnClickMore", &MoreScene::OnClickMore);
    d.Handler("OnClickStart", &MoreScene::OnClickStart);
}
GH_COMPONENT(MoreScene);

void MoreScene::OnCreated() {
    Dress(*_imgBackground, PromotionArt::Background);
    DressButton(*_imgMore, PromotionArt::More);
    DressButton(*_imgStart, PromotionArt::Start);
    DressButton(*_imgClose, PromotionArt::Close);
    FillSlots();
    InputManager::Instance().keyEvent.Add(this, [this](Key key) {
        if (key == Key::Escape) OnClickStart();
    });
}

void MoreScene::FillSlots() {
    // A copy, since each drawn game is erased from it while the manager's list stays whole.
    std::vector<MoreManager::IconInfo> games = MoreManager::Instance().Icons();
    std::erase_if(games, [](const MoreManager::IconInfo& game) { return !game.picture; });
    for (const Ref<Image>& slot : _imgSlots) {
        Node& node = slot->GetNode();
        // Slots are filled from the front: with 3 games and 5 slots, slots 0 to 2 show and 3 and 4
        // are hidden. This keeps the indexes of _packageOfSlot equal to the slot numbers.
        node.SetActive(!games.empty());
        if (games.empty()) continue;

        const auto drawn = games.begin() + RandomRange(0, static_cast<int>(games.size()));
        const Ref<Node> gotIt = node.Find("GotIt");
        Dress(*slot, PromotionArt::IconBack);
        Dress(*gotIt->Get<Image>(), PromotionArt::GotIt);
        gotIt->SetActive(drawn->isInstalled);
        Ref(node.Find("Icon"))->Get<Image>()->sprite = drawn->picture;
        // The package must be copied before the erase, which invalidates `drawn`.
        _packageOfSlot.push_back(drawn->strPackage);
        games.erase(drawn);
    }
}

void MoreScene::OnClickGame(int slot) {
    // A hidden slot has no entry, and `at` would throw for its number.
    MoreManager::OpenMoregameUrl(_packageOfSlot.at(slot));
}

void MoreScene::OnClickMore() {
    MoreManager::OpenMoregameDeveloperPage();
}

void MoreScene::OnClickStart() {
    // A scene that was added to others has no load to take it away.
    GetNode().Destroy();
    MoreManager::Instance().Close();
}

}  // namespace gh
