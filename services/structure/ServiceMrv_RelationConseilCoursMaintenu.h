#pragma once

// The courses a class council keeps: they go on while the council sits. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationConseilCoursMaintenu(M)               \
  M(void, Creer, (uint32_t, ANumeroConseil), (uint32_t, ANumeroCoursMaintenu), \
    (TSortie<uint32_t>, ANumeroCree))                                          \
  M(void, Supprimer, (uint32_t, ANumeroRelationConseilCoursMaintenu))          \
  M(TRef<IResultat>, SupprimerTableau,                                         \
    (const std::vector<uint32_t>&, ATableauRelationsConseilCoursMaintenu),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationConseilCoursMaintenu, ::calvane::IInterface,
                            "{627D9A8C-B80D-445B-A0F1-94E02F09483C}",
                            CALVANE_METHODES_IServiceRelationConseilCoursMaintenu);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationConseilCoursMaintenu();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationConseilCoursMaintenu();

}  // namespace calvane
