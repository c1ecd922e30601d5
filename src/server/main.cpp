/*
 * Runs the services host until a signal, or does one operator task on its data folder and exits.
 * The command line fills a HostOptions and the subcommands' own variables, and the parsed
 * subcommand decides which is used. Without a subcommand it serves. Failures that are thrown end
 * in one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/host.h"

namespace {

namespace fs = std::filesystem;
using namespace gh::server;

constexpr int kUsualPort = 33364;

// Beside the program in a build, or where it is installed.
std::vector<fs::path> OwnResourceFolders() {
    // The first parent is the program's folder and the second the one above it: /opt/g/bin/host
    // gives /opt/g/resources and /opt/g/share/glimmerholt.
    const fs::path top = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {top / "resources", top / "share/glimmerholt"};
}

void ServeUntilStopped(HostOptions options) {
    // Blocked before the host's threads exist, so that they inherit it and only sigwait sees these.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    if (options.resourceFolders.empty()) options.resourceFolders = OwnResourceFolders();
    const Host host(std::move(options));
    // The flush lets a process that reads this through a pipe learn the address at once, which it
    // needs when port 0 was asked for.
    std::cout << "listening on " << host.Url() << std::endl;
    int received = 0;
    // Blocks here while the host's threads answer. Returning then destroys the host, which ends
    // the service.
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The services host of Glimmerholt: time, accounts, cloud saves, the ranking and downloads.");
    // Lets the shared options also stand after a subcommand, as in "grant-reward DEVICE 5
    // --data-dir DIR".
    app.fallthrough();
    app.set_version_flag("--version", "Glimmerholt services host " GH_VERSION);
    HostOptions options{.port = kUsualPort};
    app.add_option("--data-dir", options.dataFolder, "Where the database is kept")->required();
    app.add_option("--port", options.port, "0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    // Each --resources takes one folder and may be repeated. Otherwise the list would also swallow
    // the words that follow it, such as a subcommand.
    app.add_option("--resources", options.resourceFolders, "The game's baked resources")
        ->allow_extra_args(false);
    app.add_option("--trust-names", options.trustsNames,
                   "Whether an account's name is enough to sign in (default: only on loopback)");

    std::string device;
    std::string game = "1";
    int gold = 0;
    CLI::App* grant = app.add_subcommand("grant-reward", "Leave gold for a device to collect once");
    grant->add_option("device", device, "The id that the game's settings show")->required();
    grant->add_option("gold", gold)->required();
    grant->add_option("--game", game, "The game's number")->capture_default_str();

    std::string key;
    std::string value;
    CLI::App* title =
        app.add_subcommand("set-title-data", "Set a value that every login is told, such as minVersion");
    title->add_option("key", key)->required();
    title->add_option("value", value)->required();
    // Returns from main by itself after a bad command line, --help or --version, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    if (*grant) {
        GrantReward(options.dataFolder, game, device, gold);
    } else if (*title) {
        SetTitleData(options.dataFolder, key, value);
    } else {
        ServeUntilStopped(std::move(options));
    }
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
