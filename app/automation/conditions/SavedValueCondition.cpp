// A check on a saved value: what the game reads now (the store's cache), or
// with "onDisk" what its file holds (what would survive the process dying).
//   {"expect": "saved", "key": "coin", "equals": 120}
//   {"expect": "saved", "key": "gift_skin", "exists": false, "onDisk": true}
#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "app/automation/SaveInspector.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "game/save/DataSerializer.h"

namespace Velmora::App {

namespace {

std::string Shown(const SaveValue& value) {
  return fmt::format("{} ({})", SaveValueToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     SaveKindShortName(KindOf(value)));
}

bool SameValue(const SaveValue& a, const SaveValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa != nullptr && fb != nullptr) return std::abs(*fa - *fb) <= 1e-6F * std::max(1.0F, std::abs(*fb));
  return a == b;
}

class SavedValue final : public Condition {
 public:
  SavedValue(std::string key, std::optional<nlohmann::json> equals, bool exists, bool onDisk)
      : m_key(std::move(key)), m_equals(std::move(equals)), m_exists(exists), m_onDisk(onDisk) {}

  ConditionResult Check(ScriptContext& /*context*/) const override {
    const std::string where = m_onDisk ? " on disk" : "";
    std::string expected = fmt::format("saved '{}'{} ", m_key, where);
    if (m_equals)
      expected += "= " + m_equals->dump();
    else
      expected += m_exists ? "present" : "absent";
    const std::optional<SaveValue> actual = Read();
    if (!actual) return {!m_equals && !m_exists, expected, "no value"};
    if (!m_equals) return {m_exists, expected, Shown(*actual)};
    std::string error;
    const auto wanted = SaveValueFromJson(KindOf(*actual), *m_equals, error);
    return {wanted && SameValue(*actual, *wanted), expected, Shown(*actual)};
  }

 private:
  std::optional<SaveValue> Read() const {
    DataSerializer& store = DataSerializer::Instance();
    if (!m_onDisk) return store.GetData(m_key);
    std::error_code ec;
    if (!std::filesystem::exists(store.FilePath(m_key), ec)) return std::nullopt;
    return DataSerializer::ReadFile(store.FilePath(m_key));
  }

  std::string m_key;
  std::optional<nlohmann::json> m_equals;
  bool m_exists = true;
  bool m_onDisk = false;
};

std::unique_ptr<Condition> ReadSaved(StepReader& reader) {
  std::string key = reader.String("key");
  if (key.empty()) reader.Fail("key", "must name a saved key");
  const bool hasEquals = reader.Has("equals");
  if (hasEquals == reader.Has("exists")) reader.FailStep("needs exactly one of 'equals' and 'exists'");
  std::optional<nlohmann::json> equals = reader.OptionalValue("equals");
  const bool exists = reader.Bool("exists", true);
  if (equals) {
    // A known key's value must be of its kind, so a typo in a script shows here and not as a failed run.
    if (const auto kind = KnownSaveKind(key)) {
      std::string error;
      if (!SaveValueFromJson(*kind, *equals, error))
        reader.Fail("equals", fmt::format("does not fit '{}': {}", key, error));
    }
  }
  return std::make_unique<SavedValue>(std::move(key), std::move(equals), exists, reader.Bool("onDisk", false));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_CONDITION("saved", Velmora::App::ReadSaved)
