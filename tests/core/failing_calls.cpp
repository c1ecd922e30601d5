#include "tests/core/failing_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace gh {
namespace {

// The C library's signatures leave no other way to pass it in.
std::atomic<SystemCall> failing = SystemCall::None;

bool Fails(SystemCall call) {
    if (failing != call) return false;
    errno = EIO;
    return true;
}

}  // namespace

FailingCall::FailingCall(SystemCall call) {
    failing = call;
}

FailingCall::~FailingCall() {
    failing = SystemCall::None;
}

}  // namespace gh

// In this program these take the place of the C library's.

extern "C" int fsync(int descriptor) {
    struct stat status {};
    const bool isFolder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    if (gh::Fails(isFolder ? gh::SystemCall::FolderSync : gh::SystemCall::Sync)) return -1;
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor) {
    return fsync(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return gh::Fails(gh::SystemCall::Rename) ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
