// The throwing games' targets in a small world: the bin's hole taking a can
// in, the part that turns by its distance to the hole, the bee's flight and
// its flight off with the fork, the miss area sending the fork on; zero
// directions keep the rotation, and missing references do nothing harmful.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/can_bee/BeeController.h"
#include "game/minigames/can_bee/CanRotateController.h"
#include "game/minigames/can_bee/MissAreaController.h"
#include "game/minigames/can_bee/TrashHoleController.h"
#include "game/services/RatingDialogController.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::World;

// Tries each target alone, without a scene, in a world that moves only when a test steps it. The
// usual path is to make the objects, step once so that the components start, call Hit or PlayMove,
// then step on and compare poses at known times. A target that is hit takes the projectile's
// transform over, moves it or flies off with it and has it destroyed at the end, so the tests
// follow ownership as well as position. The fixture supplies the recording platform, the save
// sandbox and the world.
constexpr float kFrame = 1.0F / 60.0F;

void ExpectNear(const Vector3& found, const Vector3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(found.x, expected.x, tolerance) << what;
  EXPECT_NEAR(found.y, expected.y, tolerance) << what;
  EXPECT_NEAR(found.z, expected.z, tolerance) << what;
}

// The same rotation (q and -q alike).
void ExpectSameRotation(const Quaternion& found, const Quaternion& expected, const std::string& what) {
  // Two unit quaternions describe the same rotation when their dot product is 1 or -1, which is
  // why the absolute value is compared.
  EXPECT_NEAR(std::abs(glm::dot(found, expected)), 1.0F, 1e-4F) << what;
}

