// Content checks of the skin table for `velmora validate`: every row is
// complete and named for its side, names are unique, the default skins
// exist, and every model is one the characters can use — built from the
// shared skeleton (the bones props are attached to), with a face for every
// expression, and with an animator whose controller has every state the game
// plays by name, the "state" switch of the pin puzzle and the throwing events,
// and whose clips find their bones on that model.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Picture.h"
#include "game/characters/FaceController.h"
#include "game/characters/FaceType.h"
#include "game/common/SceneSandbox.h"
#include "game/common/TransformExtensions.h"
#include "game/save/SaveData.h"
#include "game/tables/RelationMaster.h"
#include "game/tables/SkinMasterPack.h"

namespace Velmora {

namespace {

using Engine::AnimatorController;
using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// Bones that scenes look for by name to hold props.
constexpr const char* kBones[] = {"Hips", "Spine", "Head", "RightHand", "Hand_L"};

// Every state some scene plays by name on the boy or the girl.
constexpr const char* kPlayedStates[] = {
    "Idle",        "Walk",         "Fall",    "Dance",       "Dead",       "Attack",      "Talking",
    "FistPump",    "KnockedDown",  "Kiss",    "HappyIdle",   "CrossPunch", "SittingIdle", "ThrowingIdle",
    "ThrowingCan", "ThrowingFork", "Driving", "SittingPose", "Texting",    "GiftPose",    "LeftArmUp"};

// What the pin puzzle's "state" integer must switch to.
constexpr std::pair<int, const char*> kStateSwitch[] = {{0, "Idle"}, {1, "Move"}, {2, "Attack"},
                                                        {3, "Dead"}, {4, "Fall"}, {5, "Dance"}};

// States whose clips the throwing scenes wait on, and the events they wait for.
constexpr const char* kThrowingStates[] = {"Talking", "ThrowingCan", "ThrowingFork"};
// Each state in kThrowingStates must raise both events, and each missing pair gives its own
// message.
constexpr const char* kThrowingEvents[] = {"OnPick", "OnRelease"};

// Path of a data asset for use in messages, or the bare asset name when the database finds no
// path, so that a message still says what it concerns.
std::string FileOf(const char* assetName) {
  auto path = AssetDatabase::Find(AssetKind::Data, assetName);
  return path ? path->string() : std::string(assetName);
}

// Adds messages to a report it only refers to, so the report must outlive it. Table points at a
// field of the skin table; Model points at a prefab file, an object path and a component instead,
// because those problems have to be mended in the prefab.
struct Reporter {
  LoadReport& report;
  std::string file;
  void Table(const std::string& field, const std::string& message) const {
    report.Add({file, "", SkinMasterPack::AssetName, field, message});
  }
  void Model(const std::string& prefabFile, const std::string& objectPath, const std::string& component,
             const std::string& message) const {
    report.Add({prefabFile, objectPath, component, "", message});
  }
};

// A relation's state is looked up under its name without the dots: "A.B." becomes "AB". The erase
// is needed because std::remove only shifts the kept characters forward and leaves the length as
// it was.
std::string WithoutDots(std::string name) {
  name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
  return name;
}

// Also false when the state is absent or has no motion. A controller without "Talking" therefore
// gets one message from the state check and two more here, one for each event.
bool HasEvent(const AnimatorController& controller, const std::string& state, const std::string& event) {
  const int index = controller.FindState(state);
  if (index < 0 || controller.states[static_cast<size_t>(index)].motion == nullptr) return false;
  const auto& events = controller.states[static_cast<size_t>(index)].motion->events;
  return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
}

// Looks among the any-state transitions for one that ends in the given state and has a single
// condition, "state" equal to the value. A transition with a second condition is passed over,
// since the integer alone would not be enough to trigger it.
bool SwitchesTo(const AnimatorController& controller, int value, const std::string& state) {
  const int target = controller.FindState(state);
  for (int t : controller.AnyStateTransitions()) {
    const auto& transition = controller.transitions[static_cast<size_t>(t)];
    if (transition.toIndex != target || transition.conditions.size() != 1) continue;
    const auto& condition = transition.conditions.front();
    if (condition.parameter == "state" && condition.mode == Engine::AnimatorConditionMode::Equals &&
        static_cast<int>(condition.threshold) == value)
      return true;
  }
  return false;
}

// The controller's own problems, once per controller.
void CheckController(const AnimatorController& controller, const std::string& name, LoadReport& report) {
  const std::string file = [&] {
    auto path = AssetDatabase::Find(AssetKind::Data, name);
    return path ? path->string() : name;
  }();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, "", "AnimatorController", field, message});
  };
  std::vector<std::string> states(std::begin(kPlayedStates), std::end(kPlayedStates));
  // The name of each relation row counts as a state played by name too. If that table does not
  // load, the fixed list is still checked.
  if (auto relations = AssetDatabase::Load<RelationMaster>(RelationMaster::AssetName))
    for (const auto& row : relations->relations) states.push_back(WithoutDots(row.name));
  for (const auto& state : states)
    if (controller.FindState(state) < 0)
      problem("states", "the characters' controller has no state '" + state + "', which the game plays by name");
  const int parameter = controller.FindParameter("state");
  // A negative index means the parameter was not found, so that test has to come before the index
  // is cast to size_t and used.
  if (parameter < 0 || controller.parameters[static_cast<size_t>(parameter)].kind != Engine::AnimatorParameterKind::Int)
    problem("parameters", "the characters' controller needs the integer parameter \"state\"");
  // The pair {2, "Attack"}, for example, asks for an any-state transition into Attack whose one
  // condition is "state" equal to 2.
  for (const auto& [value, state] : kStateSwitch)
    if (!SwitchesTo(controller, value, state))
      problem("transitions", "no transition from any state to '" + std::string(state) + "' when \"state\" equals " +
                                 std::to_string(value));
  for (const char* state : kThrowingStates)
    for (const char* event : kThrowingEvents)
      if (!HasEvent(controller, state, event))
        problem("states", "the clip of '" + std::string(state) + "' never raises \"" + event + "\"");
}

