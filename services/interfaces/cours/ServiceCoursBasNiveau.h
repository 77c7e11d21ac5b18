#pragma once

// The elementary writes of course rows and course-resource relation rows, with the side effects
// every change of them carries, as the other services and remote callers reach them. None opens
// a transaction: the caller's holds them. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"

namespace calvane {

// DoCreerCours and DoCreerRelationCoursRessource answer the new row's number. MajCours marks the
// course's resources modified on the weeks (the kinds its status gives when none are asked).
// The two history keepings share one name in the method list of the peers; the second, which
// reads the range on the day of APlace, is HistoriserStdALaPlace here.
#define CALVANE_METHODES_IServiceCoursBasNiveau(M)                                            \
  M(uint32_t, DoCreerCours, (TypeCours&, AContenuCours))                                      \
  M(void, DoModifierCours, (uint32_t, ANumeroCours), (TypeCours&, AContenuCours))             \
  M(void, DoSupprimerCours, (uint32_t, ANumeroCours))                                         \
  M(void, DoModifierRelationCoursRessource, (uint32_t, ANumeroRelation),                      \
    (TypeRelationCoursRessource&, AContenuRelation))                                          \
  M(uint32_t, DoCreerRelationCoursRessource, (TypeRelationCoursRessource&, AContenuRelation)) \
  M(void, DoSupprimerRelationCoursRessource, (uint32_t, ANumeroRelation))                     \
  M(TRef<IResultat>, DoSupprimerRelationsCoursRessources,                                     \
    (const std::vector<uint32_t>&, AListeRelations), (TypeOptionOperationTableau, AOption))   \
  M(void, MajCours, (uint32_t, ACours), (const TypeDomaine&, ADomaine),                       \
    (TypeGenresModificationRessource, APourGenresModif))                                      \
  M(void, HistoriserStd, (uint32_t, ACours), (const TypeDateEffet&, ADateEffet),              \
    (const TypeDomaine&, ADomaine))                                                           \
  M(void, HistoriserStdALaPlace, (uint32_t, ACours), (uint32_t, APlace),                      \
    (const TypeDateEffet&, ADateEffet), (const TypeDomaine&, ADomaine))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursBasNiveau, ::calvane::IInterface,
                            "{9D19CE53-4446-41BE-96F0-017846A56FA3}",
                            CALVANE_METHODES_IServiceCoursBasNiveau);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursBasNiveau();

}  // namespace calvane
