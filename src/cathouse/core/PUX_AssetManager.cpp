/*
 * Resolves picture names and template paths for the cat house. IndexSprites walks a folder under
 * each resource root and records where each picture lies; Sprite looks names up in that index and
 * loads on request, so indexing has to come before lookups by name. The other calls go straight to
 * the engine, with template paths put under "Prefabs/".
 */
#include "cathouse/core/PUX_AssetManager.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "platform/io/Resources.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {

void PUX_AssetManager::IndexSprites(const std::string& folder) {
    if (!engine::Resources::IsSafeRelativePath(folder)) return;
    for (const auto& root : engine::Resources::Roots()) {
        std::error_code error;
        const std::filesystem::path base = root / folder;
        if (!std::filesystem::is_directory(base, error)) continue;
        // The error_code overloads end the walk of this root on a failure instead of throwing, and
        // the next root is still tried.
        for (auto it = std::filesystem::recursive_directory_iterator(base, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const auto& file = it->path();
            const auto extension = file.extension();
            if (extension != ".svg" && extension != ".png") continue;
            // The path is relative to the root, not to `folder`: UI/cats/a.png is stored as "a" ->
            // "UI/cats/a".
            std::filesystem::path resource = std::filesystem::relative(file, root, error);
            if (error) break;
            resource.replace_extension();
            // emplace leaves an existing key alone, so an earlier root takes precedence over a
            // later one, and files with the same stem in different subfolders share one entry.
            SpriteAssets.emplace(file.stem().string(), resource.generic_string());
        }
    }
}

std::shared_ptr<engine::Sprite> PUX_AssetManager::Sprite(const std::string& name) {
    const auto found = SpriteAssets.find(name);
    if (found == SpriteAssets.end()) {
        spdlog::warn("no cat-house picture named \"{}\"", name);
        return nullptr;
    }
    return engine::Sprite::Load(found->second);
}

engine::Node* PUX_AssetManager::Instantiate(const std::string& path, engine::Node* parent) {
    return engine::Templates::Instantiate("Prefabs/" + path, parent);
}

bool PUX_AssetManager::HasTemplate(const std::string& path) const { return engine::Templates::Has("Prefabs/" + path); }

std::vector<std::shared_ptr<engine::Sprite>> PUX_AssetManager::LoadAllSprite(const std::string& folder) {
    return engine::Sprite::LoadAll(folder);
}

std::shared_ptr<engine::Sprite> PUX_AssetManager::LoadSprite(const std::string& path) {
    return engine::Sprite::Load(path);
}

}  // namespace PUX_Cat
