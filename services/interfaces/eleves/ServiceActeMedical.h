#pragma once

// The service of the reference list of medical acts, found in the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceActeMedical(M)                                               \
  M(void, CreerSurModele, (TypeActeMedical&, AActeMedical), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierLibelle, (uint32_t, ANumeroActeMedical), (const std::string&, ALibelle))    \
  M(void, Supprimer, (uint32_t, ANumeroActeMedical))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauActesMedicals), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceActeMedical, ::calvane::IInterface,
                            "{11841725-73C1-47B6-9A9A-9FC2699F764A}",
                            CALVANE_METHODES_IServiceActeMedical);

// Registers the interface's description; called at start-up.
void EnregistrerServiceActeMedical();

}  // namespace calvane
