#pragma once

#include <cstdint>

namespace calvane {

class TListeUtilitaires;
class TParametresHttpConsultation;

// The lesson ("cours") of a week ("numeroSemaine") that the connected teacher asks to change:
// it must be placed, of a status that can move, and his own that week. Raises the request's
// error (the security error for another's lesson) otherwise.
struct TCoursModifiableHttp {
  uint32_t Cours = 0;
  int32_t Semaine = 0;
};
TCoursModifiableHttp LireCoursModifiableHttp(TParametresHttpConsultation& AParametres,
                                             TListeUtilitaires& AUtilitaires);

}  // namespace calvane
