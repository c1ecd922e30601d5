/*
 * Turns one line of the driver's language into calls on Driver. Run takes the first word as the
 * command's name, finds it in a table and passes the rest of the line to that entry, which reads
 * its arguments one after another from the same Words. Each such read shortens the line, so the
 * order of the reads is the order of the arguments. An unknown name or a bad argument throws
 * std::runtime_error, which the caller has to catch.
 */
#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/draw/render/renderer.h"
#include "tools/driver/driver.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

// What is left of a command's line.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    // Skips leading spaces and takes the text up to the next space, along with that one space: "
    // tap 10 20" gives "tap" and leaves "10 20". The two calls of min are for the end of the line,
    // where no further word or no further space is found and the count would otherwise pass the
    // end.
    std::string Word() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        if (_rest.empty()) throw std::runtime_error("the command lacks an argument");
        const std::string_view word = _rest.substr(0, _rest.find(' '));
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return std::string(word);
    }

    // Gives the word's position in the list, so the switch or array that uses the result must keep
    // the same order as the names.
    int Choice(std::initializer_list<std::string_view> names) {
        const std::string word = Word();
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) throw std::runtime_error("unknown argument " + word);
        return static_cast<int>(found - names.begin());
    }

    int Int() { return Number(ParseInt(Word())); }
    // Only a missing argument counts as zero; a word that is no number still throws.
    int IntOrZero() { return Trim(_rest).empty() ? 0 : Int(); }
    int Count() { return NotNegative(Int()); }

    double Duration() {
        const std::string word = Word();
        const std::optional<int> whole = ParseInt(word);
        return NotNegative(whole ? static_cast<double>(*whole) : Number(ParseFloat(word)));
    }

    // Reads x, then y counted from the top, and gives the engine's point: on a screen 1280 high, a
    // y of 280 becomes 1000.
    Vec2 Point() {
        const float x = Number(ParseFloat(Word()));
        return FlipScreenPoint({x, Number(ParseFloat(Word()))});
    }

    CellIndex Cell() {
        const int x = Int();
        return {x, Int()};
    }

    // Leaves the line as it is and keeps further spaces, so "type  a" with two spaces types a
    // space and then the a.
    std::string Rest() const { return std::string(_rest); }

private:
    template <class T>
    static T Number(std::optional<T> number) {
        if (!number) throw std::runtime_error("expected a number");
        return *number;
    }

    template <class T>
    static T NotNegative(T number) {
        if (number < 0) throw std::runtime_error("expected zero or more");
        return number;
    }

    std::string_view _rest;
};

void RunUntil(Driver& driver, Words& words) {
    switch (words.Choice({"scene", "popup", "settled", "button"})) {
        case 0:
            driver.UntilScene(words.Word());
            // A scene sets itself up in its first frame.
            return driver.Step();
        case 1: return driver.UntilPopup(words.Word());
        case 2: return driver.UntilSettled();
        default:
            // The name is the whole rest of the line, as it may hold spaces. Rest takes nothing
            // away, so both arguments get the same text whichever is worked out first.
            return driver.StepUntil([&, name = words.Rest()] { return driver.CanClick(name); }, words.Rest());
    }
}

void RunDrag(Driver& driver, Words& words) {
    // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
    // worked out, and the two points could change places.
    const Vec2 from = words.Point();
    Drag(driver.FromWindow(from), driver.FromWindow(words.Point()));
}

void RunSwap(Driver& driver, Words& words) {
    const CellIndex index = words.Cell();
    // The position of the word picks the entry of FourDirection, so the words must stay in that
    // array's order.
    driver.Swap(index, CellIndex::FourDirection.at(words.Choice({"down", "left", "up", "right"})));
}

void RunKey(Driver&, Words& words) {
    constexpr Key kKeys[] = {Key::Escape, Key::Space, Key::Return, Key::Backspace};
    PressKey(kKeys[words.Choice({"escape", "space", "return", "backspace"})]);
}

void RunPopup(Driver& driver, Words& words) {
    const std::string name = words.Word();
    // Read before the call, so that the first number is surely extra1. "popup Name 3" gives 3 and
    // 0.
    const int extra1 = words.IntOrZero();
    driver.ShowPopup(name, extra1, words.IntOrZero());
}

struct Command {
    std::string_view name;
    void (*run)(Driver&, Words&);
};

constexpr Command kCommands[] = {
    {"step", [](Driver& driver, Words& words) { driver.Step(words.Count()); }},
    {"until", RunUntil},
    {"tap", [](Driver& driver, Words& words) { Tap(driver.FromWindow(words.Point())); }},
    {"drag", RunDrag},
    {"click", [](Driver& driver, Words& words) { driver.Click(Trim(words.Rest())); }},
    {"cell", [](Driver& driver, Words& words) { driver.TapCell(words.Cell()); }},
    {"swap", RunSwap},
    {"bot", [](Driver& driver, Words&) { driver.PlayBotMove(); }},
    {"key", RunKey},
    {"type", [](Driver&, Words& words) { Type(words.Rest()); }},
    {"focus",
     [](Driver&, Words& words) {
         SetFocus(words.Choice({"off", "on"}) == 1);
     }},
    {"advance", [](Driver& driver, Words& words) { driver.Advance(words.Duration()); }},
    {"profile", [](Driver& driver, Words& words) { driver.PatchProfile(words.Rest()); }},
    {"scene", [](Driver& driver, Words& words) { driver.ChangeScene(words.Word()); }},
    {"popup", RunPopup},
    {"shot", [](Driver& driver, Words& words) { driver.SaveShot(Trim(words.Rest())); }},
};

}  // namespace

std::string Driver::Run(std::string_view command) {
    Words words(command);
    const std::string name = words.Word();
    if (name == "state") return State();
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) throw std::runtime_error("unknown command " + name);
    found->run(*this, words);
    return "{}";
}

}  // namespace gh
