#pragma once

// The service of the symptoms noted at an infirmary visit, found in the base's list of service
// proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationSymptomeMedicalPassageInfirmerie(M)           \
  M(void, CreerSymptomeMedicalPassageInfirmerie, (uint32_t, ANumeroPassageInfirmerie), \
    (uint32_t, ANumeroSymptomeMedical), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, SupprimerSymptomeMedicalPassageInfirmerie,                                   \
    (uint32_t, ANumeroRelationSymptomeMedicalPassageInfirmerie))                       \
  M(TRef<IResultat>, SupprimerTableauPassageSymptomes,                                 \
    (const std::vector<uint32_t>&, ATableauRelations), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationSymptomeMedicalPassageInfirmerie, ::calvane::IInterface,
                            "{647A1C26-46B6-403E-86FA-55DEA3DE9045}",
                            CALVANE_METHODES_IServiceRelationSymptomeMedicalPassageInfirmerie);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationSymptomeMedicalPassageInfirmerie();

}  // namespace calvane
