#pragma once

// Where in the system a letter, mail or SMS template may be offered: the
// services take it as a set, the stored template rows hold it as a Cardinal.

#include <cstdint>

#include "foundation/collections/Ensemble.h"
#include "schooldata/parametres/MethodesSetOf.h"

namespace calvane {

enum TypeOptionVisibiliteMessage : uint8_t {
  OVM_Administrateur,
  OVM_Client,
  OVM_Eleves,
  OVM_HTTP,
  OVM_Stages,
  OVM_VS
};
using TypeOptionsVisibiliteMessage =
    TEnsemble<TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_VS>;

// The set's byte as the low byte of a Cardinal, and back.
using TMethodesEnsembleOptionVisibiliteMessage = TMethodesSetOf<TypeOptionsVisibiliteMessage>;

}  // namespace calvane
