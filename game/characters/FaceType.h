// The girl's facial expressions; the number is the index into a face's models.
#pragma once

#include <array>

#include "engine/assets/Fields.h"

namespace Velmora::Game {

enum class FaceType { Base = 0, Smile = 1, Upset = 2, Kiss = 3 };

}  // namespace Velmora::Game

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::FaceType> {
  static constexpr std::array names{"Base", "Smile", "Upset", "Kiss"};
};
