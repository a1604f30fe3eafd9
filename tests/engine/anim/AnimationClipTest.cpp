// Clips as data: sampling curves, wrapping play time, which moments a step
// passes, and errors in clip and controller files that name the field.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Playhead.h"
#include "engine/anim/Timeline.h"
#include "tests/common/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks the data side of animation, with no world or animator running. The first tests call the
// sampling and timing functions directly on values built in code: a curve gives a value for a
// time, a clip turns play time into clip time, and ForEachPassed lists the moments a step goes
// over. The later tests write JSON into a temporary asset root, point AssetDatabase at it and load
// by asset name, so Initialize has to follow the creation of the root and precede the load.
// Expected results sit in tables, and failure messages in the loops say which row broke.
AnimationCurve Ramp(CurveInterpolation interpolation) {
  AnimationCurve curve;
  curve.interpolation = interpolation;
  curve.keys = {{0.0F, {{0, 0, 0, 0}, 1}}, {1.0F, {{10, 0, 0, 0}, 1}}, {2.0F, {{10, 0, 0, 0}, 1}}};
  return curve;
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
  struct Case {
    CurveInterpolation interpolation;
    float time;
    float value;
  };
  // On this ramp a linear read at 0.25 gives 10 * 0.25 = 2.5. Step keeps the earlier key right up
  // to the next one, so 0.99 still reads 0 and 1.0 reads 10. Smooth eases with 3t² - 2t³: at 0.25
  // that is 0.1875 - 0.03125 = 0.15625, or 1.5625 of 10, and at 0.5 it meets the linear value.
  const Case cases[] = {
      {CurveInterpolation::Linear, -1.0F, 0.0F},    {CurveInterpolation::Linear, 0.25F, 2.5F},
      {CurveInterpolation::Linear, 1.5F, 10.0F},    {CurveInterpolation::Linear, 9.0F, 10.0F},
      {CurveInterpolation::Step, 0.99F, 0.0F},      {CurveInterpolation::Step, 1.0F, 10.0F},
      {CurveInterpolation::Smooth, 0.25F, 1.5625F}, {CurveInterpolation::Smooth, 0.5F, 5.0F},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Ramp(c.interpolation).Evaluate(c.time).x, c.value, 1e-5F)
        << "interpolation " << static_cast<int>(c.interpolation) << " at " << c.time;
}

