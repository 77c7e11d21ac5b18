#pragma once

// The curricula a forecast class of next year follows, with how many pupils. Making, changing
// or deleting such a link keeps the forecast services of the class in step. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationClassePrevMEF(M)                                      \
  M(void, CreerSurModele, (TypeRelationClassePrevMEF&, ARelationClassePrevMEF),                \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, Creer, (uint32_t, ANumeroClassePrev), (uint32_t, ANumeroMEF), (uint32_t, AEffectif), \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierEffectif, (uint32_t, ANumeroRelationClassePrevMEF), (uint32_t, AEffectif))   \
  M(TRef<IResultat>, ModifierEffectifTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauRelationsClassePrevMEF), (uint32_t, AEffectif),     \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationClassePrevMEF))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                         \
    (const std::vector<uint32_t>&, ATableauRelationsClassePrevMEF),                            \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationClassePrevMEF, ::calvane::IInterface,
                            "{8113E98E-CCAA-4638-B563-863C2A362154}",
                            CALVANE_METHODES_IServiceRelationClassePrevMEF);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationClassePrevMEF();

}  // namespace calvane
