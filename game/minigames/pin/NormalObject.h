// Marker of a stage object that belongs to the normal variant (see BonusObject).
#pragma once

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class NormalObject final : public Engine::Behaviour {};

}  // namespace Velmora::Game::Pin
