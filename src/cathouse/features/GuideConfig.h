#pragma once

#include <map>
#include <string_view>

#include "cathouse/features/GuideForm.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

class Guide;

// The steps of the first-run guide and what each shows: buy a cat, merge two, look at the skins.
// Owned by the guide's overlay; `Step` moves it on.
class GuideConfig {
public:
    // Seconds into each step before the skip button shows.
    static constexpr float kSkipAfter = 3.0f;
    // The steps the table must hold; the step after the last one finishes the guide.
    static constexpr int kSteps = 3;

    std::map<int, GuideForm> guideDic;
    int step = 0;
    engine::Ref<engine::Node> overlay;
    engine::Ref<Guide> guide;
    engine::Ref<engine::RectTransform> dialogBg;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Node> finger;
    engine::Ref<engine::Button> jump;
    engine::Ref<engine::Text> jumpText;
    engine::Ref<engine::RectTransform> target;
    float skipTime = 0;
    // Screen pixels per reference unit, across and up.
    float sx = 1, sy = 1;

    // Reads the table, finds the dialog, finger and skip button under the guide's node.
    explicit GuideConfig(Guide& owner);

    // Reads "Table/KEB_guide" text into `guideDic`; false when a step from 1 to kSteps is missing.
    static bool ReadTable(std::string_view text, std::map<int, GuideForm>& steps);
    // Whether the table held every step the guide shows.
    bool Ready() const { return ready_; }

    // The next step; ignored before the guide has shown itself and after it ended.
    void Step();
    // Reports the guide as left, stores it as done and takes it off the screen.
    void Finish();
    // The skip timer.
    void Update(float deltaTime);

private:
    void ShowDialog(const GuideForm& form);
    void PlaceFinger(engine::RectTransform* on);

    bool ready_ = false;
    bool finished_ = false;
};

}  // namespace PUX_Cat
