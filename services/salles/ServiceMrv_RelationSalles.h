#pragma once

// The membership of rooms in room groups, with the rank of each room in its group. A room
// that joins a group loses its own availabilities; one that leaves a group receives a copy of
// the group's. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationSalles(M)                                                 \
  M(void, CreerSurModele, (TypeRelationSalles&, ARelationSalles),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroGroupe), (uint32_t, ANumeroSalle), (uint32_t, APriorite),       \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierPrioriteSalle, (uint32_t, ANumeroRelationSalles), (uint32_t, APriorite))         \
  M(TRef<IResultat>, MiseAJourPrioriteTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauRelationSalles), (TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, RaccrochementGroupeTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauRelationSalles), (uint32_t, ANumeroGroupe),             \
    (uint32_t, APrioriteMax), (TypeOptionOperationTableau, AOption))                               \
  M(void, Supprimer, (uint32_t, ANumeroRelationSalles))                                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelationsSalles),    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSalles, ::calvane::IInterface,
                            "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}",
                            CALVANE_METHODES_IServiceRelationSalles);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationSalles();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationSalles();

}  // namespace calvane
