/*
 * Asks SDL for the game's folders and turns its C strings into paths, throwing where SDL gives
 * none.
 */
#include "platform/host/Devices.h"

#include <SDL2/SDL.h>

namespace QuillfenGames {
namespace {

std::filesystem::path TakePath(char* path, const std::string& what) {
    // Freed on leaving, after the returned path has copied the text.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    if (!path)
        throw std::runtime_error("Could not find " + what + ": " + SDL_GetError());
    return path;
}

} // namespace

std::filesystem::path ExecutableFolder() {
    return TakePath(SDL_GetBasePath(), "the game's own folder");
}

std::filesystem::path PlayerFolderOf(const std::string& company, const std::string& product) {
    return TakePath(SDL_GetPrefPath(company.c_str(), product.c_str()), "a folder for saved games");
}

} // namespace QuillfenGames
