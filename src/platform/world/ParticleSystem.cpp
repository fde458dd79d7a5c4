/*
 * Simulates particles in a flat list and draws each as a textured square. Each Update ages and
 * moves the living ones, removes the expired, then emits what is due; Render only reads the list.
 * Stopping ends emission but lets living particles finish, while disabling clears them.
 */
#include "platform/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace engine {

Texture* ParticleSystem::Dot() {
    // Built on first use and shared by all emitters; a failed creation is tried again on the next
    // call.
    static std::shared_ptr<Texture> keep;
    if (keep) return keep.get();
    keep = Texture::Create(32, 32, Texture::Format::RGBA32, "ParticleDot");
    if (!keep) return nullptr;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Maps pixels 0 to 31 onto -1 to 1 around the centre at 15.5. Corners lie about 1.41
            // away, so the clamp below makes them fully transparent.
            const float dx = (static_cast<float>(x) - 15.5f) / 15.5f;
            const float dy = (static_cast<float>(y) - 15.5f) / 15.5f;
            const float falloff = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Squaring softens the edge: halfway out, falloff 0.5 gives alpha 0.25.
            keep->SetPixel(x, y, Color{1, 1, 1, falloff * falloff});
        }
    keep->Apply();
    return keep.get();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    const Vec2 origin = GetNode()->Position().xy();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The spread is centred on straight up: 0 degrees always gives 90, while 60 gives 60 to
        // 120.
        const float angle = (90.0f + (unit(random_) - 0.5f) * spreadDegrees) * std::numbers::pi_v<float> / 180.0f;
        // Speeds vary from 60 to 100 percent of startSpeed, so 2 gives 1.2 to 2.
        const float speed = startSpeed * (0.6f + 0.4f * unit(random_));
        particles_.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, startLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Done before emitting, so expired particles make room under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    // Carries the fraction between frames. At rate 10 and 0.016 seconds a frame adds 0.16; the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += emissionRate * dt;
    const int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && elapsed_ >= duration) playing_ = false;
}

float ParticleSystem::WorldZ() const { return GetNode()->Position().z; }

void ParticleSystem::Render(Painter& painter, const View& view) {
    Texture* texture = sprite && sprite->GetTexture() ? sprite->GetTexture() : Dot();
    if (texture == nullptr) return;
    const Rect source = sprite ? sprite->TextureRect()
                               : Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    for (const auto& p : particles_) {
        // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float half = startSize * 0.5f;
        // Positions are already in world space, so the node's own transform is not applied again.
        const Affine2D at = view.worldToScreen * Affine2D::Trs({p.position.x, p.position.y, 0}, 0, Vec3::One());
        painter.DrawTexture(*texture, source, at, Rect{-half, -half, startSize, startSize}, Color::Lerp(startColor, endColor, t));
    }
}

void ParticleSystem::OnEnable() {
    Show();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Hide();
    Stop();
    Clear();
}

void ParticleSystem::OnDestroy() { Hide(); }

}  // namespace engine
