#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace gh {

// Small values that outlast the run. Each change rewrites the file atomically, on the world's SaveWriter.
// Reach it with World::Service<Preferences>().
class Preferences {
public:
    // A missing or damaged file gives no values.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void Remove(std::string_view key);

private:
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace gh
