/*
 * Smoke test that passes if an App can be built and stepped.
 */
#include <gtest/gtest.h>

#include "platform/core/App.h"

TEST(App, StepsFrames) {
    engine::App app;
    app.RunFrames(3, 0.1f);
    SUCCEED();
}
