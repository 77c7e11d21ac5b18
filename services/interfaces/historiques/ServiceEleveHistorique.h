#pragma once

// The former pupils kept after their deletion: names, birth date and national number. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEleveHistorique(M)                                               \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                       \
    (TDateTime, ADateDeNaissance), (const std::string&, ANumeroNational),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Supprimer, (uint32_t, ANumeroEleveHistorique))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauElevesHistoriques), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceEleveHistorique, ::calvane::IInterface,
                            "{10C48E18-49B5-4168-96FC-20F16EC0123C}",
                            CALVANE_METHODES_IServiceEleveHistorique);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEleveHistorique();

}  // namespace calvane
