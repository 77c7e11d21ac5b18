#pragma once

// The service of the pupils' exemptions from a subject over a period, found in the base's list
// of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"

namespace calvane {

#define CALVANE_METHODES_IServiceDispense(M)                                                     \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMatiere), (TDateTime, ADateDebut),  \
    (TDateTime, ADateFin), (const std::string&, ACommentaire), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroDispense), (TypeDispense&, ADispense))                     \
  M(void, Supprimer, (uint32_t, ANumeroDispense))                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDispenses),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, SupprimerToutesLesDispensesDePlusDUnAn)
CALVANE_INTERFACE_INVOCABLE(IServiceDispense, ::calvane::IInterface,
                            "{F4D155C6-3590-4A31-8CA8-BC0234170410}",
                            CALVANE_METHODES_IServiceDispense);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDispense();

}  // namespace calvane
