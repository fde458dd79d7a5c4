/*
 * Keeps the list of shown drawables and draws it in passes. RenderScreen first renders cameras
 * that have a target texture, then the screen cameras, then the overlays; for each camera,
 * RenderCamera builds a view and lets the sorted items of CameraPass draw themselves through the
 * painter. The list and the sequence counter are shared by the whole program and change only
 * through Add, Remove and Reset.
 */
#include "platform/render/RenderQueue.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderable.h"

namespace engine {
namespace {

// The pointers are not owned: a drawable has to be removed before it is destroyed, since the
// passes and Reset follow them.
struct QueueState {
    std::vector<Renderable*> items;
    std::uint64_t nextSequence = 0;
};

QueueState& State() {
    static QueueState s;
    return s;
}

bool CameraIsLive(const Camera* camera) { return camera != nullptr && camera->IsActiveAndEnabled(); }

}  // namespace

void RenderQueue::Add(Renderable* item) {
    item->shown_ = true;
    // A drawable that is removed and added again gets a new, higher number, so it then draws after
    // its equals.
    item->sequence_ = ++State().nextSequence;
    State().items.push_back(item);
}

void RenderQueue::Remove(Renderable* item) {
    item->shown_ = false;
    std::erase(State().items, item);
}

const std::vector<Renderable*>& RenderQueue::Items() { return State().items; }

std::vector<Renderable*> RenderQueue::CameraPass(const Camera& camera) {
    std::vector<Renderable*> pass;
    for (Renderable* r : State().items) {
        // World drawables go to every camera, a camera canvas only to its own.
        if (r->Space() == RenderSpace::World || (r->Space() == RenderSpace::CameraCanvas && r->ViewCamera() == &camera))
            pass.push_back(r);
    }
    const float cameraZ = camera.GetNode()->Position().z;
    std::vector<std::pair<float, Renderable*>> keyed;
    keyed.reserve(pass.size());
    // Depth is worked out once for each drawable, not at every comparison.
    for (Renderable* r : pass) keyed.emplace_back(r->WorldZ() - cameraZ, r);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int oa = a.second->SortingOrder();
        const int ob = b.second->SortingOrder();
        if (oa != ob) return oa < ob;
        // Larger depth first: with the camera at z -10, items at z 0 and 5 have depths 10 and 15,
        // so the one at 5 is drawn first and the other covers it.
        if (a.first != b.first) return a.first > b.first;
        // std::sort does not keep equal items in place; the sequence settles ties, so the order
        // holds from frame to frame.
        return a.second->Sequence() < b.second->Sequence();
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) pass[i] = keyed[i].second;
    return pass;
}

std::vector<Renderable*> RenderQueue::OverlayPass() {
    std::vector<Renderable*> pass;
    for (Renderable* r : State().items) {
        // A camera canvas whose camera is null or disabled is drawn here, so it does not vanish
        // with its camera.
        if (r->Space() == RenderSpace::Overlay || (r->Space() == RenderSpace::CameraCanvas && !CameraIsLive(r->ViewCamera())))
            pass.push_back(r);
    }
    std::sort(pass.begin(), pass.end(), [](const Renderable* a, const Renderable* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->Sequence() < b->Sequence();
    });
    return pass;
}

void RenderQueue::RenderCamera(const Camera& camera, Painter& painter, bool clear) {
    if (clear && camera.clearFlags == Camera::ClearFlags::SolidColor) painter.Clear(camera.backgroundColor);
    // The matrix is built for the painter's size, so one camera can fill the screen or a target of
    // another size.
    const View view{camera.WorldToScreenMatrix(painter.Width(), painter.Height()), painter.Width(), painter.Height(),
                    &camera};
    for (Renderable* r : CameraPass(camera)) r->Render(painter, view);
}

void RenderQueue::RenderCameraToTarget(const Camera& camera, RenderTexture& target) {
    RenderBackend* backend = RenderBackend::Current();
    if (backend == nullptr) return;
    SDL_Renderer* renderer = backend->Renderer();
    // Remembered so that drawing can go on where it was once this camera is done.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Texture* texture = target.Target(renderer, backend->Epoch());
    if (texture == nullptr || SDL_SetRenderTarget(renderer, texture) != 0) return;
    Painter painter(renderer, backend->Epoch(), target.Width(), target.Height());
    // RenderCamera clears only for a solid colour. For other cameras the target is emptied here,
    // or the last picture would show through.
    if (camera.clearFlags != Camera::ClearFlags::SolidColor) painter.Clear(Color::Clear());
    RenderCamera(camera, painter);
    SDL_SetRenderTarget(renderer, previous);
}

void RenderQueue::RenderScreen(Painter& painter) {
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // Targets are filled before any screen camera draws, so drawables that use them show this
    // frame's picture.
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        // What a target camera draws is not in this painter's fingerprint.
        if (painter.IsFingerprinting()) painter.MarkVolatile();
        else RenderCameraToTarget(*camera, *camera->targetTexture);
    }
    const auto first = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    // The first screen camera usually clears; otherwise start from black.
    if (first == cameras.end() || (*first)->clearFlags != Camera::ClearFlags::SolidColor) painter.Clear(Color::Black());
    for (Camera* camera : cameras)
        if (!camera->targetTexture) RenderCamera(*camera, painter);
    const View overlay{Affine2D{}, painter.Width(), painter.Height(), nullptr};
    for (Renderable* r : OverlayPass()) r->Render(painter, overlay);
}

void RenderQueue::Reset() {
    // The flags must be cleared while the list still exists; after that the sequence starts over
    // too.
    for (Renderable* r : State().items) r->shown_ = false;
    State() = QueueState{};
}

}  // namespace engine
