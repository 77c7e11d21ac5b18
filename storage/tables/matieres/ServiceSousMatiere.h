#pragma once

// The service of the sub-subjects: the parts of a subject that sub-services are given on.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSousMatiere(M)                                               \
  M(void, CreerSurModele, (TypeSousMatiere&, ASousMatiere), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CreerDeMatiere, (uint32_t, ANumeroMatiere), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (uint32_t, ANumeroMatiereMere), (const std::string&, ALibelleSousMatiere),   \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Modifier, (uint32_t, ANumeroSousMatiere), (TypeSousMatiere&, ASousMatiere))         \
  M(void, ModifierLibelle, (uint32_t, ANumeroSousMatiere), (const std::string&, ALibelle))    \
  M(void, Supprimer, (uint32_t, ANumeroSousMatiere))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSousMatieres),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSousMatiere, ::calvane::IInterface,
                            "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}",
                            CALVANE_METHODES_IServiceSousMatiere);

// Registers the interface's description; called at start-up.
void EnregistrerServiceSousMatiere();

}  // namespace calvane
