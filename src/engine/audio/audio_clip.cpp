/*
 * Finds sounds by name among the resources and reads them from template fields.
 */
#include "engine/audio/audio_clip.h"

#include "engine/resources/resources.h"
#include "engine/template/value.h"

namespace gh {

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    // The order matters: where both files exist, the .wav is taken.
    for (const char* extension : {".wav", ".ogg"}) {
        if (const auto file = Resources::Instance().Locate("Audio/" + std::string(name) + extension)) {
            clip._data = std::make_shared<const Data>(Data{std::string(name), *file});
            break;
        }
    }
    return clip;
}

void ReadField(const Value& value, AudioClip& out, const FieldContext&) {
    out = AudioClip::Find(value.Text());
    // A misspelt name thus fails when the template is read, instead of staying silent in play.
    if (!out) value.Fail("there is no sound " + value.Text());
}

}  // namespace gh
