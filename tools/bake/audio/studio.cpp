/*
 * Turns ABC notation into MIDI, MIDI into samples and samples into Ogg by handing files to
 * command-line programs. Each step puts its input in the object's scratch folder, starts a program
 * through Run and reads back the file it left; between steps the data is in memory. The file names
 * are fixed, so two calls at once on one Studio would overwrite each other's files, while separate
 * objects have separate folders.
 */
#include "tools/bake/audio/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

}  // namespace

Studio::Studio(fs::path source) : _source(std::move(source)) {
    // mkdtemp replaces the six X's in place, so the pattern has to be a string that it may write
    // to.
    std::string pattern = fs::temp_directory_path() / "glimmerholt-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw BakeError(pattern + ": cannot be made");
    _folder = pattern;
}

Studio::~Studio() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

std::string Studio::MidiFromAbc() const {
    const fs::path midi = _folder / "tune.mid";
    const std::string printed = Run({"abc2midi", fs::absolute(_source), "-o", midi});
    for (const std::string_view line : Split(printed, '\n')) {
        // sscanf does not count %n, so a result of 1 means that the line number was read. "Warning
        // in line-char 12-5 : Bar too long" gives number 12 and the offset of "Bar". If the text
        // after the number does not fit, problemAt stays 0 and the whole line is told.
        int number = 0, problemAt = 0;
        if (std::sscanf(std::string(line).c_str(), "%*s in line-char %d-%*d : %n", &number, &problemAt) ==
            1) {
            throw BakeError({_source, number}, line.substr(problemAt));
        }
    }
    if (!fs::exists(midi)) throw BakeError({_source}, "holds no tune");
    return ReadFile(midi);
}

Samples Studio::Play(const std::string& midi) const {
    if (!fs::exists(kSoundFont)) throw BakeError(fmt::format("{} is missing: see packages.txt", kSoundFont));
    WriteFile(_folder / "notes.mid", midi);
    // Loading only the instruments that play takes a tenth of the time. /dev/null keeps out the user's
    // settings.
    Run({"fluidsynth",
         "-niq",
         "-f",
         "/dev/null",
         "-o",
         "synth.dynamic-sample-loading=1",
         "--chorus=0",
         "-o",
         "synth.reverb.room-size=0.55",
         "-o",
         "synth.reverb.damp=0.4",
         "-r",
         std::to_string(kSampleRate),
         "-T",
         "raw",
         "-O",
         "float",
         "-E",
         "cpu",
         "-F",
         _folder / "played.raw",
         kSoundFont,
         _folder / "notes.mid"});
    const std::string bytes = ReadFile(_folder / "played.raw");
    // The raw file holds left and right floats in turn, which is the layout of Frame. The division
    // drops an incomplete frame at the end: 20 bytes make 2 frames of 8.
    Samples samples(bytes.size() / sizeof(Frame));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Frame));
    return samples;
}

std::string Studio::Ogg(const Samples& samples) const {
    WriteFile(_folder / "mix.wav", Wav(samples));
    Run({"sox", "-R", _folder / "mix.wav", "-C", "4", _folder / "mix.ogg"});
    return ReadFile(_folder / "mix.ogg");
}

std::string Studio::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which must not change until the program has
    // started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const fs::path log = _folder / "printed.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // This has to follow the opening of the log, since it copies whatever standard output is by
    // then. Both streams so end up in the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw BakeError(command[0] + " cannot be run: see packages.txt");

    int status = 0;
    // The raw status is zero only for a normal exit with code 0, so death by a signal counts as
    // failure too.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw BakeError({_source}, fmt::format("{} failed: {}", command[0], Trim(ReadFile(log))));
    }
    return ReadFile(log);
}

}  // namespace gh::bake
