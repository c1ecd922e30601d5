/*
 * Sends each line to the newest LogCapture, or to standard error when there is none. One mutex
 * guards the current capture and the stored lines. Captures are chained through _outer, so they
 * must end in the reverse order of their creation.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace gh {
namespace {

std::mutex logMutex;
std::atomic<int> errorCount;
LogCapture* capture = nullptr;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const bool isError = level == LogLevel::Error;
    const std::lock_guard lock(logMutex);
    // Counted even when a capture takes the line.
    if (isError) ++errorCount;
    if (capture) {
        capture->_lines.emplace_back(line);
        if (isError) capture->_errors.emplace_back(line);
        return;
    }
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", isError ? "error: " : "", static_cast<int>(line.size()), line.data());
}

int LoggedErrorCount() {
    return errorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(logMutex);
    _outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    capture = _outer;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(logMutex);
    return _errors;
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(logMutex);
    return _lines;
}

}  // namespace gh
