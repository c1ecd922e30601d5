/*
 * Replaces a file by writing a draft beside it and renaming the draft over it. With
 * Durability::Disk the draft is synced before the rename and the folder after it. Calls for one
 * file must not overlap, since they would share the draft.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace gh {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // One write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename lives in the folder, so the folder too must reach the disk before a power cut cannot undo it.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool isSynced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && isSynced;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::string draft = file.string() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return false;
    const bool isWritten =
        WriteAll(descriptor, bytes) && (durability == Durability::Process || ::fdatasync(descriptor) == 0);
    // The close comes first, so it happens even after a failed write. The rename is reached only
    // when everything before it succeeded.
    if (::close(descriptor) != 0 || !isWritten || ::rename(draft.c_str(), file.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    return durability == Durability::Process || SyncFolder(file.parent_path());
}

}  // namespace gh
