// The chat scene for tests (see ConversationHarness): its stage table, taps
// on its answers and the balloons of its list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/minigames/chat/ChatScene.h"
#include "tests/game/flow/ConversationHarness.h"

namespace Velmora::Tests {

class ChatHarness : public ConversationHarness {
 public:
  static constexpr const char* kAnswers = "Canvas/Phone/Screen/Answers";
  static constexpr const char* kContent = "Canvas/Phone/Screen/Viewport/Content";

  // `beforeLoad` sets up the save of the launch before the scene loads.
  Game::Chat::ChatScene& Play(const std::vector<nlohmann::json>& script, int stage = 1,
                              const std::function<void()>& beforeLoad = {}) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < stage; ++i) rows.push_back({{"title", "CHAT_01_TITLE"}, {"messages", script}});
    scene = &Start<Game::Chat::ChatScene>("Chat", "ChatStageMaster", "Velmora.Game.Chat.StageMaster", rows, stage,
                                          beforeLoad);
    return *scene;
  }
  std::string Answer(int i) const { return std::string(kAnswers) + "/Answer" + std::to_string(i + 1); }
  void Tap(int i) {
    Find(Answer(i)).GetComponent<Engine::Button>()->Click();
    Frames(1);
  }
  // The balloons in the list, oldest first: "boy: text" or "girl: text".
  std::vector<std::string> Balloons() {
    std::vector<std::string> out;
    for (Engine::Transform* child : Find(kContent).GetTransform().Children()) {
      const bool boy = child->GetGameObject().Name().find("Boy") != std::string::npos;
      auto* text = child->Find("Balloon/Bubble/Text")->GetGameObject().GetComponent<Engine::Text>();
      out.push_back(std::string(boy ? "boy: " : "girl: ") + text->GetText());
    }
    return out;
  }
  Game::Chat::ChatScene* scene = nullptr;
};

}  // namespace Velmora::Tests
