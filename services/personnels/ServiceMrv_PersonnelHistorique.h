#pragma once

// The staff-history rows, which carry the authorship of the assessment data of deleted staff
// members, and the staff functions. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/personnels/ServiceFonctionPersonnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServicePersonnelHistorique(M)                                         \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                     \
    (uint32_t, ANumeroCivilite), (uint32_t, ANumeroFonction), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Supprimer, (uint32_t, ANumeroPersonnelHistorique))                                    \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauPersonnelsHistoriques),                              \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePersonnelHistorique, ::calvane::IInterface,
                            "{6075DCF2-709A-4B08-93D9-0333D1D486BA}",
                            CALVANE_METHODES_IServicePersonnelHistorique);

// Their parameters that carry row numbers, in the order of the method lists.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePersonnelHistorique();
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceFonctionPersonnel();

// Registers both interfaces' descriptions; called at start-up.
void EnregistrerServicesPersonnelHistoriqueEtFonction();

}  // namespace calvane