class ThrowingTargetsTest : public ::testing::Test {
 protected:
  ThrowingTargetsTest() { sandbox.PointWorld(world); }
  void Seconds(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the quotient
    // falls just below a whole number. 0.2 s gives 12 frames.
    const int frames = static_cast<int>(seconds / kFrame + 0.5F);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  GameObject* Make(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
    GameObject* o = world.CreateGameObject(name, parent);
    // Set after the parent is given, and as a world position, so a child stands where the test
    // says wherever its parent is.
    o->GetTransform().SetPosition(position);
    return o;
  }

  // Holds everything played since the fixture was built, so comparing it with a list of one also
  // rules out a second impact.
  std::vector<Platform::HapticKind> Haptics() const { return platform.bridge->Script().Played(); }

  // Members are destroyed in reverse order: the world and its objects go first, while the sandbox
  // and the platform still exist.
  Platform::RecordingPlatform platform;
  SaveSandbox sandbox;
  World world;
};

// --- the hole

TEST_F(ThrowingTargetsTest, TheHoleStandsTheCanUpLiftsAndTipsItThenDropsItInAndRemovesItWithOneImpact) {
  GameObject* hole = Make("Hole", {1.0F, 0.7F, 2.0F});
  auto* target = hole->AddComponent<Game::Can::TrashHoleController>();
  GameObject* can = Make("Can", {1.2F, 0.8F, 1.9F});
  world.Step(kFrame);
  target->Hit(can->GetTransform());
  EXPECT_EQ(can->GetTransform().Parent(), &hole->GetTransform());
  ExpectNear(can->GetTransform().Position(), {1.2F, 0.8F, 1.9F}, 1e-4F, "its world pose kept");
  // The can's up is its offset from the hole: (1.2, 0.8, 1.9) less (1.0, 0.7, 2.0) gives (0.2,
  // 0.1, -0.1), then normalized.
  ExpectNear(can->GetTransform().Up(), glm::normalize(Vector3(0.2F, 0.1F, -0.1F)), 1e-4F, "up from the centre");
  Seconds(0.2F);
  ExpectNear(can->GetTransform().LocalPosition(), {0.0F, 0.02F, 0.0F}, 1e-3F, "on the rim at 0.2 s");
  ExpectSameRotation(can->GetTransform().LocalRotation(), Engine::EulerToQuaternion({60.0F, 0.0F, 0.0F}),
                     "tipped at 0.2 s");
  Seconds(0.2F);
  ExpectNear(can->GetTransform().LocalPosition(), {0.0F, -0.5F, -1.0F}, 1e-3F, "in at 0.4 s");
  // One more frame lets the removal that follows the last movement take effect.
  world.Step(kFrame);
  EXPECT_TRUE(can->IsDestroyed());
  EXPECT_EQ(Haptics(), std::vector{Platform::HapticKind::MediumImpact});
}

// The offset from the centre is zero here, and normalizing it would give NaN. No frame is stepped,
// so what is checked is the turn made by Hit itself.
TEST_F(ThrowingTargetsTest, ACanRightAtTheHolesCentreKeepsTheWayItIsTurned) {
  GameObject* hole = Make("Hole", {0.0F, 0.7F, 0.0F});
  auto* target = hole->AddComponent<Game::Can::TrashHoleController>();
  GameObject* can = Make("Can", {0.0F, 0.7F, 0.0F});
  const Quaternion turned = Engine::EulerToQuaternion({10.0F, 30.0F, 5.0F});
  can->GetTransform().SetRotation(turned);
  target->Hit(can->GetTransform());
  ExpectSameRotation(can->GetTransform().Rotation(), turned, "no way up from the centre itself");
  EXPECT_FALSE(std::isnan(can->GetTransform().Rotation().w));
}

// --- the turning part

struct TurnCase {
  const char* name;
  float d;  // its distance along the hole's forward
  Vector3 added;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CanRotateTable : public ThrowingTargetsTest, public ::testing::WithParamInterface<TurnCase> {};

// The angles follow start + speed * d. With a start yaw of 20 and a speed of 90, two units ahead
// gives 20 + 180 = 200 and one behind gives 20 - 90 = -70.
TEST_P(CanRotateTable, ItsAnglesAreItsOwnPlusSpeedTimesItsDistanceAlongTheHole) {
  const TurnCase& c = GetParam();
  GameObject* hole = Make("Hole", {0.5F, 0.0F, 3.0F});
  hole->GetTransform().SetEulerAngles({0.0F, 90.0F, 0.0F});  // its forward along world +x
  GameObject* part = Make("Part", {0.5F, 1.0F, 3.0F});
  const Vector3 a0{0.0F, 20.0F, 0.0F};
  part->GetTransform().SetLocalEulerAngles(a0);
  auto* turner = part->AddComponent<Game::Can::CanRotateController>();
  turner->speed = {0.0F, 90.0F, 0.0F};
  turner->hole = &hole->GetTransform();
  // The first step must come before the part is moved, because the start angles are noted in it
  // and all later angles are counted from them.
  world.Step(kFrame);
  ExpectNear(turner->StartAngles(), a0, 1e-3F, "a0 noted as it starts");
  // The part stays one unit above the hole in each case; only the distance along the hole's
  // forward counts, so at d = 0 nothing is added.
  part->GetTransform().SetPosition(Vector3(0.5F + c.d, 1.0F, 3.0F));
  world.Step(kFrame);
  ExpectSameRotation(part->GetTransform().LocalRotation(), Engine::EulerToQuaternion(a0 + c.added), c.name);
}

INSTANTIATE_TEST_SUITE_P(Distances, CanRotateTable,
                         ::testing::Values(TurnCase{"TwoAhead", 2.0F, {0.0F, 180.0F, 0.0F}},
                                           TurnCase{"AtTheHole", 0.0F, {0.0F, 0.0F, 0.0F}},
                                           TurnCase{"OneBehind", -1.0F, {0.0F, -90.0F, 0.0F}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowingTargetsTest, WithoutAHoleThePartKeepsItsAnglesAndSaysSoOnce) {
  GameObject* part = Make("Part", {0.0F, 1.0F, 1.0F});
  part->GetTransform().SetLocalEulerAngles({0.0F, 45.0F, 0.0F});
  auto* turner = part->AddComponent<Game::Can::CanRotateController>();
  turner->speed = {0.0F, 90.0F, 0.0F};
  LogCapture log;
  Seconds(0.5F);
  ExpectSameRotation(part->GetTransform().LocalRotation(), Engine::EulerToQuaternion({0.0F, 45.0F, 0.0F}), "kept");
  // The missing hole is met in each of the 30 frames stepped, yet it may be logged just once.
  EXPECT_EQ(log.Count("no hole to turn by"), 1);
}

// --- the bee

class BeeTest : public ThrowingTargetsTest {
 protected:
  // The base constructor has already run, so the world is ready here. The references are set
  // before the first step, so the bee starts with its animator and target in place.
  BeeTest() {
    beeObject = Make("Bee", {-1.0F, 1.0F, 0.0F});
    animatorObject = world.CreateGameObject("Body", &beeObject->GetTransform());
    animator = animatorObject->AddComponent<Engine::Animator>();
    bee = beeObject->AddComponent<Game::Bee::BeeController>();
    bee->animator = animator;
    target = Make("Target", {2.0F, 1.6F, 0.0F});
    bee->moveTarget = &target->GetTransform();
    world.Step(kFrame);
  }
  GameObject* beeObject = nullptr;
  GameObject* animatorObject = nullptr;
  Engine::Animator* animator = nullptr;
  Game::Bee::BeeController* bee = nullptr;
  GameObject* target = nullptr;
};

// Samples the flight at half time, at its end and two seconds later. The last sample would catch a
// flight that overshoots, repeats or turns back.
TEST_F(BeeTest, ItFliesToItsTargetInSevenSecondsAtAnEvenPaceFacingAwayFromItAndStaysThere) {
  ASSERT_TRUE(beeObject->ActiveSelf()) << "no rating dialog: shown at once";
  bee->PlayMove();
  EXPECT_FALSE(animator->Enabled());
  // The bee's position less the target's, (-1, 1, 0) - (2, 1.6, 0), so its forward points away
  // from where it flies.
  ExpectNear(beeObject->GetTransform().Forward(), glm::normalize(Vector3(-3.0F, -0.6F, 0.0F)), 1e-4F,
             "its forward from the target to it");
  Seconds(3.5F);
  // At 3.5 of 7 seconds an even pace has covered half of each axis: x = -1 + 3 / 2 = 0.5 and y = 1
  // + 0.6 / 2 = 1.3.
  ExpectNear(beeObject->GetTransform().Position(), {0.5F, 1.3F, 0.0F}, 0.02F, "halfway at 3.5 s");
  Seconds(3.5F);
  ExpectNear(beeObject->GetTransform().Position(), {2.0F, 1.6F, 0.0F}, 1e-3F, "there at 7 s");
  Seconds(2.0F);
  ExpectNear(beeObject->GetTransform().Position(), {2.0F, 1.6F, 0.0F}, 1e-3F, "and it stays");
  EXPECT_FALSE(bee->IsMoving());
}

// The reference is cleared after the bee has started, so PlayMove itself must cope with it: no
// movement, and the animator, which a real flight switches off, stays on.
TEST_F(BeeTest, WithoutATargetItStaysStillAndItsAnimatorRuns) {
  bee->moveTarget = nullptr;
  bee->PlayMove();
  Seconds(1.0F);
  ExpectNear(beeObject->GetTransform().Position(), {-1.0F, 1.0F, 0.0F}, 1e-5F, "still");
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(BeeTest, ATargetWhereTheBeeIsKeepsItsRotation) {
  const Quaternion turned = Engine::EulerToQuaternion({0.0F, 70.0F, 0.0F});
  beeObject->GetTransform().SetRotation(turned);
  // Makes the direction between the two a zero vector, which can't be normalized.
  target->GetTransform().SetPosition(beeObject->GetTransform().Position());
  bee->PlayMove();
  ExpectSameRotation(beeObject->GetTransform().Rotation(), turned, "no way away from a target at the bee");
  EXPECT_FALSE(std::isnan(beeObject->GetTransform().Rotation().w));
}

// Hits the bee in mid-flight, so the old movement has to end before the new one begins; otherwise
// both would pull at the same position.
TEST_F(BeeTest, AHitStopsItsFlightAndSendsItFifteenUnitsAlongTheForkWithTheForkStuckThenItIsGone) {
  bee->PlayMove();
  Seconds(2.0F);
  GameObject* fork = Make("Fork", beeObject->GetTransform().Position() + Vector3(0.0F, 0.0F, -0.1F));
  fork->GetTransform().SetEulerAngles({0.0F, 20.0F, 0.0F});
  // The direction and the starting point are noted before the hit, which hands the fork to the bee
  // and sends both away.
  const Vector3 along = fork->GetTransform().Forward();
  const Vector3 from = beeObject->GetTransform().Position();
  bee->Hit(fork->GetTransform());
  EXPECT_TRUE(bee->WasHit());
  EXPECT_FALSE(bee->IsMoving()) << "its flight to the target is killed";
  EXPECT_EQ(fork->GetTransform().Parent(), &beeObject->GetTransform()) << "the fork stuck in it";
  ExpectNear(beeObject->GetTransform().Forward(), along, 1e-4F, "turned along the fork");
  EXPECT_EQ(Haptics(), std::vector{Platform::HapticKind::MediumImpact});
  Seconds(0.9F);
  // Fifteen units in 1.8 s at an even pace make 7.5 at 0.9 s.
  ExpectNear(beeObject->GetTransform().Position(), from + along * 7.5F, 0.05F, "halfway off at 0.9 s");
  const Vector3 forkOffset = fork->GetTransform().Position() - beeObject->GetTransform().Position();
  // The offset is the one the fork had before the hit. Had the bee's turn carried the fork round
  // with it, the fork would no longer lie 0.1 behind along z.
  ExpectNear(forkOffset, Vector3(0.0F, 0.0F, -0.1F), 1e-3F, "the fork flies with it");
  Seconds(0.9F);
  world.Step(kFrame);
  EXPECT_TRUE(beeObject->IsDestroyed());
  EXPECT_TRUE(fork->IsDestroyed()) << "and goes with it";
}

// The watcher of the rating dialog must run while the bee itself is hidden.
TEST(BeeRatingDialogTest, TheBeeHidesWhileTheRatingDialogShowsAndComesOutWhenItCloses) {
  SaveSandbox sandbox;
  World world;
  sandbox.PointWorld(world);
  GameObject* dialog = world.CreateGameObject("RatingDialog");
  dialog->AddComponent<RatingDialogController>();
  world.Step(kFrame);
  RatingDialogController::Show();
  ASSERT_TRUE(RatingDialogController::IsActive());
  GameObject* beeObject = world.CreateGameObject("Bee");
  beeObject->AddComponent<Game::Bee::BeeController>();
  std::vector<bool> shown;
  for (int i = 0; i < 30; ++i) {
    world.Step(kFrame);
    shown.push_back(beeObject->ActiveSelf());
  }
  // Every one of the 30 frames is recorded, so a bee that flickers into view for a single frame is
  // caught.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 0) << "hidden while the dialog shows";
  RatingDialogController::Hide();
  // Two frames are granted for the bee to notice the closing and show itself.
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_TRUE(beeObject->ActiveSelf());
}

// --- the miss area

TEST_F(ThrowingTargetsTest, AMissAreaSendsTheForkTenUnitsOnInASecondThenItIsGone) {
  GameObject* area = Make("MissBack", {0.0F, 1.0F, 1.0F});
  auto* miss = area->AddComponent<Game::Bee::MissAreaController>();
  GameObject* projectile = Make("Fork", {0.0F, 1.0F, 0.9F});
  GameObject* fork = Make("Model", {0.0F, 1.0F, 0.9F}, &projectile->GetTransform());
  fork->GetTransform().SetEulerAngles({0.0F, -30.0F, 0.0F});
  const Vector3 along = fork->GetTransform().Forward();
  miss->Hit(fork->GetTransform());
  EXPECT_EQ(fork->GetTransform().Parent(), nullptr) << "out of the projectile";
  Engine::Destroy(projectile);
  Seconds(0.5F);
  // Ten units in one second at an even pace make 5 at half time, along the forward the model had
  // before the hit.
  ExpectNear(fork->GetTransform().Position(), Vector3(0.0F, 1.0F, 0.9F) + along * 5.0F, 0.05F, "at an even pace");
  Seconds(0.5F);
  world.Step(kFrame);
  EXPECT_TRUE(fork->IsDestroyed());
}

}  // namespace
}  // namespace Velmora::Tests
