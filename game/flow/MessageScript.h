// The rules the chat and the talk games read their conversation scripts by.
// A script is a list of MessageData items from index 0. At a player item the
// player picks one of its options; at a girl item she answers with the entry
// at the index of the last pick, or with her first entry when her list is
// shorter. Two reserved keys in her lists end the conversation: ClearMessage
// wins the date, MissMessage loses it; they are never shown.
//
// A script that runs past its last item, or a girl item with no entries,
// cannot be read: the reading says Broken and the scenes end the level lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/flow/MessageData.h"

namespace Velmora {

class MessageScript {
 public:
  static constexpr const char* ClearMessage = "CLEAR";
  static constexpr const char* MissMessage = "MISS";

  // What the item at an index says after the pick `selectIndex`.
  enum class Step {
    Line,    // a girl line to show
    Choice,  // a player item: the options wait for a pick
    Clear,   // the ClearMessage marker
    Miss,    // the MissMessage marker
    Broken,  // past the end of the script, or a girl item with no entries
  };

  // The entry of item `messageIndex` chosen by `selectIndex`: the entry at
  // that index, else the first; nothing outside the script or for an empty list.
  static std::optional<std::string> GetSelectMessage(const std::vector<MessageData>& script, int messageIndex,
                                                     int selectIndex);

  // How the item at `messageIndex` reads after the pick `selectIndex`.
  static Step Read(const std::vector<MessageData>& script, int messageIndex, int selectIndex);

  // Whether the pick `selectIndex`, made at the player item `messageIndex`,
  // wins: the items after it are read as the play will read them (the same
  // first-entry fallback) up to the next choice; the first marker met
  // decides, and a broken script loses. With no marker before the next
  // choice the pick is good.
  static bool CheckSelectResult(const std::vector<MessageData>& script, int messageIndex, int selectIndex);

  // Every way through a script, from item 0 with no pick yet (pick 0): each
  // reachable (item, last pick) pair is read, and what stops a way or cannot
  // be shown is told, one problem a line ("item 3 (pick 1): ..."). The keys
  // of the shown lines and options must be in the text table when
  // `checkKeys` is set; a choice may have 1 to `buttons` options.
  static std::vector<std::string> Walk(const std::vector<MessageData>& script, int buttons, bool checkKeys);
};

}  // namespace Velmora
