#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;

namespace gh {

struct FontSource {
    const char* family;
    // Where Debian puts it. Fontconfig, which is slow to start, is asked only when it is not there.
    const char* file;
    int faceIndex;
    // Added to each side of every stroke, in ems, to bring the fonts to one weight.
    float extraWeight;
};

// One bold face. Its file is opened when it is first asked about.
class Font {
public:
    // Of the shaper's positions.
    static constexpr int kUnitsPerEm = 4096;

    explicit Font(const FontSource& source) : _source(source) {}

    bool Has(std::u32string_view text);
    float ExtraWeight() const { return _source.extraWeight; }
    // These three only once Has has held.
    hb_font_t* Shaper() const { return _shaper.get(); }
    const std::string& File() const { return _file; }
    int FaceIndex() const { return _faceIndex; }

private:
    void Open();

    FontSource _source;
    std::string _file;
    int _faceIndex = 0;
    std::shared_ptr<hb_font_t> _shaper;
};

class Fonts {
public:
    Fonts();
    static Fonts& Instance();

    // The best font, for its script and the language, that has all of `text`; null when none has.
    Font* Covering(std::u32string_view text);
    // The language without its script or region: "zh" of "zh-Hant".
    std::string_view BaseLanguage() const;
    // Asks the system to read the fonts' files into its file cache, so that the first text in a script does
    // not wait for the disk: a face opened cold reads its tables a page at a time, and the East Asian one is
    // 20 MB. It reads only the table of files, touching neither a Font nor the world, so a worker may call
    // it.
    static void ReadFilesAhead();

    std::string language = "en";

private:
    std::vector<Font> _fonts;
};

}  // namespace gh
