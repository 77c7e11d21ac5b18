#pragma once

// The record-level substitute service of a school base (cancellations of
// courses), as the substitute facade reaches it: the facade forwards to it,
// found in the base's list of services at each call.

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

// VerrouillerMajAnnulationsPourFairePlace and DeverrouillerMajAnnulationsPourFairePlace raise
// and lower the counter of the make-room updates; the last release runs the pending update.
#define CALVANE_METHODES_IServiceSubstitutDirect(M)                                        \
  M(void, MettreAJourAnnulationsPourFairePlace, (const TypeDomaine&, ADomaine))            \
  M(void, FairePlaceTousSubstituts, (const TypeDomaine&, ADomaine))                        \
  M(void, AnnulerCours, (uint32_t, ACoursInitial), (const TypeDomaine&, ADomaine),         \
    (TypeCauseAnnulationCours, AGenreCauseAnnulation), (uint32_t, ANumeroCauseAnnulation)) \
  M(TRef<IResultat>, AnnulerOuSupprimer, (const std::vector<uint32_t>&, ANumerosCours),    \
    (const TypeDomaine&, ADomaine), (TypeCauseAnnulationCours, AGenreCauseAnnulation),     \
    (uint32_t, ANumeroCauseAnnulation), (TypeOptionOperationTableau, AOption))             \
  M(void, VerrouillerMajAnnulationsPourFairePlace)                                         \
  M(void, DeverrouillerMajAnnulationsPourFairePlace)
CALVANE_INTERFACE_INVOCABLE(IServiceSubstitutDirect, ::calvane::IInterface,
                            "{489A7991-1228-4542-A0DE-0C84046A8E97}",
                            CALVANE_METHODES_IServiceSubstitutDirect);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSubstitutDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceSubstitutDirect();

}  // namespace calvane
