/*
 * Enters and leaves the render queue, with shown_ guarding against repeats; destruction also
 * leaves it.
 */
#include "platform/render/Renderable.h"

#include "platform/render/RenderQueue.h"

namespace engine {

Renderable::~Renderable() { Hide(); }

void Renderable::Show() {
    if (!shown_) RenderQueue::Add(this);
}

void Renderable::Hide() {
    if (shown_) RenderQueue::Remove(this);
}

}  // namespace engine
