#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gh {

class FieldContext;
struct Value;

// A sound or a tune. Cheap to copy; may be none. Nothing is decoded until a sound card is to play it.
class AudioClip {
public:
    static constexpr bool kIsRequiredField = true;

    AudioClip() = default;
    // By "folder/name", such as "ui/click"; none when there is none.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

    // As given to Find. Both are empty for none.
    std::string_view Name() const { return _data ? std::string_view(_data->name) : std::string_view(); }
    std::filesystem::path File() const { return _data ? _data->file : std::filesystem::path(); }

private:
    struct Data {
        std::string name;
        std::filesystem::path file;
    };
    std::shared_ptr<const Data> _data;
};

void ReadField(const Value& value, AudioClip& out, const FieldContext&);

}  // namespace gh
