#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace app {

// The splash: shows its frames 0.1 s apart while "Start" loads, then lets "Start" in.
class FrameImage : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::shared_ptr<engine::AsyncOperation> loadOperation;

    void Start() override;

private:
    engine::Routine PlayFrames();
};

}  // namespace app
