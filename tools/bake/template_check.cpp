/*
 * Finds the names in templates that must exist. ReadMentions notes each value with its template
 * and the field it is given to, TextIdFields works out which fields and parameters hold text ids,
 * and CheckTemplateNames then requires the ids and paths. The mentions of all the files must be
 * gathered first, because a template in one file can hand a parameter on to a template in another.
 */
#include "tools/bake/template_check.h"

#include <algorithm>
#include <cctype>

#include "engine/base/numbers.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {
namespace {

// A field of a component class, or a parameter of a template.
struct Field {
    std::string owner;
    std::string name;
    auto operator<=>(const Field&) const = default;
};

// One word of a value.
struct Mention {
    Place place;
    std::string inTemplate;
    Field field;
    std::string word;
};

// Without quoted texts and the comment. A field's name keeps its "=".
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words(1);
    bool isQuoted = false;
    // Two slashes inside quotes are part of the text and do not begin a comment.
    for (std::size_t i = 0; i < line.size() && (isQuoted || !line.substr(i).starts_with("//")); ++i) {
        const char c = line[i];
        if (c == '"') isQuoted = !isQuoted;
        // Steps over the character after a backslash, so that an escaped quote does not end the
        // text.
        if (isQuoted && c == '\\') ++i;
        const bool isBreak = isQuoted || std::string_view(" \r\"[]").find(c) != std::string_view::npos;
        if (!isBreak) words.back() += c;
        // "_type=5" becomes "_type=" and "5". The empty words that breaks leave behind are erased
        // at the end.
        if (isBreak || c == '=') words.emplace_back();
    }
    std::erase(words, "");
    return words;
}

// The state in `next` carries over from word to word. In a template Title, "+ TextLocalize
// _type=$id" sets the owner, then the field's name, and then records the word "$id" for that
// field.
void ReadMentions(const fs::path& file, const fs::path& folder, std::vector<Mention>& mentions) {
    const std::string source = ReadFile(file);
    Mention next{.place = {file, 0}};
    for (const std::string_view line : Split(source, '\n')) {
        ++next.place.line;
        const std::vector<std::string> words = WordsOf(line);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            // WordsOf gives no empty words, so the size less one cannot wrap.
            const std::string bare = word.substr(0, word.size() - 1);
            if (i == 0 && word.ends_with(':')) {
                if (!line.starts_with(' ')) next.inTemplate = folder / bare;
                next.field = {};
            } else if (i == 0 && word == "param") {
                // The default after a parameter counts as a value of the template's own field, so
                // "param title=12" mentions 12 for `title`.
                next.field = {next.inTemplate, ""};
            } else if (word.ends_with('=')) {
                next.field.name = bare;
            } else if (i > 0 && (words[i - 1] == "+" || words[i - 1] == "use=")) {
                next.field = {word, ""};
            } else {
                next.word = word.substr(0, word.find('}'));
                mentions.push_back(next);
            }
        }
    }
}

// TextLocalize's, and every parameter that is handed on to one of these.
std::set<Field> TextIdFields(const std::vector<Mention>& mentions) {
    std::set<Field> fields{{"TextLocalize", "_type"}};
    // Repeats until a round adds nothing, as a parameter may pass through several templates before
    // it reaches TextLocalize. The fields come from a fixed list of mentions, so this ends.
    for (std::size_t known = 0; known != fields.size();) {
        known = fields.size();
        for (const Mention& mention : mentions) {
            if (mention.word.starts_with('$') && fields.contains(mention.field)) {
                fields.insert({mention.inTemplate, mention.word.substr(1)});
            }
        }
    }
    return fields;
}

bool HasFolder(const std::set<std::string>& names, const std::string& folder) {
    // The set is sorted, so if any name starts with the folder, the first one not less than it
    // does.
    const auto first = names.lower_bound(folder);
    return first != names.end() && first->starts_with(folder);
}

void CheckPath(Bake& bake, const Mention& mention) {
    const std::string& word = mention.word;
    const std::size_t slash = word.find('/');
    if (slash == std::string::npos || word.find_first_of("${") != std::string::npos) return;
    // Paths of nodes and of templates have a capital at each step.
    const auto isCapital = [&](std::size_t at) { return std::isupper(static_cast<unsigned char>(word[at])); };
    if (isCapital(0) && isCapital(slash + 1)) return;
    if (bake.Names(NameKind::Sprite).contains(word) || bake.Names(NameKind::Clip).contains(word)) return;
    for (const NameKind kind : {NameKind::Sprite, NameKind::Clip}) {
        // A path is required only if its first folder holds names of that kind, so other words
        // with a slash pass.
        if (HasFolder(bake.Names(kind), word.substr(0, slash + 1))) bake.Require(kind, word, mention.place);
    }
}

}  // namespace

void CheckTemplateNames(Bake& bake) {
    const fs::path top = bake.Content() / "templates";
    std::vector<Mention> mentions;
    for (const fs::path& file : FilesBelow(top, ".tpl")) {
        ReadMentions(file, file.lexically_relative(top).parent_path(), mentions);
    }
    const std::set<Field> textIdFields = TextIdFields(mentions);
    for (const Mention& mention : mentions) {
        CheckPath(bake, mention);
        // A word such as "$id" is no integer and falls to 0, so only literal ids are required
        // here.
        if (textIdFields.contains(mention.field) && ParseInt(mention.word).value_or(0) > 0) {
            bake.Require(NameKind::Text, mention.word, mention.place);
        }
    }
}

}  // namespace gh::bake
