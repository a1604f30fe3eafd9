/*
 * Walks one date through its message script, item by item. GoNextMessage steps messageIndex, and
 * Route starts the task the script's step calls for: the derived game's UpdateMessage, its clear
 * or its game over. At a choice the walk rests until SendMessage stores the tap in selectIndex and
 * moves on. OpenChoice has to come before a tap counts, and EndConversation shuts out both the
 * taps and the walk.
 */
#include "game/level/ConversationScene.h"

#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "game/flow/SoundsManager.h"
#include "game/services/HapticManager.h"

namespace Velmora {

using namespace Velmora::Engine;

std::string ConversationScene::GetSelectMessage() const {
  return MessageScript::GetSelectMessage(Script(), messageIndex, selectIndex).value_or(std::string());
}

bool ConversationScene::CheckSelectResult() const {
  return MessageScript::CheckSelectResult(Script(), messageIndex, selectIndex);
}

void ConversationScene::OpenChoice() {
  MessageChoice::ShowOptions(AnswerButtons(), Script()[static_cast<size_t>(messageIndex)].messages);
  m_choiceOpen = true;
}

void ConversationScene::SendMessage(int index) {
  if (!m_choiceOpen || m_over) return;
  const auto& options = Script()[static_cast<size_t>(messageIndex)].messages;
  // With two options an index of 2 is dropped here, and the choice stays open for another tap.
  if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
  // Closed before anything else runs, so a second tap finds no open choice and cannot send two
  // answers for one item.
  m_choiceOpen = false;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_clickSound();
  selectIndex = index;
  OnAnswerChosen();
  // The result is judged while messageIndex still points at the choice; after GoNextMessage it
  // would be read from the following item.
  MessageChoice::MarkPick(AnswerButtons(), selectIndex, CheckSelectResult());
  HapticManager::ImpactMedium();
  ++m_picks;
  GoNextMessage();
}

void ConversationScene::GoNextMessage() {
  if (m_over) return;
  ++messageIndex;
  Route(MessageScript::Read(Script(), messageIndex, selectIndex));
}

void ConversationScene::Route(MessageScript::Step step) {
  switch (step) {
    case MessageScript::Step::Clear:
      StartTask(ClearRoutine(), this);
      break;
    case MessageScript::Step::Miss:
      StartTask(GameOverRoutine(), this);
      break;
    case MessageScript::Step::Broken:
      Log::Error("{} stage {}: item {} of the script cannot be read (pick {}); the date is lost", DateName(), m_stage,
                 messageIndex, selectIndex);
      m_broken = true;
      StartTask(GameOverRoutine(), this);
      break;
    default:
      StartTask(UpdateMessage(), this);
      break;
  }
}

bool ConversationScene::EndConversation() {
  if (m_over) return false;
  m_over = true;
  m_choiceOpen = false;
  for (const auto& ref : AnswerButtons())
    if (MessageButton* button = ref.Get()) button->SetInteractable(false);
  OnConversationEnded();
  return true;
}

Json ConversationScene::StageFacts() const { return {{"picks", m_picks}, {"lines", m_lines}, {"broken", m_broken}}; }

}  // namespace Velmora
