#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cathouse/core/SingleTon.h"
#include "platform/render/Sprite.h"

namespace engine {
class Node;
}

namespace PUX_Cat {

// The scene's pictures by their own name, and its templates under "Prefabs/". The index is made
// of every picture under the resource folder "UI"; a picture is read when it is first asked for.
class PUX_AssetManager : public SingleTon<PUX_AssetManager> {
public:
    // Picture name -> resource path, filled by IndexSprites.
    std::map<std::string, std::string> SpriteAssets;

    // Indexes every picture under `folder` and its subfolders; the first of a name wins.
    void IndexSprites(const std::string& folder);
    // The picture of that name; null (logged) when the index lacks it.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
    // A new copy of the template "Prefabs/" + path under `parent`; null (logged) when unknown.
    engine::Node* Instantiate(const std::string& path, engine::Node* parent);
    // True when "Prefabs/" + path is a template.
    bool HasTemplate(const std::string& path) const;
    std::vector<std::shared_ptr<engine::Sprite>> LoadAllSprite(const std::string& folder);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
};

}  // namespace PUX_Cat
