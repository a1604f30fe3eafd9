// How a type lists its fields once, so that scene files, prefabs and data
// assets can be read into it and live objects can be copied.
//
//   struct SkinData {
//     std::string name; int price = 0;
//     static void Describe(Fields<SkinData>& f) { f.Field("name", &SkinData::name).Field("price", &SkinData::price); }
//   };
//
// Field kinds: bool, integers, float, double, string, vectors, quaternions
// (Euler degrees), colours ("#RRGGBB[AA]"), enums (by name or number, see
// EnumNames), std::vector, std::optional, described structs, references to
// objects and components (by path inside the same file), prefabs and data
// assets (by name), and raw JSON (kept as written).
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/LoadReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

using Json = nlohmann::json;

const char* JsonTypeName(const Json& value);

// Where a read happens, for error messages, and how references are resolved.
class ReadContext {
 public:
  ReadContext(std::string file, LoadReport& report) : m_file(std::move(file)), m_report(report) {}

  void Error(const std::string& message) const { m_report.Add({m_file, objectPath, component, FieldPath(), message}); }
  const std::string& File() const { return m_file; }
  LoadReport& Report() const { return m_report; }

  // Object and component being read.
  std::string objectPath;
  std::string component;

  // Field names nest ("stages[2].name").
  void PushField(const std::string& name) { m_fields.push_back(name); }
  void PopField() { m_fields.pop_back(); }
  // An error about a field below the current one (checks after loading).
  void ErrorAt(const std::string& field, const std::string& message) {
    PushField(field);
    Error(message);
    PopField();
  }
  std::string FieldPath() const;

  // References are resolved after the whole file is built. Null when the
  // file has no objects (data assets).
  using Resolver = std::function<GameObject*(const std::string& path)>;
  bool CanResolveObjects() const { return static_cast<bool>(m_resolverSource); }
  void SetResolverSource(std::function<Resolver()> source) { m_resolverSource = std::move(source); }
  // Queues a fixup that receives the object at `path` (or null), with this
  // context's current position kept for its error message.
  void DeferObject(const std::string& path, std::function<void(GameObject*, const ReadContext&)> apply);
  void RunFixups();

 private:
  std::string m_file;
  LoadReport& m_report;
  std::vector<std::string> m_fields;
  std::function<Resolver()> m_resolverSource;
  struct Fixup {
    std::string path;
    std::string objectPath;
    std::string component;
    std::vector<std::string> fields;
    std::function<void(GameObject*, const ReadContext&)> apply;
  };
  std::vector<Fixup> m_fixups;
};

// Maps originals to copies while a hierarchy is cloned.
class CloneContext {
 public:
  std::unordered_map<const Object*, Object*> remap;
  template <class T>
  T* Map(T* original) const {
    if (original == nullptr) return nullptr;
    auto it = remap.find(static_cast<const Object*>(original));
    if (it == remap.end()) return original;
    return dynamic_cast<T*>(it->second);
  }
};

// Names of an enum's values, in order of their numbers (0, 1, 2, ...):
//   template <> struct EnumNames<FaceType> { static constexpr std::array names{"Base", "Smile"}; };
template <class E>
struct EnumNames;

template <class T>
class Fields;

template <class T>
concept Described = requires(Fields<T>& f) {
  T::Describe(f);
};

template <class V>
struct FieldCodec;

template <class T>
class Fields {
 public:
  struct Entry {
    std::string name;
    std::function<void(T&, const Json&, ReadContext&)> read;
    std::function<void(const T&, T&, const CloneContext&)> copy;
  };

  template <class V, class Owner>
  requires std::is_base_of_v<Owner, T> Fields& Field(std::string name, V Owner::*member) {
    Entry entry;
    entry.name = std::move(name);
    entry.read = [member](T& target, const Json& value, ReadContext& ctx) {
      FieldCodec<V>::Read(value, static_cast<Owner&>(target).*member, ctx);
    };
    entry.copy = [member](const T& source, T& target, const CloneContext& ctx) {
      FieldCodec<V>::Copy(static_cast<const Owner&>(source).*member, static_cast<Owner&>(target).*member, ctx);
    };
    m_entries.push_back(std::move(entry));
    return *this;
  }

  // A field read and copied by hand (setters, derived values).
  Fields& Custom(std::string name, std::function<void(T&, const Json&, ReadContext&)> read,
                 std::function<void(const T&, T&, const CloneContext&)> copy) {
    m_entries.push_back({std::move(name), std::move(read), std::move(copy)});
    return *this;
  }

  // A rule over the fields read together (a range, one field against another), run once an object's
  // fields are read; it reports through ctx.ErrorAt(field, message) and leaves the values as read.
  using Rule = std::function<void(const T&, ReadContext&)>;
  Fields& Check(Rule rule) {
    m_rules.push_back(std::move(rule));
    return *this;
  }

