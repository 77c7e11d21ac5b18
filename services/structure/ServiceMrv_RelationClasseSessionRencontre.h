#pragma once

// The classes that take part in a parent-teacher meeting session. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClasseSessionRencontre(M)                                 \
  M(TRef<IResultat>, CreerTableauEtActualiserRencontres, (const std::vector<uint32_t>&, AClasses), \
    (uint32_t, ANumeroSession), (TypeOptionOperationTableau, AOption))                             \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroSession),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerEtActualiserRencontres, (uint32_t, ANumeroClasse), (uint32_t, ANumeroSession),      \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Supprimer, (uint32_t, ANumeroRelationClasseSessionRencontre))                            \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauRelationsClasseSessionRencontre),                       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClasseSessionRencontre, ::calvane::IInterface,
                            "{C358259E-BC7C-46A3-B2B7-5A7005B48076}",
                            CALVANE_METHODES_IServiceRelationClasseSessionRencontre);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseSessionRencontre();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClasseSessionRencontre();

}  // namespace calvane
