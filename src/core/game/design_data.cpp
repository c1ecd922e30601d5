/*
 * Turns kinds and names into sprites, templates and sounds, giving an empty result where an asset
 * is missing. The component registers itself in the World's state on creation, and Find searches
 * the World only while that entry is empty. The block atlas and each sound are kept once found,
 * whereas effect templates are looked up at every call. Mission sprites take two steps, from type
 * and index to a name, then from the name to the atlas.
 */
#include "core/game/design_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr char kLogSource[] = "DesignData";

struct Registered {
    Ref<DesignData> data;
};

}  // namespace

DesignData& DesignData::Instance() {
    // Wrapping the pointer in a Ref is what makes a missing component throw; dereferencing the
    // null pointer itself would be undefined behaviour.
    return *Ref<DesignData>(Find());
}

DesignData* DesignData::Find() {
    Ref<DesignData>& data = World::Current().State<Registered>().data;
    // A hit is stored and ends the searching; a miss is not, so the next call searches again.
    if (!data) data = World::Current().FindComponent<DesignData>();
    return data.Get();
}

void DesignData::OnCreated() {
    Ref<DesignData>& data = World::Current().State<Registered>().data;
    // Find may have filled the entry before this runs, and what it stored stays.
    if (!data) data = this;
    GetNode().KeepAcrossScenes();
    _blockAtlas = SpriteAtlas::Find(_blockAtlasPath);
}

AudioClip DesignData::GetSound(SoundType type) {
    // A type without a name is silent: it returns before the array is touched or a path is built.
    if (NameOf(type).empty()) return {};
    AudioClip& clip = _sounds.at(ToInt(type));
    // A clip that is not found leaves its slot empty, so the next request tries again.
    if (!clip) clip = AudioClip::Find(fmt::format("board/{}", NameOf(type)));
    return clip;
}

Template DesignData::GetAnimationObjetct(AnimationType type) const {
    Template effect = Template::Find(fmt::format("Effects/{}", NameOf(type)));
    if (!effect) DebugLogError(kLogSource, "No effect of type {} ({})", NameOf(type), ToInt(type));
    return effect;
}

const SpriteAtlas& DesignData::BlockAtlas() {
    // Repeats the lookup of OnCreated if that found nothing, and does so at each call until one
    // succeeds.
    if (!_blockAtlas) _blockAtlas = SpriteAtlas::Find(_blockAtlasPath);
    if (!_blockAtlas) DebugLogError(kLogSource, "Block Atlas Path error. {0}", _blockAtlasPath);
    return _blockAtlas;
}

Sprite DesignData::GetSprite(std::string_view spriteName) {
    if (spriteName.empty()) {
        DebugLogError(kLogSource, "Block Name List do not contains type.");
        return {};
    }
    Sprite sprite = FindSprite(spriteName);
    if (!sprite) DebugLogError(kLogSource, "Block sprite atlas do not contains sprite. {0}.", spriteName);
    return sprite;
}

// Skips the message for a missing sprite, but a missing atlas is still logged by BlockAtlas.
Sprite DesignData::FindSprite(std::string_view spriteName) {
    return BlockAtlas().GetSprite(spriteName);
}

Sprite DesignData::GetMissionSprite(MISSION_TYPE type, int index) {
    std::string name;
    // The first entry for the type wins, so a second one for the same type is never reached.
    if (const auto entry = std::ranges::find(_missionBlockNameList, type, &MissionBlockName::type);
        entry != _missionBlockNameList.end()) {
        const int count = static_cast<int>(entry->name.size());
        // With 5 names this draws 1, 2 or 3, so the entry needs at least three names to have one
        // between its ends. For other types -1 stays as it is and ends in the range check below.
        if (type == MISSION_TYPE::MISSION_DRINK && index == -1) index = RandomRange(1, count - 1);
        if (index >= count) {
            DebugLogError(kLogSource, "Mission Block Name List Size error. {0} - {1}", ToInt(type), index);
        }
        // Keeps name[index] inside the list. An index that is too large has been logged above; a
        // negative one gives none without a message.
        if (index < 0 || index >= count) return {};
        name = entry->name[index];
    }
    // Reached when the type has no entry, or when the entry's name at this index is empty. The
    // atlas is still asked afterwards, so a second message can follow.
    if (name.empty()) {
        DebugLogError(kLogSource, "Mission Block Name List do not contains type. {0} - {1}", ToInt(type),
                      index);
    }
    Sprite sprite = BlockAtlas().GetSprite(name);
    if (!sprite) {
        DebugLogError(kLogSource, "Block sprite atlas do not contains sprite. {0} - {1} - {2}", ToInt(type),
                      index, name);
    }
    return sprite;
}

Sprite DesignData::MaskTexture2D(int code) {
    return GetSprite(fmt::format("mask{}", code));
}

void DesignData::MissionBlockName::Declare(Declaration<MissionBlockName>& d) {
    d.Field("type", &MissionBlockName::type);
    d.Field("name", &MissionBlockName::name);
}

// These strings are the names by which the template fills the fields, so renaming one means
// changing the template as well.
void DesignData::Declare(Declaration<DesignData>& d) {
    d.Field("_blockAtlasPath", &DesignData::_blockAtlasPath);
    d.Field("_missionBlockNameList", &DesignData::_missionBlockNameList);
    d.Field("_goalObject", &DesignData::_goalObject);
    d.Field("_boardObject", &DesignData::_boardObject);
    d.Field("_cell", &DesignData::_cell);
    d.Field("_map", &DesignData::_map);
    d.Field("_frame", &DesignData::_frame);
    d.Field("_stage", &DesignData::_stage);
    d.Field("_maskTuto", &DesignData::_maskTuto);
    d.Field("_swipeFinger", &DesignData::_swipeFinger);
    d.Field("_tapFinger", &DesignData::_tapFinger);
    d.Field("ItemSprite", &DesignData::ItemSprite);
    d.Field("BtnPlaySprite", &DesignData::BtnPlaySprite);
    d.Field("InGameBottomUISprite", &DesignData::InGameBottomUISprite);
    d.Field("LockButtonUISprite", &DesignData::LockButtonUISprite);
    d.Field("RetryPopupUISprite", &DesignData::RetryPopupUISprite);
    d.Field("ContinueInfoSprite", &DesignData::ContinueInfoSprite);
    d.Field("BGM", &DesignData::BGM);
    d.Optional("MainBGM", &DesignData::MainBGM);
}
GH_COMPONENT(DesignData);

}  // namespace gh
