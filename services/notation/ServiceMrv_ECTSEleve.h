#pragma once

// The service of the European credits a pupil obtained for a teaching service in a grading
// period. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceECTSEleve(M)                                                 \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroRelationPeriodeNotationService), \
    (int32_t, ANbECTS), (TSortie<uint32_t>, ANumeroCree))                                     \
  M(void, Modifier, (uint32_t, ANumeroECTSEleve), (int32_t, ANbECTS))                         \
  M(void, Supprimer, (uint32_t, ANumeroECTSEleve))                                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauECTSEleve),     \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceECTSEleve, ::calvane::IInterface,
                            "{8F74538A-2A9F-4227-8990-6CC3C5BCD92E}",
                            CALVANE_METHODES_IServiceECTSEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceECTSEleve();

}  // namespace calvane
