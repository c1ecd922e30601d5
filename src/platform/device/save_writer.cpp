/*
 * Queues the newest bytes for each path and writes them on one thread through ReplaceFile. The
 * mutex guards both maps and both flags, and _changed wakes the worker as well as Flush.
 */
#include "platform/device/save_writer.h"

#include "engine/base/log.h"

namespace gh {

// The thread is the last member, so all that Work uses exists before it starts.
SaveWriter::SaveWriter() : _thread(&SaveWriter::Work, this) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(_mutex);
        _waiting.merge(_failed);
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Write(const std::filesystem::path& file, std::string bytes, Durability durability) {
    {
        const std::lock_guard lock(_mutex);
        _waiting[file] = {std::move(bytes), durability};
        // merge keeps entries already waiting, so a failed older version cannot replace the bytes
        // just queued.
        _waiting.merge(_failed);
        _failed.clear();
    }
    _changed.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    // Failed jobs do not count, so this returns even if a write did not succeed.
    _changed.wait(lock, [this] { return _waiting.empty() && !_isWriting; });
}

void SaveWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _isEnding; });
        // Tested before the end flag matters, so the destructor's join waits for the whole queue.
        if (_waiting.empty()) return;
        auto job = _waiting.extract(_waiting.begin());
        _failed.erase(job.key());
        _isWriting = true;
        // Released during the disk work, so that Write can queue meanwhile.
        lock.unlock();
        const bool isWritten = ReplaceFile(job.key(), job.mapped().bytes, job.mapped().durability);
        if (!isWritten) LogError("Could not write {}", job.key().string());
        lock.lock();
        if (!isWritten) _failed.insert(std::move(job));
        _isWriting = false;
        _changed.notify_all();
    }
}

}  // namespace gh
