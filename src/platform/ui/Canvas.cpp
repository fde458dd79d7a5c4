/*
 * Places, draws and hit-tests trees of UI nodes. A canvas that draws itself starts a layer, and
 * two matching recursive walks go down from its node, one painting and one collecting hits; both
 * stop at nodes that start another layer. Groups above the layer's node are folded in before the
 * walk, groups at or below it on the way down. Questions about render mode, camera and scale go to
 * the topmost canvas. Enabling and disabling keep a shared list of canvases up to date.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Built on first use, so the list exists whenever the first canvas registers.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Alpha of the groups above `node` (not on it).
float InheritedAlpha(const Node* node) { return node->Parent() ? CanvasGroup::AlphaAt(node->Parent()) : 1.0f; }

bool InheritedBlocks(const Node* node) { return node->Parent() ? CanvasGroup::BlocksRaycastsAt(node->Parent()) : true; }

// Clip rectangle of a mask in screen space (bounding box of its corners).
Rect ScreenBounds(const Affine2D& localToScreen, const Rect& r) {
    const Vec2 c[4] = {localToScreen.Apply({r.x, r.y}), localToScreen.Apply({r.x + r.width, r.y}),
                       localToScreen.Apply({r.x, r.y + r.height}), localToScreen.Apply({r.x + r.width, r.y + r.height})};
    // Any corner can become an extreme once the transform rotates or mirrors, so all four are
    // compared. The box of a rotated mask is larger than the mask: a 100 by 100 square turned by
    // 45 degrees clips to about 141 by 141.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The cast relies on only Canvas components taking the kCanvas role.
const Canvas* CanvasOn(const Node* node) { return static_cast<const Canvas*>(node->ComponentWithRole(Component::kCanvas)); }

const Component* EnabledMask(const Node* node) {
    const Component* mask = node->ComponentWithRole(Component::kRectMask);
    return mask && mask->Enabled() ? mask : nullptr;
}

// A node without a RectTransform yields an empty rectangle.
Rect MaskRect(const Node* node) {
    const auto* rt = RectTransform::Of(node);
    return rt ? rt->GetRect() : Rect{};
}

// Folds the node's enabled canvas groups into a running value.
template <class F>
void ForGroupsOn(const Node* node, F&& fold) {
    if (!node->HasRole(Component::kCanvasGroup)) return;
    for (const auto& c : node->Components())
        if ((c->Roles() & Component::kCanvasGroup) && c->Enabled()) fold(static_cast<const CanvasGroup&>(*c));
}

// Calls `visit` with each enabled graphic of the node, in component order.
template <class F>
void ForGraphicsOn(const Node* node, F&& visit) {
    // Disabled graphics reach the callback too, so both walks check Enabled() themselves.
    if (!node->HasRole(Component::kGraphic)) return;
    for (const auto& c : node->Components())
        if (c->Roles() & Component::kGraphic) visit(static_cast<Graphic&>(*c));
}

// Paints one layer depth first: a node's own graphics, then its children by index, so children
// cover their parent and later siblings cover earlier ones. It holds references, so the painter
// and view matrix must outlive the walk.
struct DrawWalk {
    Painter& painter;
    const Affine2D& view;
    const Node* layerRoot;

    void Visit(const Node* node, const Affine2D& parentWorld, float alpha) {
        if (!node->ActiveSelf()) return;
        // The layer's own node is exempt, as it would otherwise end the walk at once. A nested
        // canvas that is disabled or does not override sorting is painted as part of this layer.
        if (node != layerRoot) {
            const auto* canvas = CanvasOn(node);
            if (canvas && canvas->Enabled() && canvas->DrawsItself()) return;
        }
        const Affine2D world = parentWorld * node->LocalMatrix();
        // With 0.5 coming from above, a group of alpha 0.8 gives 0.4, or 0.8 if it ignores its
        // parents.
        ForGroupsOn(node, [&](const CanvasGroup& g) { alpha = (g.ignoreParentGroups ? 1.0f : alpha) * g.alpha; });
        if (alpha <= 0.0f) return;
        const Affine2D toScreen = view * world;
        const bool masked = EnabledMask(node) != nullptr;
        // The clip covers the node's own graphics and its whole subtree, so the pop has to wait
        // until the children are done.
        if (masked) painter.PushClip(ScreenBounds(toScreen, MaskRect(node)));
        ForGraphicsOn(node, [&](Graphic& graphic) {
            if (graphic.Enabled()) graphic.Draw(painter, toScreen, alpha);
        });
        for (int i = 0; i < node->ChildCount(); ++i) Visit(node->GetChild(i), world, alpha);
        if (masked) painter.PopClip();
    }
};

// Collects hits in the order DrawWalk paints, so a larger depth means painted later. Unlike
// DrawWalk it does not look at alpha, so a fully transparent graphic can still be hit.
struct HitWalk {
    Vec2 screen;
    const Affine2D& view;
    const Node* layerRoot;
    Canvas* canvas;
    int canvasRank;
    std::vector<RaycastResult>& out;
    int depth = 0;

    void Visit(Node* node, const Affine2D& parentWorld, bool blocks) {
        if (!node->ActiveSelf()) return;
        if (node != layerRoot) {
            const auto* nested = CanvasOn(node);
            if (nested && nested->Enabled() && nested->DrawsItself()) return;
        }
        const Affine2D world = parentWorld * node->LocalMatrix();
        ForGroupsOn(node, [&](const CanvasGroup& g) { blocks = (g.ignoreParentGroups ? true : blocks) && g.blocksRaycasts; });
        const Affine2D toScreen = view * world;
        // Testing in the node's local space keeps the rectangle test exact under rotation, where
        // ScreenBounds gives only a box.
        const Vec2 local = toScreen.Inverse().Apply(screen);
        // A point outside the mask rules out the children as well.
        if (EnabledMask(node) != nullptr && !MaskRect(node).Contains(local)) return;
        ForGraphicsOn(node, [&](Graphic& graphic) {
            if (!graphic.Enabled()) return;
            // Counted before the filters below, so depth is the place among the enabled graphics
            // visited, not among the hits.
            ++depth;
            if (!blocks || !graphic.raycastTarget) return;
            const auto* rt = RectTransform::Of(node);
            if (rt == nullptr || !rt->GetRect().Contains(local) || !graphic.IsRaycastLocationValid(local)) return;
            out.push_back({node, &graphic, canvas, screen, depth, canvasRank, canvas->EventCamera()});
        });
        for (int i = 0; i < node->ChildCount(); ++i) Visit(node->GetChild(i), world, blocks);
    }
};

}  // namespace

// Looks for the canvas role alone, without asking whether the canvas above is enabled.
bool Canvas::IsRootCanvas() const {
    for (const Node* n = GetNode()->Parent(); n != nullptr; n = n->Parent())
        if (n->HasRole(kCanvas)) return false;
    return true;
}

Canvas* Canvas::RootCanvas() { return const_cast<Canvas*>(std::as_const(*this).RootCanvas()); }

// Keeps overwriting the result on the way up, so the topmost canvas wins; with none above, the
// canvas is its own root and the result is never null.
const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Node* n = GetNode()->Parent(); n != nullptr; n = n->Parent())
        if (const auto* c = CanvasOn(n)) root = c;
    return root;
}

bool Canvas::DrawsItself() const { return overrideSorting || IsRootCanvas(); }

// Without an active camera a camera canvas uses the screen size, in step with EventCamera, which
// returns null in that case.
Vec2 Canvas::PixelSize() const {
    const Canvas* root = RootCanvas();
    const Camera* camera = root->ViewCamera();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && camera && camera->IsActiveAndEnabled())
        return {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Only a scaler on the root's node counts; one on a nested canvas has no effect here.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = root->GetNode()->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(PixelSize()) : 1.0f;
}

// Returns the assigned camera even when it is inactive; EventCamera does that filtering.
const Camera* Canvas::ViewCamera() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

const Camera* Canvas::EventCamera() const {
    const Camera* camera = ViewCamera();
    // The main camera stands in only when none is assigned; one that is assigned but inactive
    // gives null.
    if (RootCanvas()->renderMode == RenderMode::WorldSpace && camera == nullptr) return Camera::Main();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

// Without a camera the identity is used, so world units are read as screen pixels.
Affine2D Canvas::ViewMatrix() const {
    const Camera* camera = EventCamera();
    return camera ? camera->WorldToScreenMatrix() : Affine2D{};
}

RenderSpace Canvas::Space() const {
    switch (RootCanvas()->renderMode) {
        case RenderMode::ScreenSpaceCamera: return RenderSpace::CameraCanvas;
        case RenderMode::WorldSpace: return RenderSpace::World;
        default: return RenderSpace::Overlay;
    }
}

int Canvas::SortingOrder() const { return DrawsItself() ? sortingOrder : RootCanvas()->sortingOrder; }

// Matches the depth UpdateRootLayout gives the node: a camera at z -10 with planeDistance 100 puts
// the canvas at 90.
float Canvas::WorldZ() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera) {
        const Camera* camera = root->worldCamera.Get();
        return camera ? camera->GetNode()->Position().z + root->planeDistance : root->planeDistance;
    }
    return GetNode()->Position().z;
}

// Sizes the root in canvas units and scales it back up to cover its pixels. At 1080 by 1920 pixels
// and scale 2, an overlay becomes 540 by 960 units with world scale 2, centred on (540, 960).
void Canvas::UpdateRootLayout() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = GetNode()->GetComponent<RectTransform>();
    if (rt == nullptr) rt = GetNode()->AddComponent<RectTransform>();
    const Vec2 pixels = PixelSize();
    const float scale = ScaleFactor();
    // With both anchors on one point, the size delta set below is the full size.
    rt->SetAnchors({0, 0}, {0, 0});
    if (!(rt->Pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(pixels / scale);
    Node* node = GetNode();
    const Camera* camera = EventCamera();
    Vec3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0};
    float worldScale = scale;
    if (renderMode == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        // An orthographic camera shows twice its orthographicSize in height: 1920 pixels at size 5
        // make 192 pixels per unit, so a scale of 1 becomes a world scale of 1/192.
        const float pixelsPerUnit = pixels.y / (2.0f * camera->orthographicSize);
        position = camera->GetNode()->Position() + Vec3{0, 0, planeDistance};
        worldScale = scale / pixelsPerUnit;
    }
    // Dividing by the parent's scale cancels it, so the canvas keeps its intended world size; a
    // zero scale is replaced by 1 to avoid dividing by zero.
    const Vec2 parentScale = node->Parent() ? node->Parent()->WorldMatrix().Scale() : Vec2{1, 1};
    node->SetLocalEulerAngles({});
    node->SetLocalScale({worldScale / (parentScale.x != 0 ? parentScale.x : 1),
                         worldScale / (parentScale.y != 0 ? parentScale.y : 1), 1});
    node->SetPosition(position);
}

void Canvas::Render(Painter& painter, const View& view) {
    if (!DrawsItself()) return;
    const Node* node = GetNode();
    // Starts from the parent's matrix because Visit multiplies in each node's local matrix, this
    // node's included.
    const Affine2D parentWorld = node->Parent() ? node->Parent()->WorldMatrix() : Affine2D{};
    // Overlays (and camera canvases without a live camera) are laid out in screen pixels.
    const Affine2D viewMatrix = view.camera ? view.worldToScreen : Affine2D{};
    DrawWalk walk{painter, viewMatrix, node};
    walk.Visit(node, parentWorld, InheritedAlpha(node));
}

void Canvas::Raycast(Vec2 screen, int canvasRank, std::vector<RaycastResult>& out) {
    // The walk checks ActiveSelf from this node down, so inactive ancestors have to be ruled out
    // here.
    if (!DrawsItself() || !GetNode()->ActiveInHierarchy()) return;
    Node* node = GetNode();
    const Affine2D parentWorld = node->Parent() ? node->Parent()->WorldMatrix() : Affine2D{};
    const Affine2D view = ViewMatrix();
    HitWalk walk{screen, view, node, this, canvasRank, out};
    walk.Visit(node, parentWorld, InheritedBlocks(node));
}

// This is the live list: enabling or disabling a canvas while looping over it invalidates the
// iterators.
const std::vector<Canvas*>& Canvas::AllCanvases() { return EnabledCanvases(); }

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

Canvas* Canvas::LayerOf(Node* node) {
    for (Node* n = node; n != nullptr; n = n->Parent()) {
        auto* c = const_cast<Canvas*>(CanvasOn(n));
        if (c && c->DrawsItself()) return c;
    }
    return nullptr;
}

void Canvas::Awake() {
    if (!GetNode()->GetComponent<RectTransform>()) GetNode()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // The search keeps a canvas from being listed twice.
    if (std::find(EnabledCanvases().begin(), EnabledCanvases().end(), this) == EnabledCanvases().end())
        EnabledCanvases().push_back(this);
    Show();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    Hide();
}

void Canvas::OnDestroy() {
    // Erasing does nothing if OnDisable already removed the entry, and otherwise keeps a dangling
    // pointer out of the list.
    std::erase(EnabledCanvases(), this);
    Hide();
}

}  // namespace engine
