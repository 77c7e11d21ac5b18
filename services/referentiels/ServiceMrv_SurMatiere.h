#pragma once

// The super-subjects under which teaching services are grouped. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSurMatiere(M)                                              \
  M(void, CreerSurModele, (TypeSurMatiere&, ASurMatiere), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, ModifierLibelle, (uint32_t, ANumeroSurMatiere), (const std::string&, ALibelle))   \
  M(void, Supprimer, (uint32_t, ANumeroSurMatiere))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSurMatieres), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSurMatiere, ::calvane::IInterface,
                            "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}",
                            CALVANE_METHODES_IServiceSurMatiere);

}  // namespace calvane
