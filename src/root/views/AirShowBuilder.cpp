#include "root/views/AirShowBuilder.h"

#include "app/views/CloudCurtain.h"
#include "app/views/UiBuild.h"

namespace app {

AirShow* AirShowBuilder::Build(engine::Node* overlays) {
    auto* rect = ui::Stretched("AirShow", overlays);
    engine::Node* node = rect->GetNode();
    auto* show = node->AddComponent<AirShow>();
    CloudCurtain::Build(node, "Open");
    node->SetActive(false);
    return show;
}

}  // namespace app
