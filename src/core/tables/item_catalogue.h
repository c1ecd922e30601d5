#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tables/reward_info.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

// What an item grants: the ItemType column of the item table.
enum class ItemKind {
    Hammer,
    CrossLine,
    Glove,
    Color,
    BoostLine,
    BoostBomb,
    BoostColor,
    Gold,
    Star,
    GoldPassKey,
    BlockBreakPoint,
    RacePoint
};

// What each reward id is: the item, bundle and icon tables of PlayerInfo, read at first use.
class ItemCatalogue {
public:
    struct ItemData {
        int Id = 0;
        int Type = 0;
        int Time = 0;  // seconds; 0 for an item that is counted
        int Price = 0;
        int Name = 0;
        int Desc = 0;
        int Resource = 0;  // icon id
        int ItemType = 0;
        std::vector<RewardInfo> Rewards;
    };

    static bool IsBundleItem(int itemId) { return itemId >= 5000 && itemId <= 5999; }

    // An unknown id gives 0, a type of -1 and an empty list.
    int GetItemPrice(int itemId) { return Item(itemId).Price; }
    int GetItemNameId(int itemId) { return Item(itemId).Name; }
    int GetItemDescId(int itemId) { return Item(itemId).Desc; }
    int GetItemIconID(int itemId) { return Item(itemId).Resource; }
    int GetItemTime(int itemId) { return Item(itemId).Time; }
    int GetItemType(int itemId) { return Item(itemId).ItemType; }
    const std::vector<RewardInfo>& GetItemListInBundle(int bundleId) { return Item(bundleId).Rewards; }
    // From the bundle "image"; none until that is loaded.
    Sprite GetItemIcon(int iconId);

private:
    const ItemData& Item(int itemId);
    void LoadItemData();
    void LoadItemBundleData();
    void DropEndlessBundles();
    void LoadIconUrlData();

    std::map<int, ItemData> _itemData;
    std::map<int, std::string> _iconUrl;
};

}  // namespace gh
