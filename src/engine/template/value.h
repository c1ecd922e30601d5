#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Where something stands in a source file.
struct SourcePlace {
    std::string file;
    int line = 0;
};

// A fault in authored data. The message begins "<file>:<line>: ".
class ContentError : public std::runtime_error {
public:
    ContentError(const SourcePlace& place, std::string_view problem);
};

// What a template gives a field: a word or "quoted text", a [list of values], or a {name=value} record.
struct Value {
    enum class Kind { Text, List, Record };

    Kind kind = Kind::Text;
    std::string name;  // of the field, or of the member within a record
    std::string text;
    std::vector<Value> items;
    SourcePlace place;

    bool IsEmpty() const { return kind == Kind::Text && text.empty(); }
    // Throws a ContentError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;
    // These fail when the value is of another kind.
    const std::string& Text() const;
    const std::vector<Value>& List() const;
    // The comma-separated numbers of a word such as 12,-4.5; fails unless there are `least` to `most`.
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;
};

}  // namespace gh
