/*
 * Looks from a projectile's release point for rays that meet nothing in a built stage, and reports
 * them for the content checks.
 */
#include "game/minigames/projectile/StageSandboxes.h"

#include <string>

#include "game/minigames/projectile/ProjectileEnclosure.h"

namespace Velmora::Game {

void ReportOpenRays(const Engine::World& sandbox, const BulletController* bullet, const std::string& file,
                    const char* type, int stage, const std::string& projectile, Engine::LoadReport& report) {
  if (bullet == nullptr) return;
  const OpenRays open = FindOpenRays(sandbox, bullet->GetTransform());
  // However many rays are open, the stage gets one row, with open.Describe giving its message.
  if (open.count > 0)
    report.Add(
        {file, bullet->GetTransform().Path(), type, "stage " + std::to_string(stage), open.Describe(projectile)});
}

}  // namespace Velmora::Game
