#pragma once

// The symptoms a visit to the infirmary notes. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSymptomeMedical(M)                                               \
  M(void, CreerSurModele, (TypeSymptomeMedical&, ASymptomeMedical),                               \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierLibelle, (uint32_t, ANumeroSymptomeMedical), (const std::string&, ALibelle))    \
  M(void, Supprimer, (uint32_t, ANumeroSymptomeMedical))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSymptomesMedicals), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSymptomeMedical, ::calvane::IInterface,
                            "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}",
                            CALVANE_METHODES_IServiceSymptomeMedical);

}  // namespace calvane
