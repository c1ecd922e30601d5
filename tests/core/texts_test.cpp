/*
 * Checks how texts get from a spreadsheet to the screen: parsing the XML, filling placeholders,
 * choosing a language from a locale, and matching forbidden words. The language is shared state of
 * XmlLocalization, which In and SetMyLanguage both change, so each check sets it before reading.
 */
#include <gtest/gtest.h>

#include "core/texts/prohibited_word.h"
#include "core/texts/xml_localization.h"
#include "engine/template/value.h"
#include "tests/core/core_world.h"

namespace gh {
namespace {

using enum XmlLocalization::Language;

struct Texts : testing::Test, CoreWorld {
    // Leaves the language switched after returning.
    static std::string In(XmlLocalization::Language language, int textId) {
        XmlLocalization::SetLanguage(language);
        return XmlLocalization::GetValue(textId);
    }
};

std::string Cell(std::string_view text, std::string_view attributes = "") {
    return fmt::format("<Cell {}><Data>{}</Data></Cell>", attributes, text);
}

TEST_F(Texts, TheSpreadsheetIsReadCellByCell) {
    // Columns are found by the trimmed names in the first row. ss:Index moves a cell to that
    // column, counted from one, so "far" lands in the fifth, zhs. The notes row is passed over,
    // the second row with id 2 loses to the first, and "no id" ends the reading.
    const std::string rows[] = {
        Cell("ID") + Cell(" ko ") + Cell("en") + Cell("ja") + Cell("zhs"),
        Cell("notes"),
        Cell("1") + Cell("a") + Cell("far", "ss:Index='5'"),
        Cell("2") + Cell("") + Cell("two\\nlines, <B>one</B> bold"),
        Cell("2") + Cell("second"),
        Cell("3") + Cell("beyond", "ss:Index='9'"),
        Cell("no id"),
        Cell("4") + Cell("too late"),
    };
    std::string sheet =
        "<Workbook xmlns:ss='urn:schemas-microsoft-com:office:spreadsheet'><ss:Worksheet><Table>";
    for (const std::string& row : rows) sheet += "<Row>" + row + "</Row>";
    SetResource("Localization.xml", sheet + "</Table></ss:Worksheet></Workbook>");
    // The rows read before the failure stay usable, which the cases below rely on.
    EXPECT_THROW(XmlLocalization::Instance().ParseTextAsset(), ContentError);

    // "0" marks a cell that is empty or was jumped over, as ja is in row 1. An empty text means
    // that the row ended before the column, the language has no column, or the id was never
    // reached.
    const std::tuple<XmlLocalization::Language, int, const char*> kCases[] = {
        {ko, 1, "a"}, {ja, 1, "0"},  {zhs, 1, "far"},
        {de, 1, ""},  {ko, 2, "0"},  {en, 2, "two\nlines, one bold"},
        {ja, 2, ""},  {zhs, 3, "0"}, {ko, 4, ""}};
    for (const auto& [language, textId, text] : kCases) EXPECT_EQ(In(language, textId), text) << textId;
}

TEST_F(Texts, ValuesFillPlaceholdersAndAreNeverReadAsOne) {
    EXPECT_EQ(XmlLocalization::Format(TEXT_TYPE::LEVEL, 12), "Level 12");
    // The text put in for {0} is itself "{1}" and must stay as it is, so filling is a single pass.
    // Markers without a value and a lone brace are left alone.
    EXPECT_EQ(FormatText("{1} {0} {2} {x} {", {"{1}", -3}), "-3 {1} {2} {x} {");
}

TEST_F(Texts, TheLocaleChoosesTheLanguage) {
    EXPECT_EQ(Game().myLanguage(), "en_us");
    // Plain zh means traditional Chinese, and "in" is the older code for Indonesian. Unknown or
    // empty locales fall back to English.
    const std::pair<const char*, XmlLocalization::Language> kCases[] = {
        {"ko_KR", ko}, {"kor", ko},   {"zh_CN", zhs}, {"zh-Hans", zhs}, {"zh_TW", zht}, {"zh", zht},
        {"in_ID", id}, {"pt_BR", pt}, {"sv_SE", en},  {"hi", hi},       {"", en}};
    for (const auto& [locale, language] : kCases) {
        Game().SetMyLanguage(locale);
        EXPECT_EQ(XmlLocalization::Instance().m_GameLanguage, language) << locale;
    }
    EXPECT_EQ(Game().myLanguage(), "en");
}

TEST_F(Texts, ForbiddenWordsIgnoreCaseAndBlankLines) {
    // Blank lines must be dropped, because an empty entry would be found in every name. The
    // Cyrillic word checks that case is ignored beyond ASCII, and the last case that invalid UTF-8
    // is simply no match.
    SetResource("Data/ProhibitedNames.txt", "Abc\r\n  \n\r\nЖук\n");
    Restart();
    const std::pair<const char*, bool> kCases[] = {
        {"xABCx", true}, {"мойжУК", true}, {"ab c", false}, {"", false}, {"\xff\xfe", false}};
    for (const auto& [name, isForbidden] : kCases)
        EXPECT_EQ(ProhibitedWord::Instance().isContainedProhibiteName(name), isForbidden) << name;
}

}  // namespace
}  // namespace gh
