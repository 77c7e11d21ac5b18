#pragma once

// The service of the reasons for which a pupil pays no mutual-insurance contribution, found in
// the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRaisonNonCotisationMutuelle(M)                    \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroRaisonNonCotisationMutuelle),         \
    (const std::string&, ALibelle))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRaisonNonCotisationMutuelle))               \
  M(TRef<IResultat>, SupprimerTableau,                                             \
    (const std::vector<uint32_t>&, ATableauRaisonsNonCotisationMutuelle),          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRaisonNonCotisationMutuelle, ::calvane::IInterface,
                            "{EB68B313-A2B3-4939-B995-3E50CF4BCD06}",
                            CALVANE_METHODES_IServiceRaisonNonCotisationMutuelle);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRaisonNonCotisationMutuelle();

}  // namespace calvane
