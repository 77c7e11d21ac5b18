#pragma once

// The lunch settings the half-day geometry tests share.

#include "schooldata/grille/ParametresGrille.h"

namespace calvane::essai {

// A lunch window [12, 14) with services [12, 13) and [13, 14).
inline TypeParametresDemiPension DemiPensionDeMidi() {
  TypeParametresDemiPension params;
  params.ActivationDemiPension = true;
  params.DebutDemiPension = 12;
  params.FinDemiPension = 14;
  params.Services[0] = {12, 13, 10, true};
  params.Services[1] = {13, 14, 10, true};
  return params;
}

}  // namespace calvane::essai
