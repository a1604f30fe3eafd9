/*
 * Reads conversation scripts without keeping state: the caller holds the item index and the last
 * pick. GetSelectMessage finds the entry, Read classifies it, and both CheckSelectResult and Walk
 * go through Read, so judging a pick and checking a whole script follow the same fallback. Indexes
 * are tested before an item is touched.
 */
#include "game/flow/MessageScript.h"

#include <set>
#include <utility>

#include "game/text/LocalizeTextMaster.h"

namespace Velmora {

namespace {

bool IsMarker(const std::string& key) {
  return key == MessageScript::ClearMessage || key == MessageScript::MissMessage;
}

bool InScript(const std::vector<MessageData>& script, int messageIndex) {
  return messageIndex >= 0 && static_cast<size_t>(messageIndex) < script.size();
}

}  // namespace

std::optional<std::string> MessageScript::GetSelectMessage(const std::vector<MessageData>& script, int messageIndex,
                                                           int selectIndex) {
  if (!InScript(script, messageIndex)) return std::nullopt;
  const auto& messages = script[static_cast<size_t>(messageIndex)].messages;
  if (messages.empty()) return std::nullopt;
  // With two entries, pick 1 takes the second, while 2 or -1 falls back to the first.
  if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < messages.size())
    return messages[static_cast<size_t>(selectIndex)];
  return messages.front();
}

MessageScript::Step MessageScript::Read(const std::vector<MessageData>& script, int messageIndex, int selectIndex) {
  if (!InScript(script, messageIndex)) return Step::Broken;
  // Tested before the list is looked at, so a player item without options still reads as Choice;
  // Walk reports that case separately.
  if (script[static_cast<size_t>(messageIndex)].player) return Step::Choice;
  const auto message = GetSelectMessage(script, messageIndex, selectIndex);
  if (!message) return Step::Broken;
  if (*message == ClearMessage) return Step::Clear;
  if (*message == MissMessage) return Step::Miss;
  return Step::Line;
}

bool MessageScript::CheckSelectResult(const std::vector<MessageData>& script, int messageIndex, int selectIndex) {
  // The loop must end, because i only rises and an index past the script reads as Broken. For a
  // pick at item 2 with a line at 3 and MISS at 4, it reads Line, then Miss, and returns false.
  for (int i = messageIndex + 1;; ++i) {
    switch (Read(script, i, selectIndex)) {
      case Step::Line:
        continue;
      case Step::Choice:
      case Step::Clear:
        return true;
      case Step::Miss:
      case Step::Broken:
        return false;
    }
  }
}

std::vector<std::string> MessageScript::Walk(const std::vector<MessageData>& script, int buttons, bool checkKeys) {
  std::vector<std::string> problems;
  auto at = [](int item, int pick) { return "item " + std::to_string(item) + " (pick " + std::to_string(pick) + ")"; };

  if (checkKeys) {
    // Without a text table every key except the markers is reported.
    auto texts = LocalizeTextMaster::Instance();
    for (size_t i = 0; i < script.size(); ++i)
      for (const auto& key : script[i].messages)
        if (!IsMarker(key) && (texts == nullptr || texts->Find(key) == nullptr))
          problems.push_back("item " + std::to_string(i) + ": the key '" + key + "' is not in the text table");
  }
  for (size_t i = 0; i < script.size(); ++i) {
    const MessageData& item = script[i];
    if (!item.player) continue;
    const std::string where = "item " + std::to_string(i);
    if (item.messages.empty()) problems.push_back(where + ": a choice with no options");
    if (static_cast<int>(item.messages.size()) > buttons)
      problems.push_back(where + ": a choice of " + std::to_string(item.messages.size()) + " options on " +
                         std::to_string(buttons) + " buttons");
    for (const auto& key : item.messages)
      if (IsMarker(key)) problems.push_back(where + ": the marker '" + key + "' offered as an answer");
  }

  // The pick is part of the state because one girl item can answer differently after each option.
  // The set stops joined ways from being read again: with two-option choices at items 0 and 2 and
  // a line between, item 3 is pushed four times but read twice, once per pick.
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> open{{0, 0}};
  while (!open.empty()) {
    const auto [item, pick] = open.back();
    open.pop_back();
    if (!seen.insert({item, pick}).second) continue;
    if (!InScript(script, item)) {
      problems.push_back(at(item, pick) + ": the way runs past the end of the script without CLEAR or MISS");
      continue;
    }
    const MessageData& data = script[static_cast<size_t>(item)];
    if (data.player) {
      // The new pick replaces the old one from the next item on. A choice without options pushes
      // nothing, so its way ends here, already reported above.
      for (int p = 0; p < static_cast<int>(data.messages.size()); ++p) open.emplace_back(item + 1, p);
      continue;
    }
    switch (Read(script, item, pick)) {
      case Step::Line:
        open.emplace_back(item + 1, pick);
        break;
      case Step::Broken:
        problems.push_back(at(item, pick) + ": a girl turn with no lines");
        break;
      default:
        break;  // a marker ends this way
    }
  }
  return problems;
}

}  // namespace Velmora
