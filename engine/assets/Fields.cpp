/*
 * Turns JSON values into strings, vectors, rotations and colours, and keeps track of where in the
 * data a read stands. Codecs report a bad value through the ReadContext and return normally, so
 * one load can collect many errors. References to objects are queued with the position they were
 * read at, and RunFixups resolves them once the objects exist, so it must come after building.
 */
#include "engine/assets/Fields.h"

namespace Velmora::Engine {

const char* JsonTypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

std::optional<std::int64_t> WholeNumber(const Json& json) {
  // Unsigned is tested first because is_number_integer() is also true for unsigned values, and one
  // above 2^63 - 1 would wrap to a negative number there.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (!json.is_number_float()) return std::nullopt;
  // 2e3 is stored as a float and gives 2000, while 2.5 fails the trunc test. Infinity equals its
  // own trunc, so the range test is what rejects it.
  const double value = json.get<double>();
  // 2^63 is the first double past the 64-bit range; -2^63 is the last inside it.
  if (value != std::trunc(value) || !(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
    return std::nullopt;
  return static_cast<std::int64_t>(value);
}

std::string ReadContext::FieldPath() const {
  std::string path;
  for (const auto& part : m_fields) {
    // Index parts attach without a dot: "stages", "[2]", "name" become "stages[2].name".
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
  }
  return path;
}

void ReadContext::DeferObject(const std::string& path, std::function<void(GameObject*, const ReadContext&)> apply) {
  // The position is copied because the reader has moved on and popped these fields by the time the
  // fixup runs.
  m_fixups.push_back({path, objectPath, component, m_fields, std::move(apply)});
}

void ReadContext::RunFixups() {
  if (m_fixups.empty()) return;
  const Resolver resolver = m_resolverSource ? m_resolverSource() : Resolver();
  // Taking the queue out of the member leaves it empty, so a second call does not apply the same
  // fixups again.
  auto fixups = std::move(m_fixups);
  m_fixups.clear();
  const std::string savedObject = objectPath;
  const std::string savedComponent = component;
  const auto savedFields = m_fields;
  for (auto& fixup : fixups) {
    objectPath = fixup.objectPath;
    component = fixup.component;
    m_fields = fixup.fields;
    // A path that leads nowhere still reaches apply, as null, so that the fixup can report it at
    // the restored position.
    GameObject* object = resolver ? resolver(fixup.path) : nullptr;
    fixup.apply(object, *this);
  }
  objectPath = savedObject;
  component = savedComponent;
  m_fields = savedFields;
}

void FieldCodec<std::string>::Read(const Json& json, std::string& out, ReadContext& ctx) {
  if (!json.is_string()) return ctx.Error(std::string("expected a string, found ") + JsonTypeName(json));
  out = json.get<std::string>();
}

namespace {
template <int N, class V>
void ReadFloats(const Json& json, V& out, ReadContext& ctx) {
  if (!json.is_array() || json.size() != N)
    return ctx.Error("expected a list of " + std::to_string(N) + " numbers, found " + JsonTypeName(json));
  // All numbers are checked before the first is written, so a bad list leaves out as it was.
  for (int i = 0; i < N; ++i) {
    if (!json[static_cast<size_t>(i)].is_number()) return ctx.Error("expected numbers in the list");
    if (std::string problem = NumberProblem<float>(json[static_cast<size_t>(i)]); !problem.empty())
      return ctx.Error(problem);
  }
  for (int i = 0; i < N; ++i) out[i] = json[static_cast<size_t>(i)].get<float>();
}
}  // namespace

void FieldCodec<Vector2>::Read(const Json& json, Vector2& out, ReadContext& ctx) { ReadFloats<2>(json, out, ctx); }
void FieldCodec<Vector3>::Read(const Json& json, Vector3& out, ReadContext& ctx) { ReadFloats<3>(json, out, ctx); }
void FieldCodec<Vector4>::Read(const Json& json, Vector4& out, ReadContext& ctx) { ReadFloats<4>(json, out, ctx); }

void FieldCodec<Quaternion>::Read(const Json& json, Quaternion& out, ReadContext& ctx) {
  Vector3 euler{0.0F, 0.0F, 0.0F};
  // ReadFloats returns nothing, so an unchanged error count is the sign of success. Without the
  // test a bad list would replace out with the rotation for zero angles.
  const size_t before = ctx.Report().Errors().size();
  ReadFloats<3>(json, euler, ctx);
  if (ctx.Report().Errors().size() == before) out = EulerToQuaternion(euler);
}

void FieldCodec<Color>::Read(const Json& json, Color& out, ReadContext& ctx) {
  if (json.is_string()) {
    if (!Color::TryParseHex(json.get<std::string>(), out))
      ctx.Error("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + json.get<std::string>() + "\"");
    return;
  }
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    for (const auto& v : json) {
      if (!v.is_number()) return ctx.Error("expected numbers in the colour list");
      if (std::string problem = NumberProblem<float>(v); !problem.empty()) return ctx.Error(problem);
    }
    // Three numbers give an opaque colour: [1, 0.5, 0] gets alpha 1.
    out = Color(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                json.size() == 4 ? json[3].get<float>() : 1.0F);
    return;
  }
  ctx.Error(std::string("expected a colour like \"#RRGGBB\", found ") + JsonTypeName(json));
}

}  // namespace Velmora::Engine
