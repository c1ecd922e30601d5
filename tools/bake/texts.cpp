#include "tools/bake/texts.h"

#include <algorithm>
#include <array>

#include "engine/base/numbers.h"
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
        const SourceLine text{line.place, line.text.substr(space + 1)};
        const SourceLine& first = texts.emplace(*id, text).first->second;
        if (first.text != text.text) {
            bake.Report(line.place,
                        fmt::format("line {} already has another text {}", first.place.line, *id));
        }
    }
    return texts;
}

// The digit of each {0}, {1:N0} and so on.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9') digits.insert(text[i]);
    }
    return digits;
}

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
        byLanguage[language] = ReadTexts(bake, file);
    }
    const Texts& english = byLanguage["en"];
    for (const auto& language : byLanguage) CheckTranslation(bake, language.second, english);

    std::string sheet(kOpening);
    sheet += Row("ID", [](std::string_view language) { return language; });
    // The reader skips the second row, which gives the columns' types.
    sheet += Row("int", [](std::string_view) { return "string"; });
    for (const auto& text : english) {
        const int id = text.first;
        bake.Define(NameKind::Text, std::to_string(id));
        sheet += Row(std::to_string(id), [&](std::string_view language) {
            const Texts& texts = byLanguage[std::string(language)];
            return (texts.contains(id) ? texts : english).at(id).text;
        });
    }
    bake.Emit("Localization.xml", sheet.append(kClosing));
}

}  // namespace gh::bake
