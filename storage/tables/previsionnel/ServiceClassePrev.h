#pragma once

// The service of next year's forecast classes: their name, their level carried to their forecast
// courses, and their making from the current classes. Declared here for the forecast readers of
// the base image, which ask it to make the empty class and to give old classes a level. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceClassePrev(M)                                                   \
  M(void, CreerSurModele, (TypeClassePrev&, AClassePrev), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ANom), (bool, APourClassePrevVide),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierNom, (uint32_t, ANumeroClassePrev), (const std::string&, ANom))                \
  M(void, InitialiserNiveau, (uint32_t, ANumeroClassePrev))                                      \
  M(void, ModifierNiveau, (uint32_t, ANumeroClassePrev), (uint32_t, ANumeroNiveau))              \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauClassesPrev), \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                            \
  M(void, CreerAPartirDesClasses)                                                                \
  M(void, Supprimer, (uint32_t, ANumeroClassePrev))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauClassesPrev),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceClassePrev, ::calvane::IInterface,
                            "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}",
                            CALVANE_METHODES_IServiceClassePrev);

// Registers the interface's description; called at start-up.
void EnregistrerServiceClassePrev();

}  // namespace calvane
