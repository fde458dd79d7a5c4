#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace dressup {

// The room's strip of saved looks: each image shows the picture of one look slot.
class BodyzRoom : public engine::Component {
public:
    static inline engine::Ref<BodyzRoom> instance;

    // Slot n's image at index n - 1.
    std::vector<engine::Ref<engine::Image>> images;

    void Awake() override;
    // Fills the strip; the save button refreshes a slot whenever its look picture is saved again.
    void Start() override;
    void OnDestroy() override;

    void Init();
    void UpdateBody(int slot);
};

}  // namespace dressup
