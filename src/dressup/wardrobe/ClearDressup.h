#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Node;
}

namespace dressup {

// The clear button of the dressing view: undresses the doll back to her default look.
class ClearDressup : public engine::Component {
public:
    static inline engine::Ref<ClearDressup> _instance;

    void Awake() override;
    void OnDestroy() override;

    // Default hair without tint, the transparent coat when `coat` is set (else the hair gets the
    // default palette colour), only the four permanent parts and the default face left.
    void OnClickClear(engine::Node* doll, bool coat);
    // Removes every part after the first four.
    static void CloneClear(engine::Node* doll);
};

}  // namespace dressup
