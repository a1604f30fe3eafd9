/*
 * Emits, ages and moves the particles of one effect, and reads its settings from scene data. Awake
 * enters the effect in ParticleSimulation, Play rewinds it, and Simulate then moves the living
 * particles, drops the expired ones and emits what the rate and the bursts owe for the step. New
 * particles pass through EmitOne, which enforces maxParticles. The playhead m_time, the fraction
 * m_rateCarry and the flag m_fresh carry over from step to step and are reset by Play.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/anim/Playhead.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSimulation.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem")

namespace {
constexpr float kGravity = 9.81F;

// A number field that must not go below `minimum`.
template <class V>
void AtLeast(Fields<ParticleSystem>& f, const char* name, V ParticleSystem::*member, V minimum) {
  f.Custom(
      name,
      [member, minimum](ParticleSystem& p, const Json& json, ReadContext& ctx) {
        // Read into a local first, so a value below the minimum is reported and the member keeps
        // what it had.
        V value{};
        FieldCodec<V>::Read(json, value, ctx);
        if (value < minimum) return ctx.Error("must be at least " + std::to_string(minimum));
        p.*member = value;
      },
      [member](const ParticleSystem& s, ParticleSystem& t, const CloneContext&) { t.*member = s.*member; });
}
}  // namespace

void FieldCodec<ParticleRange>::Read(const Json& json, ParticleRange& out, ReadContext& ctx) {
  // A single number makes both ends equal, and Draw then returns it without using up a random
  // number.
  if (json.is_number()) {
    out.min = out.max = json.get<float>();
    return;
  }
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
    return ctx.Error(std::string("expected a number or [min, max], found ") + JsonTypeName(json));
  out.min = json[0].get<float>();
  out.max = json[1].get<float>();
  if (out.min > out.max) ctx.Error("the first number is the smaller one: [min, max]");
}

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
  f.Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("angle", &ParticleSystem::angle)
      .Field("randomSeed", &ParticleSystem::randomSeed);
  AtLeast(f, "duration", &ParticleSystem::duration, 0.01F);
  AtLeast(f, "maxParticles", &ParticleSystem::maxParticles, 0);
  AtLeast(f, "radius", &ParticleSystem::radius, 0.0F);
  AtLeast(f, "rateOverTime", &ParticleSystem::m_rateOverTime, 0.0F);
}

void ParticleSystem::SetRateOverTime(float rate) { m_rateOverTime = std::max(0.0F, rate); }

// Rewinds the emission only: particles still alive from an earlier run stay and age on.
void ParticleSystem::Play() {
  if (m_playing) return;
  m_playing = true;
  m_fresh = true;
  m_time = 0.0;
  m_rateCarry = 0.0;
  m_emitted = 0;
}

void ParticleSystem::Stop(bool clear) {
  m_playing = false;
  if (clear) Clear();
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == ParticleSimulationSpace::World ? particle.position
                                                           : GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not postponed, and does not count in m_emitted.
  if (static_cast<int>(m_particles.size()) >= maxParticles) return;
  // Seeding waits for the first particle, so randomSeed can be set until then; later changes have
  // no effect, since m_seeded stays true.
  if (!m_seeded) {
    m_random.Seed(randomSeed != 0
                      ? static_cast<std::uint64_t>(randomSeed)
                      : static_cast<std::uint64_t>(GetWorld().GetRandom().Range(1, std::numeric_limits<int>::max())));
    m_seeded = true;
  }
  Vector3 direction{0.0F, 1.0F, 0.0F};
  Vector3 position{0.0F, 0.0F, 0.0F};
  if (shape == ParticleShape::Cone) {
    // A point on the base disc, a direction within the cone's angle around +Y.
    const float around = m_random.Range(0.0F, 360.0F) * Deg2Rad;
    // The square root spreads points evenly over the disc, whose area grows with the radius
    // squared: a draw of 0.25 lands at half the radius. Without it they would crowd the centre.
    const float reach = radius * std::sqrt(m_random.Value());
    position = {std::cos(around) * reach, 0.0F, std::sin(around) * reach};
    const float tilt = m_random.Range(0.0F, std::clamp(angle, 0.0F, 90.0F)) * Deg2Rad;
    const float heading = m_random.Range(0.0F, 360.0F) * Deg2Rad;
    direction = {std::sin(tilt) * std::cos(heading), std::cos(tilt), std::sin(tilt) * std::sin(heading)};
  } else {
    // An even draw of z with an even angle around it gives directions spread evenly over the
    // sphere, without bunching at the poles.
    const float z = m_random.Range(-1.0F, 1.0F);
    const float around = m_random.Range(0.0F, 360.0F) * Deg2Rad;
    const float ring = std::sqrt(std::max(0.0F, 1.0F - z * z));
    direction = {ring * std::cos(around), ring * std::sin(around), z};
    // The cube root does for the volume what the square root does for the disc: a draw of 0.125
    // lands at half the radius. The particle starts along its own direction, so it flies straight
    // out from the centre.
    position = direction * (radius * std::cbrt(m_random.Value()));
  }
  Particle p;
  // The floor keeps the division by lifetime in Simulate away from zero.
  p.lifetime = std::max(1e-3F, startLifetime.Draw(m_random));
  p.velocity = direction * startSpeed.Draw(m_random);
  p.startSize = p.size = startSize.Draw(m_random);
  p.startColor = p.color = startColor;
  p.position = position;
  // In world space the object's pose is applied once, at birth, so moving the object later leaves
  // the particle alone. Local particles stay in the object's frame and follow it.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = GetTransform().TransformPoint(position);
    p.velocity = GetTransform().TransformDirection(p.velocity);
  }
  m_particles.push_back(p);
  ++m_emitted;
}

void ParticleSystem::BurstMoments(std::vector<float>& times, std::vector<int>& counts) const {
  // Each moment goes in after those at or before its time (the bursts' order among equals), straight into
  // the lists, which keep their room from step to step.
  times.clear();
  counts.clear();
  for (const auto& burst : bursts)
    for (int j = 0; j < std::max(1, burst.cycles); ++j) {
      const float at = burst.time + static_cast<float>(j) * std::max(0.0F, burst.interval);
      // Repeats past the end of the cycle are left out. With duration 2, time 1.5, interval 0.4
      // and 3 cycles, the moments are 1.5 and 1.9, and 2.3 is dropped.
      if (at > duration) continue;
      const auto place = std::upper_bound(times.begin(), times.end(), at);
      // Goes before the insert into times, which would invalidate `place`. Both lists must stay
      // index for index in step.
      counts.insert(counts.begin() + (place - times.begin()), burst.count);
      times.insert(place, at);
    }
}

void ParticleSystem::Simulate(float seconds) {
  const float dt = std::max(0.0F, seconds);
  // Age and move what is alive.
  const Vector3 gravity{0.0F, -kGravity * gravityModifier, 0.0F};
  for (auto& p : m_particles) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already counts in this step's move.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float t = Clamp01(p.age / p.lifetime);
    p.color = endColor ? Color::Lerp(p.startColor, *endColor, t) : p.startColor;
    p.size = endSize ? Lerp(p.startSize, *endSize, t) : p.startSize;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  // A stopped effect gets this far, so its remaining particles still age and expire.
  if (!m_playing) return;

  // Emit for the part of the step that lies inside the effect's duration.
  const double from = m_time;
  // A one-shot effect's last step is cut at the duration: from 1.9 with a step of 0.2 and duration
  // 2, only 0.1 s emits.
  const double to = looping ? from + dt : std::min(from + dt, static_cast<double>(duration));
  m_rateCarry += static_cast<double>(m_rateOverTime) * (to - from);
  // Rounding of frame times must not lose the last particle of a whole second.
  const auto fromRate = static_cast<long long>(std::floor(m_rateCarry + 1e-6));
  // Keeps the fraction for later steps: at 10 per second and 0.016 s steps the carry grows by
  // 0.16, reaches 1.12 on the seventh, emits one and keeps 0.12. The max stops the rounding
  // allowance from leaving a tiny negative carry.
  m_rateCarry = std::max(0.0, m_rateCarry - static_cast<double>(fromRate));
  BurstMoments(m_burstTimes, m_burstCounts);
  int fromBursts = 0;
  ForEachPassed(m_burstTimes, duration, looping, PlayheadStep{from, to, m_fresh},
                [&](size_t i) { fromBursts += m_burstCounts[i]; });
  m_fresh = false;
  // Comes after the ageing loop, so new particles start at age 0 and first move in the next step.
  Emit(static_cast<int>(std::min<long long>(fromRate + fromBursts, std::numeric_limits<int>::max())));
  // Looping keeps the overshoot: 2.05 in a cycle of 2 continues at 0.05.
  m_time = looping ? std::fmod(to, static_cast<double>(duration)) : to;
  if (!looping && to >= duration) m_playing = false;
}

void ParticleSystem::Awake() { GetWorld().GetSystem<ParticleSimulation>().Add(*this); }

// Runs on each enable, and OnDisable has stopped and cleared the effect, so with playOnAwake it
// starts over from an empty state each time.
void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::OnDestroy() {
  if (auto* system = GetWorld().FindSystem<ParticleSimulation>()) system->Remove(*this);
}

}  // namespace Velmora::Engine