// The model's problems: skeleton, face, animator and the clips' bones.
void CheckModel(const SkinData& skin, const Reporter& r, std::set<std::string>& checkedControllers) {
  auto prefab = skin.prefab.Get();
  if (!prefab) return;  // reported by the table check
  // The model is built in a world local to this call, so no pointer into it may be kept after the
  // return.
  Engine::World sandbox;
  Engine::GameObject* model = Game::BuildPrefabSandbox(sandbox, *prefab);
  if (model == nullptr) return;  // the prefab's own check reports it
  const std::string file = prefab->File();
  const Engine::Transform& root = model->GetTransform();
  // The anchors ask for the whole name: without them a search for "Head" would also accept a bone
  // called "HeadTop".
  for (const char* bone : kBones)
    if (TransformExtensions::FindRecursively(root, std::string("^") + bone + "$").First() == nullptr)
      r.Model(file, "", "", "the model of skin '" + skin.name + "' has no bone named '" + bone + "'");

  auto* face = model->GetComponentInChildren<Game::FaceController>(true);
  // The count comes from the names of the FaceType enum, so adding an expression makes each
  // checked model with too few entries fail here. Extra entries are allowed, but the loop below
  // still reports them when they are empty.
  constexpr size_t kFaces = Engine::EnumNames<Game::FaceType>::names.size();
  if (face == nullptr) {
    r.Model(file, "", "FaceController", "the model of skin '" + skin.name + "' has no face");
  } else {
    const std::string facePath = face->GetTransform().Path();
    if (face->models.size() < kFaces)
      r.Model(file, facePath, "FaceController",
              "needs a model for each of the " + std::to_string(kFaces) + " expressions, has " +
                  std::to_string(face->models.size()));
    for (size_t i = 0; i < face->models.size(); ++i)
      if (face->models[i].Get() == nullptr)
        r.Model(file, facePath, "FaceController", "models[" + std::to_string(i) + "] is empty");
  }

  auto* animator = model->GetComponentInChildren<Engine::Animator>(true);
  // The remaining checks all read the controller, so without one the method ends here.
  if (animator == nullptr || animator->Controller() == nullptr) {
    r.Model(file, "", "Animator", "the model of skin '" + skin.name + "' has no animator with a controller");
    return;
  }
  const AnimatorController& controller = *animator->Controller();
  // The second member of insert's result is false for a controller name seen before, so models
  // that share a controller do not repeat its messages. The curve check below still runs for each
  // model, as it depends on that model's own hierarchy.
  if (checkedControllers.insert(animator->ControllerName()).second)
    CheckController(controller, animator->ControllerName(), r.report);
  // A set, because several curves can move the same bone: position and rotation curves of a
  // missing "Hips/Spine" give one message. Paths are resolved from the animator's transform, which
  // need not be the model's root.
  std::set<std::string> missing;
  for (const auto* clip : controller.Clips())
    for (const auto& curve : clip->curves)
      if (!curve.path.empty() && animator->GetTransform().Find(curve.path) == nullptr) missing.insert(curve.path);
  for (const auto& path : missing)
    r.Model(file, animator->GetTransform().Path(), "Animator",
            "the clips move '" + path + "', which the model of skin '" + skin.name + "' does not have");
}