TEST(AnimationClipTest, PlayTimeWrapsWhenLoopingAndHoldsTheEndOtherwise) {
  AnimationClip clip;
  clip.length = 2.0F;
  struct Case {
    double playTime;
    bool loop;
    float clipTime;
  };
  // A looping clip takes the remainder, so 2.5 over a length of 2 becomes 0.5, and an exact
  // multiple such as 4.0 lands on the start and not on the end. Without looping the time is
  // clamped to the range from 0 to 2.
  const Case cases[] = {{0.5, true, 0.5F},  {2.5, true, 0.5F},   {4.0, true, 0.0F},
                        {2.5, false, 2.0F}, {-1.0, false, 0.0F}, {1.0, false, 1.0F}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(clip.ClipTime(c.playTime, c.loop), c.clipTime) << c.playTime;
}

TEST(PlayheadTest, EachMomentIsPassedOncePerPassInTheOrderItComes) {
  const std::vector<float> times{0.0F, 0.5F, 1.0F};
  struct Case {
    const char* what;
    double length;
    bool loop;
    PlayheadStep step;
    // Indices into `times`, in the order the callback must receive them.
    std::vector<size_t> passed;
  };
  // A step covers the times after its start up to and including its end; the third value of the
  // step adds the start itself, for a fresh playback. This keeps a moment on the border of two
  // steps from being passed twice or missed. In a loop the end and the next start share one play
  // time: from 0.9 to 1.6 the moment at 1.0 comes first (index 2), then the new pass's 0.0 (index
  // 0), then its 0.5 at play time 1.5 (index 1).
  const Case cases[] = {
      {"the start counts on a fresh playback", 1.0, false, {0.0, 0.2, true}, {0}},
      {"and not on a later step", 1.0, false, {0.0, 0.2, false}, {}},
      {"a moment on the step's end counts", 1.0, false, {0.2, 0.5, false}, {1}},
      {"the end of a clip that does not loop", 1.0, false, {0.9, 5.0, false}, {2}},
      {"nothing after the end", 1.0, false, {1.0, 5.0, false}, {}},
      {"a loop passes the wrap", 1.0, true, {0.9, 1.6, false}, {2, 0, 1}},
      {"a big step passes several loops", 1.0, true, {0.1, 2.1, false}, {1, 2, 0, 1, 2, 0}},
      {"standing still passes nothing", 1.0, true, {0.5, 0.5, false}, {}},
      {"a clip of no length is played through at once", 0.0, true, {0.0, 0.0, true}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> passed;
    ForEachPassed(times, c.length, c.loop, c.step, [&](size_t i) { passed.push_back(i); });
    EXPECT_EQ(passed, c.passed) << c.what;
  }
}

TEST(PlayheadTest, AHugeStepOverATinyLoopIsCut) {
  const std::vector<float> times{0.0F};
  int passes = 0;
  // A step of 1000 s over a loop of 0.001 s would mean about a million passes. The last argument
  // bounds the callbacks, so one long frame cannot stall the program.
  ForEachPassed(
      times, 0.001, true, PlayheadStep{0.0, 1000.0, true}, [&](size_t) { ++passes; }, 50);
  EXPECT_EQ(passes, 50);
}

// Broken files are reported with the file and the field at fault.
TEST(AnimationDataTest, BrokenClipsControllersAndTimelinesNameTheFieldAtFault) {
  struct Case {
    const char* what;
    const char* type;
    const char* body;
    const char* field;
    const char* message;
  };
  // `body` is the inside of a JSON object without its braces or type, because the loop below adds
  // those. `field` must match the reported path exactly, indices included, while `message` need
  // only occur somewhere in the reported text.
  const Case cases[] = {
      {"unknown property", "AnimationClip",
       R"("curves": [ { "path": "A", "property": "colour", "keys": [ { "time": 0, "value": 1 } ] } ])",
       "curves[0].property", "unknown property 'colour'"},
      {"a position with one number", "AnimationClip",
       R"("curves": [ { "path": "A", "property": "localPosition", "keys": [ { "time": 0, "value": 1 } ] } ])",
       "curves[0].keys[0].value", "three numbers"},
      {"a curve without keys", "AnimationClip", R"("curves": [ { "path": "A", "property": "active", "keys": [] } ])",
       "curves[0].keys", "at least one key"},
      {"an event after the end", "AnimationClip", R"("length": 1, "events": [ { "time": 2, "name": "Late" } ])",
       "events[0].time", "after the end"},
      {"an event without a name", "AnimationClip", R"("events": [ { "time": 0.5 } ])", "events[0].name",
       "needs a name"},
      {"no states", "AnimatorController", R"("states": [])", "states", "at least one state"},
      {"two states of one name", "AnimatorController", R"("states": [ { "name": "A" }, { "name": "A" } ])",
       "states[1].name", "a second state"},
      {"an entry that is not a state", "AnimatorController", R"("entry": "B", "states": [ { "name": "A" } ])", "entry",
       "no state named 'B'"},
      {"a clip that is not there", "AnimatorController", R"("states": [ { "name": "A", "clip": "Nowhere" } ])",
       "states[0].clip", "no data asset named 'Nowhere'"},
      {"a transition to nowhere", "AnimatorController",
       R"("states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "exitTime": 1 } ])",
       "transitions[0].to", "no state named 'B'"},
      {"both from a state and from any state", "AnimatorController",
       R"("states": [ { "name": "A" } ], "transitions": [ { "from": "A", "anyState": true, "to": "A", "exitTime": 1 } ])",
       "transitions[0]", "either"},
      {"a transition that would fire every frame", "AnimatorController",
       R"("states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A" } ])", "transitions[0]",
       "every frame"},
      {"a condition on an unknown parameter", "AnimatorController",
       R"("states": [ { "name": "A" } ], "transitions": [ { "anyState": true, "to": "A",
           "conditions": [ { "parameter": "go", "mode": "If" } ] } ])",
       "transitions[0].conditions[0].parameter", "no parameter named 'go'"},
      {"a comparison that does not fit the parameter", "AnimatorController",
       R"("parameters": [ { "name": "state", "kind": "Int" } ], "states": [ { "name": "A" } ],
          "transitions": [ { "anyState": true, "to": "A", "conditions": [ { "parameter": "state", "mode": "If" } ] } ])",
       "transitions[0].conditions[0].mode", "does not apply to the Int parameter 'state'"},
      {"a marker before the start", "Timeline", R"("tracks": [ { "markers": [ { "time": -1, "name": "M" } ] } ])",
       "tracks[0].markers[0].time", "before time 0"},
      {"a duration shorter than the content", "Timeline",
       R"("duration": 1, "tracks": [ { "markers": [ { "time": 2, "name": "M" } ] } ])", "duration", "ends before"},
  };
  for (const Case& c : cases) {
    // A new root for each row keeps one broken asset from being seen by the next, since they all
    // use the name "Broken".
    TempAssetRoot root;
    root.Write("anim/Broken.json", std::string("{ \"type\": \"") + c.type + "\", " + c.body + " }");
    AssetDatabase::Initialize({root.Path()});
    LoadReport report;
    EXPECT_EQ(AssetDatabase::LoadAny("Broken", report), nullptr) << c.what;
    // One matching error is enough, because a broken file may be reported for more than one
    // reason. Field, message and file must agree within the same entry; matches spread over
    // several errors do not count.
    bool found = false;
    for (const auto& e : report.Errors())
      found = found || (e.field == c.field && e.message.find(c.message) != std::string::npos &&
                        e.file.find("Broken.json") != std::string::npos);
    EXPECT_TRUE(found) << c.what << ":\n" << report.ToString();
  }
}

TEST(AnimationDataTest, KeysAndEventsWrittenOutOfOrderAreSortedAndTheLengthFollowsThem) {
  TempAssetRoot root;
  root.Write("Shuffled.json", R"({ "type": "AnimationClip",
    "curves": [ { "path": "", "property": "active", "keys": [ { "time": 0.8, "value": 1 }, { "time": 0.2, "value": 0 } ] } ],
    "events": [ { "time": 0.6, "name": "B" }, { "time": 0.4, "name": "A" } ] })");
  AssetDatabase::Initialize({root.Path()});
  auto clip = AssetDatabase::Load<AnimationClip>("Shuffled");
  ASSERT_TRUE(clip);
  // The file gives no length, so it comes from the latest moment in it: the key at 0.8, which lies
  // after the last event at 0.6.
  EXPECT_FLOAT_EQ(clip->Length(), 0.8F);
  // Once sorted, the keys run from 0 at 0.2 to 1 at 0.8, so 0.5 is half-way: (0.5 - 0.2) / 0.6 =
  // 0.5.
  EXPECT_FLOAT_EQ(clip->curves[0].Evaluate(0.5F).x, 0.5F);
  EXPECT_EQ(clip->events[0].name, "A");
  EXPECT_EQ(clip->EventTimes(), (std::vector<float>{0.4F, 0.6F}));
}

}  // namespace
}  // namespace Velmora::Tests
