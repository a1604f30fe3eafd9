// What the conversation dates share (the chat on her phone, the talk face to face): the walk
// through the stage's message script, her lines and the boy's answers. At the boy's turn the answer
// buttons wait; a tap on one sends it (a click, a medium impact, the buttons marked by how she will
// take it) and the script goes on from the chosen entry. The script's markers win or lose the date;
// an item that cannot be read loses it, logged. The conversation ends once: after that no answer
// counts and nothing more is shown.
//
// A game supplies its script, its answer buttons, how a line of hers is shown (UpdateMessage) and
// its clear and game-over sequences.
#pragma once

#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "game/flow/MessageScript.h"
#include "game/level/GameSceneBase.h"
#include "game/level/MessageChoice.h"

namespace Velmora {

class ConversationScene : public GameSceneBase {
 public:
  static constexpr const char* ClearMessage = MessageScript::ClearMessage;
  static constexpr const char* MissMessage = MessageScript::MissMessage;

  // The entry of the current item chosen by the last pick (first-entry fallback); "" when it cannot be read.
  std::string GetSelectMessage() const;
  // A tap on answer `index`: acts only while a choice waits for it.
  void SendMessage(int index);
  bool CheckSelectResult() const;
  // On to the next item of the script, and to where it leads.
  void GoNextMessage();

  int MessageIndex() const { return messageIndex; }
  int SelectIndex() const { return selectIndex; }
  bool IsChoiceOpen() const { return m_choiceOpen; }
  // The conversation is over (cleared, lost or skipped).
  bool IsOver() const { return m_over; }
  // "picks": answers sent, "lines": her lines shown, "broken": the script could not be read.
  Engine::Json StageFacts() const override;
  virtual const MessageChoice::Buttons& AnswerButtons() const = 0;

 protected:
  // The stage's script (empty without a stage).
  virtual const std::vector<MessageData>& Script() const = 0;
  // "chat", "talk": how the log names the date.
  virtual const char* DateName() const = 0;
  // Shows the current item: her line (then GoNextMessage), or the answers of a choice (OpenChoice).
  virtual Engine::Task UpdateMessage() = 0;
  virtual Engine::Task ClearRoutine() = 0;
  virtual Engine::Task GameOverRoutine() = 0;
  // The answer is chosen (selectIndex set), before the buttons are marked.
  virtual void OnAnswerChosen() {}
  // The conversation has just ended.
  virtual void OnConversationEnded() {}

  // Shows the current choice's answers and waits for a tap.
  void OpenChoice();
  // Where a step of the script leads: the clear, the game over (a broken item logged too), or the next item.
  void Route(MessageScript::Step step);
  // Ends the conversation once (false when it had ended): no answer counts any more.
  bool EndConversation();
  void CountLine() { ++m_lines; }

  int m_stage = 0;
  int messageIndex = 0;
  int selectIndex = 0;

 private:
  bool m_choiceOpen = false;
  bool m_over = false;
  bool m_broken = false;
  int m_picks = 0;
  int m_lines = 0;
};

}  // namespace Velmora
