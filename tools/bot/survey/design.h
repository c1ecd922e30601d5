#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/model/stage_file.h"

namespace gh::bot {

// The share of its games that the bot should win on a stage.
struct Band {
    double least;
    double aim;
    double most;
};

// A stage as its source stands, so that trying a change needs no bake.
struct Design {
    int number = 0;
    int level = 0;  // 0 normal, 1 hard, 2 very hard
    Band band{};
    std::filesystem::path path;
    std::string source;
    StageFile file;

    int Moves() const { return file.information.MoveNum; }
    std::string Title() const;
    // In the source file too.
    void SetMoves(int moves);
};

// Those of "1-10,15" that have a source in the content folder; with an empty choice, all. Throws
// std::runtime_error, naming the file and the line.
std::vector<Design> ReadDesigns(const std::filesystem::path& content, std::string_view choice = {});

// These throw std::runtime_error too.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);
// The data rows of one of the design tables that hold only numbers.
std::vector<std::vector<int>> ReadNumberTable(const std::filesystem::path& file);

}  // namespace gh::bot
