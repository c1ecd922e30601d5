#pragma once

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {

// A content folder of its own, to run some of the baker's steps and checks on.
class Bakery : public testing::Test {
protected:
    void Write(const fs::path& source, std::string_view text) const {
        _folder.Write("content" / source, text);
    }
    fs::path Content() const { return _folder.Path() / "content"; }
    fs::path Output() const { return _folder.Path() / "resources"; }
    fs::path CacheFolder() const { return _folder.Path() / "cache"; }

    // Gives the faults, a line each.
    std::string Run(const std::vector<Bake::Stage>& steps, const std::vector<Bake::Stage>& checks = {}) {
        Bake bake(Content(), Output(), CacheFolder());
        std::string faults;
        for (const std::string& fault : bake.Run(steps, checks)) faults += fault + "\n";
        misses = bake.cache.Misses();
        return faults;
    }

    int misses = 0;  // of the last run

private:
    TemporaryFolder _folder;
};

}  // namespace gh::bake
