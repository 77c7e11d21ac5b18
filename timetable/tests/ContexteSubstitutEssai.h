#pragma once

// The context a substitutes' set of the trials evaluates in: the base's
// calculation grid, as the caches' builder fills it.

#include <memory>

#include "schooldata/base/BaseXiMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"

namespace calvane::essai {

inline std::unique_ptr<TContexteContraintesCours> ContexteSubstitut(TBaseXiMrv& ABase) {
  auto contexte = std::make_unique<TContexteContraintesCours>(ABase, true);
  contexte->InfoBase = ParametresDeBase<TParametresGrille>(ABase).GetInfoGrilleCalcul();
  return contexte;
}

}  // namespace calvane::essai
