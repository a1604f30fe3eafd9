/*
 * Gives every constructed object its own id from an atomic counter starting at 1.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Velmora::Engine {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace Velmora::Engine
