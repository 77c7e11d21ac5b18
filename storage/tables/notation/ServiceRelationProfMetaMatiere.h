#pragma once

// The link of a teacher to a meta-subject at a level, with the running sums of the averages,
// deviations and coefficients of the teacher's assessments. The slot numbers travel on the
// wire. Declared here so that the verifiers can create the links a service lacks.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationProfMetaMatiere(M)                         \
  M(void, CreerSurModele, (TypeRelationProfMetaMatiere&, ARelationProfMetaMatiere), \
    (TSortie<uint32_t>, ANumeroCree))                                               \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroMetaMatiere),     \
    (uint32_t, ANumeroNiveau), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, Modifier, (uint32_t, ANumeroRelationProfMetaMatiere),                     \
    (TypeRelationProfMetaMatiere&, ARelationProfMetaMatiere))                       \
  M(void, CumulerMoyenneEtEcartType, (uint32_t, ANumeroDevoir))                     \
  M(void, Recalculer, (uint32_t, ANumeroProfesseur))                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationProfMetaMatiere))                    \
  M(TRef<IResultat>, SupprimerTableau,                                              \
    (const std::vector<uint32_t>&, ATableauRelationsProfMetaMatiere),               \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationProfMetaMatiere, ::calvane::IInterface,
                            "{854A3583-72A5-4450-9B35-7572B7058703}",
                            CALVANE_METHODES_IServiceRelationProfMetaMatiere);

}  // namespace calvane
