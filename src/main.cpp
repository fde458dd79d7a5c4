/*
 * Turns the command line into a running game and an exit status: 0 for success, 1 when there is no
 * display, the graphics fail or the screenshot cannot be written, and 2 for a wrong command line.
 * Run builds everything in a fixed order: the automation driver, the graphics, the services that
 * read the measured screen, then the demo scene. After one step of zero length, control goes
 * either to the driver, which reads requests from standard input, or to a frame loop. That loop
 * uses fixed steps without a window and measured time with one, and a requested screenshot is
 * taken once it ends.
 */
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/automation/AutomationDriver.h"
#include "platform/automation/StdinReader.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/device/SystemLocale.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/TestAdBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/world/Graphics.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"

namespace {

using namespace engine;

// The command line, or null (explained on stderr) when it is wrong.
std::optional<LaunchOptions> Parse(int argc, char** argv) {
    // The result holds either options or an error text, and an empty optional makes main exit with
    // status 2.
    auto result = LaunchOptions::Parse(argc, argv);
    if (!result.options)
        std::fprintf(stderr, "dresscat: %s\n%s", result.error.c_str(), std::string(LaunchOptions::Usage()).c_str());
    return result.options;
}

// The player's folders, the clock, the device and the stand-ins for outside services. After the
// graphics, so the device reads the screen the window measured.
void InstallServices(App& app, const LaunchOptions& options) {
    if (options.dataDir) DataFolder::SetPath(*options.dataDir);
    if (!options.resources.empty()) {
        // Folders from the command line go in front of the roots already set, keeping their own
        // order, and SetRoots then replaces the whole list.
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

bool HasDisplay() {
    // A variable that is set but empty counts as no display, so either variable needs at least one
    // character.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void ExplainHeadless() {
    std::fprintf(stderr,
                 "dresscat: no display to open a window on.\n"
                 "Run without a window:   dresscat --headless --frames 5 --screenshot shot.png\n"
                 "or inside a virtual display:   xvfb-run -s \"-screen 0 1280x1024x24\" dresscat\n");
}

// A disc with a soft edge, the stand-in art of the demo.
std::shared_ptr<Sprite> Disc(int size, Color color) {
    // Distances are measured from pixel centres, hence the added 0.5, and the alpha falls from
    // full to nothing over the last pixel before the radius. With size 300 the radius is 150:
    // pixel (0, 150) lies about 149.5 from the centre and keeps about half its alpha, while a
    // corner pixel is beyond the radius and gets 0.
    auto texture = Texture::Create(size, size, Texture::Format::RGBA32, "Disc");
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            Color c = color;
            c.a *= std::clamp(r - d, 0.0f, 1.0f);
            texture->SetPixel(x, y, c);
        }
    // SetPixel is called for the whole square first, so one Apply covers all the pixels before the
    // sprite is made from the texture.
    texture->Apply();
    return Sprite::Create(texture);
}

// The text is a child node stretched over its parent, so it follows the parent's size. The pointer
// is returned so that a caller can hand the label to another component, as the input field does.
Text* Label(Node* parent, const std::string& text, int size, Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* rt = RectTransform::CreateNode("Text", parent);
    rt->Stretch();
    auto* label = rt->GetNode()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->alignment = anchor;
    return label;
}

// Both canvases are tied to the scene's camera, so their sorting orders can be set against those
// of the doll's sprites.
Canvas* MakeCanvas(const std::string& name, int order, Camera* camera) {
    Node* node = Node::Create(name);
    auto* canvas = node->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder = order;
    node->AddComponent<CanvasScaler>();
    return canvas;
}

Image* Block(const std::string& name, Node* parent, Vec2 size, Vec2 position, Color color) {
    auto* rt = RectTransform::CreateNode(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    auto* image = rt->GetNode()->AddComponent<Image>();
    image->color = color;
    return image;
}

// A small scene that exercises the engine layer: canvases around a sprite doll, a scrolling
// grid of buttons that tint the doll, a text field and a sparkle.
void BuildDemoScene() {
    // The sorting orders fix the layers: 180 for the back canvas, 640 for the doll's parts, 650
    // for the sparkle and 700 for the front canvas. A new layer has to pick a number that fits
    // between these.
    Node* cameraNode = Node::Create("Main Camera");
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color::Hex(0xFDF3F7);
    camera->isMain = true;

    Canvas* back = MakeCanvas("BackCanvas", 180, camera);
    Block("Wall", back->GetNode(), {1080, 1920}, {}, Color::Hex(0xFBE3EC));
    Block("Floor", back->GetNode(), {1080, 520}, {0, -700}, Color::Hex(0xE8D5F2));
    auto* title = Block("Title", back->GetNode(), {900, 140}, {0, 820}, Color::Hex(0xFFFFFF, 0.7f));
    Label(title->GetNode(), "dresscat", 72, Color::Hex(0x8A5A9E));

    Node* doll = Node::Create("Doll");
    doll->SetLocalPosition({0, 2.2f, 0});
    // Positions are relative to the doll, so moving the doll node moves all its parts. The head at
    // 0.55, for example, ends up at a height of 2.2 + 0.55 = 2.75.
    const auto addPart = [&](const std::string& name, Vec3 at, int size, Color color) {
        Node* part = Node::Create(name, doll);
        part->SetLocalPosition(at);
        auto* renderer = part->AddComponent<SpriteRenderer>();
        renderer->sprite = Disc(size, color);
        renderer->sortingOrder = 640;
        return renderer;
    };
    const Color dressColor = Color::Hex(0xF7A8C4);
    // The dress disc is drawn white and gets its colour from the renderer, so a button can
    // recolour it by setting one field. The head and hair have their colours in the texture
    // itself.
    SpriteRenderer* dress = addPart("clothes", {0, -1.6f, 0}, 300, Color::White());
    dress->color = dressColor;
    addPart("head", {0, 0.55f, 0}, 210, Color::Hex(0xFFE0CC));
    // All parts share sorting order 640. The camera looks from z -10, so the 0.01 puts the hair
    // slightly farther away than the head.
    addPart("backHair", {0, 0.85f, 0.01f}, 250, Color::Hex(0x6B4E71));
    auto* sparkle = Node::Create("Sparkle", doll)->AddComponent<ParticleSystem>();
    sparkle->sortingOrder = 650;
    sparkle->startColor = Color::Hex(0xFFF2A8);
    sparkle->startSize = 0.25f;
    sparkle->startSpeed = 1.5f;

    Canvas* front = MakeCanvas("FrontCanvas", 700, camera);
    Image* view = Block("ScrollView", front->GetNode(), {1000, 560}, {0, -620}, Color::Hex(0xFFFFFF, 0.85f));
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    auto* content = RectTransform::CreateNode("Content", view->GetNode());
    // The content is pinned to the left edge of the view and spans its full height. With the pivot
    // on the left as well, it grows to the right when the fitter sets its width.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({});
    auto* grid = content->GetNode()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {220, 220};
    grid->spacing = {24, 24};
    grid->padding = {24, 24, 46, 24};
    // Two fixed rows filled column by column turn the 16 cells into 8 columns. Those take 8 * 220
    // + 7 * 24 = 1928 units before padding, more than the view's 1000, which is why the content
    // scrolls sideways.
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    auto* fitter = content->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    const unsigned palette[] = {0xF7A8C4, 0xA8D8F7, 0xB8F2C8, 0xFFE39A, 0xD5B8F2, 0xFFB8A8, 0x9AD5CF, 0xF2C8E0};
    for (int i = 0; i < 16; ++i) {
        // The palette has 8 entries for 16 cells, so the colours repeat: cell 8, labelled 9, has
        // the colour of cell 0. Changing the length of the palette means changing the 8 too.
        const Color color = Color::Hex(palette[i % 8]);
        Image* cell = Block("Cell" + std::to_string(i), content->GetNode(), {220, 220}, {}, color);
        Label(cell->GetNode(), std::to_string(i + 1), 56, Color::Hex(0x5A4A66));
        // The handler keeps a plain pointer to the dress renderer, so the dress must live as long
        // as the buttons do. The colour is copied, since the loop variable is gone by the time of
        // a click.
        cell->GetNode()->AddComponent<Button>()->onClick.Connect([dress, color] { dress->color = color; });
    }

    Image* reset = Block("ResetButton", front->GetNode(), {360, 120}, {-300, -230}, Color::Hex(0x8A5A9E));
    Label(reset->GetNode(), "Reset", 52, Color::White());
    reset->GetNode()->AddComponent<Button>()->onClick.Connect([dress, dressColor] { dress->color = dressColor; });

    Image* field = Block("NameField", front->GetNode(), {560, 120}, {200, -230}, Color::White());
    auto* input = field->GetNode()->AddComponent<InputField>();
    // The field shows its text and its placeholder through two separate labels laid over the same
    // area, both children of the field's node.
    input->textComponent = Label(field->GetNode(), "", 48, Color::Hex(0x5A4A66));
    Text* placeholder = Label(field->GetNode(), "Name your cat", 44, Color::Hex(0xB0A0BC));
    input->placeholder = placeholder;
    input->characterLimit = 16;
}

int Run(const LaunchOptions& options) {
    App app;
    std::optional<AutomationDriver> driver;
    // The driver is built in place because it holds a mutex and cannot be moved, and because its
    // frame handler keeps its address.
    if (options.automation) driver.emplace().Install(app);
    GraphicsOptions graphics;
    graphics.headless = options.headless;
    graphics.width = options.screenWidth;
    graphics.height = options.screenHeight;
    graphics.audio = !options.headless;
    if (!Graphics::Install(app, graphics)) {
        if (!options.headless) ExplainHeadless();
        return 1;
    }
    InstallServices(app, options);
    SceneManager::Register("Demo", BuildDemoScene);
    SceneManager::LoadScene("Demo");
    // One step of zero length runs the new scene through a frame before any request is read or any
    // time is counted.
    app.Step(0);
    if (driver && options.headless) {
        // A headless session steps frames only as requests need them, so it returns here and the
        // frame count and screenshot options below play no part in it.
        driver->RunHeadless(app, std::cin);
        return 0;
    }
    std::optional<StdinReader> reader;
    // With a window, lines arrive while the frame loop runs, so they only go into the driver's
    // locked queue and are handled at the next frame start. The reader is declared after the
    // driver and is therefore destroyed before it.
    if (driver) reader.emplace([&driver](std::string line) { driver->Submit(std::move(line)); });

    // A negative count means no limit. Without an explicit number, a headless run makes 1 frame
    // and a windowed run goes on until something asks to quit.
    const int frames = options.frames.value_or(options.headless && !driver ? 1 : -1);
    RenderBackend* backend = RenderSystem::Backend();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1; !app.QuitRequested() && (frames < 0 || frame <= frames); ++frame) {
        if (options.headless) {
            // Headless frames have a fixed length and no waiting, so the game time they cover does
            // not depend on the machine's speed.
            app.Step(1.0f / 60.0f);
            continue;
        }
        // While hidden the loop waits for window events instead of spinning.
        if (!backend->IsVisible()) backend->WaitForEvents(200);
        // The clock is read after any waiting, so hidden time counts as elapsed, but a step is
        // capped at 0.1 seconds. A wait of 200 ms thus moves the game by 100 ms and not by one
        // large jump.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        app.Step(std::min(0.1f, static_cast<float>(static_cast<double>(now - last) / frequency)));
        last = now;
        // Without vsync, keep to about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // A frame that took 10 ms sleeps for the other 6. The test also keeps the difference
        // positive, which the conversion to an unsigned number needs.
        if (spent < 0.016) SDL_Delay(static_cast<Uint32>((0.016 - spent) * 1000));
    }
    if (!options.screenshot) return 0;
    // The screen is read after the loop, so the picture shows the last frame that ran.
    auto shot = Capture::ReadScreen();
    if (!shot || !Capture::WritePng(*shot, *options.screenshot)) {
        std::fprintf(stderr, "dresscat: cannot write %s\n", options.screenshot->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        // Help that was asked for goes to standard output with status 0, whereas a wrong command
        // line prints the same usage on standard error.
        std::fputs(std::string(LaunchOptions::Usage()).c_str(), stdout);
        return 0;
    }
    // Answers to the automation own standard output; log lines go to standard error.
    if (options->automation) spdlog::set_default_logger(spdlog::stderr_color_mt("dresscat"));
    if (!options->headless && !HasDisplay()) {
        ExplainHeadless();
        return 1;
    }
    if (options->headless) {
        // These must be set before Run starts the graphics. The final 0 keeps a value already in
        // the environment, so a user can still choose another driver.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    return Run(*options);
}