  // Takes over every field of a described base class.
  template <class Base>
  requires(std::is_base_of_v<Base, T>&& Described<Base>) Fields& Inherit() {
    Fields<Base> base;
    Base::Describe(base);
    for (auto& e : base.Entries()) {
      auto read = e.read;
      auto copy = e.copy;
      m_entries.push_back({e.name, [read](T& target, const Json& value, ReadContext& ctx) { read(target, value, ctx); },
                           [copy](const T& source, T& target, const CloneContext& ctx) { copy(source, target, ctx); }});
    }
    for (auto& rule : base.m_rules)
      m_rules.push_back([rule](const T& target, ReadContext& ctx) { rule(static_cast<const Base&>(target), ctx); });
    return *this;
  }

  const std::vector<Entry>& Entries() const { return m_entries; }
  const Entry* Find(const std::string& name) const {
    for (const auto& e : m_entries)
      if (e.name == name) return &e;
    return nullptr;
  }

  // Reads every key of a JSON object; unknown keys are errors. `skip` lists keys that are not fields.
  void ReadObject(T& target, const Json& json, ReadContext& ctx, std::initializer_list<const char*> skip = {}) const {
    if (!json.is_object()) {
      ctx.Error(std::string("expected an object, found ") + JsonTypeName(json));
      return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
      bool skipped = false;
      for (const char* s : skip) skipped = skipped || it.key() == s;
      if (skipped) continue;
      ctx.PushField(it.key());
      if (const Entry* e = Find(it.key())) {
        try {
          e->read(target, it.value(), ctx);
        } catch (const std::exception& ex) {
          ctx.Error(ex.what());
        }
      } else {
        ctx.Error("unknown field");
      }
      ctx.PopField();
    }
    for (const auto& rule : m_rules) rule(target, ctx);
  }
  void CopyAll(const T& source, T& target, const CloneContext& ctx) const {
    for (const auto& e : m_entries) e.copy(source, target, ctx);
  }

  static const Fields& Of() requires Described<T> {
    static const Fields fields = [] {
      Fields f;
      T::Describe(f);
      return f;
    }();
    return fields;
  }

 private:
  std::vector<Entry> m_entries;
  std::vector<Rule> m_rules;

  template <class>
  friend class Fields;
};

// ------------------------------------------------------------------ codecs

// A JSON number that is whole (1, 3.0, 2e3), as a 64-bit integer; nullopt for
// anything else, a fraction, or a number past the 64-bit range.
std::optional<std::int64_t> WholeNumber(const Json& json);
// Why a value is not a number of type V, or "" when it is one (in V's range).
template <class V>
requires std::is_arithmetic_v<V> std::string NumberProblem(const Json& json) {
  if constexpr (std::is_integral_v<V>) {
    if (json.is_number_unsigned() && std::in_range<V>(json.get<std::uint64_t>())) return "";
    const auto whole = json.is_number_unsigned() ? std::nullopt : WholeNumber(json);
    if (whole && std::in_range<V>(*whole)) return "";
    if (!whole && !json.is_number_unsigned())
      return std::string("expected a whole number, found ") + JsonTypeName(json);
    return "the whole number " + json.dump() + " is out of range (" + std::to_string(std::numeric_limits<V>::min()) +
           " to " + std::to_string(std::numeric_limits<V>::max()) + ")";
  } else {
    if (!json.is_number()) return std::string("expected a number, found ") + JsonTypeName(json);
    if (std::abs(json.get<double>()) > static_cast<double>(std::numeric_limits<V>::max()))
      return "the number " + json.dump() + " is too large";
    return "";
  }
}

template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
  static void Read(const Json& json, V& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
      if (!json.is_boolean()) return ctx.Error(std::string("expected true or false, found ") + JsonTypeName(json));
      out = json.get<bool>();
    } else {
      if (std::string problem = NumberProblem<V>(json); !problem.empty()) return ctx.Error(problem);
      if constexpr (std::is_integral_v<V>)
        out =
            json.is_number_unsigned() ? static_cast<V>(json.get<std::uint64_t>()) : static_cast<V>(*WholeNumber(json));
      else
        out = static_cast<V>(json.get<double>());
    }
  }
  static void Copy(const V& source, V& target, const CloneContext&) { target = source; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& json, std::string& out, ReadContext& ctx);
  static void Copy(const std::string& source, std::string& target, const CloneContext&) { target = source; }
};

