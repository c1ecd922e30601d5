#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/files.h"

namespace gh {

// Replaces files on a thread of its own, so that a frame never waits for the disk. Of several versions of
// one file that are waiting, only the newest is written. A failure is logged, leaves the old file,
// and is tried again with the next write of any file.
class SaveWriter {
public:
    SaveWriter();
    // Writes what is still waiting.
    ~SaveWriter();

    void Write(const std::filesystem::path& file, std::string bytes, Durability durability);
    // Waits until nothing is left to write.
    void Flush();

private:
    struct Job {
        std::string bytes;
        Durability durability;
    };

    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::filesystem::path, Job> _waiting;
    std::map<std::filesystem::path, Job> _failed;
    bool _isWriting = false;
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace gh
