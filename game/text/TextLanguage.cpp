/*
 * Works out the language texts are shown in by asking three places in order: an override for the
 * run, the code kept in the open store, then Simplified Chinese. Both setters take the language in
 * force first, change the state, and hand the old value to Announce(), which publishes only a real
 * difference. The override, the cached code and the subject are function-local statics, built at
 * first use and shared by the whole process.
 */
#include "game/text/TextLanguage.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/rx/Subject.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"

namespace Velmora {

using Engine::SystemLanguage;

namespace {

std::optional<SystemLanguage>& RunLanguage() {
  static std::optional<SystemLanguage> language;
  return language;
}

// The saved choice as read from the store in use (read once per store: texts are looked up often).
struct SavedChoice {
  std::uint64_t store = 0;  // DataSerializer::OpenCount() when read; 0 never read
  std::string code;
};
SavedChoice& Saved() {
  static SavedChoice saved;
  return saved;
}

// A process with no store open (validate, tools) has no saved choice: none is opened for it.
std::string SavedCode() {
  if (!DataSerializer::IsOpen()) return "";
  SavedChoice& saved = Saved();
  if (saved.store != DataSerializer::OpenCount()) saved = {DataSerializer::OpenCount(), SaveData::TextLanguage()};
  return saved.code;
}

const Engine::Subject<SystemLanguage>& Changes() {
  static const Engine::Subject<SystemLanguage> changes;
  return changes;
}

}  // namespace

SystemLanguage TextLanguage::Current() {
  if (RunLanguage()) return *RunLanguage();
  // An empty or unknown code becomes nullopt in FromCode() and so ends as Simplified Chinese.
  return FromCode(SavedCode()).value_or(SystemLanguage::ChineseSimplified);
}

void TextLanguage::Choose(SystemLanguage language) {
  const SystemLanguage before = Current();
  RunLanguage().reset();
  SaveData::SetTextLanguage(CodeOf(language));
  SaveData::Apply();
  // SavedCode() reads again only when the store count differs, so the new code is put in the cache
  // by hand; otherwise Announce() would still see the old one.
  Saved() = {DataSerializer::OpenCount(), CodeOf(language)};
  Announce(before);
}

void TextLanguage::SetForThisRun(std::optional<SystemLanguage> language) {
  const SystemLanguage before = Current();
  RunLanguage() = language;
  Announce(before);
}

Engine::Observable<SystemLanguage> TextLanguage::ChangedAsObservable() { return Changes().AsObservable(); }

void TextLanguage::Announce(SystemLanguage before) {
  const SystemLanguage now = Current();
  // Choosing English while the run already asked for English changes nothing on screen, so nobody
  // is told.
  if (now == before) return;
  Engine::Log::Info("texts are now shown in {}", Engine::SystemLanguageNames[static_cast<size_t>(now)]);
  Changes().OnNext(now);
}

std::optional<SystemLanguage> TextLanguage::FromCode(const std::string& code) {
  if (code == "zh") return SystemLanguage::ChineseSimplified;
  if (code == "en") return SystemLanguage::English;
  return std::nullopt;
}

std::string TextLanguage::CodeOf(SystemLanguage language) {
  return language == SystemLanguage::English ? "en" : language == SystemLanguage::ChineseSimplified ? "zh" : "";
}

}  // namespace Velmora
