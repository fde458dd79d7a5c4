#pragma once

#include <memory>
#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"

// The pieces the cat-house dialog templates build their cards from.
namespace PUX_Cat::PanelPieces {

inline std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return PUX_AssetManager::Instance().Sprite(name); }

// A label that fits its box and lets taps through to the button under it.
inline engine::Text* Words(engine::RectTransform* rect, int fontSize, engine::TextAnchor alignment,
                           engine::Color colour = PUX_Look::kInk) {
    engine::Text* text = app::ui::FittedLabel(rect, fontSize, colour, alignment);
    text->raycastTarget = false;
    return text;
}

inline engine::Text* Words(engine::RectTransform* rect, int fontSize, engine::Color colour = PUX_Look::kInk) {
    return Words(rect, fontSize, engine::TextAnchor::MiddleCenter, colour);
}

}  // namespace PUX_Cat::PanelPieces
