#pragma once

// The statuses of pupils, with their national code; a status goes once no schooling names it. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceStatutEleve(M)                                                    \
  M(void, CreerSurModele, (TypeStatutEleve&, AStatutEleve), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ALibelleLong), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroStatutEleve), (const std::string&, ALibelleLong)) \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroStatutEleve),                                    \
    (const std::string&, ALibelleCourt))                                                           \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroStatutEleve), (const std::string&, ACodeSconet))   \
  M(void, Supprimer, (uint32_t, ANumeroStatutEleve))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauStatutsEleve),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceStatutEleve, ::calvane::IInterface,
                            "{E5567429-7AEF-40D5-9D95-527099B0D7CB}",
                            CALVANE_METHODES_IServiceStatutEleve);

}  // namespace calvane
