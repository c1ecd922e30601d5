#pragma once

namespace gh {

// `FolderSync` is the sync of a folder; `Sync` that of a file.
enum class SystemCall { None, Sync, Rename, FolderSync };

// While one of these lives, the call fails on every thread, as it would on a dying disk.
class FailingCall {
public:
    explicit FailingCall(SystemCall call);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;
};

}  // namespace gh
