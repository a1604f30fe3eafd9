// Trigger contacts: when they begin and end, who hears them, and the pairs
// that never make any.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Plays small scenes in a world and compares the whole list of contact events, in order, with the
// expected one. In the first table a case carries a function that builds and steps its scene while
// recorders write to a shared journal, which the test then checks. A second table starts from a
// contact already made and varies how the collider is taken away. The other tests cover a collider
// turning solid, switching off and on between steps, listeners and disabled behaviours. Contacts
// are worked out during a step, so a change shows in the journal after the next one.
struct TriggerCase {
  // Becomes part of the test's name, so it must be unique in its table and made of letters and
  // digits.
  const char* name;
  // Builds the scene, then moves things frame by frame.
  std::function<void(World&, Journal&)> play;
  // The complete journal, not a subset: a missing, extra or reordered line fails the case.
  std::vector<std::string> expected;
};

// A kinematic probe moved by `step` along x every frame, `frames` times.
void Slide(World& world, GameObject& probe, float step, int frames) {
  for (int i = 0; i < frames; ++i) {
    // One step follows each move, so the world sees the probe at every position along the way.
    probe.GetTransform().Translate({step, 0.0F, 0.0F}, true);
    world.Step(kFixedStep);
  }
}

const std::vector<TriggerCase>& Cases() {
  // A local static is built on the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const std::vector<TriggerCase> cases = {
      {"KinematicTriggerSlidingThroughAStaticBox",
       [](World& world, Journal& journal) {
         // The probe travels from x = -3 to 3. With half widths of 0.25 and 0.5 it overlaps the
         // wall between -0.75 and 0.75, for many steps, yet each side hears one enter and one
         // exit.
         GameObject* probe = MakeBox(world, "Probe", {-3, 0, 0}, {0.5F, 0.5F, 0.5F}, true);
         AddBody(*probe, true);
         Record(*probe, journal);
         // The wall has neither a body nor a trigger flag, but its recorder must hear the contact
         // too.
         Record(*MakeBox(world, "Wall", {0, 0, 0}, {1, 2, 2}), journal);
         Slide(world, *probe, 0.1F, 60);
       },
       {"Probe enter Wall", "Wall enter Probe", "Probe exit Wall", "Wall exit Probe"}},
      {"KinematicSolidSlidingThroughAStaticTrigger",
       [](World& world, Journal& journal) {
         GameObject* probe = MakeSphere(world, "Probe", {0, 0, -3}, 0.25F);
         AddBody(*probe, true);
         Record(*probe, journal);
         Record(*MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 1}, true), journal);
         // Written out because Slide moves along x and this probe crosses along z.
         for (int i = 0; i < 60; ++i) {
           probe->GetTransform().Translate({0, 0, 0.1F}, true);
           world.Step(kFixedStep);
         }
       },
       {"Probe enter Zone", "Zone enter Probe", "Probe exit Zone", "Zone exit Probe"}},
      {"FastTriggerJumpingOverAThinWallInOneStep",
       [](World& world, Journal& journal) {
         GameObject* probe = MakeSphere(world, "Probe", {-5, 0, 0}, 0.2F, true);
         AddBody(*probe, true);
         Record(*probe, journal);
         MakeBox(world, "Wall", {0, 0, 0}, {0.1F, 3, 3});
         // Settles the probe at its starting place, so that the jump is measured from there.
         world.Step(kFixedStep);
         journal.Add("--");
         // The probe goes from -5 to 5 and overlaps the wall at neither end, so the contact can
         // come only from the path between them. The markers prove that enter and exit both arrive
         // in this one step and that the next step adds nothing.
         Slide(world, *probe, 10.0F, 1);
         journal.Add("--");
         world.Step(kFixedStep);
       },
       {"--", "Probe enter Wall", "Probe exit Wall", "--"}},
      {"FastTriggerMeetsWallsInTheOrderOfItsPath",
       [](World& world, Journal& journal) {
         // Made far wall first, so that the order cannot come from the order of creation.
         MakeBox(world, "Third", {3, 0, 0}, {0.1F, 3, 3});
         MakeBox(world, "Second", {2, 0, 0}, {0.1F, 3, 3});
         MakeBox(world, "First", {1, 0, 0}, {0.1F, 3, 3});
         GameObject* probe = MakeSphere(world, "Probe", {0, 0, 0}, 0.2F, true);
         AddBody(*probe, true);
         Record(*probe, journal);
         world.Step(kFixedStep);
         // The gaps between the walls are 0.9 wide and the probe is 0.4, so it leaves First before
         // it enters Second. It ends at 2.5 with its front at 2.7, short of Third's face at 2.95.
         Slide(world, *probe, 2.5F, 1);  // passes First and Second, stops short of Third
       },
       {"Probe enter First", "Probe exit First", "Probe enter Second", "Probe exit Second"}},
      {"TwoStaticCollidersNeverTouch",
       [](World& world, Journal& journal) {
         // The two boxes overlap and one is a trigger, but neither has a body, so the pair makes
         // no contact.
         Record(*MakeBox(world, "A", {0, 0, 0}, {1, 1, 1}, true), journal);
         Record(*MakeBox(world, "B", {0.2F, 0, 0}, {1, 1, 1}), journal);
         StepFrames(world, 5);
         // Whichever box is found, moving it 5 units separates the pair; an exit here would betray
         // a contact that was never announced.
         world.FindObjectOfType<BoxCollider>()->GetTransform().Translate({5, 0, 0}, true);
         StepFrames(world, 5);
       },
       {}},
      {"ColliderOfAChildReportsToTheBodyAbove",
       [](World& world, Journal& journal) {
         GameObject* car = world.CreateGameObject("Car");
         car->GetTransform().SetPosition({-3, 0, 0});
         AddBody(*car, true);
         // Recorded before the bumper, yet the bumper's line is expected first: the event reaches
         // the collider's own object and then the object that holds the body.
         Record(*car, journal);
         GameObject* bumper = MakeBox(world, "Bumper", {-3, 0, 0}, {0.5F, 0.5F, 0.5F}, true);
         bumper->GetTransform().SetParent(&car->GetTransform());
         Record(*bumper, journal);
         MakeBox(world, "Post", {0, 0, 0}, {0.5F, 0.5F, 0.5F});
         // Twelve moves of 0.25 bring the bumper from -3 to 0, inside the post, so the scene ends
         // before any exit.
         Slide(world, *car, 0.25F, 12);
       },
       {"Bumper enter Post", "Car enter Post"}},
      {"CollidersOfOneBodyNeverTouchEachOther",
       [](World& world, Journal& journal) {
         GameObject* body = MakeBox(world, "Body", {0, 0, 0}, {1, 1, 1}, true);
         AddBody(*body, true);
         Record(*body, journal);
         GameObject* part = MakeBox(world, "Part", {0, 0, 0}, {1, 1, 1}, true);
         // As a child, the part belongs to the body above it. Both are triggers in the same place,
         // and without the shared body they would touch at once.
         part->GetTransform().SetParent(&body->GetTransform());
         StepFrames(world, 3);
       },
       {}},
      {"IgnoredLayersMakeNoContact",
       [](World& world, Journal& journal) {
         world.GetSystem<PhysicsWorld>().IgnoreLayerCollision(8, 9);
         GameObject* probe = MakeBox(world, "Probe", {0, 0, 0}, {1, 1, 1}, true);
         probe->SetLayer(8);
         AddBody(*probe, true);
         Record(*probe, journal);
         GameObject* other = MakeBox(world, "Other", {0, 0, 0}, {1, 1, 1});
         other->SetLayer(9);
         StepFrames(world, 2);
         // Nothing may stand before this marker, which ties the enter to the layer change and not
         // to the overlap that existed from the start.
         journal.Add("--");
         other->SetLayer(10);  // now they collide
         StepFrames(world, 2);
       },
       {"--", "Probe enter Other"}},
      {"ALayerChangeThatStillCollidesKeepsTheContact",
       [](World& world, Journal& journal) {
         // A floor tile moved to layer 2 while a car stands on it, so that rays pass through it.
         GameObject* tile = MakeBox(world, "Tile", {0, 0, 0}, {2, 0.2F, 2});
         Record(*tile, journal);
         // The car's underside is at 0.05 and the tile's top at 0.1, so they overlap slightly.
         // Both are solid, which is why the journal says hit and left instead of enter and exit.
         GameObject* car = MakeBox(world, "Car", {0, 0.3F, 0}, {1, 0.5F, 1});
         AddBody(*car, true);
         StepFrames(world, 2);
         // If the change rebuilt the contact, an extra left and hit would appear before the final
         // left.
         tile->SetLayer(Layers::IgnoreRaycast);
         StepFrames(world, 2);
         car->GetTransform().SetPosition({5, 0.3F, 0});
         StepFrames(world, 2);
       },
       {"Tile hit Car", "Tile left Car"}},
  };
  return cases;
}

class TriggerContactTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerContactTest, ReportsExactlyTheseEvents) {
  World world;
  Journal journal;
  GetParam().play(world, journal);
  EXPECT_EQ(journal.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerContactTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Ending a contact by taking a collider away, in each way the game can.
struct EndingCase {
  const char* name;
  // Takes the zone out of the contact; the test steps the world afterwards, so this must not step
  // it.
  std::function<void(World&, GameObject& zone)> end;
};

class ContactEndingTest : public ::testing::TestWithParam<EndingCase> {};

// The visitor is the one listening, because it remains when the zone is disabled or destroyed.
TEST_P(ContactEndingTest, TheOtherSideHearsTheExitAtTheNextStep) {
  World world;
  Journal journal;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, 0}, 0.5F);
  AddBody(*visitor, true);
  Record(*visitor, journal);
  world.Step(kFixedStep);
  ASSERT_EQ(journal.lines, std::vector<std::string>{"Visitor enter Zone"});
  // Drops the enter line, so that the final comparison holds just what the ending caused.
  journal.Clear();

  GetParam().end(world, *zone);
  world.Step(kFixedStep);
  // A second step before the check, so that an exit reported twice would show as an extra line.
  world.Step(kFixedStep);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Visitor exit Zone"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndingTest,
    ::testing::Values(EndingCase{"DisablingTheCollider",
                                 [](World&, GameObject& zone) { zone.GetComponent<BoxCollider>()->SetEnabled(false); }},
                      EndingCase{"DeactivatingItsObject", [](World&, GameObject& zone) { zone.SetActive(false); }},
                      EndingCase{"DestroyingItsObject", [](World& world, GameObject& zone) { world.Destroy(&zone); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactEndingTest, ACollisionReplacesTheTriggerContactWhenTheColliderTurnsSolid) {
  World world;
  Journal journal;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, 0}, 0.5F);
  AddBody(*visitor, true);
  Record(*visitor, journal);
  world.Step(kFixedStep);
  zone->GetComponent<BoxCollider>()->SetIsTrigger(false);
  world.Step(kFixedStep);
  // The order matters: the new collision is announced before the old trigger contact ends, so the
  // visitor is never without a contact in between.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Visitor enter Zone", "Visitor hit Zone", "Visitor exit Zone"}));
}

TEST(ContactEndingTest, DisablingAndEnablingBetweenStepsKeepsTheContact) {
  World world;
  Journal journal;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, 0}, 0.5F);
  AddBody(*visitor, true);
  Record(*visitor, journal);
  world.Step(kFixedStep);
  auto* box = zone->GetComponent<BoxCollider>();
  // No step runs while the box is off, so the world sees no gap and reports neither an exit nor a
  // second enter.
  box->SetEnabled(false);
  box->SetEnabled(true);
  StepFrames(world, 3);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Visitor enter Zone"});
}