// Adds at most one message: an unset reference returns before anything is loaded.
void CheckPicture(const Engine::FileRef& picture, const std::string& what, const std::string& field,
                  const Reporter& r) {
  if (!picture) {
    r.Table(field, "a skin needs its " + what);
    return;
  }
  // A picture that cannot be read is recognised by the placeholder flag on what Load returns.
  if (Engine::Pictures::Load(picture.name)->placeholder)
    r.Table(field, "the " + what + " '" + picture.name + "' is not a readable picture");
}

// Goes from the pack to its tables and then row by row, entering a model only the first time its
// prefab name comes up. A problem in a row does not stop the loop, so one run lists the problems
// of all rows; only a pack that does not load ends the check early.
void CheckSkins(LoadReport& report) {
  // Loading messages are gathered apart and passed on only when no pack comes back.
  LoadReport loading;
  auto pack = AssetDatabase::Load<SkinMasterPack>(SkinMasterPack::AssetName, loading);
  if (!pack) {
    report.Append(loading);
    return;
  }
  const Reporter r{report, FileOf(SkinMasterPack::AssetName)};
  if (pack->masters.empty()) r.Table("masters", "the pack needs at least one skin table");
  // Both sets span all tables. A prefab used by several skins is checked for the first of them,
  // and the messages carry that skin's name.
  std::set<std::string> checkedControllers;
  std::set<std::string> checkedModels;
  for (size_t m = 0; m < pack->masters.size(); ++m) {
    const auto& skins = pack->masters[m].skins;
    const std::string masterPath = "masters[" + std::to_string(m) + "]";
    // Each table must hold both default skins itself; having them in another table is not enough.
    for (const char* required : {SaveData::DefaultBoySkin, SaveData::DefaultGirlSkin})
      if (pack->masters[m].Get(required) == nullptr)
        r.Table(masterPath + ".skins", std::string("the default skin '") + required + "' is missing");
    // Names must be unique within one table only: the set starts empty for each, so two tables may
    // both hold "girl_03".
    std::set<std::string> names;
    for (size_t i = 0; i < skins.size(); ++i) {
      const SkinData& skin = skins[i];
      const std::string path = masterPath + ".skins[" + std::to_string(i) + "]";
      // A name with neither prefix is not added to the set, so repeating it gives this message
      // again and not the one about duplicates.
      if (!skin.IsBoy() && !skin.IsGirl())
        r.Table(path + ".name",
                "'" + skin.name + "' names neither a boy skin (\"boy...\") nor a girl skin (\"girl...\")");
      else if (!names.insert(skin.name).second)
        r.Table(path + ".name", "a second row named '" + skin.name + "' is never found (the first one is)");
      if (skin.price < 0) r.Table(path + ".price", "a price cannot be negative");
      if (skin.giftOrder < 0) r.Table(path + ".giftOrder", "gift orders start at 1 (0: not a gift)");
      if (!skin.prefab) r.Table(path + ".prefab", "a skin needs its character model");
      CheckPicture(skin.gaugeFill, "portrait", path + ".gaugeFill", r);
      CheckPicture(skin.icon, "icon", path + ".icon", r);
      if (skin.prefab && checkedModels.insert(skin.prefab.name).second) CheckModel(skin, r, checkedControllers);
    }
  }
}

}  // namespace

}  // namespace Velmora

VELMORA_REGISTER_VALIDATION("meta.skins", Velmora::CheckSkins)
