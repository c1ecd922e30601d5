/*
 * Finds templates by path in the resources, works each into a plan and builds nodes from it. A
 * path is a folder and a node's name, without the name of the file, so the library first skims a
 * folder's files for names and then parses the one that has the name. The names, the parsed files
 * and the plans that Find asks for are kept in the state of the current world. A Template only
 * shares a plan, and each Build makes a new tree from it.
 */
#include "engine/template/template.h"

#include <cctype>
#include <map>

#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/template/builder.h"

namespace gh {
namespace {

constexpr std::string_view kFolder = "Templates/";

// Keeps the last slash, so that folder and name joined give the path again: UI/Popup/PopupAlert
// gives UI/Popup/, and a path without a slash gives an empty folder.
std::string_view FolderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

// The templates in the resources. A folder is skimmed for names when first asked about, and a file is
// parsed when one of its templates is needed.
class TemplateLibrary {
public:
    TemplateLibrary() {
        for (std::string& file : Resources::Instance().List("Templates")) {
            if (!file.ends_with(".tpl")) continue;
            Folder& folder = _folders[std::string(FolderOf(file).substr(kFolder.size()))];
            folder.files.push_back({std::move(file)});
        }
    }

    const Statement* FindSource(std::string_view path) {
        const auto folder = _folders.find(FolderOf(path));
        if (folder == _folders.end()) return nullptr;
        const std::string_view name = path.substr(folder->first.size());
        const auto& names = NamesIn(folder->second);
        const auto found = names.find(name);
        if (found == names.end()) return nullptr;

        File& file = *found->second;
        // The pointers given out lead into `nodes`, which is not changed again once it is filled.
        if (file.nodes.empty()) file.nodes = ParseTemplateFile(file.text, file.path);
        for (const Statement& node : file.nodes) {
            if (node.name == name) return &node;
        }
        return nullptr;
    }

    std::shared_ptr<const NodePlan> Plan(const Statement& node) {
        return std::make_shared<NodePlan>(
            MakePlan(node, [this](std::string_view path) { return FindSource(path); }));
    }

    std::shared_ptr<const NodePlan> FindPlan(std::string_view path) {
        if (const auto known = _plans.find(path); known != _plans.end()) return known->second;
        const Statement* source = FindSource(path);
        // The plan is made before it is entered, so one that throws is not remembered and is tried
        // again next time.
        return source ? _plans.emplace(path, Plan(*source)).first->second : nullptr;
    }

    std::vector<std::string> AllPaths() {
        std::vector<std::string> paths;
        for (auto& [prefix, folder] : _folders) {
            for (const auto& [name, file] : NamesIn(folder)) {
                // This parses the file, so a single malformed one makes the whole list fail with
                // its ContentError.
                const Statement* source = FindSource(prefix + name);
                if (source && !NeedsArguments(*source)) paths.push_back(prefix + name);
            }
        }
        return paths;
    }

private:
    struct File {
        std::string path;
        std::string text;
        std::vector<Statement> nodes;
    };
    using Names = std::map<std::string, File*, std::less<>>;
    struct Folder {
        // `names` points into this, so it must not grow once the folder has been skimmed.
        std::vector<File> files;
        Names names;
    };

    static const Names& NamesIn(Folder& folder) {
        if (!folder.names.empty()) return folder.names;
        // Filled apart and moved in at the end, because a map with names in it counts as skimmed:
        // a throw midway must not leave half of them.
        Names names;
        for (File& file : folder.files) {
            file.text = Resources::Instance().Read(file.path).value_or("");
            int number = 0;
            for (const std::string_view line : Split(file.text, '\n')) {
                ++number;
                const std::size_t colon = line.find(':');
                // Having a colon, the line is not empty, so line[0] exists.
                if (colon == line.npos || !std::isalnum(static_cast<unsigned char>(line[0]))) continue;
                const auto [place, isNew] = names.emplace(line.substr(0, colon), &file);
                // Two files of a folder may not share a name, since the path would not tell them
                // apart.
                if (!isNew)
                    throw ContentError({file.path, number},
                                       place->first + " is also in " + place->second->path);
            }
        }
        return folder.names = std::move(names);
    }

    std::map<std::string, Folder, std::less<>> _folders;
    std::map<std::string, std::shared_ptr<const NodePlan>, std::less<>> _plans;
};

TemplateLibrary& Library() {
    return World::Current().State<TemplateLibrary>();
}

}  // namespace

Template Template::Find(std::string_view path) {
    return Template(Library().FindPlan(path));
}

Template Template::Parse(std::string_view source, std::string_view fileName) {
    const std::vector<Statement> nodes = ParseTemplateFile(source, fileName);
    if (nodes.empty()) throw ContentError({std::string(fileName), 1}, "there is no template here");
    return Template(Library().Plan(nodes.front()));
}

std::vector<std::string> Template::AllPaths() {
    return Library().AllPaths();
}

const std::string& Template::Name() const {
    if (!_plan) ThrowEmptyRef();
    return _plan->name;
}

std::unique_ptr<Node> Template::Build() const {
    if (!_plan) ThrowEmptyRef();
    return TemplateBuilder::Build(*_plan);
}

Node& Template::Instantiate(Node* parent) const {
    // Build finishes before Adopt is entered, so a fault in the template leaves the parent as it
    // was.
    return (parent ? *parent : World::Current().ActiveScene()).Adopt(Build());
}

void Template::Check() const {
    Build();
}

void ReadField(const Value& value, Template& out, const FieldContext&) {
    out = Template::Find(value.Text());
    if (!out) value.Fail("there is no such template");
}

}  // namespace gh
