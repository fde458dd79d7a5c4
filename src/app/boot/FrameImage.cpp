#include "app/boot/FrameImage.h"

namespace app {

void FrameImage::Start() {
    if (engine::SceneManager::ActiveSceneName() != "Loading") return;
    loadOperation = engine::SceneManager::LoadSceneAsync("Start");
    // Held before the routine starts: with no frames it releases the scene in its first step,
    // which a hold set afterwards would undo for good.
    loadOperation->allowSceneActivation = false;
    StartCoroutine(PlayFrames());
}

engine::Routine FrameImage::PlayFrames() {
    std::size_t n = 0;
    while (n < sprites.size()) {
        co_await engine::WaitSeconds{0.1f};
        if (image) image->SetSprite(sprites[n]);
        ++n;
    }
    loadOperation->allowSceneActivation = true;
}

}  // namespace app
