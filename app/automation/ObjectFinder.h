// Finds objects the way scripts name them: a path from a root object
// ("Canvas/Panel/Play") or a bare name anywhere in the world (the first in
// creation order). Inactive objects are found only when asked, since an
// expectation on an active flag must see the hidden ones too.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace Velmora::App {

Engine::GameObject* FindScriptObject(const Engine::World& world, std::string_view pathOrName, bool includeInactive);
// Every live object, in creation order.
std::vector<Engine::GameObject*> LiveObjects(const Engine::World& world, bool includeInactive);

}  // namespace Velmora::App
