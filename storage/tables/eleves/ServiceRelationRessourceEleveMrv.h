#pragma once

// The service of the pupils' dated memberships of classes, groups and class parts, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationRessourceEleveMrv(M)                                  \
  M(void, CreerAvecDates, (uint32_t, ANumeroRessource), (TypeGenreRessource, AGenreRessource), \
    (uint32_t, ANumeroEleve), (TDateTime, ADateDebut), (TDateTime, ADateFin),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, Modifier, (uint32_t, ANumeroRelationRessourceEleve),                                 \
    (TypeRelationRessourceEleve&, ARelationRessourceEleve))                                    \
  M(void, Detruire, (uint32_t, ANumeroRelationRessourceEleve))                                 \
  M(TRef<IResultat>, DetruireTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsRessourceEleve),                           \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationRessourceEleveMrv, ::calvane::IInterface,
                            "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}",
                            CALVANE_METHODES_IServiceRelationRessourceEleveMrv);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationRessourceEleveMrv();

}  // namespace calvane
