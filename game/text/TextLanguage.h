// The language the game's texts are shown in: Simplified Chinese unless the
// player chose English in the settings window (saved) or a run asked for one
// (--lang, the debug options). A change takes effect at once: the labels that
// show a key's text read it again.
#pragma once

#include <optional>
#include <string>

#include "engine/core/SystemLanguage.h"
#include "engine/rx/Observable.h"

namespace Velmora {

class TextLanguage {
 public:
  // The language in force: this run's, else the saved choice, else Simplified Chinese.
  static Engine::SystemLanguage Current();
  // The player's choice: saved at once, and in force from now on (it replaces this run's).
  static void Choose(Engine::SystemLanguage language);
  // For this run only (the command line, a test); nullopt goes back to the saved choice.
  static void SetForThisRun(std::optional<Engine::SystemLanguage> language);
  // The language in force each time it changes.
  static Engine::Observable<Engine::SystemLanguage> ChangedAsObservable();

  // "zh" and "en", the languages this edition offers; nullopt for any other code.
  static std::optional<Engine::SystemLanguage> FromCode(const std::string& code);
  static std::string CodeOf(Engine::SystemLanguage language);

 private:
  static void Announce(Engine::SystemLanguage before);
};

}  // namespace Velmora
