// The services' scene-independent objects, made once at start-up from the
// "Services" prefab and kept across scene loads: the native-ad controller
// with the exit panel, the toasts, the rating dialog, the no-video message
// and the statistics reporter.
#pragma once

namespace Velmora {

class ServiceObjects {
 public:
  static constexpr const char* PrefabName = "Services";
  // Start-up hook, in the current world; nothing when they already exist.
  static void Create();
};

}  // namespace Velmora
