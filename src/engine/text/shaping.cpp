/*
 * Turns markup into glyphs and advances measured in ems, with HarfBuzz for the shapes and
 * libunibreak for the line breaks. Shape first parses the markup and cuts the text into
 * characters, then Describe records each one's colour, space and break. SplitIntoRuns groups
 * characters by font and script, and ShapeRun appends each run's glyphs and adds up the advances.
 * Describe must come before ShapeRun, which reads isSpace and writes into the same entries. The
 * index of a character ties all these steps together.
 */
#include "engine/text/shaping.h"

#include <hb.h>
#include <linebreak.h>

#include <memory>
#include <span>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

// Room for marks that stack above and below the letters.
constexpr float kTallLineHeight = 1.38f;
// Counted as a space, so it can end a line without drawing a glyph or widening the line.
constexpr char32_t kZeroWidthSpace = 0x200B;

using Characters = std::span<const std::u32string_view>;

// Characters that are shaped together.
struct Run {
    Font* font;
    hb_script_t script;
    std::size_t first;
    // One past the last; both are indexes into the text's characters.
    std::size_t end;
};

hb_script_t ScriptOf(std::u32string_view character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character.front());
}

// Also the line and paragraph separators, which lie outside the low range.
bool IsControl(char32_t point) {
    return point < U' ' || point == 0x2028 || point == 0x2029;
}

// Works only on a range that is not empty and whose views lie side by side in one string.
std::u32string_view Joined(Characters characters) {
    return {characters.front().data(), characters.back().data() + characters.back().size()};
}

// A word keeps to one font where any has all its letters. Characters that none has are left out.
std::vector<Run> SplitIntoRuns(Characters characters, Fonts& fonts) {
    std::vector<Run> runs;
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        const hb_script_t script = ScriptOf(characters[first]);
        end = first + 1;
        // Letters of one script are gathered into a word, while each common character, such as a
        // space, digit or comma, stands alone.
        while (script != HB_SCRIPT_COMMON && end < characters.size() && ScriptOf(characters[end]) == script)
            ++end;
        // A control character gets no glyph and keeps a zero advance. The gap it leaves also ends
        // the run, since last->end no longer equals the next index.
        if (IsControl(characters[first].front())) continue;

        Font* const wordFont = fonts.Covering(Joined(characters.subspan(first, end - first)));
        for (std::size_t i = first; i < end; ++i) {
            Font* font = wordFont ? wordFont : fonts.Covering(characters[i]);
            // As a last resort, a font with just the leading code point will do, even if it lacks
            // the marks.
            if (!font) font = fonts.Covering(characters[i].substr(0, 1));
            if (!font) continue;
            Run* last = runs.empty() ? nullptr : &runs.back();
            // Common characters join whatever run precedes them in the same font, but a run that
            // began with one is not taken over by a script. In one font, "a1b" is a single Latin
            // run, while "1a" makes two.
            if (last && last->end == i && last->font == font &&
                (script == last->script || script == HB_SCRIPT_COMMON)) {
                ++last->end;
            } else {
                runs.push_back({font, script, i, i + 1});
            }
        }
    }
    return runs;
}

void ShapeRun(const Run& run, Characters characters, const std::string& language, ShapedText& shaped) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                           hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t i = run.first; i < run.end; ++i) {
        // The character's index serves as the cluster, so that each glyph can be traced back to
        // its character after shaping.
        for (const char32_t point : characters[i]) hb_buffer_add(buffer, point, static_cast<unsigned>(i));
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // A caret must be able to stand between an f and an i.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    // Other scripts pass a feature count of zero and so keep their ligatures.
    hb_shape(run.font->Shaper(), buffer, &noLigatures, run.script == HB_SCRIPT_LATIN ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float kEm = Font::kUnitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        ShapedText::Character& character = shaped.characters.at(infos[i].cluster);
        // A further glyph of the same character starts where the earlier ones have brought the
        // pen: after an advance of 0.5 em, its offset begins at 0.5.
        const Vec2 offset =
            Vec2{positions[i].x_offset, positions[i].y_offset} / kEm + Vec2{character.advance, 0};
        if (!character.isSpace) {
            shaped.glyphs.push_back(
                {run.font, infos[i].codepoint, static_cast<int>(infos[i].cluster), offset});
        }
        // Marks that do not move the pen must not add the extra weight either, or each accent
        // would widen its letter.
        if (positions[i].x_advance != 0) {
            character.advance += static_cast<float>(positions[i].x_advance) / kEm + run.font->ExtraWeight();
        }
    }
}

std::vector<ShapedText::Character> Describe(const ColoredText& source, Characters characters,
                                            const std::string& language) {
    const std::vector<utf32_t> points(source.text.begin(), source.text.end());
    std::string breaks(points.size(), '\0');
    set_linebreaks_utf32(points.data(), points.size(), language.c_str(), breaks.data());

    std::vector<ShapedText::Character> described;
    std::size_t position = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t point = characters[i].front();
        ShapedText::Character& character = described.emplace_back();
        // The colour of its first code point holds for the whole character.
        character.color = source.colors[position];
        character.isSpace =
            point == U' ' || point == U'\u3000' || point == kZeroWidthSpace || IsControl(point);
        position += characters[i].size();

        // Korean is broken between words, though Unicode's default would allow it between syllables.
        const bool isInKoreanWord = i + 1 < characters.size() && !character.isSpace &&
                                    ScriptOf(characters[i + 1]) == HB_SCRIPT_HANGUL;
        // `position` has already passed this character, so this is the rule after its last code
        // point.
        const char rule = breaks[position - 1];
        // Unicode's rules demand a break at the end of a text too. Without the check for a control
        // character, that could count as Forced, and the layout would add an empty last line.
        if (rule == LINEBREAK_MUSTBREAK && IsControl(point)) {
            character.after = ShapedText::Break::Forced;
        } else if (rule == LINEBREAK_ALLOWBREAK && !isInKoreanWord) {
            character.after = ShapedText::Break::Allowed;
        }
    }
    return described;
}

}  // namespace

ShapedText Shape(std::string_view markup) {
    Fonts& fonts = Fonts::Instance();
    const ColoredText source = ParseMarkup(markup);
    // These are views into source.text, so `source` must outlive them and stay unchanged.
    const std::vector<std::u32string_view> characters = SplitCharacters(source.text);

    ShapedText shaped;
    shaped.characters = Describe(source, characters, fonts.language);
    // One Thai or Devanagari run is enough to raise the line height of the whole text.
    for (const Run& run : SplitIntoRuns(characters, fonts)) {
        ShapeRun(run, characters, fonts.language, shaped);
        if (run.script == HB_SCRIPT_THAI || run.script == HB_SCRIPT_DEVANAGARI)
            shaped.lineHeight = kTallLineHeight;
    }
    return shaped;
}

}  // namespace gh
