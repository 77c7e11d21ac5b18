#pragma once

// The service of the links between infirmary visits and medical acts, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationActeMedicalPassageInfirmerie(M)           \
  M(void, CreerActeMedicalPassageInfirmerie, (uint32_t, ANumeroPassageInfirmerie), \
    (uint32_t, ANumeroActeMedical), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, SupprimerActeMedicalPassageInfirmerie,                                   \
    (uint32_t, ANumeroRelationActeMedicalPassageInfirmerie))                       \
  M(TRef<IResultat>, SupprimerTableauPassageActes,                                 \
    (const std::vector<uint32_t>&, ATableauRelations), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationActeMedicalPassageInfirmerie, ::calvane::IInterface,
                            "{988B6FC3-8451-4A43-A188-C76A95451F9C}",
                            CALVANE_METHODES_IServiceRelationActeMedicalPassageInfirmerie);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationActeMedicalPassageInfirmerie();

}  // namespace calvane
