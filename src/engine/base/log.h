#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/build_info.h"

namespace gh {

enum class LogLevel { Info, Error };

// One line to standard error. Any thread may write.
void WriteLog(LogLevel level, std::string_view line);
// The lines written to the error log since the process began.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// These two write "<source> - <message>", in developer builds only.
template <class... Args>
void DebugLog(std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDeveloperBuild()) LogInfo("{} - {}", source, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void DebugLogError(std::string_view source, fmt::format_string<Args...> format, Args&&... args) {
    if (IsDeveloperBuild()) LogError("{} - {}", source, fmt::format(format, std::forward<Args>(args)...));
}

// While one lives, the log goes to it instead of standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const;
    std::vector<std::string> Lines() const;

private:
    friend void WriteLog(LogLevel, std::string_view);
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    LogCapture* _outer;
};

}  // namespace gh
