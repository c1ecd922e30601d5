/*
 * Binds the shared command-line flags straight to the fields of one PlatformOptions, so that
 * object must outlive the parse.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/base/build_info.h"
#include "platform/platform.h"

namespace gh {

// The options that the game and its driver share.
inline void AddPlatformOptions(CLI::App& app, PlatformOptions& options) {
    app.set_version_flag("--version", "Glimmerholt " + std::string(ApplicationVersion()));
    app.add_option("--data-dir", options.dataFolder, "The folder for saves and settings");
    app.add_option("--services", options.servicesUrl,
                   "Use the services host at this URL, not the built-in one");
    // The help text shows the value held at this moment, so defaults must be set before this call.
    app.add_option("--account", options.account, "The local account to sign in with")->capture_default_str();
}

}  // namespace gh
