#pragma once

#include <map>
#include <vector>

#include "core/tables/reward_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/template/template.h"
#include "home/house/furniture.h"

namespace gh {

class FurnitureObject;
class Image;

// What the room view asks of the screen that holds it.
class HousingOwner {
public:
    virtual void HideHousingEdit(bool isInappPopupAble) = 0;
    virtual void SetReward(const std::vector<RewardInfo>& rewards, bool isAddReward) = 0;
    virtual void RefreshStarShopBtn() = 0;
    virtual void SetBlockTouch(bool isBlocked) = 0;

protected:
    ~HousingOwner() = default;
};

// Draws the current room behind the main screen, and follows what HousingManager says of it.
class Housing final : public Component {
public:
    // Bit 1 shows the install and clean icons, bit 2 the change icons.
    enum class IconDisplayType { None, InstallOnly, ChangeOnly, All };

    static void Declare(Declaration<Housing>& d);

    // By its position in the room order.
    void SetRoom(int index);
    // Whether, at the last draw, the player could afford a piece that was on offer.
    bool IsBuyAble() const { return _isBuyAble; }

    void SetIconDisplayType(IconDisplayType type);
    void SwitchIconVisibleType();
    void ShowFurnitureIcon();
    void HideFurnitureIcon();

    void ShowTutorialInstallButton();
    void InstallTutorialFurniture();

private:
    void OnShown() override;
    void OnHidden() override;
    void OnStep() override;

    void RefreshFurnitureData(const Furniture& furniture, int theme);
    void RefreshHousingData();
    void RefreshFurnitureIcon(bool isVisible);

    FurnitureObject& GetFurnitureObject(int furnitureIndex);
    void DrawPiece(const SpriteAtlas& atlas, const Furniture& furniture);
    void SortFurniture();
    void SetFx(int roomId);
    Routine RoomCompleteRoutine();
    HousingOwner& Owner() const { return dynamic_cast<HousingOwner&>(*_screenMain); }

    Ref<Component> _screenMain;
    Ref<Node> _goUIRoot;
    Ref<Node> _goEditButtons;  // come and go with the icons
    Ref<Node> _goBuyable;
    Ref<Image> _imgBg;
    Template _prefFurniture;
    Ref<Node> _iconParents;
    AudioClip _soundButton;
    AudioClip _soundFurnitureIn;
    Ref<Node> _goTutorialPanel;
    Ref<Node> _rtInstall;

    std::vector<Ref<FurnitureObject>> _objectPool;
    IconDisplayType _iconDisplayType = IconDisplayType::None;
    std::map<int, Ref<Node>> _fxRoom;
    bool _isBuyAble = false;
};

}  // namespace gh
