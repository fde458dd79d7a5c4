#pragma once

#include "platform/core/Node.h"

namespace PUX_Cat {

// Registers the toast "Other/Tips" and the flying currencies "Prefabs/Effects/currencyAnim" and
// "Prefabs/Effects/energyAnim".
void RegisterFrontCanvasTemplates();
// The scene's front canvas, above every panel and below the clouds, scaled as the panels are.
engine::Node* BuildFrontCanvas(float matchWidthOrHeight);

}  // namespace PUX_Cat
