// Problems found while loading data: each names the file, the object path,
// the component and the field, so that a content author can find it.
#pragma once

#include <string>
#include <vector>

namespace Velmora::Engine {

struct LoadError {
  std::string file;
  std::string objectPath;
  std::string component;
  std::string field;
  std::string message;
  std::string ToString() const;
};

class LoadReport {
 public:
  void Add(LoadError error) { m_errors.push_back(std::move(error)); }
  bool Ok() const { return m_errors.empty(); }
  const std::vector<LoadError>& Errors() const { return m_errors; }
  void Append(const LoadReport& other) {
    m_errors.insert(m_errors.end(), other.m_errors.begin(), other.m_errors.end());
  }
  // Writes every error to the log.
  void LogAll() const;
  std::string ToString() const;

 private:
  std::vector<LoadError> m_errors;
};

}  // namespace Velmora::Engine
