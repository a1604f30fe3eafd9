/*
 * Gives each ad result the name used in log records.
 */
#include "platform/PublisherSdk.h"

namespace Velmora::Platform {

const char* AdResultName(AdResult result) {
  switch (result) {
    case AdResult::NotReady:
      return "not_ready";
    case AdResult::Success:
      return "success";
    case AdResult::Failed:
      return "failed";
  }
  // Reached only by a value outside the enum, such as 5 cast to AdResult.
  return "failed";
}

}  // namespace Velmora::Platform
