#pragma once

// The service of the elements that attach school-life events to a pupil's file, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"

namespace calvane {

#define CALVANE_METHODES_IServiceElementDossier(M)                                              \
  M(void, CreerSurModele, (TypeElementDossier&, AElementDossier),                               \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroElementDossier), (bool, AEstPublie))        \
  M(TRef<IResultat>, ModifierPublicationWebTableau,                                             \
    (const std::vector<uint32_t>&, ATableauElementsDossier), (bool, AEstPublie),                \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, Supprimer, (uint32_t, ANumeroElementDossier))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauElementsDossier), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceElementDossier, ::calvane::IInterface,
                            "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}",
                            CALVANE_METHODES_IServiceElementDossier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceElementDossier();

}  // namespace calvane
