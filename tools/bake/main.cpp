/*
 * Reads the command line and either bakes a whole content folder or draws a contact sheet. Exactly
 * one of the two subcommands must be given, so Main tests only for the first. Faults found by a
 * bake are printed one to a line and give exit code 1; exceptions that get past it are printed in
 * `main` with the same code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/art/contact_sheet.h"
#include "tools/bake/steps.h"

namespace gh::bake {
namespace {

int BakeAll(const fs::path& content, const fs::path& output, const fs::path& cache) {
    // Normalizing resolves the "..": resources in out/res get the cache out/bake-cache, outside
    // the folder that is cleared of stale files.
    Bake bake(content, output, cache.empty() ? (output / ".." / "bake-cache").lexically_normal() : cache);
    const std::vector<std::string> faults = BakeEverything(bake);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    return faults.empty() ? 0 : 1;
}

int Main(int argc, char** argv) {
    CLI::App app("Bakes Glimmerholt's content. See docs/content.md.");
    app.require_subcommand(1);
    // Both subcommands write into these strings, which is fine as only one of them is parsed. They
    // are filled during the parse and must outlive it.
    std::string sources, output, cache;

    CLI::App& all = *app.add_subcommand("all", "Bring a folder of resources up to date");
    all.add_option("content", sources)->required()->check(CLI::ExistingDirectory);
    all.add_option("resources", output)->required();
    all.add_option("--cache", cache, "Default: bake-cache, beside the resources")
        ->envname("GLIMMERHOLT_BAKE_CACHE");

    SheetOptions options;
    CLI::App& sheet = *app.add_subcommand("sheet", "Draw sprites side by side, with their names");
    sheet.add_option("sources", sources, "An SVG file or a folder of them")
        ->required()
        ->check(CLI::ExistingPath);
    sheet.add_option("png", output)->required();
    sheet.add_option("--filter", options.filter, "Only sprites with this in their name or their file's");
    sheet.add_flag("--grey", options.isGrey, "Without colour");
    sheet.add_option("--background", options.background)->capture_default_str();
    sheet.add_option("--scale", options.scale, "Pixels to a unit")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 8.0));
    sheet.add_option("--largest", options.largest, "Shrink pictures to this many pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 4096));

    // Returns from Main by itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (all) return BakeAll(sources, output, cache);
    WriteFile(output, DrawContactSheet(sources, options).Png());
    return 0;
}

}  // namespace
}  // namespace gh::bake

int main(int argc, char** argv) {
    try {
        return gh::bake::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
