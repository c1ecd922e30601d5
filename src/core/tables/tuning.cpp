/*
 * Fills the two settings types from their JSON assets. Asset reads and parses the file when it is
 * constructed; each Load then copies one member after another into a local object and returns it
 * by value. GameSettings takes its members from the root, LevelDesignSetting from named groups. A
 * wrong type throws before the return, so a caller never gets a half-filled object. Nothing is
 * cached here: another Load reads the asset again.
 */
#include "core/tables/tuning.h"

#include <nlohmann/json.hpp>

#include "core/save/json_values.h"
#include "engine/resources/resources.h"
#include "engine/template/value.h"

namespace gh {
namespace {

// One JSON file, open for typed reads. It separates three cases: missing (Exists is false), broken
// (the constructor throws) and usable.
class Asset {
public:
    explicit Asset(std::string path) : _place{std::move(path), 1} {
        const std::optional<std::string> text = Resources::Instance().Read(_place.file);
        // A missing file leaves _root null, which is how Exists tells it from a file that was
        // read.
        if (!text) return;
        _root = ParseJson(*text);
        if (!_root.is_object()) throw ContentError(_place, "not a JSON object");
    }

    bool Exists() const { return _root.is_object(); }

    template <class T>
    void Read(const char* key, T& field) const {
        Read(_root, key, field);
    }
    template <class T>
    void Read(const char* group, const char* key, T& field) const {
        // The const at() would throw for an absent group; with this test all fields of that group
        // keep their defaults.
        if (_root.contains(group)) Read(_root.at(group), key, field);
    }

private:
    // JSON values convert implicitly from text, yet a call with a group name still picks the
    // overload above, since const char* is the closer match. This one is for calls that already
    // hold a JSON object.
    template <class T>
    void Read(const nlohmann::json& object, const char* key, T& field) const {
        // False counts as a type mismatch and ends the whole load. The message names the key but
        // not its group.
        if (!ReadMember(object, key, field))
            throw ContentError(_place, std::string(key) + " has the wrong type");
    }

