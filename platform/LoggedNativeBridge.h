// A native bridge that describes every call to a sink and passes it on
// (Platform::Bridge() writes them to the event log).
#pragma once

#include <memory>

#include "platform/CallSink.h"
#include "platform/NativeBridge.h"

namespace Velmora::Platform {

class LoggedNativeBridge : public INativeBridge {
 public:
  LoggedNativeBridge(std::shared_ptr<INativeBridge> inner, CallSink sink);

  const std::shared_ptr<INativeBridge>& Inner() const { return m_inner; }

  bool IsHapticSupported() override;
  void PlayHaptic(HapticKind kind) override;
  void OpenReviewPage(const std::string& appId) override;

 private:
  std::shared_ptr<INativeBridge> m_inner;
  CallSink m_sink;
};

}  // namespace Velmora::Platform
