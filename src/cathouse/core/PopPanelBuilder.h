#pragma once

#include <string>

#include "cathouse/core/PopPanel.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

// Builds the frame of a dialog: a full-screen layer "name" with its own canvas at `sort`, the
// panel card "BG" of `size` in the middle, its title "BG/titleImg/Text" and its close button
// "BG/Close". `T` is the panel component; its fields are set before it wakes.
class PopPanelBuilder {
public:
    template <class T = PopPanel>
    static T* Build(engine::Node* parent, const std::string& name, PUX_PanelType type, int titleNumber, int sort,
                    engine::Vec2 size = {900, 1100}) {
        engine::Node* node = Frame(parent, name, sort, size);
        auto* panel = node->AddComponent<T>();
        panel->type = type;
        panel->titleNumber = titleNumber;
        panel->title = node->Find("BG/titleImg/Text")->GetComponent<engine::Text>();
        return panel;
    }

    // The card of a built panel.
    static engine::RectTransform* Card(engine::Node* panelNode);
    // A text line on the card at `y` from its centre.
    static engine::Text* Line(engine::Node* card, const std::string& name, float y, int fontSize = 48);
    // A wide button on the card at `y` with a label.
    static engine::Node* WideButton(engine::Node* card, const std::string& name, float y, engine::Color color);

private:
    static engine::Node* Frame(engine::Node* parent, const std::string& name, int sort, engine::Vec2 size);
};

}  // namespace PUX_Cat
