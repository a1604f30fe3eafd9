// Decides, on one screen around a level, which of the buttons that can be
// pressed right now the autoplay presses, and how the video behind it ends.
// The buttons are looked at by group, the first group with a usable button
// first: the relation result's page takes the relation boost or goes on; a
// claim is tried once, with a drawn video answer, and when it did not pay
// (the offer is still there) the autoplay declines; a lone way on is taken.
// Nothing to press yet means wait.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayChoices.h"
#include "app/autoplay/ScreenButtons.h"

namespace Velmora::App {

struct ScreenPress {
  const ScreenButton* button = nullptr;
  std::optional<AdAnswer> ad;  // how the video this press asks for ends
};

class ScreenChooser {
 public:
  ScreenChooser(ScreenKind kind, AutoplayChoices& choices) : m_kind(kind), m_choices(choices) {}

  std::optional<ScreenPress> Choose(const std::vector<const ScreenButton*>& usable);
  ScreenKind Kind() const { return m_kind; }
  // What was pressed, in order ("boost (watched)", "claim (failed)", "no thanks").
  const std::vector<std::string>& Presses() const { return m_presses; }

 private:
  struct Decision {
    std::optional<bool> take;  // the boost, or the claim
    int tries = 0;
  };
  std::optional<ScreenPress> ChooseIn(const std::vector<const ScreenButton*>& group, Decision& decision);
  bool DrawClaim();
  ScreenPress Press(const ScreenButton* button, std::optional<AdAnswer> ad);

  ScreenKind m_kind;
  AutoplayChoices& m_choices;
  std::map<std::string, Decision> m_decisions;  // by group
  std::vector<std::string> m_presses;
};

}  // namespace Velmora::App
