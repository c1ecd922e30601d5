/*
 * Parses an SVG file, stamps each element with its source line and writes out the data-for
 * repeats, so that callers see plain elements. The constructor's order matters: expansion needs
 * the stamps, both for its errors and for the copies it makes. The id index holds handles to
 * nodes, so it is built once expansion has removed the last pattern.
 */
#include "tools/bake/art/svg_file.h"

#include <algorithm>

#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

// Empty pieces are dropped, so a run of spaces separates like one and the word count can be held
// against the names.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(Trim(text), ' ');
    std::erase(words, "");
    return words;
}

// The search resumes behind the inserted text, so a value that contains its own placeholder cannot
// loop for ever. The holder is a pugixml handle: setting its copy still changes the document.
template <class TextHolder>
void Replace(TextHolder holder, const std::string& from, std::string_view to) {
    std::string text = holder.value();
    std::size_t at = text.find(from);
    if (at == std::string::npos) return;
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    holder.set_value(text.c_str());
}

void Substitute(pugi::xml_node top, std::string_view name, std::string_view value) {
    const std::string placeholder = fmt::format("{{{}}}", Trim(name));
    Walk(top, [&](pugi::xml_node node) {
        Replace(node, placeholder, value);
        for (const pugi::xml_attribute attribute : node.attributes()) Replace(attribute, placeholder, value);
    });
}

}  // namespace

void Walk(pugi::xml_node top, const std::function<void(pugi::xml_node)>& visit) {
    visit(top);
    for (const pugi::xml_node child : top.children()) Walk(child, visit);
}

SvgFile::SvgFile(const fs::path& file) : _file(file) {
    const std::string source = ReadFile(file);
    std::vector<std::ptrdiff_t> lineStarts{0};
    for (std::ptrdiff_t i = 0; i < std::ssize(source); ++i) {
        if (source[i] == '\n') lineStarts.push_back(i + 1);
    }
    const auto lineAt = [&](std::ptrdiff_t offset) {
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                                lineStarts.begin());
    };

    const pugi::xml_parse_result parsed = _document.load_buffer(source.data(), source.size());
    if (!parsed) throw BakeError({file, lineAt(parsed.offset)}, parsed.description());
    if (!_document.child("svg")) throw BakeError({file}, "the root element is not <svg>");
    Walk(_document.root(), [&](pugi::xml_node node) {
        if (node.type() != pugi::node_element) return;
        node.append_attribute(kLineAttribute) = lineAt(node.offset_debug());
        std::vector<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::count(names.begin(), names.end(), attribute.name()) > 0) {
                throw BakeError(PlaceOf(node), fmt::format("{} is given twice", attribute.name()));
            }
            names.emplace_back(attribute.name());
        }
    });
    ExpandRepeats(_document.root());
    Walk(_document.root(), [&](pugi::xml_node node) {
        // An id that is already there stays, so of several equal ones the first in document order
        // wins.
        if (const pugi::xml_attribute id = node.attribute("id")) _byId.emplace(id.value(), node);
    });
}

std::vector<pugi::xml_node> SvgFile::Roots() const {
    const auto roots = _document.children("svg");
    return {roots.begin(), roots.end()};
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? pugi::xml_node() : found->second;
}

Place SvgFile::PlaceOf(pugi::xml_node node) const {
    return {_file, node.attribute(kLineAttribute).as_int(1)};
}

void SvgFile::ExpandRepeats(pugi::xml_node parent) {
    // Repeat adds and removes siblings, so this runs over a copy of the list. The loop below reads
    // the live children, new copies included, so a nested data-for is expanded after the outer
    // values are filled in and may use them.
    for (const pugi::xml_node child : std::vector<pugi::xml_node>(parent.begin(), parent.end())) {
        if (child.attribute("data-for")) Repeat(child);
    }
    for (const pugi::xml_node child : parent.children()) ExpandRepeats(child);
}

// Applies the first rule and hands the rest to the copies: n=0,1;m=a,b yields 0a, 0b, 1a, 1b. With
// several names each row gives one word to each, so x,y=1 2,3 4 makes two copies, the first with
// x=1 and y=2.
void SvgFile::Repeat(pugi::xml_node pattern) {
    const std::string_view rules = pattern.attribute("data-for").value();
    const std::string_view rule = Trim(rules.substr(0, rules.find(';')));
    const std::string laterRules(rules.find(';') == rules.npos ? "" : rules.substr(rules.find(';') + 1));
    const std::size_t equals = rule.find('=');
    if (equals == std::string_view::npos) throw BakeError(PlaceOf(pattern), "data-for must be like n=0,1,2");
    const std::vector<std::string_view> names = Split(rule.substr(0, equals), ',');

    for (const std::string_view row : Split(rule.substr(equals + 1), ',')) {
        const std::vector<std::string_view> values = names.size() == 1 ? std::vector{Trim(row)} : Words(row);
        if (values.size() != names.size()) {
            throw BakeError(PlaceOf(pattern),
                            fmt::format("data-for needs {} values in \"{}\"", names.size(), Trim(row)));
        }
        pugi::xml_node copy = pattern.parent().insert_copy_before(pattern, pattern);
        copy.remove_attribute("data-for");
        for (std::size_t i = 0; i < names.size(); ++i) Substitute(copy, names[i], values[i]);
        if (laterRules.empty()) continue;
        copy.append_attribute("data-for") = laterRules.c_str();
        Repeat(copy);
    }
    // The pattern goes last, since the copies are cloned from it and errors take their line from
    // it.
    pattern.parent().remove_child(pattern);
}

}  // namespace gh::bake
