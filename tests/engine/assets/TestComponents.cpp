/*
 * Registers the test component and table under their JSON type names.
 */
#include "tests/engine/assets/TestComponents.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Tests::Linker, "Test.Linker")
VELMORA_REGISTER_DATA_ASSET(Velmora::Tests::TestTable, "Test.Table")
