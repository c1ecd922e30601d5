/*
 * Turns template text into a tree of statements in a single pass, with no separate list of tokens.
 * ReadStatement reads a line's head and settings, then has Block read the lines indented below it,
 * and Block calls ReadStatement for each of those. The two agree through `_indent`, which NextLine
 * sets and which is -1 at the end of the text, so that every open block closes there. The first
 * fault throws a ContentError. Statements own their strings and may outlive the source.
 */
#include "engine/template/syntax.h"

#include <cctype>

namespace gh {
namespace {

class Parser {
public:
    Parser(std::string_view source, std::string_view fileName) : _source(source), _fileName(fileName) {}

    std::vector<Statement> File() {
        NextLine();
        std::vector<Statement> nodes = Block(-1);
        for (const Statement& node : nodes) {
            if (node.kind != Statement::Kind::Node) throw ContentError(node.place, "expected Name:");
        }
        return nodes;
    }

private:
    char Peek(std::size_t ahead = 0) const {
        return _at + ahead < _source.size() ? _source[_at + ahead] : '\0';
    }
    bool IsAtEnd() const { return _at >= _source.size(); }
    bool IsAtLineEnd() const { return IsAtEnd() || Peek() == '\n'; }
    SourcePlace Here() const { return {std::string(_fileName), _line}; }
    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(Here(), problem); }

    bool Take(char expected) {
        if (Peek() != expected) return false;
        ++_at;
        return true;
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\r') ++_at;
        if (Peek() == '\t') Fail("use spaces, not tabs");
        // A comment can start only here, between things: inside a word, as in a//b, the slashes
        // are plain text.
        if (Peek() != '/' || Peek(1) != '/') return;
        while (!IsAtLineEnd()) ++_at;
    }

    // Goes to the next thing written. At the start of a line, `_indent` is then its column.
    void NextLine() {
        std::size_t lineStart = _at;
        // Blank lines and lines with only a comment are passed over, so their indentation does not
        // count.
        for (SkipSpace(); Take('\n'); SkipSpace()) {
            ++_line;
            lineStart = _at;
        }
        _indent = IsAtEnd() ? -1 : static_cast<int>(_at - lineStart);
    }

    std::string Word(std::string_view alsoEndsAt = "") {
        constexpr std::string_view kEnds = " \t\r\n[]{}\"";
        const std::size_t start = _at;
        while (!IsAtEnd() && kEnds.find(Peek()) == kEnds.npos && alsoEndsAt.find(Peek()) == kEnds.npos) {
            // Taken whole, so that spaces, brackets and colons inside it do not end the word:
            // Slot${i + 1} is one name.
            if (Peek() == '$' && Peek(1) == '{') {
                while (!IsAtLineEnd() && Peek() != '}') ++_at;
                if (IsAtLineEnd()) Fail("${ is not closed");
            }
            ++_at;
        }
        return std::string(_source.substr(start, _at - start));
    }

    std::string Quoted() {
        std::string text;
        while (!Take('"')) {
            if (IsAtLineEnd()) Fail("the quote is not closed");
            // After a backslash, n gives a line break and other characters stand for themselves,
            // so \" does not close the quote. A backslash that ends the line fails as unclosed on
            // the next round.
            const bool isEscaped = Take('\\');
            if (IsAtLineEnd()) continue;
            text += isEscaped && Peek() == 'n' ? '\n' : Peek();
            ++_at;
        }
        return text;
    }

    Value ReadValue(const std::string& name) {
        Value value{.name = name, .place = Here()};
        if (Take('"')) {
            value.text = Quoted();
        } else if (Peek() == '[' || Peek() == '{') {
            ReadItems(value);
        } else if (value.text = Word(); value.text.empty()) {
            Fail(name + ": expected a value");
        }
        return value;
    }

    void ReadItems(Value& value) {
        const bool isList = _source[_at++] == '[';
        value.kind = isList ? Value::Kind::List : Value::Kind::Record;
        for (NextLine(); !Take(isList ? ']' : '}'); NextLine()) {
            if (IsAtEnd()) value.Fail("the bracket is not closed");
            // The items of a list take over its name, so that a fault in one still names the
            // field.
            value.items.push_back(isList ? ReadValue(value.name) : Setting(false));
        }
    }

    // No space may stand on either side of the equals sign. Only a param line passes true: there a
    // bare name becomes a record without items, which marks a parameter without a default.
    Value Setting(bool mayLackValue) {
        const std::string name = Word("=");
        if (!name.empty() && Take('=')) return ReadValue(name);
        if (name.empty() || !mayLackValue) Fail("expected name=value at '" + name + Peek() + "'");
        return {.kind = Value::Kind::Record, .name = name, .place = Here()};
    }

    // Looks ahead without moving. It tells a further line of settings, such as width=3, from a
    // child such as Icon:, where a colon follows the name.
    bool StartsWithSetting() const {
        std::size_t length = 0;
        while (std::isalnum(static_cast<unsigned char>(Peek(length))) || Peek(length) == '_') ++length;
        return length > 0 && Peek(length) == '=';
    }

    void ReadHead(Statement& statement) {
        // The plus is taken alone, so +Class needs no space. The colon is tested before the
        // keywords, so "for:" is a node named for.
        const std::string first = Peek() == '+' ? std::string(1, _source[_at++]) : Word(":");
        if (first != "+" && !first.empty() && Take(':')) {
            statement.name = first;
        } else if (first == "param") {
            statement.kind = Statement::Kind::Parameters;
        } else if (first == "+" || first == "for") {
            statement.kind = first == "+" ? Statement::Kind::Component : Statement::Kind::Loop;
            SkipSpace();
            statement.name = Word();
        } else {
            Fail("expected Name:, + Class, param or for, not '" + first + "'");
        }
        if (statement.kind != Statement::Kind::Loop) return;
        SkipSpace();
        if (Word() != "in") Fail("expected: for name in 0..3");
        SkipSpace();
        statement.values.push_back(ReadValue(statement.name));
    }

    Statement ReadStatement() {
        // Kept here because reading brackets and lower lines overwrites `_indent`.
        const int indent = _indent;
        Statement statement{.place = Here()};
        ReadHead(statement);
        do {
            for (SkipSpace(); !IsAtLineEnd(); SkipSpace()) {
                statement.values.push_back(Setting(statement.kind == Statement::Kind::Parameters));
            }
            NextLine();
        } while (_indent > indent && StartsWithSetting());

        const bool mayHaveBody =
            statement.kind == Statement::Kind::Node || statement.kind == Statement::Kind::Loop;
        if (_indent > indent && !mayHaveBody) Fail("only a node or a loop has lines below it");
        statement.body = Block(indent);
        return statement;
    }

    std::vector<Statement> Block(int outerIndent) {
        std::vector<Statement> statements;
        for (const int indent = _indent; _indent > outerIndent;) {
            // With a parent at column 0 and its children at 4, a line at 2 ends the last child's
            // block but is still deeper than 0, so it comes here and fails.
            if (_indent != indent) Fail("the indentation matches no line above");
            statements.push_back(ReadStatement());
        }
        return statements;
    }

    std::string_view _source;
    std::string_view _fileName;
    std::size_t _at = 0;
    int _line = 1;
    int _indent = 0;
};

}  // namespace

std::vector<Statement> ParseTemplateFile(std::string_view source, std::string_view fileName) {
    return Parser(source, fileName).File();
}

}  // namespace gh
