#pragma once

// The orientations offered by establishments: the service's interface, which the loading code
// also asks (a patch deletes the links whose sides are gone). The slot numbers travel on the
// wire; the service itself lives with the other link services.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationOrientationEtablissement(M)               \
  M(void, CreerSurModele, (TypeRelationOrientationEtablissement&, ARelation),      \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Creer, (uint32_t, ANumeroOrientation), (uint32_t, ANumeroEtablissement), \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Supprimer, (uint32_t, ANumeroRelationOrientationEtablissement))          \
  M(TRef<IResultat>, SupprimerTableau,                                             \
    (const std::vector<uint32_t>&, ATableauRelationOrientationEtablissement),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationOrientationEtablissement, ::calvane::IInterface,
                            "{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}",
                            CALVANE_METHODES_IServiceRelationOrientationEtablissement);

}  // namespace calvane
