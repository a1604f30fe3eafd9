// The statistics reporter: custom SDK events about the store and skins.
// The one that woke last is Instance. Its skip, auto and next counters are
// "0" until set, and again after ClearData.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Velmora {

class TjDataManager final : public Engine::Behaviour {
 public:
  std::string skip = "0";
  std::string auto_ = "0";  // "auto" in the reports; a keyword here
  std::string next = "0";

  static TjDataManager* Instance();

  // "self_store" with "item_id" and "unlock".
  void self_store(const std::string& item_id, const std::string& unlock);
  // "self_skin" with "money".
  void self_skin(const std::string& money);
  void ClearData();
  // Reports nothing in this edition.
  void self_inGame() {}

  void Awake() override;
};

}  // namespace Velmora
