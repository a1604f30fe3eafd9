// Marks the privacy dialog's object in the room; the dialog's events are wired
// by the room scene, so there is nothing to do here in this edition.
#pragma once

#include "engine/core/Component.h"

namespace Velmora {

class EnableGDPR final : public Engine::Behaviour {};

}  // namespace Velmora
