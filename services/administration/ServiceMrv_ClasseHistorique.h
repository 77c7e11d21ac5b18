#pragma once

// The classes kept for the history of past years: a name and a level. The slot numbers travel
// on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceClasseHistorique(M)                                               \
  M(void, Creer, (const std::string&, ANom), (uint32_t, ANumeroNiveau),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Supprimer, (uint32_t, ANumeroClasseHistorique))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauClassesHistoriques), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceClasseHistorique, ::calvane::IInterface,
                            "{B6BC5054-D9EB-408C-8366-26B7945794C8}",
                            CALVANE_METHODES_IServiceClasseHistorique);

// Registers the interface's description; called at start-up.
void EnregistrerServiceClasseHistorique();

}  // namespace calvane
