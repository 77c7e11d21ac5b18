/*
 * Finds the forecast block by testing the base's registered blocks for its interface; the first
 * match is returned.
 */
#include "schooldata/parametres/I_ParametresPrevisionnel.h"

#include "foundation/base/BaseXi.h"

namespace calvane {

const IParametresPrevisionnel* ParametresPrevisionnelDeBase(const TBaseXi& ABase) {
  for (const auto& bloc : ABase.Parametres())
    if (auto* previsionnel = dynamic_cast<const IParametresPrevisionnel*>(bloc.get()))
      return previsionnel;
  return nullptr;
}

}  // namespace calvane
