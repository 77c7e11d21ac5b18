/*
 * Creates the tracer and then the debug profiles on construction, and frees them in reverse order
 * on destruction.
 */
#include "timetable/traces/TracesCalculateurProcessus.h"

#include "timetable/traces/ProfilCalcul.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

TTracesCalculateurProcessus::TTracesCalculateurProcessus() {
  TTracesCalculateur::Creer();
  TProfilCalcul::CreerProfilsDebug();
}

TTracesCalculateurProcessus::~TTracesCalculateurProcessus() {
  TProfilCalcul::LibererProfilsDebug();
  TTracesCalculateur::Liberer();
}

}  // namespace calvane
