#pragma once

#include <filesystem>

namespace gh {

// Keeps a second copy of the game away from a data folder, where the two would overwrite each other's saves.
// The system lets go of it when the process ends, however that happens.
class DataFolderLock {
public:
    // Makes the folder if need be. Throws when it cannot, and when another copy holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace gh
