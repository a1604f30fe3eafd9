// A particle effect (hearts, sparkles, confetti): particles born at a rate
// over time and in bursts, flying out of a cone or a sphere at a start speed,
// living a lifetime, changing colour and size as they age. Simulated without
// a renderer once a frame after LateUpdate (ParticleSimulation), so headless
// runs can count particles and read where they are; the renderer draws them.
// Random draws come from the effect's own generator, seeded from the world's,
// so a seeded run repeats.
//
// Scene data: { "type": "ParticleSystem", "duration": 2, "looping": true, "playOnAwake": true,
//               "startLifetime": [0.8, 1.2], "startSpeed": 2, "startSize": 0.3,
//               "startColor": "#FF5C8A", "endColor": "#FF5C8A00", "gravityModifier": 0,
//               "rateOverTime": 10, "bursts": [ { "time": 0, "count": 20 } ],
//               "shape": "Cone", "angle": 25, "radius": 0.2, "simulationSpace": "Local" }
//
// The cone opens along the object's local up (+Y).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Velmora::Engine {

enum class ParticleShape { Cone, Sphere };
enum class ParticleSimulationSpace { Local, World };

// A value drawn uniformly between min and max; written as a number or [min, max].
struct ParticleRange {
  float min = 1.0F;
  float max = 1.0F;
  float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
  float time = 0.0F;  // seconds into each cycle of the effect's duration
  int count = 1;
  int cycles = 1;         // how many times it repeats
  float interval = 0.1F;  // seconds between repeats
  static void Describe(Fields<ParticleBurst>& f) {
    f.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
  }
};

struct Particle {
  Vector3 position{0.0F, 0.0F, 0.0F};  // in the simulation space
  Vector3 velocity{0.0F, 0.0F, 0.0F};
  Color startColor;
  Color color;
  float startSize = 1.0F;
  float size = 1.0F;
  float age = 0.0F;
  float lifetime = 1.0F;
};

class ParticleSystem final : public Behaviour {
 public:
  float duration = 5.0F;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleRange startLifetime{5.0F, 5.0F};
  ParticleRange startSpeed{5.0F, 5.0F};
  ParticleRange startSize{1.0F, 1.0F};
  Color startColor = Color::White();
  std::optional<Color> endColor;  // none: the start colour throughout
  std::optional<float> endSize;   // none: the start size throughout
  float gravityModifier = 0.0F;   // times the standard 9.81 m/s² downwards
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool unscaledTime = false;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0F;  // degrees off the axis, cone
  float radius = 1.0F;  // of the cone's base or the sphere
  int randomSeed = 0;   // 0: drawn from the world's generator

  // Starts from the beginning of its duration; nothing when already playing.
  void Play();
  // Stops emitting; the living particles fly on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { m_particles.clear(); }
  // Emits at once, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return m_playing; }
  // Playing, or particles still alive.
  bool IsAlive() const { return m_playing || !m_particles.empty(); }

  // Particles per second while playing (never below 0).
  float RateOverTime() const { return m_rateOverTime; }
  void SetRateOverTime(float rate);

  int ParticleCount() const { return static_cast<int>(m_particles.size()); }
  const std::vector<Particle>& Particles() const { return m_particles; }
  Vector3 WorldPosition(const Particle& particle) const;
  // Particles emitted since the last Play.
  long long EmittedCount() const { return m_emitted; }
  // Seconds since the last Play, within the current cycle.
  float PlaybackTime() const { return static_cast<float>(m_time); }

  // One frame of `seconds` (the particle simulation calls it).
  void Simulate(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Fields<ParticleSystem>& f);

 private:
  void EmitOne();
  // Every burst moment of one cycle, in time order, with its count.
  void BurstMoments(std::vector<float>& times, std::vector<int>& counts) const;

  float m_rateOverTime = 10.0F;
  std::vector<Particle> m_particles;
  Random m_random;
  bool m_seeded = false;
  bool m_playing = false;
  bool m_fresh = true;
  double m_time = 0.0;
  double m_rateCarry = 0.0;
  long long m_emitted = 0;
  // This cycle's burst moments, worked out each step into lists that keep their room.
  std::vector<float> m_burstTimes;
  std::vector<int> m_burstCounts;
};

template <>
struct FieldCodec<ParticleRange> {
  static void Read(const Json& json, ParticleRange& out, ReadContext& ctx);
  static void Copy(const ParticleRange& s, ParticleRange& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::ParticleShape> {
  static constexpr std::array names{"Cone", "Sphere"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::ParticleSimulationSpace> {
  static constexpr std::array names{"Local", "World"};
};
