#include "engine/text/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/base/log.h"

namespace gh {
namespace {

enum FontId {
    Nanum,
    Quicksand,
    Comfortaa,
    Thai,
    Devanagari,
    Japanese,
    Korean,
    Simplified,
    Traditional,
    Plain
};

constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr FontSource kSources[] = {
    {"NanumSquareRound", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", 0, 0.018f},
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0, 0.012f},
    {"Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0, 0.019f},
    {"Noto Sans Thai", "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", 0, 0},
    {"Noto Sans Devanagari", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0, 0},
    {"Noto Sans CJK JP", kCjkFile, 0, 0},
    {"Noto Sans CJK KR", kCjkFile, 1, 0},
    {"Noto Sans CJK SC", kCjkFile, 2, 0},
    {"Noto Sans CJK TC", kCjkFile, 3, 0},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, 0},
};

// NanumSquareRound has no accented letters, so every other language is set in Quicksand throughout.
constexpr std::string_view kUnaccentedLanguages[] = {"en", "id", "ko", "ja", "zh", "th", "hi", "ru"};
// From here on, even the punctuation is East Asian.
constexpr char32_t kFirstWideCharacter = 0x2E80;

FontId CjkFontOf(std::string_view language) {
    if (language.starts_with("ja")) return Japanese;
    if (language.starts_with("ko")) return Korean;
    return language.starts_with("zh-Hant") || language == "zh-TW" ? Traditional : Simplified;
}

FontId FirstChoice(char32_t character, FontId latin, FontId cjk) {
    switch (hb_unicode_script(hb_unicode_funcs_get_default(), character)) {
        case HB_SCRIPT_HANGUL: return Nanum;
        case HB_SCRIPT_CYRILLIC: return Comfortaa;
        case HB_SCRIPT_THAI: return Thai;
        case HB_SCRIPT_DEVANAGARI: return Devanagari;
        default: return character >= kFirstWideCharacter ? cjk : latin;
    }
}

// Joiners, zero-width spaces and the like need no glyph.
bool IsInvisible(char32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
           HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

std::optional<std::pair<std::string, int>> AskFontconfig(const char* family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                        FC_WEIGHT_BOLD, nullptr),
                         FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return std::pair<std::string, int>(reinterpret_cast<const char*>(file), index);
}

}  // namespace

bool Font::Has(std::u32string_view text) {
    if (!_shaper) Open();
    return std::ranges::all_of(text, [&](char32_t character) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(_shaper.get(), character, &glyph) || IsInvisible(character);
    });
}

void Font::Open() {
    _file = _source.file;
    _faceIndex = _source.faceIndex;
    if (std::error_code error; !std::filesystem::exists(_file, error)) {
        if (const auto found = AskFontconfig(_source.family)) {
            std::tie(_file, _faceIndex) = *found;
        } else {
            LogError("The font {} is not installed", _source.family);
        }
    }
    // A file that cannot be read gives a font without characters.
    hb_blob_t* blob = hb_blob_create_from_file(_file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(_faceIndex));
    _shaper.reset(hb_font_create(face), hb_font_destroy);
    hb_font_set_scale(_shaper.get(), kUnitsPerEm, kUnitsPerEm);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Fonts::Fonts() : _fonts(std::begin(kSources), std::end(kSources)) {}

void Fonts::ReadFilesAhead() {
    for (auto source = std::begin(kSources); source != std::end(kSources); ++source) {
        const bool isAsked = std::ranges::any_of(
            std::begin(kSources), source,
            [&](const FontSource& earlier) { return std::string_view(earlier.file) == source->file; });
        if (isAsked) continue;
        // One that is not there is found through fontconfig when it is first asked about, and read then.
        const int descriptor = ::open(source->file, O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        // A piece at a time, no larger than the usual read-ahead window: told of more at once, the system
        // reads only as far as its window. Read through instead, a file is kept in large pieces, and each is
        // mapped whole into the game's memory wherever a face touches it.
        constexpr off_t kStep = off_t{128} << 10;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0) {
            for (off_t offset = 0; offset < status.st_size; offset += kStep)
                posix_fadvise(descriptor, offset, kStep, POSIX_FADV_WILLNEED);
        }
        ::close(descriptor);
    }
}

std::string_view Fonts::BaseLanguage() const {
    return std::string_view(language).substr(0, language.find('-'));
}

Font* Fonts::Covering(std::u32string_view text) {
    const FontId latin = std::ranges::count(kUnaccentedLanguages, BaseLanguage()) > 0 ? Nanum : Quicksand;
    const FontId cjk = CjkFontOf(language);
    const FontId first = text.empty() ? latin : FirstChoice(text.front(), latin, cjk);
    for (const FontId id : {first, latin, Quicksand, Comfortaa, Nanum, Devanagari, Thai, Plain, cjk}) {
        if (_fonts[id].Has(text)) return &_fonts[id];
    }
    return nullptr;
}

}  // namespace gh
