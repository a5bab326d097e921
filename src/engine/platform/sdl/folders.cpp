/*
 * Finds the folders that the game reads from and writes to, starting from the paths that SDL
 * gives.
 */
#include "engine/platform/folders.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL_filesystem.h>

#include "engine/platform/sdl/sdl_error.hpp"

namespace engine {
namespace {

std::filesystem::path TakeFolder(char* path, std::string_view failure) {
    const std::unique_ptr<char, void (*)(void*)> owned(Required(path, failure), SDL_free);
    // SDL's paths end in a separator, so parent_path takes off just that: /a/b/ becomes /a/b.
    return std::filesystem::path(owned.get()).parent_path();
}

}  // namespace

Folders Folders::BesideExecutable(std::string data) {
    const std::filesystem::path start = TakeFolder(SDL_GetBasePath(), "Cannot locate the executable");
    // From /game/build/bin it tries that folder, then /game/build, then /game, where it finds
    // build/baked. The search ends at the root, which is not tried itself.
    for (auto folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / "build/baked")) return {folder / "assets", folder / "build/baked", std::move(data)};
    }
    throw std::runtime_error("There is no build/baked above " + start.string() + ": build the target `assets`");
}

std::string UserDataFolder(const char* application) {
    if (char* path = SDL_GetPrefPath(nullptr, application)) return TakeFolder(path, "");
    // SDL names only a folder that it could make. This is the one it tried; the game can play without it.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME is taken as it is; .local/share is added only to HOME.
    return (data ? data : std::string(home ? home : "") + "/.local/share") + "/" + application;
}

}  // namespace engine
