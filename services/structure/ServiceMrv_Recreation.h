/*
 * Lists the operations on breaks in one macro and generates the invocable interface from it, with
 * a function to register its description.
 */
#pragma once

// The breaks of the day, each at a place of the day. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Break number and place are both uint32_t, so swapping them in ModifierPlace still compiles.
// ModifierPlaceDePreexistante has the same parameter types as ModifierPlace; the method name and
// its position in the list are what tell them apart. New entries belong at the end, since an
// insertion moves the later ones.
#define CALVANE_METHODES_IServiceRecreation(M)                                             \
  M(void, Creer, (const std::string&, ALibelle), (uint32_t, APlace), (bool, AActive),      \
    (TypeOrigineCreationRecre, AOrigineCreation), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, ModifierLibelle, (uint32_t, ANumeroRecreation), (const std::string&, ALibelle))  \
  M(void, ModifierPlace, (uint32_t, ANumeroRecreation), (uint32_t, APlace))                \
  M(void, ModifierActive, (uint32_t, ANumeroRecreation), (bool, AActive))                  \
  M(void, ModifierPlaceDePreexistante, (uint32_t, ANumeroRecreation), (uint32_t, APlace))  \
  M(void, Supprimer, (uint32_t, ANumeroRecreation))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRecreation), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRecreation, ::calvane::IInterface,
                            "{8222CA45-A9AA-46D5-97AB-791839AE3D55}",
                            CALVANE_METHODES_IServiceRecreation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRecreation();

}  // namespace calvane
