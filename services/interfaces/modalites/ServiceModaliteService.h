/*
 * Declares the interface from a method list that the .cpp expands again to implement it, so a
 * signature is changed in one place for both.
 */
#pragma once

// The teachers' kinds of service. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceModaliteService(M)                                            \
  M(void, CreerSurModele, (TypeModaliteService&, AModaliteService),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, ModifierLibelle, (uint32_t, ANumeroModaliteService), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroModaliteService))
// The list macro must be defined above this line, which expands it. Macros ignore namespaces, so
// the interface name within the macro's own name is what keeps it distinct from the other
// services' lists.
CALVANE_INTERFACE_INVOCABLE(IServiceModaliteService, ::calvane::IInterface,
                            "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}",
                            CALVANE_METHODES_IServiceModaliteService);

// Registers the interface's description; called at start-up.
void EnregistrerServiceModaliteService();

}  // namespace calvane
