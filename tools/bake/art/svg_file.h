#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "tools/bake/run/files.h"

namespace gh::bake {

// Calls `visit` on `top` and all below it, in document order.
void Walk(pugi::xml_node top, const std::function<void(pugi::xml_node)>& visit);

// An SVG source with its data-for repeats written out.
class SvgFile {
public:
    // Each element carries its source line in this attribute, which survives copying.
    static constexpr const char* kLineAttribute = "data-line";

    explicit SvgFile(const fs::path& file);

    // The document's <svg> element; there are several when it has a data-for of its own.
    std::vector<pugi::xml_node> Roots() const;
    // The first element with that id, or an empty node.
    pugi::xml_node Find(const std::string& id) const;
    Place PlaceOf(pugi::xml_node node) const;

private:
    void ExpandRepeats(pugi::xml_node parent);
    void Repeat(pugi::xml_node pattern);

    fs::path _file;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _byId;
};

}  // namespace gh::bake
