/*
 * Alternates a random wait with one reusable flight. OnUpdate counts the frames' time and starts
 * the flight, whose completion calls Restart to hide the carrier and draw the next wait. IsStart
 * marks the waiting phase, so no time is counted during a flight.
 */
#include "cathouse/core/CatAir.h"

#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {
namespace {

using engine::Tweens;

void FaceX(engine::Node* node, float x) {
    if (node != nullptr) node->SetLocalScale({x, 1, 1});
}

}  // namespace

CatAir::CatAir(engine::Node* carrier) : airBtn_Tr(carrier) {
    timeCalc = DrawWait();
    if (carrier == nullptr) return;
    restPosition_ = carrier->LocalPosition();
    // The callbacks hold a reference instead of a raw pointer, and FaceX skips null.
    engine::Ref<engine::Node> held(carrier);
    flight = Tweens::NewSequence();
    flight.AppendCallback([held] { FaceX(held.Get(), 1); });
    flight.Append(Tweens::LocalMove(carrier, {-1100, 0, 0}, 9).SetEase(engine::Ease::Linear));
    flight.AppendCallback([held] { FaceX(held.Get(), -1); });
    flight.Append(Tweens::LocalMove(carrier, {1100, -500, 0}, 8).SetEase(engine::Ease::Linear));
    flight.AppendCallback([held] { FaceX(held.Get(), 1); });
    flight.OnComplete([this] { Restart(); });
    // Without auto-kill the finished sequence stays usable, so each later flight restarts it
    // instead of building another.
    flight.SetAutoKill(false).SetPaused(true).SetTarget(carrier);
}

CatAir::~CatAir() {
    // The completion callback captures this, so it must be detached before the object goes away.
    if (flight) flight.OnComplete(nullptr);
}

float CatAir::DrawWait() { return static_cast<float>(std::uniform_int_distribution<int>(100, 180)(random)); }

void CatAir::Restart() {
    engine::Node* carrier = airBtn_Tr.Get();
    if (carrier != nullptr) {
        FaceX(carrier, 1);
        if (flight) flight.Pause();
        carrier->SetLocalPosition(restPosition_);
        carrier->SetActive(false);
    }
    timeCalc = DrawWait();
    IsStart = true;
    timer = 0;
}

void CatAir::Pause() {
    FaceX(airBtn_Tr.Get(), 1);
    if (flight) flight.Pause();
}

void CatAir::OnUpdate() {
    if (!IsStart) return;
    timer += engine::Time::deltaTime;
    if (timer < timeCalc) return;
    engine::Node* carrier = airBtn_Tr.Get();
    // Cleared before the null check, so a lost carrier also ends the counting.
    IsStart = false;
    if (carrier == nullptr) return;
    carrier->SetActive(true);
    FaceX(carrier, 1);
    carrier->SetLocalPosition(restPosition_);
    if (flight) flight.Restart();
}

}  // namespace PUX_Cat
