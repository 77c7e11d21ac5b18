#pragma once

// The opinions a class council may give on an orientation request. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAvisOrientation(M)                                             \
  M(void, CreerSurModele, (TypeAvisOrientationConseil&, AAvisOrientation),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierLibelle, (uint32_t, ANumeroAvisOrientation), (const std::string&, ALibelle))  \
  M(void, Supprimer, (uint32_t, ANumeroAvisOrientation))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAvisOrientation), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAvisOrientation, ::calvane::IInterface,
                            "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}",
                            CALVANE_METHODES_IServiceAvisOrientation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAvisOrientation();

}  // namespace calvane
