#include "tests/core/failing_calls.h"

#include <fcntl.h>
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

// In this program these two take the place of the C library's.

extern "C" int fdatasync(int descriptor) {
    return gh::Fails(gh::SystemCall::Sync) ? -1 : fsync(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return gh::Fails(gh::SystemCall::Rename) ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
