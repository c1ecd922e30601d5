#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace gh {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), folder);
    // A file system that has no locks is no reason to refuse the player.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_descriptor);
    throw std::runtime_error("Glimmerholt is running already, with the data folder " + folder.string());
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace gh
