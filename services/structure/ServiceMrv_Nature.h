#pragma once

// The kinds of orientation decision of the school base. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceNature(M)                                              \
  M(void, CreerSurModele, (TypeNature&, ANature), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Modifier, (uint32_t, ANumeroNature), (TypeNature&, ANature))                  \
  M(void, Supprimer, (uint32_t, ANumeroNature))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauNatures), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceNature, ::calvane::IInterface,
                            "{5762A400-627A-49CC-BC84-5D4EE2112B87}",
                            CALVANE_METHODES_IServiceNature);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNature();

}  // namespace calvane
