// Markers on stage objects: what belongs to the bonus variant of a stage and
// what to its normal variant. They carry nothing.
#pragma once

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class BonusObject final : public Engine::Behaviour {};

}  // namespace Velmora::Game::Pin
