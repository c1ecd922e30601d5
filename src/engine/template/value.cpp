/*
 * Words the errors of authored data and reads a value as one given kind, with Value::Fail as the
 * way out when it does not fit.
 */
#include "engine/template/value.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"

namespace gh {

ContentError::ContentError(const SourcePlace& place, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, problem)) {}

void Value::Fail(std::string_view problem) const {
    const std::string given = kind == Kind::Text ? "=" + text : "";
    throw ContentError(place, fmt::format("{}{}: {}", name, given, problem));
}

const std::string& Value::Text() const {
    if (kind != Kind::Text) Fail("expected a single value");
    return text;
}

const std::vector<Value>& Value::List() const {
    if (kind != Kind::List) Fail("expected a [list]");
    return items;
}

std::vector<float> Value::Numbers(std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    for (const std::string_view part : Split(Text(), ',')) {
        const std::optional<float> number = ParseFloat(part);
        if (!number) Fail("expected a number");
        numbers.push_back(*number);
    }
    // The count comes after the parts: with two wanted, 12 fails here, but 12,x has already failed
    // above.
    if (numbers.size() < least || numbers.size() > most) {
        Fail(least == most ? fmt::format("expected {} number(s)", least)
                           : fmt::format("expected {} to {} numbers", least, most));
    }
    return numbers;
}

}  // namespace gh
