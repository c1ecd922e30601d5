/*
 * Reads a spreadsheet saved as XML into rows of texts by id, and looks texts up in the current
 * language. The first component to be created registers itself in the World's state and parses its
 * asset. SetLanguage and GetValue are static and find it there; before that, one does nothing and
 * the other gives empty text. The first row names the columns by language code, and GetValue looks
 * the column up at each call, so a change of language needs no new parse.
 */
#include "core/texts/xml_localization.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

using Language = XmlLocalization::Language;

// In the order of Language, since indexes are cast to it and back. A missing entry would be an
// empty code, and every locale text begins with that.
constexpr std::string_view kCodes[XmlLocalization::kLanguageCount] = {
    "ko", "en", "ja", "zhs", "zht", "de", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"};

// Beginnings of locale texts besides the codes themselves. The first that fits wins.
constexpr std::pair<std::string_view, Language> kOtherPrefixes[] = {{"zh-hans", Language::zhs},
                                                                    {"zh-cn", Language::zhs},
                                                                    {"zh_cn", Language::zhs},
                                                                    {"zh", Language::zht},
                                                                    {"in", Language::id}};

struct Registered {
    Ref<XmlLocalization> table;
};

// Spreadsheet programs write the one namespace both with and without its prefix.
bool IsNamed(std::string_view qualifiedName, std::string_view name) {
    // Without a colon, npos + 1 wraps to 0 and the whole name is compared; "ss:Row" and "Row" both
    // match "Row".
    return qualifiedName.substr(qualifiedName.find(':') + 1) == name;
}

std::vector<pugi::xml_node> ChildrenNamed(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : parent.children()) {
        if (IsNamed(child.name(), name)) children.push_back(child);
    }
    return children;
}

// Styled text is nested in further elements.
std::string CellText(pugi::xml_node cell) {
    struct Gatherer : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            text += node.value();
            return true;
        }
        std::string text;
    } gatherer;
    // Elements have no value of their own, so only the pieces of text add up. A cell without Data
    // gives a null node, and its traversal leaves the text empty.
    cell.find_child([](pugi::xml_node child) { return IsNamed(child.name(), "Data"); }).traverse(gatherer);
    return std::move(gatherer.text);
}

// A skipped or empty cell reads "0"; the columns after a row's last cell are absent.
std::vector<std::string> ReadRow(pugi::xml_node row, std::size_t columnCount) {
    std::vector<std::string> cells;
    for (const pugi::xml_node cell : ChildrenNamed(row, "Cell")) {
        if (cells.size() >= columnCount) break;
        // ss:Index counts from 1 and appears where cells were skipped. With two cells read, an
        // index of 5 means column 4: two "0" cells are added, and the text lands at position 4.
        const int index = ParseInt(cell.attribute("ss:Index").value()).value_or(0);
        const std::size_t column = index > 0 ? static_cast<std::size_t>(index - 1) : cells.size();
        // The cap keeps a large index from padding the row beyond the headings; the next line then
        // ends the row.
        cells.resize(std::min(column, columnCount), "0");
        if (column >= columnCount) break;
        std::string text = CellText(cell);
        cells.push_back(text.empty() ? "0" : std::move(text));
    }
    return cells;
}

// Joins the rows of all sheets into one list in document order. Only the first two rows of that
// list are treated as headings, so further sheets must hold data alone.
std::vector<pugi::xml_node> RowsOf(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> rows;
    for (const pugi::xml_node sheet : ChildrenNamed(document.document_element(), "Worksheet")) {
        for (const pugi::xml_node table : ChildrenNamed(sheet, "Table")) {
            std::ranges::copy(ChildrenNamed(table, "Row"), std::back_inserter(rows));
        }
    }
    return rows;
}

// An unknown name gives the number of columns, which is no valid index; callers must compare it
// with the row's size.
std::size_t ColumnOf(const std::vector<std::string>& columns, std::string_view name) {
    return std::ranges::find(columns, name) - columns.begin();
}

}  // namespace

std::string_view XmlLocalization::CodeOf(Language language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index and gives the empty code as well.
    return index < std::size(kCodes) ? kCodes[index] : "";
}

