#pragma once

// The record-level service of the cancellations of courses: creates, changes the weeks of
// and deletes cancellation rows with what follows them (replacement requests of the weeks
// that go).

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// The weeks of ModifierDomaine become (weeks - ADomaineEnleve) + ADomaineAjoute; a row left
// without a week is deleted.
#define CALVANE_METHODES_IServiceAnnulationCoursDirect(M)                                         \
  M(void, Creer, (uint32_t, ANumeroCours), (TypeCauseAnnulationCours, AGenreCauseAnnulation),     \
    (uint32_t, ANumeroCauseAnnulation), (const TypeDomaine&, ADomaineAnnulation),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierDomaine, (uint32_t, ANumeroAnnulationCours),                                    \
    (const TypeDomaine&, ADomaineEnleve), (const TypeDomaine&, ADomaineAjoute))                   \
  M(TRef<IResultat>, ModifierDomaineTableau, (const std::vector<uint32_t>&, ATableauAnnulations), \
    (const TypeDomaine&, ADomaineEnleve), (const TypeDomaine&, ADomaineAjoute),                   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroAnnulationCours))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAnnulations),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAnnulationCoursDirect, ::calvane::IInterface,
                            "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
                            CALVANE_METHODES_IServiceAnnulationCoursDirect);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAnnulationCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceAnnulationCoursDirect();

}  // namespace calvane
