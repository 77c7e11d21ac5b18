#pragma once

// The service of the history teachers, who carry the authorship of assessment data after their
// teacher is deleted, found in the base's list of service proxies. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceProfesseurHistorique(M)                    \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom), \
    (uint32_t, ANumeroCivilite), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, Supprimer, (uint32_t, ANumeroProfesseurHistorique))               \
  M(TRef<IResultat>, SupprimerTableau,                                      \
    (const std::vector<uint32_t>&, ATableauProfesseursHistoriques),         \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceProfesseurHistorique, ::calvane::IInterface,
                            "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}",
                            CALVANE_METHODES_IServiceProfesseurHistorique);

// Registers the interface's description; called at start-up.
void EnregistrerServiceProfesseurHistorique();

}  // namespace calvane
