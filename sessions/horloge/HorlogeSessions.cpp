/*
 * Reads the sessions' date and tick count from the system clocks.
 */
#include "sessions/horloge/HorlogeSessions.h"

#include <chrono>

#include "foundation/temps/CustomTime.h"

namespace calvane {

TDateTime THorlogeSessions::Maintenant() const {
  return TUtilitaireDateTime::Maintenant();
}

int64_t THorlogeSessions::TicksMillisecondes() const {
  // A steady clock ignores changes to the system time, so only differences between ticks mean
  // something.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

THorlogeSessions& THorlogeSessions::Systeme() {
  static THorlogeSessions horloge;
  return horloge;
}

}  // namespace calvane
