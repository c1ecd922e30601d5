/*
 * Expands parsed statements into a NodePlan in which parameters, loops, conditions and used pieces
 * are all resolved. PlanTemplate builds a scope from a template's parameters and the arguments
 * given to it, Change merges a node's settings with the piece it uses, and AddBody works through
 * the statements below it, returning to Change for each child node. A piece is planned completely
 * before the body of the node using it is laid over the result. Text is substituted in the scope
 * of the template that contains it; a piece sees its arguments but not its user's scope.
 */
#include "engine/template/plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/base/numbers.h"

namespace gh {
namespace {

// Limits nested PlanTemplate calls, the outermost included. Depth is the only test for a piece
// that uses itself, directly or through others.
constexpr int kDeepestUse = 32;
constexpr int kLongestLoop = 1000;

using Scope = std::map<std::string, Value, std::less<>>;

// An empty record marks a parameter declared without a default. A default of empty text is
// something else and does count as one.
bool LacksDefault(const Value& parameter) {
    return parameter.kind == Value::Kind::Record && parameter.items.empty();
}

bool IsNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold in non-ASCII text.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Takes $name or ${name} off the front of `text`. Null, taking nothing, when that is not what stands there.
const Value* TakeParameter(std::string_view& text, const Scope& scope, const SourcePlace& place) {
    if (text.size() < 2 || text[0] != '$') return nullptr;
    const bool isBraced = text[1] == '{';
    // A name may not begin with a digit unless braced, so "$5" stays ordinary text, as does a lone
    // "$" at the end.
    if (!isBraced && (!IsNameCharacter(text[1]) || std::isdigit(static_cast<unsigned char>(text[1]))))
        return nullptr;

    // Braces separate a name from what follows: "${size}px" takes seven characters and leaves
    // "px", while "$sizepx" asks for a parameter named sizepx.
    const std::size_t start = isBraced ? 2 : 1;
    std::size_t end = start;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    const std::string_view name = text.substr(start, end - start);
    const auto found = scope.find(name);
    if (found == scope.end()) throw ContentError(place, "there is no parameter $" + std::string(name));
    text.remove_prefix(std::min(text.size(), end + (isBraced ? 1 : 0)));
    return &found->second;
}

std::string Substitute(std::string_view text, const Scope& scope, const SourcePlace& place) {
    std::string result;
    while (!text.empty()) {
        if (const Value* parameter = TakeParameter(text, scope, place)) {
            // Inserted text is not scanned again, so a "$" inside an argument's value stays as it
            // is. With n=3, "Slot$n" becomes "Slot3".
            result += parameter->Text();
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

Value Substitute(const Value& value, const Scope& scope) {
    // A parameter that stands alone may be a list or a record, and a fault in it lies where it was given.
    std::string_view rest = value.text;
    if (const Value* parameter = TakeParameter(rest, scope, value.place); parameter && rest.empty()) {
        Value given = *parameter;
        // The value keeps its own kind, items and place, but must answer to the name of the
        // setting it now fills.
        given.name = value.name;
        return given;
    }
    Value result{value.kind, value.name, Substitute(value.text, scope, value.place), {}, value.place};
    for (const Value& item : value.items) result.items.push_back(Substitute(item, scope));
    return result;
}

// Removes the first setting of that name and returns it. Null means it was not written at all,
// which differs from one written empty.
std::optional<Value> TakeSetting(std::vector<Value>& settings, std::string_view name) {
    const auto found = std::ranges::find(settings, name, &Value::name);
    if (found == settings.end()) return std::nullopt;
    Value value = std::move(*found);
    settings.erase(found);
    return value;
}

// None when `if` or `unless` drops the statement. Those come first, so what they drop need not be sound.
std::optional<std::vector<Value>> SettingsOf(const Statement& statement, const Scope& scope) {
    std::vector<Value> settings;
    for (const Value& value : statement.values) {
        Value setting = Substitute(value, scope);
        // An empty value and the word "false" are false; all else is true.
        const bool isTrue = !setting.IsEmpty() && setting.text != "false";
        // One comparison covers both words: a true value drops the statement if it belongs to
        // "unless", a false one if it belongs to "if". Ordinary settings match neither.
        if (setting.name == (isTrue ? "unless" : "if")) return std::nullopt;
        if (setting.name != "if" && setting.name != "unless") settings.push_back(std::move(setting));
    }
    return settings;
}

// Lays changes over settings, with the change winning unless it is empty. A replaced setting moves
// to the end, which matters because the builder applies settings in list order: size=10 pos=1
// changed by size=20 pos= becomes pos=1 size=20.
void Overlay(std::vector<Value>& settings, std::vector<Value> changes) {
    for (Value& change : changes) {
        const auto old = std::ranges::find(settings, change.name, &Value::name);
        if (old != settings.end() && change.IsEmpty()) continue;
        if (old != settings.end()) settings.erase(old);
        settings.push_back(std::move(change));
    }
}

std::vector<Value> LoopValues(const Value& range) {
    if (range.kind == Value::Kind::List) return range.items;
    const std::string_view text = range.Text();
    const std::size_t dots = text.find("..");
    const std::optional<int> first = ParseInt(text.substr(0, dots));
    const std::optional<int> last = dots == text.npos ? std::nullopt : ParseInt(text.substr(dots + 2));
    // The subtraction is done in 64 bits because the distance between two ints can overflow an
    // int. Both ends are included, so "0..3" yields four values.
    if (!first || !last || std::int64_t{*last} - *first > kLongestLoop)
        range.Fail("expected 0..3 or a [list]");
    std::vector<Value> values;
    // A 64-bit counter can pass the largest int, so the loop ends even when that is the last
    // value. A range such as "3..1" yields nothing.
    for (std::int64_t i = *first; i <= *last; ++i) {
        values.push_back({.name = range.name, .text = std::to_string(i), .place = range.place});
    }
    return values;
}

class Planner {
public:
    explicit Planner(const PieceFinder& findPiece) : _findPiece(findPiece) {}

    // The arguments that are not the template's parameters are its top node's own settings.
    NodePlan PlanTemplate(const Statement& top, std::vector<Value> arguments, const SourcePlace& usedAt) {
        if (++_depth > kDeepestUse) throw ContentError(usedAt, "the piece uses itself");
        // Starts empty, so a piece knows its user's parameters only if they are passed on as
        // arguments.
        Scope scope;
        for (const Statement& statement : top.body) {
            if (statement.kind != Statement::Kind::Parameters) continue;
            for (const Value& parameter : statement.values) {
                std::optional<Value> given = TakeSetting(arguments, parameter.name);
                if (!given && LacksDefault(parameter)) {
                    throw ContentError(usedAt, top.name + " needs the parameter " + parameter.name);
                }
                // Defaults are substituted in the scope built so far and may use parameters
                // declared earlier: with w=10 h=$w, h is 10. An argument written empty still
                // counts as given and replaces the default.
                scope[parameter.name] = given ? std::move(*given) : Substitute(parameter, scope);
            }
        }
        NodePlan plan{.name = top.name};
        Change(plan, top, SettingsOf(top, scope).value_or(std::vector<Value>()), scope);
        // Comes after the template's own settings so that those of its user win.
        Overlay(plan.settings, std::move(arguments));
        --_depth;
        return plan;
    }

private:
    // How much of a node came from a piece, and so is changed rather than added to.
    struct Inherited {
        std::size_t components;
        std::size_t children;
    };

    void Change(NodePlan& plan, const Statement& node, std::vector<Value> settings, const Scope& scope) {
        // "use" is taken out of the settings so that it reaches neither the piece's arguments nor
        // the builder. When empty it means no piece.
        if (const std::optional<Value> use = TakeSetting(settings, "use"); use && !use->IsEmpty()) {
            const Statement* piece = _findPiece(use->Text());
            if (!piece) use->Fail("there is no such template");
            // The assignment below replaces the whole plan, so the name is saved to keep the node
            // from taking that of the piece's top node.
            std::string name = std::move(plan.name);
            plan = PlanTemplate(*piece, std::move(settings), use->place);
            plan.name = std::move(name);
        } else {
            Overlay(plan.settings, std::move(settings));
        }
        // The counts are taken once the piece is in place and before the body adds anything. Names
        // in the body can thus change what was inherited, while two statements of one new name
        // make two separate entries.
        AddBody(plan, node.body, scope, {plan.components.size(), plan.children.size()});
    }

    void AddBody(NodePlan& plan, const std::vector<Statement>& body, const Scope& scope,
                 Inherited inherited) {
        for (const Statement& statement : body) {
            if (statement.kind == Statement::Kind::Parameters) continue;
            if (statement.kind == Statement::Kind::Loop) {
                // Works on a copy, so the loop variable may hide a parameter of the same name and
                // is gone after the loop.
                Scope inner = scope;
                for (Value& value : LoopValues(Substitute(statement.values.front(), scope))) {
                    inner[statement.name] = std::move(value);
                    // Passes the same counts in every round, so a round does not match nodes added
                    // by the one before: three rounds of a new node "Slot" make three nodes.
                    AddBody(plan, statement.body, inner, inherited);
                }
                continue;
            }

            std::optional<std::vector<Value>> settings = SettingsOf(statement, scope);
            if (!settings) continue;
            // Substituted only once the conditions have passed, so a dropped statement may have a
            // name that cannot be resolved.
            const std::string name = Substitute(statement.name, scope, statement.place);
            if (statement.kind == Statement::Kind::Node) {
                Change(FindOrAdd(plan.children, inherited.children, name), statement, std::move(*settings),
                       scope);
            } else {
                Value& component = FindOrAdd(plan.components, inherited.components, name);
                component.kind = Value::Kind::Record;
                // Errors about the whole record, such as a required field left empty, then point
                // to the latest statement that changed it.
                component.place = statement.place;
                Overlay(component.items, std::move(*settings));
            }
        }
    }

    template <class T>
    static T& FindOrAdd(std::vector<T>& all, std::size_t inherited, const std::string& name) {
        for (std::size_t i = 0; i < inherited; ++i) {
            if (all[i].name == name) return all[i];
        }
        // Adding may move the vector's elements, so the returned reference is good only until the
        // next addition to the same list.
        return all.emplace_back(T{.name = name});
    }

    // Held by reference, so the finder must outlive the planner.
    const PieceFinder& _findPiece;
    // A throw leaves this raised, which does no harm because MakePlan uses a new Planner for each
    // plan.
    int _depth = 0;
};

}  // namespace

// Passes no arguments, so a template with a parameter that lacks a default throws here.
// NeedsArguments tells beforehand whether that would happen.
NodePlan MakePlan(const Statement& node, const PieceFinder& findPiece) {
    return Planner(findPiece).PlanTemplate(node, {}, node.place);
}

bool NeedsArguments(const Statement& node) {
    return std::ranges::any_of(node.body, [](const Statement& statement) {
        return statement.kind == Statement::Kind::Parameters &&
               std::ranges::any_of(statement.values, LacksDefault);
    });
}

}  // namespace gh
