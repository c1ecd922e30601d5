/*
 * Reads the sprites of an SVG file and makes each one a document that stands alone. ReadSprites
 * parses the file and those it may borrow from into a scope, picks the nodes that are sprites, and
 * hands each to ReadSprite, which checks its settings and has Extraction copy it. Extraction then
 * follows the copy's references through the scope and adds what they name. The scope's order
 * decides which definition wins, and its files must outlive the nodes, which are only handles into
 * them.
 */
#include "tools/bake/art/sprite_source.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "engine/base/numbers.h"
#include "tools/bake/art/svg_file.h"

namespace gh::bake {
namespace {

// The sprite's own file, those it includes, then the shared definitions, nearest first.
using Scope = std::deque<SvgFile>;

// In pixels, after scaling: a side of 1000 units allows a scale of up to 8.192.
constexpr float kLargestSide = 8192;

bool IsNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// True for a child of the outermost element, but not for that element, whose parent is the
// document.
bool IsAtTop(pugi::xml_node node) {
    return node.parent().parent() == node.root();
}

// Gives the ids in a value such as "url('#glow') url(#edge)", here glow and edge. Quotes and
// spaces end an id, and a url without a # is passed over.
std::vector<std::string> UrlTargets(std::string_view text) {
    std::vector<std::string> ids;
    for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
        const std::string_view inside = text.substr(at, text.find(')', at) - at);
        if (const std::size_t hash = inside.find('#'); hash != std::string_view::npos) {
            ids.emplace_back(inside.substr(hash + 1, inside.find_first_of("'\" ", hash) - hash - 1));
        }
    }
    return ids;
}

// Makes one sprite a document of its own.
class Extraction {
public:
    Extraction(const Scope& scope, pugi::xml_node sprite)
        : _scope(scope), _root(_document.append_copy(sprite)) {
        // Comes before Resolve, so that references in attributes taken from the sheet are followed
        // too.
        Inherit(sprite.parent());
        // Both may have come with the copy or from the sheet, and XML does not allow an attribute
        // twice.
        _root.remove_attribute("xmlns");
        _root.remove_attribute("xmlns:xlink");
        _root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        _root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        // Must exist before Resolve, which appends to it whatever the sprite refers to.
        _definitions = _root.append_child("defs");
        Resolve(_root, scope.front());
        // Goes from the farthest file to the sprite's own, because among equal CSS rules the last
        // one wins, and that should be the nearest.
        for (auto file = scope.rbegin(); file != scope.rend(); ++file) TakeStyles(*file);
    }

    std::string Text() {
        // Needed until now to place errors. Left in, it would change the text, and with it the
        // sprite's cache key, whenever the sprite moved to another line.
        Walk(_root, [](pugi::xml_node node) { node.remove_attribute(SvgFile::kLineAttribute); });
        std::ostringstream out;
        _root.print(out, "", pugi::format_raw);
        return out.str();
    }

private:
    // What a sheet sets for all its sprites, such as stroke-linejoin.
    void Inherit(pugi::xml_node sheet) {
        // These describe the sheet itself and would misplace or resize the sprite. For the rest,
        // the sprite's own value goes before the sheet's.
        static const std::set<std::string_view> kSheetsOwn = {"id", "x", "y", "width", "height", "viewBox"};
        for (const pugi::xml_attribute attribute : sheet.attributes()) {
            if (!kSheetsOwn.contains(attribute.name()) && !_root.attribute(attribute.name())) {
                _root.append_copy(attribute);
            }
        }
    }

    void TakeStyles(const SvgFile& file) {
        Walk(file.Roots().front(), [&](pugi::xml_node node) {
            // A style deeper down, such as inside one sprite of a sheet, belongs to that sprite
            // and is not spread to others.
            const bool isShared = IsAtTop(node) || (IsNamed(node.parent(), "defs") && IsAtTop(node.parent()));
            if (!IsNamed(node, "style") || !isShared) return;
            _definitions.append_copy(node);
            // A rule that this sprite does not use may name what only another file defines.
            for (const std::string& id : UrlTargets(node.text().get())) Take(id);
        });
    }

