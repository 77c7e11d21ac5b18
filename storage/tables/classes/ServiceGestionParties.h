#pragma once

// The links between the parts of a class, made, removed or made compulsory. The slot numbers
// travel on the wire. Declared here so that the data verifiers can mend the links of GAEV
// parts.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGestionParties(M)                                                 \
  M(void, LierLesParties, (uint32_t, ANumeroPartie1), (uint32_t, ANumeroPartie2),                  \
    (bool, AObligatoire), (bool, AForcerSuppressionSubstituts))                                    \
  M(TRef<IResultat>, LierLaPartieAuxParties, (uint32_t, ANumeroPartie),                            \
    (const std::vector<uint32_t>&, ATableauPartiesDeClasse), (bool, AObligatoire),                 \
    (bool, AForcerSuppressionSubstituts), (TypeOptionOperationTableau, AOption))                   \
  M(void, DelierLesParties, (uint32_t, ANumeroPartie1), (uint32_t, ANumeroPartie2))                \
  M(void, RendreObligatoireOuPasLeLienEntreLesParties, (uint32_t, ANumeroPartie1),                 \
    (uint32_t, ANumeroPartie2), (bool, AObligatoire))                                              \
  M(void, RetablirLesLiensParDefautDeLaPartie, (uint32_t, ANumeroPartie),                          \
    (bool, AForcerSuppressionSubstituts))                                                          \
  M(TRef<IResultat>, RetablirLesLiensParDefautDesParties,                                          \
    (const std::vector<uint32_t>&, ATableauPartiesDeClasse), (bool, AForcerSuppressionSubstituts), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionParties, ::calvane::IInterface,
                            "{82D89005-740A-413D-871C-C4D4EFE20D1C}",
                            CALVANE_METHODES_IServiceGestionParties);

}  // namespace calvane
