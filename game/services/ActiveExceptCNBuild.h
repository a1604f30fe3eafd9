// Marks objects meant only for builds outside China; this edition is the
// Chinese one and leaves them as authored.
#pragma once

#include "engine/core/Component.h"

namespace Velmora {

class ActiveExceptCNBuild final : public Engine::Behaviour {};

}  // namespace Velmora