    // Gathers ids and references first and takes definitions only after the walk. References
    // within the copy are then already met, whatever their order, and the walk does not run into
    // definitions added meanwhile. Two definitions that name each other also come to an end, since
    // the ids of a copy are noted before its references are followed.
    void Resolve(pugi::xml_node copied, const SvgFile& origin) {
        std::vector<std::pair<std::string, pugi::xml_node>> references;
        Walk(copied, [&](pugi::xml_node node) {
            if (IsNamed(node, "feDropShadow")) {
                throw BakeError(origin.PlaceOf(node),
                                "feDropShadow draws nothing: use blur, offset and merge");
            }
            // The root's id is not noted, because it is removed below; whatever refers to it gets
            // a copy among the definitions.
            if (const pugi::xml_attribute id = node.attribute("id"); id && node != _root)
                _ids.insert(id.value());
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view value = attribute.value();
                // Matches both href and xlink:href. Values without a leading #, such as embedded
                // images, stay as they are.
                if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                    references.emplace_back(value.substr(1), node);
                }
                for (const std::string& id : UrlTargets(value)) references.emplace_back(id, node);
            }
        });
        if (copied == _root) _root.remove_attribute("id");
        for (const auto& [id, user] : references) {
            if (!Take(id)) throw BakeError(origin.PlaceOf(user), "nothing has the id " + id);
        }
    }

    // Makes sure that the id is in the document, and returns false when no file of the scope has
    // it.
    bool Take(const std::string& id) {
        if (_ids.contains(id)) return true;
        for (const SvgFile& file : _scope) {
            if (const pugi::xml_node found = file.Find(id)) {
                // The found file serves to place errors, but its references are again sought from
                // the front of the scope. A sprite's file can so supply its own version of an id
                // that a shared definition uses.
                Resolve(_definitions.append_copy(found), file);
                return true;
            }
        }
        return false;
    }

    const Scope& _scope;
    pugi::xml_document _document;
    pugi::xml_node _root;
    pugi::xml_node _definitions;
    std::set<std::string> _ids;
};

// A sprite's own attribute, or else its sheet's data-... of that name.
pugi::xml_attribute Setting(pugi::xml_node sprite, const char* name) {
    // Only data-... settings fall back to the sheet, as its width or viewBox says nothing about
    // one sprite.
    if (const pugi::xml_attribute own = sprite.attribute(name)) return own;
    return std::string_view(name).starts_with("data-") ? sprite.parent().attribute(name)
                                                       : pugi::xml_attribute();
}

// As many numbers as `fallback` has, which is given when the attribute is absent.
std::vector<float> Numbers(pugi::xml_node sprite, const char* name, std::vector<float> fallback,
                           const Place& place) {
    const pugi::xml_attribute attribute = Setting(sprite, name);
    if (!attribute) return fallback;
    std::string text = attribute.value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    for (float& number : fallback) in >> number;
    // Too few numbers make the stream fail, and anything left over is caught as well: "12px" reads
    // 12 and leaves "px".
    if (std::string rest; !in || in >> rest) {
        throw BakeError(place, fmt::format("{} must be {} plain number(s)", name, fallback.size()));
    }
    return fallback;
}

SpriteSource ReadSprite(const Scope& scope, pugi::xml_node node, std::string name) {
    SpriteSource sprite{.name = std::move(name), .place = scope.front().PlaceOf(node)};
    const Place& place = sprite.place;
    // AtlasOf joins the atlas and the sprite with a slash, so a name may not hold one.
    if (sprite.name.empty() || sprite.name.find_first_of(" \t/") != std::string::npos) {
        throw BakeError(place, "a sprite needs a name without spaces or slashes");
    }
    // Its third and fourth numbers stand in for a missing width and height: "0 0 64 32" alone
    // gives 64 by 32.
    const auto view = Numbers(node, "viewBox", {0, 0, 0, 0}, place);
    sprite.size = {Numbers(node, "width", {view[2]}, place)[0], Numbers(node, "height", {view[3]}, place)[0]};
    sprite.scale = Numbers(node, "data-scale", {sprite.scale}, place)[0];
    for (const float side : {sprite.size.x, sprite.size.y}) {
        if (side <= 0 || sprite.scale <= 0 || side * sprite.scale > kLargestSide) {
            throw BakeError(place, "a sprite needs a width, a height and a scale that can be drawn");
        }
    }
    const auto pivot = Numbers(node, "data-pivot", {sprite.pivot.x, sprite.pivot.y}, place);
    sprite.pivot = {pivot[0], pivot[1]};
    const auto slice = Numbers(node, "data-slice", {0, 0, 0, 0}, place);
    sprite.borders = {slice[0], slice[1], slice[2], slice[3]};
    // The first and third borders share the width, the second and fourth the height. They may just
    // meet: 20 and 44 fit a width of 64, but 20 and 45 do not.
    if (slice[0] + slice[2] > sprite.size.x || slice[1] + slice[3] > sprite.size.y) {
        throw BakeError(place, "the borders of data-slice overlap");
    }
    // False when neither the sprite nor its sheet has the attribute.
    sprite.isTrimmed = Setting(node, "data-trim").as_bool();
    sprite.svg = Extraction(scope, node).Text();
    return sprite;
}

}  // namespace

