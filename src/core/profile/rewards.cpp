/*
 * Turns rewards into changes of the saved balances. AddReward unpacks bundles, sorts each item by
 * kind and sends it to Credit, to the race score or to a booster's end time. Tables of member
 * pointers let one piece of code serve all items and boosters. Booster time won without a server
 * clock is parked as pending seconds until ApplyPendingBoostTime runs with one.
 */
#include "core/profile/player_info.h"
#include "engine/base/numbers.h"

namespace gh {
namespace {

using Field = int SavedProfile::*;

// By ITEM_TYPE.
constexpr std::array<Field, 4> kItems{&SavedProfile::_itemHammer, &SavedProfile::_itemCrossLine,
                                      &SavedProfile::_itemGlove, &SavedProfile::_itemColor};

// The four fields that belong to one booster; endTime is a moment, while pendingTime is a length
// in seconds.
struct Booster {
    Field count, endTime, pendingTime, reminder;
};
// By BOOST_TYPE.
constexpr std::array<Booster, 3> kBoosters{{
    {&SavedProfile::_boostLine, &SavedProfile::_boostLineTime, &SavedProfile::_purchaseBoostLineTime,
     &SavedProfile::_boostLineNotificationTime},
    {&SavedProfile::_boostBomb, &SavedProfile::_boostBombTime, &SavedProfile::_purchaseBoostBombTime,
     &SavedProfile::_boostBombNotificationTime},
    {&SavedProfile::_boostColor, &SavedProfile::_boostColorTime, &SavedProfile::_purchaseBoostColorTime,
     &SavedProfile::_boostColorNotificationTime},
}};

// A value outside the table makes at throw.
const Booster& FieldsOf(BOOST_TYPE boost) {
    return kBoosters.at(ToInt(boost));
}

}  // namespace

int PlayerInfo::ItemCount(ITEM_TYPE item) const {
    return this->*kItems.at(ToInt(item));
}

void PlayerInfo::SetItemCount(ITEM_TYPE item, int count) {
    Store(this->*kItems.at(ToInt(item)), count);
}

int PlayerInfo::BoostCount(BOOST_TYPE boost) const {
    return this->*FieldsOf(boost).count;
}

void PlayerInfo::SetBoostCount(BOOST_TYPE boost, int count) {
    Store(this->*FieldsOf(boost).count, count);
}

int PlayerInfo::BoostEndTime(BOOST_TYPE boost) const {
    return this->*FieldsOf(boost).endTime;
}

// The end second itself still counts as unlimited.
bool PlayerInfo::IsBoostUnlimited(BOOST_TYPE boost) const {
    return BoostEndTime(boost) >= Now();
}

void PlayerInfo::AddReward(const std::vector<RewardInfo>& rewards) {
    for (const RewardInfo& reward : rewards) AddReward(reward);
}

void PlayerInfo::AddReward(const RewardInfo& reward) {
    // The contents go back through this method one by one, so a bundle may hold other bundles. The
    // bundle's own RewardValue is not used.
    if (IsBundleItem(reward.RewardId)) return AddReward(GetItemListInBundle(reward.RewardId));

    const int type = GetItemType(reward.RewardId);
    const int amount = reward.RewardValue;
    switch (static_cast<ItemKind>(type)) {
        case ItemKind::Hammer:
        case ItemKind::CrossLine:
        case ItemKind::Glove:
        // Relies on these four kinds having the same numbers as the places in kItems.
        case ItemKind::Color: return Credit(this->*kItems.at(type), amount);
        case ItemKind::BoostLine:
        case ItemKind::BoostBomb:
        case ItemKind::BoostColor: {
            // The three boost kinds must stay consecutive and in the order of BOOST_TYPE for this
            // subtraction to hold.
            const auto boost = static_cast<BOOST_TYPE>(type - ToInt(ItemKind::BoostLine));
            const int seconds = GetItemTime(reward.RewardId);
            // An item without a time adds to the count; one with a time grants seconds, and its
            // amount is ignored.
            if (seconds <= 0) return Credit(this->*FieldsOf(boost).count, amount);
            if (!IsServerClockConnected()) return Credit(this->*FieldsOf(boost).pendingTime, seconds);
            return ExtendBoost(boost, seconds);
        }
        case ItemKind::Gold: return Credit(_gold, amount);
        case ItemKind::Star: return Credit(_star, amount);
        case ItemKind::GoldPassKey: return Credit(_goldPassKeyCount, amount);
        case ItemKind::BlockBreakPoint: return Credit(_blockBreakMissionCount, amount);
        case ItemKind::RacePoint: return SetMyRaceEventScore(amount);
    }
}

void PlayerInfo::ApplyPendingBoostTime() {
    if (!IsServerClockConnected()) return;
    for (int boost = 0; boost < std::ssize(kBoosters); ++boost) {
        int& pending = this->*kBoosters[boost].pendingTime;
        // The pending seconds are zeroed before ExtendBoost begins, so they cannot be granted
        // twice.
        if (pending > 0) ExtendBoost(static_cast<BOOST_TYPE>(boost), std::exchange(pending, 0));
    }
}

// The sum is formed in 64 bits, so it cannot wrap before it is saturated.
void PlayerInfo::Credit(int& balance, int amount) {
    Store(balance, Saturate(std::int64_t{balance} + amount));
}

void PlayerInfo::ExtendBoost(BOOST_TYPE boost, int seconds) {
    int& end = this->*FieldsOf(boost).endTime;
    const std::int64_t now = Now();
    // Time still running is kept, and time long over is not counted. At 1000, adding 600 seconds
    // to an end of 1300 gives 1900, but to an end of 400 gives 1600.
    Store(end, Saturate(std::max<std::int64_t>(end, now) + seconds));
    StoreReminder(this->*FieldsOf(boost).reminder, ReminderTime(end - now));
}

}  // namespace gh
