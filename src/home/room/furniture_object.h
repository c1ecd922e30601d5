#pragma once

#include "home/room/housing.h"

namespace gh {

class FurnitureObjectTouch;
class ParticleSystem;

// The view of one piece in the room: its picture, its three icons and where it can be touched.
class FurnitureObject final : public Component {
public:
    enum class FurnitureState { Default, Owned, Installed };

    static void Declare(Declaration<FurnitureObject>& d);

    // -1 and null for a view that has shown nothing yet.
    int Index() const { return _furnitureIndex; }
    const Furniture* Piece() const;

    void InstallFurniture(const SpriteAtlas& atlas, const Furniture& furniture, int theme);
    // These two show no picture, only where the icon belongs.
    void Installable(const SpriteAtlas& atlas, const Furniture& furniture);
    void BuyAble(const SpriteAtlas& atlas, const Furniture& furniture);
    void SetTrash(const SpriteAtlas& atlas, const Furniture& furniture);

    void SetIconParents(Node& layer);
    void ShowIcon(Housing::IconDisplayType displayType);
    void HideIcon() { ShowIcon(Housing::IconDisplayType::None); }

    void Install();
    void ChangeTheme();
    void ScaleUp() { StartRoutine(ScaleUpRoutine()); }
    // Negative when this is drawn below the other.
    int CompareTo(const FurnitureObject& other) const;

private:
    void OnShown() override;
    void OnHidden() override;

    void Assign(const Furniture& furniture, FurnitureState newState);
    void SetName();
    void ShowPicture(const Sprite& sprite);
    void SetPosition(Vec2 position, Vec2 iconOffset);
    void SetTouchArea(const SpriteAtlas& atlas, const Furniture& furniture, int theme);
    FurnitureObjectTouch& TakeTouchArea();
    void OpenPopup(std::string_view name);
    void FurnitureBlink(int index, bool isBlink);
    Routine BlinkRoutine();
    Routine ScaleUpRoutine();

    Template _prefTouchArea;
    Ref<Image> _img;
    Ref<Node> _imgInstallIcon;
    Ref<Node> _imgCleanIcon;
    Ref<Node> _imgChangeIcon;
    Ref<ParticleSystem> _eftComplete;
    AudioClip _soundButton;

    FurnitureState state = FurnitureState::Default;
    int _furnitureIndex = -1;
    std::vector<Ref<FurnitureObjectTouch>> _touchAreas;
    RoutineHandle _blink;
};

// In edit mode, a touch here changes the piece's theme.
class FurnitureObjectTouch final : public Component {
public:
    static void Declare(Declaration<FurnitureObjectTouch>& d);

    void OnClick();
    void SetImageSize(Vec2 pos, Vec2 size, const Furniture& furniture);

    Ref<gh::FurnitureObject> FurnitureObject;

private:
    int _furnitureIndex = -1;
    Ref<Node> _rtrans;
};

}  // namespace gh
