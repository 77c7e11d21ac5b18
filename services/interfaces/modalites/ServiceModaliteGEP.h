/*
 * Describes the interface as a macro list that serves both its declaration and its implementation.
 * The two array methods take a vector of numbers with an option and return an IResultat, whereas
 * their single-row counterparts return void. TransfererVersZav takes no argument, so a caller
 * cannot name the modalities it concerns.
 */
#pragma once

// The national database's modalities and their import into the school's. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// ModifierTraite and Supprimer have array forms but ModifierCoEns has none, so changing that flag
// on five modalities takes five calls. Keep the order of the entries, which is what sets their
// slots.
#define CALVANE_METHODES_IServiceModaliteGEP(M)                                                   \
  M(void, CreerSurModele, (TypeModaliteGEP&, AModaliteGEP), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (const std::string&, ACode), (TSortie<uint32_t>, ANumeroCree))                   \
  M(void, ModifierTraite, (uint32_t, ANumeroModaliteGEP), (bool, ATraite))                        \
  M(TRef<IResultat>, ModifierTraiteTableau, (const std::vector<uint32_t>&, ATableauModalitesGEP), \
    (bool, ATraite), (TypeOptionOperationTableau, AOption))                                       \
  M(void, ModifierCoEns, (uint32_t, ANumeroModaliteGEP), (bool, ACoEns))                          \
  M(void, TransfererVersZav)                                                                      \
  M(void, Supprimer, (uint32_t, ANumeroModaliteGEP))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauModalitesGEP),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceModaliteGEP, ::calvane::IInterface,
                            "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}",
                            CALVANE_METHODES_IServiceModaliteGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceModaliteGEP();

}  // namespace calvane
