#pragma once

#include <string>
#include <vector>

#include "tools/bake/audio/samples.h"
#include "tools/bake/run/files.h"

namespace gh::bake {

// The outside programs that work on one source, and a scratch folder for their files.
class Studio {
public:
    // `source` is named in errors.
    explicit Studio(fs::path source);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    // The source, read as ABC notation. Even a warning, such as a bar of the wrong length, is an error.
    std::string MidiFromAbc() const;
    // Played on the General MIDI instruments, until the last note has died away.
    Samples Play(const std::string& midi) const;
    std::string Ogg(const Samples& samples) const;

private:
    // Gives what the program printed.
    std::string Run(std::vector<std::string> command) const;

    fs::path _source;
    fs::path _folder;
};

}  // namespace gh::bake
