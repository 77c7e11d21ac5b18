#pragma once

// The service of the links between an outing and its accompanying teachers, found in the base's
// list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationAbsenceRessourceProf(M)                         \
  M(void, Creer, (uint32_t, ANumeroAbsenceRessource), (uint32_t, ANumeroProf),           \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, Supprimer, (uint32_t, ANumeroRelationAbsenceRessourceProf))                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationAbsenceRessourceProf, ::calvane::IInterface,
                            "{71AC478E-A146-4431-98B6-4798DDB1662C}",
                            CALVANE_METHODES_IServiceRelationAbsenceRessourceProf);

}  // namespace calvane