// Free-form data kept as it was written (cut-scene marker payloads).
template <>
struct FieldCodec<Json> {
  static void Read(const Json& json, Json& out, ReadContext&) { out = json; }
  static void Copy(const Json& s, Json& t, const CloneContext&) { t = s; }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& json, Vector2& out, ReadContext& ctx);
  static void Copy(const Vector2& s, Vector2& t, const CloneContext&) { t = s; }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& json, Vector3& out, ReadContext& ctx);
  static void Copy(const Vector3& s, Vector3& t, const CloneContext&) { t = s; }
};
template <>
struct FieldCodec<Vector4> {
  static void Read(const Json& json, Vector4& out, ReadContext& ctx);
  static void Copy(const Vector4& s, Vector4& t, const CloneContext&) { t = s; }
};
// Quaternions are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& json, Quaternion& out, ReadContext& ctx);
  static void Copy(const Quaternion& s, Quaternion& t, const CloneContext&) { t = s; }
};
template <>
struct FieldCodec<Color> {
  static void Read(const Json& json, Color& out, ReadContext& ctx);
  static void Copy(const Color& s, Color& t, const CloneContext&) { t = s; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(const Json& json, E& out, ReadContext& ctx) {
    if constexpr (requires { EnumNames<E>::names; }) {
      if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        int index = 0;
        for (const auto* name : EnumNames<E>::names) {
          if (text == name) {
            out = static_cast<E>(index);
            return;
          }
          ++index;
        }
        return ctx.Error("unknown value \"" + text + "\"");
      }
    }
    if (!json.is_number_integer())
      return ctx.Error(std::string("expected an enum name or number, found ") + JsonTypeName(json));
    const auto number = WholeNumber(json);
    long long count = 0;
    if constexpr (requires { EnumNames<E>::names; }) count = static_cast<long long>(std::size(EnumNames<E>::names));
    const bool inRange =
        number && (count > 0 ? *number >= 0 && *number < count : std::in_range<std::underlying_type_t<E>>(*number));
    if (!inRange)
      return ctx.Error("the number " + json.dump() + " is not a value of the enum" +
                       (count > 0 ? " (0 to " + std::to_string(count - 1) + ")" : std::string()));
    out = static_cast<E>(*number);
  }
  static void Copy(const E& s, E& t, const CloneContext&) { t = s; }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const Json& json, std::vector<V>& out, ReadContext& ctx) {
    if (!json.is_array()) return ctx.Error(std::string("expected a list, found ") + JsonTypeName(json));
    out.clear();
    out.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      ctx.PushField("[" + std::to_string(i) + "]");
      FieldCodec<V>::Read(json[i], out[i], ctx);
      ctx.PopField();
    }
  }
  static void Copy(const std::vector<V>& s, std::vector<V>& t, const CloneContext& ctx) {
    t.clear();
    t.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<V>::Copy(s[i], t[i], ctx);
  }
};

template <class V>
struct FieldCodec<std::map<std::string, V>> {
  static void Read(const Json& json, std::map<std::string, V>& out, ReadContext& ctx) {
    if (!json.is_object()) return ctx.Error(std::string("expected an object, found ") + JsonTypeName(json));
    out.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
      ctx.PushField(it.key());
      FieldCodec<V>::Read(it.value(), out[it.key()], ctx);
      ctx.PopField();
    }
  }
  static void Copy(const std::map<std::string, V>& s, std::map<std::string, V>& t, const CloneContext& ctx) {
    t.clear();
    for (const auto& [k, v] : s) FieldCodec<V>::Copy(v, t[k], ctx);
  }
};

template <class V>
struct FieldCodec<std::optional<V>> {
  static void Read(const Json& json, std::optional<V>& out, ReadContext& ctx) {
    if (json.is_null()) {
      out.reset();
      return;
    }
    out.emplace();
    FieldCodec<V>::Read(json, *out, ctx);
  }
  static void Copy(const std::optional<V>& s, std::optional<V>& t, const CloneContext& ctx) {
    if (!s) {
      t.reset();
      return;
    }
    t.emplace();
    FieldCodec<V>::Copy(*s, *t, ctx);
  }
};

template <class T>
requires(Described<T> && !std::is_base_of_v<Object, T>) struct FieldCodec<T> {
  static void Read(const Json& json, T& out, ReadContext& ctx) { Fields<T>::Of().ReadObject(out, json, ctx); }
  static void Copy(const T& s, T& t, const CloneContext& ctx) { Fields<T>::Of().CopyAll(s, t, ctx); }
};

// A reference to an object or a component in the same file, written as the
// object's path (null for none).
template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& out, ReadContext& ctx) {
    if (json.is_null()) {
      out.Reset();
      return;
    }
    if (!json.is_string())
      return ctx.Error(std::string("expected an object path or null, found ") + JsonTypeName(json));
    if (!ctx.CanResolveObjects()) return ctx.Error("object references are only allowed in scenes and prefabs");
    const std::string path = json.get<std::string>();
    Ref<T>* target = &out;
    ctx.DeferObject(path, [target, path](GameObject* object, const ReadContext& at) {
      if (object == nullptr) return at.Error("no object at path '" + path + "'");
      if constexpr (std::is_same_v<T, GameObject>) {
        target->Reset(object);
      } else if constexpr (std::is_same_v<T, Transform>) {
        target->Reset(&object->GetTransform());
      } else {
        T* component = object->GetComponent<T>();
        if (component == nullptr) return at.Error("object '" + path + "' has no component of the referenced type");
        target->Reset(component);
      }
    });
  }
  static void Copy(const Ref<T>& s, Ref<T>& t, const CloneContext& ctx) { t.Reset(ctx.Map(s.Get())); }
};

}  // namespace Velmora::Engine
