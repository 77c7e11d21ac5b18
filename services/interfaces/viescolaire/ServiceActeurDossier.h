#pragma once

// The service of the victims and witnesses of school-life files, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"

namespace calvane {

#define CALVANE_METHODES_IServiceActeurDossier(M)                                              \
  M(void, Creer, (TypeActeurDossier&, AActeurDossier), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Modifier, (uint32_t, ANumeroActeurDossier), (TypeActeurDossier&, AActeurDossier))    \
  M(void, Supprimer, (uint32_t, ANumeroActeurDossier))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauActeursDossier), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceActeurDossier, ::calvane::IInterface,
                            "{A3202AF9-B3A2-46DE-B27C-C99654522E27}",
                            CALVANE_METHODES_IServiceActeurDossier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceActeurDossier();

}  // namespace calvane
