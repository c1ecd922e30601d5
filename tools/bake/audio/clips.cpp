/*
 * Renders each tune and effect below the audio folder through the cache, emits it as a packed
 * file, defines its name and gathers the measured levels in one table. The levels are cached
 * beside the bytes, so the table can be written without rendering again.
 */
#include "tools/bake/audio/clips.h"

#include "tools/bake/audio/effect.h"
#include "tools/bake/audio/studio.h"
#include "tools/bake/audio/tune.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {
namespace {

// Part of the cache key, which otherwise holds just the extension and the file's text: a change to
// the rendering code does not alter the key by itself.
constexpr const char* kRecipe = "audio 1";
constexpr double kHighestPeak = -1;

bool IsTune(const fs::path& file) {
    return file.extension() == ".abc";
}

PackedFiles MakeClip(const fs::path& file) {
    const Samples samples = IsTune(file) ? RenderTune(file) : RenderEffect(file);
    const double peak = Peak(samples);
    if (peak > kHighestPeak)
        throw BakeError({file}, fmt::format("it would clip: its peak is at {:+.1f} dB", peak));
    // A tune is measured as a whole, an effect by its loudest moment.
    const double loudness = Loudness(samples, IsTune(file) ? SecondsOf(samples) : kEffectWindow);
    return {{"bytes", IsTune(file) ? Studio(file).Ogg(samples) : Wav(samples)},
            {"levels", fmt::format("{:.2f},{:.1f},{:.1f}", SecondsOf(samples), peak, loudness)}};
}

}  // namespace

void BakeClips(Bake& bake) {
    const fs::path folder = bake.Content() / "audio";
    // Tunes take longest, so they go first.
    std::vector<fs::path> files = FilesBelow(folder, ".abc");
    for (const fs::path& file : FilesBelow(folder, ".sound")) files.push_back(file);

    // Each job writes just its own row, so the table follows the order of files, whichever job
    // ends first.
    std::vector<std::string> rows(files.size());
    bake.workers.ForEach(files.size(), [&](std::size_t i) {
        const fs::path& file = files[i];
        const std::string name = file.lexically_relative(folder).replace_extension();
        const PackedFiles clip =
            bake.cache.Get({kRecipe, file.extension(), ReadFile(file)}, [&] { return MakeClip(file); });
        bake.Emit("Audio/" + name + (IsTune(file) ? ".ogg" : ".wav"), clip.at("bytes"));
        bake.Define(NameKind::Clip, name);
        rows[i] = fmt::format("{},{}\n", name, clip.at("levels"));
    });

    std::string table = "clip,seconds,peak dB,loudness LUFS\n";
    for (const std::string& row : rows) table += row;
    bake.Emit("Audio/levels.csv", table);
}

}  // namespace gh::bake