Language XmlLocalization::LanguageOfLocale(std::string_view locale) {
    const std::string lower = ToLower(locale);
    for (int i = 0; i < kLanguageCount; ++i) {
        if (lower.starts_with(kCodes[i])) return static_cast<Language>(i);
    }
    // "zh-Hans-CN" matches no code above and gets zhs here, while "zh-TW" falls through to "zh"
    // and gets zht. The bare "zh" must therefore stay behind the longer forms.
    for (const auto& [prefix, language] : kOtherPrefixes) {
        if (lower.starts_with(prefix)) return language;
    }
    return Language::en;
}

XmlLocalization& XmlLocalization::Instance() {
    // Requires a registered table; Find is for callers that may run without one.
    return *World::Current().State<Registered>().table;
}

XmlLocalization* XmlLocalization::Find() {
    return World::Current().State<Registered>().table.Get();
}

void XmlLocalization::OnCreated() {
    // The registered table is kept across scenes, so a later copy removes itself, and the loaded
    // rows and the chosen language stay.
    if (Find()) {
        Remove();
        return;
    }
    World::Current().State<Registered>().table = this;
    GetNode().KeepAcrossScenes();
    ParseTextAsset();
}

void XmlLocalization::SetLanguage(Language language) {
    XmlLocalization* table = Find();
    if (!table || CodeOf(language).empty()) return;
    table->m_GameLanguage = language;
    // The table's own codes for the two Chinese scripts are not standard language tags, so the
    // text engine is given the standard ones.
    SetTextLanguage(language == Language::zhs   ? "zh-Hans"
                    : language == Language::zht ? "zh-Hant"
                                                : std::string(CodeOf(language)));
}

std::string XmlLocalization::GetValue(int id) {
    const XmlLocalization* table = Find();
    if (!table) return {};
    const auto row = table->_dicTable.find(id);
    const std::size_t column = ColumnOf(table->_columns, CodeOf(table->m_GameLanguage));
    // Rows are never longer than the headings, so this one size test covers both a language
    // without a column and a row that ends early.
    if (row == table->_dicTable.end() || column >= row->second.size()) return {};

    std::string text = row->second[column];
    // The table writes a line break as a backslash and an n; each such pair becomes one real
    // break.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

void XmlLocalization::ParseTextAsset() {
    _columns.clear();
    _dicTable.clear();
    std::optional<std::string> source = Resources::Instance().Read(m_TextAsset);
    if (!source) return;

    pugi::xml_document document;
    // Parsing in place makes the document point into the buffer of source, which must outlive it.
    // The extra flag keeps text that is only white space when it is an element's sole content, so
    // a cell of one space does not turn into "0".
    const auto parsed = document.load_buffer_inplace(source->data(), source->size(),
                                                     pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw ContentError({m_TextAsset, 1}, parsed.description());
    const std::vector<pugi::xml_node> rows = RowsOf(document);
    if (rows.empty()) return;

    for (const pugi::xml_node cell : ChildrenNamed(rows[0], "Cell"))
        _columns.emplace_back(Trim(CellText(cell)));
    const std::size_t idColumn = ColumnOf(_columns, "ID");
    // The second row is skipped too. The error below counts rows from 1, not lines of the file: i
    // = 2 is reported as 3.
    for (int i = 2; i < std::ssize(rows); ++i) {
        std::vector<std::string> cells = ReadRow(rows[i], _columns.size());
        // Without an ID column idColumn equals the number of headings, so the first data row
        // already throws.
        const std::optional<int> id = idColumn < cells.size() ? ParseInt(cells[idColumn]) : std::nullopt;
        if (!id) throw ContentError({m_TextAsset, i + 1}, "this row's ID is no integer");
        // For a repeated id the first row stays.
        _dicTable.try_emplace(*id, std::move(cells));
    }
}

void XmlLocalization::Declare(Declaration<XmlLocalization>& d) {
    d.Field("m_TextAsset", &XmlLocalization::m_TextAsset);
}
GH_COMPONENT(XmlLocalization);

}  // namespace gh