TEST(ContactListenerTest, AnyObjectCanListenAndTheListenerEndsWithTheObject) {
  World world;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, -3}, 0.5F);
  AddBody(*visitor, true);
  std::vector<std::string> heard;
  // The listener is tied to the zone, which has no recorder. Any kind other than TriggerEnter is
  // written as an exit, which suits this scene because the zone stays a trigger.
  world.GetSystem<PhysicsWorld>().AddContactListener(*zone, [&](const ContactEvent& e) {
    heard.push_back((e.kind == ContactKind::TriggerEnter ? "enter " : "exit ") + e.other->Name());
  });
  visitor->GetTransform().SetPosition({0, 0, 0});
  world.Step(kFixedStep);
  visitor->GetTransform().SetPosition({0, 0, 3});
  world.Step(kFixedStep);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));

  world.Destroy(zone);
  world.Step(kFixedStep);
  // Placed where the visitor now stands, so it makes a contact of its own. A listener that
  // outlived its zone and passed to the new object would add a third entry.
  GameObject* again = MakeBox(world, "Zone2", {0, 0, 3}, {2, 2, 2}, true);
  ASSERT_NE(again, nullptr);
  world.Step(kFixedStep);
  EXPECT_EQ(heard.size(), 2U);
}

TEST(ContactDeliveryTest, DisabledBehavioursHearContactsSoThatTheyCanSwitchOn) {
  World world;
  Journal journal;
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, true);
  ContactRecorder* recorder = Record(*zone, journal);
  // Disabled before the first step, so even the first enter has to reach a behaviour that is
  // switched off.
  recorder->SetEnabled(false);
  GameObject* visitor = MakeSphere(world, "Visitor", {0, 0, 0}, 0.5F);
  AddBody(*visitor, true);
  world.Step(kFixedStep);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"Zone enter Visitor"});
}

}  // namespace
}  // namespace Velmora::Tests