    SourcePlace _place;
    nlohmann::json _root;
};

}  // namespace

std::optional<GameSettings> GameSettings::Load() {
    const Asset asset("Data/GameSettings.json");
    // No settings at all differ from settings full of defaults, so the caller can tell a missing
    // asset from a sparse one.
    if (!asset.Exists()) return std::nullopt;
    GameSettings s;
    // The strings are the asset's keys: when a field is renamed, its string must stay. A key that
    // is left out keeps the default of the header, so without raceEventRestartStageDistance the
    // distance is 10.
    asset.Read("startBlockBreakMissionStage", s.startBlockBreakMissionStage);
    asset.Read("blockBreakMissionPlayDuration", s.blockBreakMissionPlayDuration);
    asset.Read("blockBreakMissionRestartDuration", s.blockBreakMissionRestartDuration);
    asset.Read("startGoldPassStage", s.startGoldPassStage);
    asset.Read("goldPassPlayDuration", s.goldPassPlayDuration);
    asset.Read("startRaceEventStage", s.startRaceEventStage);
    asset.Read("raceEventRestartStageDistance", s.raceEventRestartStageDistance);
    asset.Read("raceEventPlayDuration", s.raceEventPlayDuration);
    asset.Read("startSafeboxEventStage", s.startSafeboxEventStage);
    asset.Read("attendanceStartStage", s.attendanceStartStage);
    asset.Read("startTimePackageStage", s.startTimePackageStage);
    asset.Read("startCheerUpPackageStage", s.startCheerUpPackageStage);
    asset.Read("nudgeLimitStageNum", s.nudgeLimitStageNum);
    asset.Read("nudgeStartBtnTime", s.nudgeStartBtnTime);
    asset.Read("nudgeHousingBtnTime", s.nudgeHousingBtnTime);
    return s;
}

std::optional<LevelDesignSetting> LevelDesignSetting::Load() {
    const Asset asset("Data/LevelDesignSetting.json");
    if (!asset.Exists()) return std::nullopt;
    LevelDesignSetting s;
    asset.Read("InGameProperties", "_maxWinningStreakNum", s._maxWinningStreakNum);
    asset.Read("InGameProperties", "_showClearAnimationTime", s._showClearAnimationTime);
    asset.Read("InGameProperties", "_settingButtonMoveSpeed", s._settingButtonMoveSpeed);
    // IsUseMainScene joins this with _AIRunning from another group: true here still reads as false
    // while the automatic player is on.
    asset.Read("InGameProperties", "_isUseMainScene", s._isUseMainScene);
    asset.Read("InGameProperties", "_winningStreakStartTime", s._winningStreakStartTime);
    // Without this key the list stays empty, so code that indexes it by ITEM_TYPE must not count
    // on an entry.
    asset.Read("InGameProperties", "_itemStartTime", s._itemStartTime);
    asset.Read("InGameProperties", "_boostItemStartTime", s._boostItemStartTime);
    asset.Read("InGameProperties", "_safeBoxMulti", s._safeBoxMulti);
    asset.Read("InGameStageProperties", "_stageNum", s._stageNum);
    asset.Read("InGameStageProperties", "_loopStageEnabled", s._loopStageEnabled);
    asset.Read("InGameStageProperties", "_loopStageReduceMove", s._loopStageReduceMove);
    asset.Read("BoostItemProperties", "_lineBlockNum", s._lineBlockNum);
    asset.Read("BoostItemProperties", "_boomBlockNum", s._boomBlockNum);
    asset.Read("BoostItemProperties", "_colorBlockNum", s._colorBlockNum);
    asset.Read("BlockProperties", "_jewelrySwapSpeed", s._jewelrySwapSpeed);
    asset.Read("BlockProperties", "_jewelryMoveSpeed", s._jewelryMoveSpeed);
    asset.Read("BlockProperties", "_isLineColorBlock", s._isLineColorBlock);
    asset.Read("TimeProperties", "_hintTime", s._hintTime);
    asset.Read("TimeProperties", "_flowAnimationTime", s._flowAnimationTime);
    asset.Read("TimeProperties", "_flowDelayTime", s._flowDelayTime);
    asset.Read("TimeProperties", "_shuffleDelayTime", s._shuffleDelayTime);
    asset.Read("TimeProperties", "_gameStartUIAnimationTime", s._gameStartUIAnimationTime);
    asset.Read("TimeProperties", "_showMoveEndPopupTime", s._showMoveEndPopupTime);
    asset.Read("TimeProperties", "_missionAnimationSpeed", s._missionAnimationSpeed);
    asset.Read("TimeProperties", "_missionAnimationDistance", s._missionAnimationDistance);
    asset.Read("TimeProperties", "_postMissionAnimationSpeed", s._postMissionAnimationSpeed);
    asset.Read("TimeProperties", "_postMissionAnimationHeight", s._postMissionAnimationHeight);
    asset.Read("TimeProperties", "_mixBlockMoveTime", s._mixBlockMoveTime);
    asset.Read("AIProperties", "_AIRunning", s._AIRunning);
    asset.Read("AIProperties", "_AILineBlockNum", s._AILineBlockNum);
    asset.Read("AIProperties", "_AIBoomBlockNum", s._AIBoomBlockNum);
    asset.Read("AIProperties", "_AIColorBlockNum", s._AIColorBlockNum);
    asset.Read("PlayFabSetting", "_testName", s._testName);
    asset.Read("PriceInformation", "_moveMorePrice", s._moveMorePrice);
    // In this group and in ADSetting the keys differ from the field names: no underscore, and a
    // capital first letter.
    asset.Read("ItemRecommendValue", "ItemRecommendStartStage", s._itemRecommendStartStage);
    asset.Read("ItemRecommendValue", "ItemRecommendStartMove", s._itemRecommendStartMove);
    asset.Read("ItemRecommendValue", "ItemRecommendStartMissionRetain", s._itemRecommendStartMissionRetain);
    // Stored as the asset has it, counted from 1. ADStartStage takes one off when it is read: 10
    // gives index 9, and a missing value, 0, gives -1.
    asset.Read("ADSetting", "ADStartStage", s._adStartStage);
    asset.Read("ADSetting", "ADCycle", s._adCycle);
    return s;
}

}  // namespace gh
