#pragma once

#include <functional>
#include <thread>

namespace calvane {

// While it exists, SIGTERM and SIGINT no longer end the process: each one calls AArret on a
// thread of its own (AArret must be safe to call from any thread, such as asking the main loop
// to quit). The handlers in place before are put back on destruction. One instance at a time.
class TInterceptionSignauxArret {
 public:
  explicit TInterceptionSignauxArret(std::function<void()> AArret);
  ~TInterceptionSignauxArret();
  TInterceptionSignauxArret(const TInterceptionSignauxArret&) = delete;
  TInterceptionSignauxArret& operator=(const TInterceptionSignauxArret&) = delete;

 private:
  std::function<void()> FArret;
  int FTube[2] = {-1, -1};
  std::thread FVeilleur;
};

}  // namespace calvane
