// A conversation scene for tests: the shipped scene file played through the
// real game manager on a stage table the test writes (scripts of shipped
// text keys), a recording platform whose ads wait for the test, game time
// counted from the start of the stage, and an earned skip.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {

// A turn of hers and a choice of his, as script items.
inline nlohmann::json Her(const std::vector<std::string>& entries) {
  return {{"player", false}, {"messages", entries}};
}
inline nlohmann::json Him(const std::vector<std::string>& options) { return {{"player", true}, {"messages", options}}; }

class ConversationHarness : public FlowHarness {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;

  // Game time since the scene was given its stage.
  float Now() const { return Engine::Time::GameTime() - m_start; }
  // Runs frames until `at` seconds after the start.
  void Until(float at) {
    while (Now() < at - kFrame * 0.5F) Frames(1);
  }
  void Seconds(float seconds) { Until(Now() + seconds); }

  Engine::GameObject& Find(const std::string& path) {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (Engine::GameObject* top : world->RootObjects()) {
      if (top->Name() != root) continue;
      if (slash == std::string::npos) return *top;
      if (Engine::Transform* found = top->GetTransform().Find(path.substr(slash + 1))) return found->GetGameObject();
    }
    throw std::runtime_error("no object " + path);
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }

  // Sounds played by the sound player's click source.
  static int Clicks() {
    int n = 0;
    for (const auto& record : Engine::EventLog::History()) {
      if (record.type != "sound" || record.data.value("op", "") != "play") continue;
      const std::string object = record.data.value("object", "");
      if (object.size() >= 6 && object.compare(object.size() - 6, 6, "/Click") == 0) ++n;
    }
    return n;
  }
  // The skip button tapped and its rewarded video watched to the end.
  void EarnSkip() {
    Find("Interface/Skip").GetComponent<Engine::Button>()->Click();
    Frames(2);
    if (!platform.sdk->Complete("pass_mfzs", Platform::AdCompletion{Platform::AdResult::Success}))
      throw std::runtime_error("the skip did not ask for its video");
  }

 protected:
  // Writes the stage table `table` with one row per entry of `rows`, a level table of `scene` levels,
  // launches and starts level `stage`; returns once the scene has its stage.
  template <class Scene>
  Scene& Start(const std::string& scene, const std::string& table, const std::string& type, const nlohmann::json& rows,
               int stage, const std::function<void()>& beforeLoad) {
    assets.Write("tables/" + table + ".json", {{"type", type}, {"stages", rows}});
    assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({static_cast<int>(rows.size())}, scene));
    UseAssets();
    Launch();
    Engine::EventLog::SetKeepHistory(true);
    Engine::EventLog::ClearHistory();
    SaveData::SetLevel(stage);
    if (beforeLoad) beforeLoad();
    GameManager::StartLevel();
    for (int i = 0; i < 10; ++i) {
      if (auto* found = world->FindObjectOfType<Scene>()) {
        m_start = Engine::Time::GameTime();
        return *found;
      }
      Frames(1);
    }
    throw std::runtime_error("the " + scene + " scene did not start");
  }

 private:
  float m_start = 0.0F;
};

}  // namespace Velmora::Tests
