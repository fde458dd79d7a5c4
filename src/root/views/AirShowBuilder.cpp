#include "root/views/AirShowBuilder.h"

#include "app/views/CloudCurtain.h"
#include "app/views/UiBuild.h"
#include "platform/ui/Image.h"

namespace app {

AirShow* AirShowBuilder::Build(engine::Node* overlays) {
    auto* rect = ui::Stretched("AirShow", overlays);
    engine::Node* node = rect->GetNode();
    auto* show = node->AddComponent<AirShow>();
    // An invisible cover over the whole screen: the clouds take 0.4 s to close, and no tap may
    // reach the views below in the meantime.
    auto* cover = node->AddComponent<engine::Image>();
    cover->color = engine::Color::Clear();
    CloudCurtain::Build(node, "Open");
    node->SetActive(false);
    return show;
}

}  // namespace app
