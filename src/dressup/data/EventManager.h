/*
 * Lets parts of the dress-up scene react to each other without direct references. Each signal has
 * a small forwarding method that senders call, while listeners subscribe to the signal itself.
 * DataManager reports balance changes this way, and JsonManager reports saved looks and rooms.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/RoomJsonObject.h"
#include "platform/core/SingleTon.h"
#include "platform/core/Node.h"
#include "platform/core/Signal.h"

namespace dressup {

// A forward declaration is enough, since the signal only passes a pointer on.
class IBuyBase;

// The dress-up scene's event hub, plus the stack of back-button actions. Dropping the instance
// (DropInstance) drops every subscription with it.
class EventManager : public engine::SingleTon<EventManager, engine::SingletonScope::Dressup> {
public:
    using JsonChangeDelegate = engine::Signal<std::shared_ptr<BodyJsonObject>, engine::Node*, bool>;
    using RoomJsonChangeDelegate = engine::Signal<std::shared_ptr<RoomJsonObject>>;
    using PayDelegate = engine::Signal<int, IBuyBase*>;
    using LocalDataJsonDelegate = engine::Signal<int>;
    using CoinChangeDelegate = engine::Signal<int>;
    using BodyColorDelegate = engine::Signal<BigEquipTypeID, short, bool>;

    JsonChangeDelegate OnClickEvent;
    RoomJsonChangeDelegate RoomOnClickEvent;
    PayDelegate OnClickPayGridEvent;
    // Carries the slot number, sent after the write attempt; it does not tell whether the write
    // succeeded.
    LocalDataJsonDelegate SaveBodyJsonEvent;
    LocalDataJsonDelegate SaveRoomJsonEvent;
    // Carries the new balance, not the difference, and is sent on each SetCoin even when the
    // amount is unchanged.
    CoinChangeDelegate CoinChangeEvent;
    CoinChangeDelegate DiamondChangeEvent;
    BodyColorDelegate BodyColorEvent;

    // The last element runs next. Whatever an action captures must stay alive until the action is
    // popped.
    std::vector<std::function<void()>> androidBack;

    // Creates nothing itself: it only emits OnClickEvent, and the subscribers do the work.
    void CreateBodyItemAtTransform(std::shared_ptr<BodyJsonObject> item, engine::Node* doll, bool flag) {
        OnClickEvent.Emit(std::move(item), doll, flag);
    }
    void RoomOnClick(std::shared_ptr<RoomJsonObject> item) { RoomOnClickEvent.Emit(std::move(item)); }
    void OnClickPayGrid(int price, IBuyBase* item) { OnClickPayGridEvent.Emit(price, item); }
    void OnClickSaveEvent(int slot) { SaveBodyJsonEvent.Emit(slot); }
    void OnClickSaveRoomEvent(int slot) { SaveRoomJsonEvent.Emit(slot); }
    void OnCoinChange(int balance) { CoinChangeEvent.Emit(balance); }
    void OnDiamondChange(int balance) { DiamondChangeEvent.Emit(balance); }
    void BodyColorChange(BigEquipTypeID category, short colorId, bool flag) {
        BodyColorEvent.Emit(category, colorId, flag);
    }

    // Pops the most recently pushed back action and runs it; nothing when the stack is empty.
    void OnAndroidReturn();
};

}  // namespace dressup
