#pragma once

#include <functional>

namespace calvane {

// Work run on idle passes of the main thread's loop (the thread's default GLib context):
// while armed, the action runs once per pass, after every pending event of higher priority.
// The action answers true to be called again, false to disarm. The action is never run
// inside itself: a nested loop iteration started by the action does not call it again.
// Exceptions of the action are written to stderr and disarm it.
//
// Main thread only; the source must be destroyed on the thread that created it.
class TSourceIdle {
 public:
  // APriorite: 0 is the loop's default idle priority; lower values run first, all of them
  // after the loop's posted messages and timers.
  TSourceIdle(int APriorite, std::function<bool()> AAction);
  ~TSourceIdle();
  TSourceIdle(const TSourceIdle&) = delete;
  TSourceIdle& operator=(const TSourceIdle&) = delete;

  // Arms the source (nothing when already armed).
  void Armer();
  void Desarmer();
  bool Arme() const { return FSource != nullptr; }

 private:
  static int Rappel(void* ADonnees);

  int FPriorite;
  std::function<bool()> FAction;
  void* FSource = nullptr;
};

}  // namespace calvane
