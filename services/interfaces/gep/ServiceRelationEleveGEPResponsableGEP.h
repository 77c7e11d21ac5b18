#pragma once

// The links between the national pupil database's pupils and guardians, with their kinship and
// legal rank. It serves the other services of the base only: a peer's invocation is refused.
// The slot numbers are those of its description all the same.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationEleveGEPResponsableGEP(M)                   \
  M(void, Creer, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroResponsableGEP),     \
    (uint32_t, ANumeroLienParente), (uint32_t, AResponsableLegal),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveGEPResponsableGEP))              \
  M(TRef<IResultat>, SupprimerTableau,                                               \
    (const std::vector<uint32_t>&, ATableauRelationsEleveGEPResponsableGEP),         \
    (TypeOptionOperationTableau, AOption))                                           \
  M(TRef<IResultat>, SupprimerToutesResponsableEleveGEPResponsableGEP,               \
    (TypeOptionOperationTableau, AOption))                                           \
  M(void, ModifierResponsableGEP, (uint32_t, ANumeroRelationEleveGEPResponsableGEP), \
    (uint32_t, ANumeroresponsableGEP))                                               \
  M(TRef<IResultat>, ModifierResponsableGEPTableau,                                  \
    (const std::vector<uint32_t>&, ATableauRelationsEleveGEPResponsableGEP),         \
    (uint32_t, ANumeroresponsableGEP), (TypeOptionOperationTableau, AOption))        \
  M(void, ModifierLienParente, (uint32_t, ANumeroRelationEleveGEPResponsableGEP),    \
    (uint32_t, ANumeroLienParente))                                                  \
  M(TRef<IResultat>, ModifierLienParenteTableau,                                     \
    (const std::vector<uint32_t>&, ATableauRelationsEleveGEPResponsableGEP),         \
    (uint32_t, ANumeroLienParente), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveGEPResponsableGEP, ::calvane::IInterface,
                            "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}",
                            CALVANE_METHODES_IServiceRelationEleveGEPResponsableGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationEleveGEPResponsableGEP();

}  // namespace calvane
