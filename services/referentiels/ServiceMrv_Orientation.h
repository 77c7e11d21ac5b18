#pragma once

// The orientations open to the pupils after their class; a deleted orientation takes its level
// and establishment links and its specialities with it, and leaves the pupils' wishes without
// it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The array of SupprimerTableau keeps the name its peers know.
#define CALVANE_METHODES_IServiceOrientation(M)                                          \
  M(void, Creer, (const std::string&, ALibelle), (TypeCycle, ACycle),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, Modifier, (uint32_t, ANumeroOrientation), (TypeOrientation&, AOrientation))    \
  M(void, Supprimer, (uint32_t, ANumeroOrientation), (bool, AForcerSiParDefaut))         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAbsences), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceOrientation, ::calvane::IInterface,
                            "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}",
                            CALVANE_METHODES_IServiceOrientation);

}  // namespace calvane