// Climbs from the folder up to "art" or "bundles", nearest first, an order that the scope relies
// on. For content/bundles/b/a it looks in a, b and bundles, and last in content/art, so that
// bundles can use the definitions of the art.
std::vector<fs::path> SharedDefinitions(const fs::path& folder) {
    std::vector<fs::path> files;
    const auto add = [&](const fs::path& in) {
        if (fs::exists(in / "_defs.svg")) files.push_back(in / "_defs.svg");
    };
    for (fs::path at = fs::absolute(folder).lexically_normal(); at != at.root_path(); at = at.parent_path()) {
        add(at);
        if (at.filename() == "bundles") add(at.parent_path() / "art");
        if (at.filename() == "bundles" || at.filename() == "art") break;
    }
    return files;
}

// Seeks each name beside the file, then in the folders above it, and takes the nearest. Includes
// of the included files are not followed.
std::vector<fs::path> IncludedFiles(const fs::path& file) {
    const SvgFile picture(file);
    const pugi::xml_node root = picture.Roots().front();
    std::vector<fs::path> files;
    std::istringstream names(root.attribute("data-include").value());
    for (std::string name; names >> name;) {
        fs::path folder = fs::absolute(file).parent_path();
        while (!fs::exists(folder / name) && folder != folder.root_path()) folder = folder.parent_path();
        if (!fs::exists(folder / name)) throw BakeError(picture.PlaceOf(root), "there is no file " + name);
        files.push_back(folder / name);
    }
    return files;
}

std::vector<SpriteSource> ReadSprites(const fs::path& file) {
    // Files such as _defs.svg only lend definitions and hold no sprites of their own.
    if (file.filename().string().starts_with('_')) return {};
    Scope scope;
    // The sprite's own file must come first, as ReadSprite and Extraction take the front of the
    // scope for it.
    scope.emplace_back(file);
    for (const fs::path& included : IncludedFiles(file)) scope.emplace_back(included);
    for (const fs::path& shared : SharedDefinitions(fs::absolute(file).parent_path()))
        scope.emplace_back(shared);

    std::vector<std::pair<pugi::xml_node, std::string>> named;
    const std::vector<pugi::xml_node> roots = scope.front().Roots();
    for (const pugi::xml_node root : roots) {
        // Nested svg elements with an id are the sprites of a sheet; a root with none is a sprite
        // itself. So icons.svg gives star and moon if it holds those two, and otherwise one
        // sprite, icons.
        const std::size_t before = named.size();
        for (pugi::xml_node child : root.children("svg")) {
            if (!child.attribute("id")) continue;
            // Its place on the sheet must not shift it, whether it is drawn itself or used by another.
            child.remove_attribute("x");
            child.remove_attribute("y");
            named.emplace_back(child, child.attribute("id").value());
        }
        if (named.size() > before) continue;
        // Several roots would share the file's name, so there the id is used. A missing one gives
        // an empty name, which ReadSprite refuses.
        named.emplace_back(root, roots.size() > 1 ? root.attribute("id").value() : file.stem().string());
    }

    std::vector<SpriteSource> sprites;
    // Starts only when the whole file has lost its x and y, since one sprite may copy another that
    // comes later.
    for (const auto& [node, name] : named) sprites.push_back(ReadSprite(scope, node, name));
    return sprites;
}

}  // namespace gh::bake
