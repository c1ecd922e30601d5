/*
 * Holds plain items and bundles in one map by id, and icon names in another, both filled on first
 * use. Plain items load before bundles, and the search for bundles that contain themselves runs
 * last because it needs the complete map. Within each map the first entry for an id wins.
 */
#include "core/tables/item_catalogue.h"

#include <set>

#include "core/constants/constant_data.h"
#include "core/game/neighbours.h"
#include "core/tables/table.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

using Items = std::map<int, ItemCatalogue::ItemData>;

void ReportCell(const TableRow& row, int column) {
    // A row too short to have the column is logged whole.
    DebugLogError("PlayerInfo", "Can't parse data : [{0}]",
                  column < row.Size() ? row.Text(column) : row.Line());
}

// Reports the first that is not.
bool AreIntegers(const TableRow& row, std::initializer_list<int> columns) {
    for (const int column : columns) {
        if (column < row.Size() && row.TryInt(column)) continue;
        ReportCell(row, column);
        return false;
    }
    return true;
}

// Searches depth first for wantedId among the rewards of a bundle and of the bundles inside it.
// With 7 granting 8 and 8 granting 7, the search from 7 goes into 8 and finds 7 there. The set of
// visited ids ends the recursion when it meets a loop that does not include wantedId.
bool Contains(const Items& items, int bundleId, int wantedId, std::set<int>& seen) {
    const auto bundle = items.find(bundleId);
    if (bundle == items.end() || !ItemCatalogue::IsBundleItem(bundleId) || !seen.insert(bundleId).second)
        return false;
    return std::ranges::any_of(bundle->second.Rewards, [&](const RewardInfo& reward) {
        return reward.RewardId == wantedId || Contains(items, reward.RewardId, wantedId, seen);
    });
}

}  // namespace

const ItemCatalogue::ItemData& ItemCatalogue::Item(int itemId) {
    // Static, because the function returns a reference that must outlive the call.
    static const ItemData kUnknown{.ItemType = -1};
    if (_itemData.empty()) {
        LoadItemData();
        LoadItemBundleData();
        DropEndlessBundles();
    }
    const auto found = _itemData.find(itemId);
    return found != _itemData.end() ? found->second : kUnknown;
}

Sprite ItemCatalogue::GetItemIcon(int iconId) {
    if (_iconUrl.empty()) LoadIconUrlData();
    const auto name = _iconUrl.find(iconId);
    auto* bundles = World::Current().FindService<BundleSprites>();
    // An unknown icon id and an absent sprite service both give an empty sprite.
    if (name == _iconUrl.end() || !bundles) return {};
    return bundles->GetSprite(ConstantData::BUNDLE_NAME_IMAGE, name->second);
}

void ItemCatalogue::LoadItemData() {
    for (const TableRow& row : ReadTable("Item")) {
        if (!AreIntegers(row, {0, 1, 2, 3, 4, 5, 6, 7})) continue;
        _itemData.try_emplace(row.Int(0), ItemData{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4),
                                                   row.Int(5), row.Int(6), row.Int(7)});
    }
}

void ItemCatalogue::LoadItemBundleData() {
    constexpr int kIconColumn = 25;
    for (const TableRow& row : ReadTable("ItemBundle")) {
        if (!AreIntegers(row, {0, kIconColumn})) continue;
        ItemData bundle{.Id = row.Int(0), .Resource = row.Int(kIconColumn)};
        // Columns 1 to 24 are twelve pairs of id and value, before the icon in column 25.
        for (int column = 1; column < kIconColumn; column += 2) {
            const std::optional<int> id = row.TryInt(column);
            const std::optional<int> value = row.TryInt(column + 1);
            // A pair that is not numeric is logged by the row's first cell and left out, while the
            // other pairs still count. An id of -1 marks an unused slot and is passed over
            // quietly.
            if (!id || !value)
                ReportCell(row, 0);
            else if (*id != -1)
                bundle.Rewards.push_back({*id, *value});
        }
        _itemData.try_emplace(row.Int(0), std::move(bundle));
    }
}

void ItemCatalogue::DropEndlessBundles() {
    // Ids are collected first and cleared afterwards. If 7 and 8 contain each other, clearing 7
    // during the search would hide the loop from 8, and the outcome would depend on the order of
    // ids.
    std::vector<int> endless;
    for (const auto& entry : _itemData) {
        std::set<int> seen;
        if (Contains(_itemData, entry.first, entry.first, seen)) endless.push_back(entry.first);
    }
    for (const int id : endless) {
        LogError("Data/ItemBundle.csv: the bundle {} contains itself, and grants nothing", id);
        // The entry itself stays, so the item can still be looked up with its icon.
        _itemData.at(id).Rewards.clear();
    }
}

void ItemCatalogue::LoadIconUrlData() {
    for (const TableRow& row : ReadTable("Icon")) {
        if (row.Size() >= 2 && row.TryInt(0)) _iconUrl.try_emplace(row.Int(0), Trim(row.Text(1)));
    }
}

}  // namespace gh
