/*
 * Declares the remote interface that maintains the natures of sanction, from one macro list shared
 * with the implementing unit. Creation answers the new number through an output parameter, and the
 * other methods take that number or an array of them. Array methods also take an option and return
 * a result object.
 */
#pragma once

// The natures of sanction. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"

namespace calvane {

// Close to the punishment natures' list but not interchangeable with it: there is no scheduling
// method here, and ModifierGenre comes before the letter methods instead of after the SMS ones.
// Aligning the two orders would move slots. ModifierLettreType and ModifierSMSType have the same
// signature, so the compiler cannot tell one call from the other.
#define CALVANE_METHODES_IServiceNatureSanction(M)                                               \
  M(void, CreerSurModele, (TypeNatureSanction&, ANatureSanction),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (const std::string&, ALibelle), (TypeGenreSanction, AGenre),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierSurModele, (uint32_t, ANumeroNatureSanction),                                  \
    (TypeNatureSanction&, ANatureSanction))                                                      \
  M(void, ModifierLibelle, (uint32_t, ANumeroNatureSanction), (const std::string&, ALibelle))    \
  M(void, ModifierGenre, (uint32_t, ANumeroNatureSanction), (TypeGenreSanction, AGenreSanction)) \
  M(void, ModifierLettreType, (uint32_t, ANumeroNatureSanction), (uint32_t, ANumeroLettreType))  \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauNatures), \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                        \
  M(void, ModifierSMSType, (uint32_t, ANumeroNatureSanction), (uint32_t, ANumeroSMSType))        \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauNatures),    \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                           \
  M(void, Supprimer, (uint32_t, ANumeroNatureSanction))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauNaturesSanction),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceNatureSanction, ::calvane::IInterface,
                            "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}",
                            CALVANE_METHODES_IServiceNatureSanction);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNatureSanction();

}  // namespace calvane
