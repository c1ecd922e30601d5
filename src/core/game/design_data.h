#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/effect_types.h"
#include "core/constants/enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/sprites/sprite_atlas.h"
#include "engine/template/template.h"

namespace gh {

// The sprites, templates, sounds and music that code needs by kind. The template Core/RunWide fills it.
// Every lookup answers a missing entry with none.
class DesignData : public Component {
public:
    // Throws when no scene has placed one.
    static DesignData& Instance();
    static DesignData* Find();
    static void Declare(Declaration<DesignData>& d);

    // The clip "board/<name of the type>".
    AudioClip GetSound(SoundType type);
    // The template "Effects/<name of the type>".
    Template GetAnimationObjetct(AnimationType type) const;
    // From the block atlas.
    Sprite GetSprite(std::string_view spriteName);
    // Likewise, but none, and nothing logged, where it has none.
    Sprite FindSprite(std::string_view spriteName);
    // For MISSION_DRINK, the index -1 draws one that is neither the first nor the last.
    Sprite GetMissionSprite(MISSION_TYPE type, int index);
    // By corner code, 0 to 15.
    Sprite MaskTexture2D(int code);

    // Looked up when asked for, since their components belong to the folders above.
    Template goalObjectPrefab() const { return Template::Find(_goalObject); }
    Template boardObjectPrefab() const { return Template::Find(_boardObject); }
    Template cellPrefab() const { return Template::Find(_cell); }
    Template mapPrefab() const { return Template::Find(_map); }
    Template framePrefab() const { return Template::Find(_frame); }
    Template stagePrefab() const { return Template::Find(_stage); }
    Template maskTutoPrefab() const { return Template::Find(_maskTuto); }
    Template swipeFingerPrefab() const { return Template::Find(_swipeFinger); }
    Template tapFingerPrefab() const { return Template::Find(_tapFinger); }

    std::vector<Sprite> ItemSprite;            // by ITEM_TYPE
    std::vector<Sprite> BtnPlaySprite;         // by difficulty
    std::vector<Sprite> InGameBottomUISprite;  // by difficulty
    std::vector<Sprite> LockButtonUISprite;    // locked, normal, selected
    std::vector<Sprite> RetryPopupUISprite;    // by the continue popup's mode
    std::vector<Sprite> ContinueInfoSprite;    // by ContinueType
    std::vector<AudioClip> BGM;
    AudioClip MainBGM;

private:
    struct MissionBlockName {
        static void Declare(Declaration<MissionBlockName>& d);
        MISSION_TYPE type = MISSION_TYPE::MISSION_NONE;
        std::vector<std::string> name;
    };

    void OnCreated() override;
    const SpriteAtlas& BlockAtlas();

    std::string _blockAtlasPath = "block";
    SpriteAtlas _blockAtlas;
    std::vector<MissionBlockName> _missionBlockNameList;
    std::array<AudioClip, kSoundTypeCount> _sounds;
    std::string _goalObject, _boardObject, _cell, _map, _frame, _stage, _maskTuto, _swipeFinger, _tapFinger;
};

}  // namespace gh
