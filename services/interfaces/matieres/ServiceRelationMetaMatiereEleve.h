/*
 * Declares the invocable interface that links pupils to meta-subjects. A link is created for one
 * pupil or for an array of them, then edited or deleted by its own number, not by the pupil's.
 */
#pragma once

// The meta-subjects a pupil follows, through a teaching service or a subject. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes four uint32_t in a row, with the meta-subject before the pupil; the array form puts
// the pupils first, so arguments cannot be carried over in the same order. Pupils {3, 8} with
// meta-subject 5 ask for two links that share one service and one subject. That form gives no
// numbers back through a parameter, only an IResultat. The meta-subject and the service can be
// changed on an array of links, the subject on one link at a time. The pupil has no setter, so
// giving a link to another pupil means deleting it and creating a new one.
#define CALVANE_METHODES_IServiceRelationMetaMatiereEleve(M)                                       \
  M(void, Creer, (uint32_t, ANumeroMetaMatiere), (uint32_t, ANumeroEleve),                         \
    (uint32_t, ANumeroService), (uint32_t, ANumeroMatiere), (TSortie<uint32_t>, ANumeroCree))      \
  M(TRef<IResultat>, CreerTableauPourTableauEleve, (const std::vector<uint32_t>&, ATableauEleves), \
    (uint32_t, ANumeroMetaMatiere), (uint32_t, ANumeroService), (uint32_t, ANumeroMatiere),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMetaMatiere, (uint32_t, ANumeroRelationMetaMatiereEleve),                        \
    (uint32_t, ANumeroMetaMatiere))                                                                \
  M(TRef<IResultat>, ModifierMetaMatiereTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauRelationMetaMatiereEleve),                              \
    (uint32_t, ANumeroMetaMatiere), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierService, (uint32_t, ANumeroRelationMetaMatiereEleve),                            \
    (uint32_t, ANumeroService))                                                                    \
  M(TRef<IResultat>, ModifierServiceTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauRelationMetaMatiereEleve), (uint32_t, ANumeroService),  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMatiere, (uint32_t, ANumeroRelationMetaMatiereEleve),                            \
    (uint32_t, ANumeroMatiere))                                                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationMetaMatiereEleve))                                  \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauRelationMetaMatiereEleve),                              \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMetaMatiereEleve, ::calvane::IInterface,
                            "{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}",
                            CALVANE_METHODES_IServiceRelationMetaMatiereEleve);

}  // namespace calvane
