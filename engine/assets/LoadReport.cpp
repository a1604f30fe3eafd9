/*
 * Turns load errors into readable text, either logged entry by entry or joined into one string
 * with a newline after each.
 */
#include "engine/assets/LoadReport.h"

#include "engine/core/Log.h"

namespace Velmora::Engine {

// Empty parts are skipped: file a.json, field x and message bad give "a.json, field 'x': bad".
std::string LoadError::ToString() const {
  std::string text = file.empty() ? std::string("<data>") : file;
  if (!objectPath.empty()) text += ": object '" + objectPath + "'";
  if (!component.empty()) text += ", component '" + component + "'";
  if (!field.empty()) text += ", field '" + field + "'";
  text += ": " + message;
  return text;
}

void LoadReport::LogAll() const {
  for (const auto& error : m_errors) Log::Error("{}", error.ToString());
}

std::string LoadReport::ToString() const {
  std::string text;
  for (const auto& error : m_errors) text += error.ToString() + "\n";
  return text;
}

}  // namespace Velmora::Engine
