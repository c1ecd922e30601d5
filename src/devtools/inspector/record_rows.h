#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A cloud record as rows of text that a developer can read and edit.
namespace gh {

enum class ParsingState { None, Item, Housing, Others };

struct RecordRow {
    enum class Kind { Integer, Flag, Text };
    const char* key;
    Kind kind = Kind::Integer;
};

std::span<const RecordRow> RowsOf(ParsingState record);

// One text for each row, empty where the record lacks the key. None when `json` is no object, or holds
// under a row's key what is not of the row's kind.
std::optional<std::vector<std::string>> ReadRows(ParsingState record, std::string_view json);
// The record `json` with the rows written over it: members without a row stay, and so does the absence of a
// key whose row is still empty. With no `json` every row is written. None when a row does not parse.
std::optional<std::string> WriteRows(ParsingState record, std::span<const std::string> texts,
                                     std::string_view json);

}  // namespace gh
