#pragma once

namespace engine {

struct PointerEventData;

// Interfaces a component implements to receive pointer events from the EventSystem. A handler
// on a node also receives events aimed at the node's children that have no handler of their own.
#define ENGINE_EVENT_HANDLER(Interface, Method)                \
    class Interface {                                          \
    public:                                                    \
        virtual void Method(PointerEventData& eventData) = 0;  \
                                                               \
    protected:                                                 \
        virtual ~Interface() = default;                        \
    };

ENGINE_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter)
ENGINE_EVENT_HANDLER(IPointerExitHandler, OnPointerExit)
ENGINE_EVENT_HANDLER(IPointerDownHandler, OnPointerDown)
ENGINE_EVENT_HANDLER(IPointerUpHandler, OnPointerUp)
ENGINE_EVENT_HANDLER(IPointerClickHandler, OnPointerClick)
ENGINE_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
ENGINE_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag)
ENGINE_EVENT_HANDLER(IDragHandler, OnDrag)
ENGINE_EVENT_HANDLER(IEndDragHandler, OnEndDrag)
ENGINE_EVENT_HANDLER(IDropHandler, OnDrop)
ENGINE_EVENT_HANDLER(IScrollHandler, OnScroll)
ENGINE_EVENT_HANDLER(ISelectHandler, OnSelect)
ENGINE_EVENT_HANDLER(IDeselectHandler, OnDeselect)
// Called every frame on the selected object (text fields read typing here).
ENGINE_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected)

#undef ENGINE_EVENT_HANDLER

}  // namespace engine
