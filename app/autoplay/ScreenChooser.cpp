/*
 * Picks the next press on one screen from the buttons usable at this moment. Choose splits them
 * into groups and hands each to ChooseIn with that group's stored Decision, until one yields a
 * press. Because the Decision outlives the call, looking at the same screen again does not draw
 * the choice again, and the number of tries carries over.
 */
#include "app/autoplay/ScreenChooser.h"

namespace Velmora::App {

namespace {

// With no decline offered, a claim whose video did not pay is tried again this often.
constexpr int kClaimTriesWithoutDecline = 3;

const ScreenButton* Find(const std::vector<const ScreenButton*>& usable, ButtonRole role) {
  for (const ScreenButton* button : usable)
    if (button->role == role) return button;
  return nullptr;
}

const char* RoleName(ButtonRole role) {
  switch (role) {
    case ButtonRole::Next:
      return "next";
    case ButtonRole::Boost:
      return "boost";
    case ButtonRole::Claim:
      return "claim";
    case ButtonRole::Decline:
    default:
      return "no thanks";
  }
}

}  // namespace

// Covers every claim on the result screen, so outfit and flower offers are drawn with the same
// choice as the coins.
bool ScreenChooser::DrawClaim() {
  switch (m_kind) {
    case ScreenKind::Gift:
      return m_choices.ClaimGift();
    case ScreenKind::FakeReward:
      return m_choices.ClaimFakeReward();
    case ScreenKind::Result:
    default:
      return m_choices.ClaimCoins();
  }
}

// Records the press as it is chosen, so the length of the list is the number of presses so far.
ScreenPress ScreenChooser::Press(const ScreenButton* button, std::optional<AdAnswer> ad) {
  std::string text = RoleName(button->role);
  if (ad) text += std::string(" (") + ToString(*ad) + ")";
  m_presses.push_back(std::move(text));
  return {button, ad};
}

std::optional<ScreenPress> ScreenChooser::Choose(const std::vector<const ScreenButton*>& usable) {
  std::vector<std::string> order;
  for (const ScreenButton* button : usable)
    if (std::find(order.begin(), order.end(), button->group) == order.end()) order.push_back(button->group);
  // A group that has nothing to press now does not block the ones after it.
  for (const auto& name : order) {
    std::vector<const ScreenButton*> group;
    for (const ScreenButton* button : usable)
      if (button->group == name) group.push_back(button);
    if (auto press = ChooseIn(group, m_decisions[name])) return press;
  }
  return std::nullopt;
}

std::optional<ScreenPress> ScreenChooser::ChooseIn(const std::vector<const ScreenButton*>& usable, Decision& decision) {
  const ScreenButton* next = Find(usable, ButtonRole::Next);
  const ScreenButton* boost = Find(usable, ButtonRole::Boost);
  const ScreenButton* claim = Find(usable, ButtonRole::Claim);
  const ScreenButton* decline = Find(usable, ButtonRole::Decline);
  // The boost belongs to the page that also offers the way on; alone, it is a leftover of that page.
  if (boost != nullptr && next == nullptr) return std::nullopt;
  if (next != nullptr && boost != nullptr) {
    // Drawn once per group. The video's answer is drawn anew for each try instead.
    if (!decision.take) decision.take = m_choices.TakeRelationBoost();
    if (*decision.take && decision.tries == 0) {
      ++decision.tries;
      return Press(boost, m_choices.NextAd());
    }
    // Taken when the boost was refused or has had its one try, so a boost still on offer cannot
    // hold up the page.
    return Press(next, std::nullopt);
  }
  if (claim != nullptr) {
    if (!decision.take) decision.take = DrawClaim();
    if (*decision.take && decision.tries == 0) {
      ++decision.tries;
      return Press(claim, m_choices.NextAd());
    }
    if (decline != nullptr) return Press(decline, std::nullopt);
    // Without a decline, a wanted claim is pressed while tries is 0, 1 and 2; at 3 the chooser
    // waits. A claim that was refused waits from the start.
    if (*decision.take && decision.tries < kClaimTriesWithoutDecline) {
      ++decision.tries;
      return Press(claim, m_choices.NextAd());
    }
    return std::nullopt;
  }
  if (decline != nullptr) return Press(decline, std::nullopt);
  if (next != nullptr) return Press(next, std::nullopt);
  return std::nullopt;
}

}  // namespace Velmora::App
