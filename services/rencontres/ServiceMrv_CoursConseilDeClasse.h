#pragma once

// The service of the courses that stand for class councils: taking one off the grid, locking
// its place, and setting its state, place and length at once. The slot numbers travel on the
// wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCoursConseilDeClasse(M)                                    \
  M(void, Depositionner, (uint32_t, ANumeroCours), (bool, AForcerSiVerrouile))              \
  M(TRef<IResultat>, DepositionnerTableau, (const std::vector<uint32_t>&, ATableauCours),   \
    (bool, AForcerSiVerrouile), (TypeOptionOperationTableau, AOption))                      \
  M(void, Deverrouiller, (uint32_t, ANumeroCours))                                          \
  M(void, Verrouiller, (uint32_t, ANumeroCours))                                            \
  M(void, ModifieEtatPlaceEtDuree, (uint32_t, ANumeroCours), (TypeEtatCours, AEtatConseil), \
    (uint32_t, APlace), (uint32_t, ADuree))                                                 \
  M(void, ModifierDerniereModif, (uint32_t, ANumeroCours), (TDateTime, ADerniereModif))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursConseilDeClasse, ::calvane::IInterface,
                            "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
                            CALVANE_METHODES_IServiceCoursConseilDeClasse);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursConseilDeClasse();

}  // namespace calvane
