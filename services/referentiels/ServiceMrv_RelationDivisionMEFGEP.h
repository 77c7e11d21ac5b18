#pragma once

// Which national curricula a national-database division teaches; the national divisions'
// deletion removes a division's links through it. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationDivisionMEFGEP(M)            \
  M(void, Creer, (uint32_t, ANumeroDivision), (uint32_t, ANumeroMEF), \
    (TSortie<uint32_t>, ANumeroCree))                                 \
  M(void, Supprimer, (uint32_t, ANumeroRelationDivisionMEFGEP))       \
  M(TRef<IResultat>, SupprimerTableau,                                \
    (const std::vector<uint32_t>&, ATableauRelationsDivisionMEFGEP),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDivisionMEFGEP, ::calvane::IInterface,
                            "{7917AE32-50C3-4A7F-9E26-FD0CBE549203}",
                            CALVANE_METHODES_IServiceRelationDivisionMEFGEP);

}  // namespace calvane
