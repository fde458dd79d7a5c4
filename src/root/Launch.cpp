#include "root/Launch.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "cathouse/features/GMPanel.h"
#include "platform/core/App.h"
#include "platform/core/WallClock.h"
#include "platform/device/Device.h"
#include "platform/device/SystemLocale.h"
#include "platform/io/Resources.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/TestAdBackend.h"
#include "platform/world/Graphics.h"
#include "root/Scenes.h"

namespace app {
namespace {

using namespace engine;

// The resource folders, the clock, the device and the stand-ins for outside services. After the
// graphics, so the device reads the screen the window measured.
void InstallServices(App& app, const LaunchOptions& options) {
    if (!options.resources.empty()) {
        std::vector<std::filesystem::path> roots = options.resources;
        roots.insert(roots.end(), Resources::Roots().begin(), Resources::Roots().end());
        Resources::SetRoots(std::move(roots));
    }
    if (options.fakeClock)
        WallClock::Set(std::make_shared<FakeWallClock>(options.fakeClock->moment, options.fakeClock->utcOffset));
    Device::Configure(options, SystemLocale::FromEnvironment());
    AdMediation::Install(app, std::make_unique<TestAdBackend>(options.ads));
    Analytics::Install(app);
}

}  // namespace

bool Launch(App& app, const LaunchOptions& options, const std::string& firstScene) {
    GraphicsOptions graphics;
    graphics.headless = options.headless;
    graphics.width = options.screenWidth;
    graphics.height = options.screenHeight;
    graphics.audio = !options.headless || options.headlessSound;
    if (!Graphics::Install(app, graphics)) return false;
    InstallServices(app, options);
    // Headless runs step frames faster than a disk answers: reading at once keeps them repeatable.
    Resources::SetLoadInBackground(!options.headless);
    // Set on every launch, so a run without the flag never inherits the last run's test panel.
    PUX_Cat::GMPanel::Enabled = options.testPanel;
    Boot(app, firstScene);
    app.Step(0);
    return true;
}

}  // namespace app
