#pragma once

#include <string>

namespace calvane {

// Reads string values of the current user's registry, keeping the error of the last read.
class TRegistre {
 public:
  // AFichier: the store of the current user's root; empty for the process's own.
  explicit TRegistre(std::string AFichier = {});

  // The value AClef under the key AChemin; empty, with the error set, when the key or the value
  // is missing or the value is longer than 16383 bytes.
  std::string LireUserClef(const std::string& AChemin, const std::string& AClef);
  bool WasError() const { return FWasError; }
  const std::string& ErrorMessage() const { return FErrorMessage; }

 private:
  std::string FFichier;
  bool FWasError = false;
  std::string FErrorMessage;
};

// The value AClef of the product's per-user "Session" key ("Software\Quelm Sorbalint\" + product
// + "\" + the first two version numbers + "\Session"), from the registered application
// information; empty on any error or without the information.
std::string LireSession(const std::string& AClef, const std::string& AFichier = {});

}  // namespace calvane
