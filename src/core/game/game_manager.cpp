/*
 * Answers questions about time, language, tuning and the stage to play, and passes reports on to
 * outside services. For stages, LoopOffset decides whether the loop table applies, and StageToPlay
 * turns the player's stage index into the one to load. Tuning assets are loaded on first use.
 * Services are looked up at each report, and one that is absent is skipped, so callers need no
 * check of their own.
 */
#include "core/game/game_manager.h"

#include "core/constants/constant_data.h"
#include "core/game/neighbours.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "engine/template/declaration.h"
#include "platform/device/device.h"

namespace gh {
namespace {

// An asset that fails to load leaves the optional empty, so every call tries again and gets the
// defaults meanwhile. The defaults are static because a reference to them is returned. Ask again
// instead of keeping the reference, or a later load goes unnoticed.
template <class Asset>
const Asset& LoadOnce(std::optional<Asset>& asset) {
    static const Asset kDefaults;
    if (!asset) asset = Asset::Load();
    return asset ? *asset : kDefaults;
}

}  // namespace

int GameManager::UnixTime() const {
    const World& world = World::Current();
    if (_serverTime > 0 && IsServerClockConnected()) {
        // Adds the whole seconds since the server's time arrived: 1000 received at real time 50
        // gives 1012 at 62.7. The sum is made in 64 bits before it is brought back to int.
        return Saturate(_serverTime + static_cast<std::int64_t>(world.RealTime() - _startTime));
    }
    return Saturate(static_cast<std::int64_t>(world.DeviceTime()));
}

void GameManager::SetUnixTime(int serverTime) {
    if (serverTime <= 0) return;
    _serverTime = serverTime;
    // Must be set along with _serverTime; with an older start, seconds already contained in the
    // new time would be added again.
    _startTime = World::Current().RealTime();
}

const std::string& GameManager::myLanguage() {
    if (_myLanguage.empty()) SetMyLanguage(World::Current().Service<Device>().Locale());
    return _myLanguage;
}

void GameManager::SetMyLanguage(std::string_view locale) {
    // An empty locale becomes "en", so _myLanguage is not empty afterwards and myLanguage stops
    // asking the device.
    _myLanguage = locale.empty() ? "en" : ToLower(locale);
    XmlLocalization::SetLanguage(XmlLocalization::LanguageOfLocale(_myLanguage));
}

bool GameManager::IsKor() const {
    return PlayerInfo::Instance().LanguageCode() == ToInt(XmlLocalization::Language::ko);
}

const GameSettings& GameManager::GameSetting() {
    return LoadOnce(_gameSettings);
}

const LevelDesignSetting& GameManager::LevelDesignSettings() {
    return LoadOnce(_levelDesignSettings);
}

GameManager::RaceEventData GameManager::GetCurrentRaceEventData() {
    return RaceEventDataAt(PlayerInfo::Instance().RaceEventStartStage());
}

int GameManager::LoopStageNum() {
    return StageToPlay(PlayerInfo::Instance().InGameStageNum());
}

int GameManager::LoopPreviouseStageNum() {
    // Subtracts in 64 bits so that the smallest int cannot overflow. At stage 0 the result is -1,
    // which StageToPlay returns unchanged.
    return StageToPlay(Saturate(std::int64_t{PlayerInfo::Instance().InGameStageNum()} - 1));
}

int GameManager::LoopNum() {
    const std::optional<int> offset = LoopOffset(PlayerInfo::Instance().InGameStageNum());
    // With 100 stages and 20 loop slots, stage index 145 has offset 45: 45 / 20 + 1 is loop 3, and
    // LoopIndex gives slot 5.
    return offset ? Saturate(*offset / std::ssize(LoopStageInfos()) + 1) : 0;
}

int GameManager::LoopIndex() {
    const std::optional<int> offset = LoopOffset(PlayerInfo::Instance().InGameStageNum());
    return offset ? *offset % static_cast<int>(LoopStageInfos().size()) : 0;
}

// Indexes count from 0, so one equal to the number of stages is the first in the loop, with offset
// 0. Giving none for an empty loop table also keeps callers from dividing by its size of 0.
std::optional<int> GameManager::LoopOffset(int stageIndex) {
    const int stages = static_cast<int>(StageInfos().size());
    if (stageIndex < stages || !LevelDesignSettings().LoopStageEnabled() || LoopStageInfos().empty()) {
        return std::nullopt;
    }
    return stageIndex - stages;
}

int GameManager::StageToPlay(int stageIndex) {
    if (const std::optional<int> offset = LoopOffset(stageIndex)) {
        // The table numbers stages from 1 and the result counts from 0, so a slot holding 31 plays
        // index 30.
        return Saturate(std::int64_t{LoopStageInfos()[*offset % LoopStageInfos().size()].Stage} - 1);
    }
    const int stages = static_cast<int>(StageInfos().size());
    // Without a loop table, index 145 of 100 stages plays 45. Requiring stages > 0 prevents a
    // modulo by zero. With looping switched off, an index past the last stage is returned as it
    // is.
    const bool beginsAgain = stages > 0 && stageIndex >= stages && LevelDesignSettings().LoopStageEnabled();
    return beginsAgain ? stageIndex % stages : stageIndex;
}

void GameManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (auto* analytics = World::Current().FindService<Analytics>())
        analytics->LogEvent(eventName, parameters);
}

// Reaches only Attribution, as LogEvent reaches only Analytics; an event meant for both needs both
// calls.
void GameManager::AdjustLogEvent(std::string_view eventToken) {
    if (auto* attribution = World::Current().FindService<Attribution>()) attribution->TrackEvent(eventToken);
}

void GameManager::AdjustRevenueEvent(std::string_view eventToken, double revenue, std::string_view currency,
                                     std::string_view transactionId) {
    if (auto* attribution = World::Current().FindService<Attribution>()) {
        attribution->TrackRevenue(eventToken, revenue, currency, transactionId);
    }
}

void GameManager::ShowTarnwick() {
    if (auto* pages = World::Current().FindService<PromotionPages>()) {
        pages->OpenMoregameUrl(ConstantData::SIBLING_APPLICATION_ID);
    }
}

GH_COMPONENT(GameManager);

}  // namespace gh
