#pragma once

// The subjects a teacher teaches, with the teacher's main subjects marked. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfMatiere(M)                                          \
  M(void, CreerSurModele, (TypeRelationProfMatiere&, ARelationProfMatiere),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroProf), (uint32_t, ANumeroMatiere), (bool, ACreationManuelle), \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierMatierePrincipale, (uint32_t, ANumeroRelationProfMatiere),                     \
    (bool, AMatierePrincipale))                                                                  \
  M(TRef<IResultat>, ModifierMatierePrincipaleTableau,                                           \
    (const std::vector<uint32_t>&, ATableauRelations), (bool, AMatierePrincipale),               \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierCreationManuelle, (uint32_t, ANumeroRelationProfMatiere),                      \
    (bool, ACreationManuelle))                                                                   \
  M(void, InitialiserMatierePrincipale)                                                          \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfMatiere))                                     \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),        \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfMatiere, ::calvane::IInterface,
                            "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}",
                            CALVANE_METHODES_IServiceRelationProfMatiere);

}  // namespace calvane
