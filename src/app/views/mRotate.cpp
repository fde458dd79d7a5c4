/*
 * Scaling by frame time makes 30 turn 0.5 degrees in 1/60 second.
 */
#include "app/views/mRotate.h"

#include "platform/core/Time.h"

namespace app {

void mRotate::Update() { GetNode()->RotateZ(speed * engine::Time::deltaTime); }

}  // namespace app
