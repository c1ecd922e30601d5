/*
 * File access for the baker: whole reads and writes that throw a BakeError naming the file, sorted
 * listings, and lines that remember their place for error messages.
 */
#include "tools/bake/run/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/numbers.h"
#include "engine/resources/files/read_file.h"

namespace gh::bake {

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) throw BakeError(file.string() + ": cannot be read");
    return std::move(*bytes);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread's id keeps writers of the same file from sharing a draft. It lies beside the
    // target, so the rename stays within one file system and replaces the file in one step.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk shows up in the test below.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw BakeError(file.string() + ": cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are walked in no fixed order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder)) return folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<SourceLine> ReadLines(const fs::path& file, std::string_view comment) {
    const std::string source = ReadFile(file);
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string_view line : Split(source, '\n')) {
        // Skipped lines are counted too, so the numbers agree with the file.
        ++number;
        const std::string_view text = Trim(line);
        // An empty `comment` would leave out every line, since any text starts with it.
        if (!text.empty() && !text.starts_with(comment)) lines.push_back({{file, number}, std::string(text)});
    }
    return lines;
}

}  // namespace gh::bake
