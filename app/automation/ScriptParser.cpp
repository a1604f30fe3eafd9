/*
 * Turns script text into settings and ready-to-run steps, or into one error message.
 * LoadScriptFile reads the file and hands its text to ParseScript, which parses the JSON, then
 * reads the settings if there are any, then the steps in order. The first problem is thrown as a
 * ScriptError and ends the reading; ParseScript catches it and stores its message in the result,
 * so callers look at the error field instead of catching.
 */
#include "app/automation/ScriptParser.h"

#include <fmt/format.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "app/automation/ScriptError.h"
#include "app/automation/StepReader.h"
#include "app/automation/StepRegistry.h"
#include "app/automation/UtcTime.h"

namespace Velmora::App {

namespace {

// "expect": a step that checks its condition once.
class ExpectStep final : public Step {
 public:
  explicit ExpectStep(std::unique_ptr<Condition> condition) : m_condition(std::move(condition)) {}
  // Decides within this one call: it passes or fails at once and does not wait for the condition
  // to come true.
  StepResult Begin(ScriptContext& context) override {
    const ConditionResult result = m_condition->Check(context);
    return result.holds ? StepResult::Passed() : StepResult::Failed(result.expected, result.found);
  }

 private:
  std::unique_ptr<Condition> m_condition;
};

ScriptStep ReadStep(const nlohmann::json& json, int number) {
  if (!json.is_object())
    throw ScriptError(
        fmt::format("step {}: must be an object with \"do\" or \"expect\", not {}", number, ShortJson(json)));
  const bool isAction = json.contains("do");
  const bool isCheck = json.contains("expect");
  // Equal flags mean that both fields are present or neither is, so one comparison refuses both
  // cases.
  if (isAction == isCheck)
    throw ScriptError(fmt::format("step {}: needs exactly one of \"do\" (an action) and \"expect\" (a check)", number));
  ScriptStep step;
  step.number = number;
  if (isCheck) {
    // The name must be read before the messages can carry it, so one reader without a label
    // fetches it and a second, labelled one reads the rest.
    StepReader reader(json, number, "");
    const std::string name = reader.String("expect");
    StepReader named(json, number, "expect " + name);
    step.label = named.Kind();
    step.step = std::make_unique<ExpectStep>(StepRegistry::ReadCondition(named));
    return step;
  }
  StepReader plain(json, number, "");
  const std::string name = plain.String("do");
  const StepRegistry::ActionFactory* factory = StepRegistry::FindAction(name);
  // Fail has to leave by throwing, because factory is dereferenced further down.
  if (factory == nullptr)
    plain.Fail("do", fmt::format("names no known action '{}' (known: {})", name,
                                 fmt::join(StepRegistry::ActionNames(), ", ")));
  StepReader reader(json, number, name);
  // Marks the fields that belong to no particular action as known, so that RejectUnread does not
  // refuse them.
  reader.Accept("do");
  reader.Accept("note");
  step.label = name;
  step.step = (*factory)(reader);
  // Must come after the factory has read its fields; what is still unread then is a field this
  // action does not know, such as a misspelled one.
  reader.RejectUnread();
  return step;
}

ScriptSettings ReadSettings(const nlohmann::json& json) {
  ScriptSettings settings;
  StepReader reader(json, 0, "");
  // Errors here are about the script as a whole, not a step.
  try {
    if (auto screen = reader.OptionalPoint("screen")) {
      // ToScreen divides by this size, so zero must not get through.
      if (screen->x < 1.0F || screen->y < 1.0F) reader.Fail("screen", "must be a size [width, height] of 1 or more");
      settings.screen = screen;
    }
    // The lower bound of 0 keeps the cast to unsigned from changing the value.
    if (auto seed = reader.OptionalInteger("seed", 0, LLONG_MAX))
      settings.seed = static_cast<unsigned long long>(*seed);
    settings.scene = reader.OptionalString("scene").value_or("");
    if (auto clock = reader.OptionalValue("clock")) {
      if (clock->is_string()) {
        settings.clockUnixSeconds = ParseUtcTime(clock->get<std::string>());
        if (!settings.clockUnixSeconds) reader.Fail("clock", "must be a UTC time like \"2025-03-01T08:30:00Z\"");
      } else {
        settings.clockUnixSeconds = reader.Integer("clock", -62135596800LL, 253402300799LL);
      }
    }
    settings.stepTimeout = reader.OptionalNumber("stepTimeout", 0.001, 1e6).value_or(settings.stepTimeout);
    if (auto sdk = reader.OptionalString("sdk")) {
      if (*sdk != "desktop" && *sdk != "scripted") reader.Fail("sdk", "must be \"desktop\" or \"scripted\"");
      settings.scriptedSdk = *sdk == "scripted";
    }
    // ParseScript reads the steps itself; they are accepted here so that they do not count as
    // unknown settings.
    reader.Accept("steps");
    reader.Accept("note");
    reader.RejectUnread("a script setting (screen, seed, scene, clock, sdk, stepTimeout, steps, note)");
  } catch (const ScriptError& e) {
    std::string message = e.what();
    const std::string prefix = "step 0: ";
    // The reader was made with step number 0, so its messages start with "step 0: ". That is
    // swapped for "script: ", as no such step exists.
    if (message.rfind(prefix, 0) == 0) message = "script: " + message.substr(prefix.size());
    throw ScriptError(message);
  }
  return settings;
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript parsed;
  nlohmann::json json;
  // No script nests deeper than a handful of levels; a hostile one that nests
  // thousands deep would exhaust the stack when its values are printed or freed.
  constexpr int kMaxDepth = 64;
  struct TooDeep {};
  try {
    json = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      // Thrown from inside the parse, so the deep tree is never finished. TooDeep is no
      // std::exception, which keeps it apart from the library's own errors below.
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    parsed.error = fmt::format("script nests deeper than {} levels", kMaxDepth);
    return parsed;
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number past every double (1e999), which the parser reports as out of range.
    std::string what = e.what();
    // Drops the library's bracketed error code in front, so the message starts at the words "parse
    // error".
    if (const auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
    parsed.error = "script is not valid JSON: " + what;
    return parsed;
  }
  try {
    Script script;
    // A bare array is taken as the steps, with default settings. The pointer leads into json,
    // which must stay alive and unchanged until the loop is done.
    const nlohmann::json* steps = &json;
    if (json.is_object()) {
      script.settings = ReadSettings(json);
      const auto it = json.find("steps");
      if (it == json.end()) throw ScriptError("script: field 'steps' is missing");
      steps = &*it;
    }
    if (!steps->is_array())
      throw ScriptError("script: must be an array of steps or an object with \"steps\", not " +
                        std::string(steps->type_name()));
    int number = 0;
    for (const auto& stepJson : *steps) script.steps.push_back(ReadStep(stepJson, ++number));
    // Set last, once each step has been read, so an error on the way leaves no half-read script in
    // the result.
    parsed.script = std::move(script);
  } catch (const ScriptError& e) {
    parsed.error = e.what();
  } catch (const std::exception& e) {
    // A JSON type error inside a step kind is still a script error, never a crash.
    parsed.error = std::string("script: ") + e.what();
  }
  return parsed;
}

ParsedScript LoadScriptFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ParsedScript parsed;
    parsed.error = "cannot read the script '" + path + "'";
    return parsed;
  }
  std::ostringstream text;
  // An empty file gives empty text, which ParseScript then reports as invalid JSON.
  text << file.rdbuf();
  ParsedScript parsed = ParseScript(text.str());
  // The path is put in front here because ParseScript sees text alone and cannot name the file.
  if (!parsed.error.empty()) parsed.error = path + ": " + parsed.error;
  return parsed;
}

}  // namespace Velmora::App
