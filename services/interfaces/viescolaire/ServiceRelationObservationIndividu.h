#pragma once

// The observations attached to individuals (staff, teachers, inspectors and their history
// rows). The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationObservationIndividu(M)                             \
  M(void, CreerSurModele, (TypeRelationObservationIndividu&, ARelationObservationIndividu), \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Creer, (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),    \
    (uint32_t, ANumeroObservation), (TSortie<uint32_t>, ANumeroCree))                       \
  M(TRef<IResultat>, CreerTableau, (TypeGenreIndividuAuteur, AGenreIndividu),               \
    (uint32_t, ANumeroIndividu), (const std::vector<uint32_t>&, AObservations),             \
    (TypeOptionOperationTableau, AOption))                                                  \
  M(TRef<IResultat>, SupprimerTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauRelationObservationIndividu),                    \
    (TypeOptionOperationTableau, AOption))                                                  \
  M(void, Supprimer, (uint32_t, ANumeroRelationObservationIndividu))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationObservationIndividu, ::calvane::IInterface,
                            "{24702DCC-B9FF-42D1-BA72-39D8FE127DDD}",
                            CALVANE_METHODES_IServiceRelationObservationIndividu);

}  // namespace calvane
