#pragma once

// The directed links between two class parts, each mandatory or not. A creation may make
// the reverse link in the same transaction. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationPartiesDeClasse(M)                                      \
  M(void, CreerSurModele, (TypeRelationPartiesDeClasse&, ARelationPartiesDeClasse),              \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroPartie1), (uint32_t, ANumeroPartie2), (bool, AObligatoire),   \
    (bool, ACreerLienInverse), (TSortie<uint32_t>, ANumeroCree))                                 \
  M(void, ModifierObligatoire, (uint32_t, ANumeroRelationPartiesDeClasse), (bool, AObligatoire)) \
  M(TRef<IResultat>, ModifierObligatoireTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauRelationsPartiesDeClasse), (bool, AObligatoire),      \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroRelationPartiesDeClasse))                                 \
  M(TRef<IResultat>, SupprimerTableau,                                                           \
    (const std::vector<uint32_t>&, ATableauRelationsPartiesDeClasse),                            \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationPartiesDeClasse, ::calvane::IInterface,
                            "{B6E25374-26CB-4CB5-A893-938F9D558D52}",
                            CALVANE_METHODES_IServiceRelationPartiesDeClasse);

}  // namespace calvane
