/*
 * Gathers the texts of all languages into one sheet. BakeTexts reads each language into a map by
 * id, then looks for missing texts, ids and placeholders that differ from the English, and
 * characters that no font has. After that it writes one row for each English id, with the
 * languages in the order of kLanguages, and defines the id as a text name, which the checks of
 * tables and templates require.
 */
#include "tools/bake/texts.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

#include "engine/base/numbers.h"
#include "engine/text/fonts.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {
namespace {

// In the order of the spreadsheet's columns.
constexpr std::array<std::string_view, 16> kLanguages = {"ko", "en", "ja", "zhs", "zht", "de", "it", "es",
                                                         "fr", "id", "pt", "vi",  "tr",  "th", "ru", "hi"};

constexpr std::string_view kOpening = R"(<?xml version="1.0" encoding="UTF-8"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:o="urn:schemas-microsoft-com:office:office"
 xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:html="http://www.w3.org/TR/REC-html40">
<Worksheet ss:Name="Texts"><Table>
)";
constexpr std::string_view kClosing = "</Table></Worksheet>\n</Workbook>\n";

using Texts = std::map<int, SourceLine>;

Texts ReadTexts(Bake& bake, const fs::path& file) {
    Texts texts;
    for (const SourceLine& line : ReadLines(file)) {
        const std::size_t space = line.text.find(' ');
        const std::optional<int> id = ParseInt(line.text.substr(0, space));
        if (!id || space == std::string::npos) {
            bake.Report(line.place, "expected an id, a space and a text");
            continue;
        }
        // Only the first space separates, so further spaces belong to the text.
        const SourceLine text{line.place, line.text.substr(space + 1)};
        // emplace keeps an entry that is already there, so the first text of an id wins. For a new
        // id this is the text itself and the comparison passes, as it does for a repeat with the
        // same text.
        const SourceLine& first = texts.emplace(*id, text).first->second;
        if (first.text != text.text) {
            bake.Report(line.place,
                        fmt::format("line {} already has another text {}", first.place.line, *id));
        }
    }
    return texts;
}

// From each opening brace, as much as a {0} takes, so that a broken one differs too.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    // A set, so a translation may change the order of placeholders or repeat one. "{0} of {1}"
    // gives "{0}" and "{1}", while "{0 of" gives "{0 ".
    std::set<std::string_view> placeholders;
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        placeholders.insert(text.substr(at, 3));
    return placeholders;
}

void CheckCharacters(Bake& bake, Fonts& fonts, const SourceLine& line) {
    for (std::string_view rest = line.text; !rest.empty();) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), std::ssize(rest), &code);
        // utf8proc gives a negative length for a bad sequence, after which there is no telling
        // where the next character starts. Otherwise the length is at least 1 here, so the loop
        // moves on.
        if (length < 0) return bake.Report(line.place, "the text is not UTF-8");
        if (const auto character = static_cast<char32_t>(code); !fonts.Covering({&character, 1}))
            bake.Report(line.place, fmt::format("no font of the game has the character U+{:04X}", code));
        rest.remove_prefix(static_cast<std::size_t>(length));
    }
}

// English is also compared with itself, which finds nothing.
void CheckTranslation(Bake& bake, const Texts& translated, const Texts& english) {
    for (const auto& [id, line] : translated) {
        const auto original = english.find(id);
        if (original == english.end()) {
            bake.Report(line.place, fmt::format("there is no text {} in English", id));
        } else if (PlaceholdersOf(line.text) != PlaceholdersOf(original->second.text)) {
            bake.Report(line.place, "the placeholders differ from those of the English text");
        }
    }
}

// Told at the English line, once for all the languages that lack it.
void CheckNoneIsMissing(Bake& bake, std::map<std::string, Texts>& byLanguage) {
    for (const auto& [id, line] : byLanguage["en"]) {
        std::string lacking;
        for (const std::string_view language : kLanguages) {
            // The lookup adds an empty map for a language without a file, which then lacks every
            // text. Adding to a std::map leaves references to its other elements valid, so the
            // loop over English goes on undisturbed.
            if (!byLanguage[std::string(language)].contains(id)) lacking += fmt::format(" {}", language);
        }
        if (!lacking.empty()) bake.Report(line.place, fmt::format("text {} is missing in{}", id, lacking));
    }
}

// Escapes what XML does not allow as it stands between tags. Going byte by byte does no harm to
// UTF-8, whose longer characters contain no ASCII bytes.
std::string Cell(std::string_view text) {
    std::string cell = R"(<Cell><Data ss:Type="String">)";
    for (const char c : text) {
        switch (c) {
            case '&': cell += "&amp;"; break;
            case '<': cell += "&lt;"; break;
            case '>': cell += "&gt;"; break;
            default: cell += c;
        }
    }
    return cell + "</Data></Cell>";
}

// Writes the first cell and then one for each language, so that all rows have the same columns.
template <class CellText>
std::string Row(std::string_view first, CellText textIn) {
    std::string row = "<Row>" + Cell(first);
    for (const std::string_view language : kLanguages) row += Cell(textIn(language));
    return row + "</Row>\n";
}

}  // namespace

void BakeTexts(Bake& bake) {
    std::map<std::string, Texts> byLanguage;
    for (const fs::path& file : FilesBelow(bake.Content() / "texts", ".txt")) {
        const std::string language = file.stem();
        if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) {
            bake.Report({file}, "the game has no such language");
        }
        // An unknown language is still read, so the faults in its lines are told too, but it gets
        // no column.
        byLanguage[language] = ReadTexts(bake, file);
    }
    // Without an English file this is empty: each translated text is then reported, and the sheet
    // has only its two heading rows.
    const Texts& english = byLanguage["en"];
    CheckNoneIsMissing(bake, byLanguage);
    Fonts fonts;
    for (const auto& [language, texts] : byLanguage) {
        CheckTranslation(bake, texts, english);
        for (const auto& text : texts) CheckCharacters(bake, fonts, text.second);
    }

    std::string sheet(kOpening);
    sheet += Row("ID", [](std::string_view language) { return language; });
    // The reader skips the second row, which gives the columns' types.
    sheet += Row("int", [](std::string_view) { return "string"; });
    for (const auto& text : english) {
        const int id = text.first;
        bake.Define(NameKind::Text, std::to_string(id));
        sheet += Row(std::to_string(id), [&](std::string_view language) {
            const Texts& texts = byLanguage[std::string(language)];
            // A text that the language lacks becomes an empty cell, so the columns after it keep
            // their places.
            return texts.contains(id) ? texts.at(id).text : std::string();
        });
    }
    bake.Emit("Localization.xml", sheet.append(kClosing));
}

}  // namespace gh::bake
