/*
 * Declares an emitter whose public fields are read as it runs, so they can be changed at any time.
 * Speed, spread and lifetime are fixed per particle at emission; size, colours and gravity also
 * affect particles already alive.
 */
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"

namespace engine {

class Sprite;
class Texture;

// A small emitter of fading sprites (a soft dot without a sprite), simulated in world space.
// Visual only.
class ParticleSystem : public Component, public Renderable {
public:
    // Seconds of emission after Play; ignored while loop is set.
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color{1, 1, 1, 0};
    // Particles per second.
    float emissionRate = 10;
    int burstCount = 0;  // emitted at once on Play
    float gravity = 0;   // units per second squared, downwards
    float spreadDegrees = 360;
    // Limits living particles, bursts and direct Emit calls included.
    int maxParticles = 200;
    int sortingOrder = 0;
    std::shared_ptr<Sprite> sprite;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    int SortingOrder() const override { return sortingOrder; }
    float WorldZ() const override;
    void Render(Painter& painter, const View& view) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        // Copied from startLifetime at emission, so later changes spare living particles.
        float age = 0, lifetime = 1;
    };
    static Texture* Dot();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    // The fraction of a particle still owed from earlier frames.
    float emitCarry_ = 0;
    // The fixed seed makes each new emitter draw the same random sequence.
    std::minstd_rand random_{12345};
};

}  // namespace engine
