/*
 * Declares the modalities' remote interface through one macro list, expanded here for the
 * declaration and in the .cpp for the implementation, so the two cannot drift apart. Creations
 * return void and hand the new number back through a TSortie parameter. The array form takes a
 * vector of numbers with an option and returns one IResultat for the call.
 */
#pragma once

// The school's teaching modalities that courses carry, each matched to a national one. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Add new methods at the end. No entry states its slot, so its position decides it: a method
// inserted ahead of Supprimer, now eighth, would make it ninth, and a peer using the old order
// would reach another method.
#define CALVANE_METHODES_IServiceModalite(M)                                                       \
  M(void, CreerSurModele, (TypeModalite&, AModalite), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, Creer, (uint32_t, ANumeroModaliteGEP), (TypeOrigineCreationModalite, AOrigineCreation),  \
    (const std::string&, ACode), (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierModaliteGEP, (uint32_t, ANumeroModalite), (uint32_t, ANumeroModaliteGEP))        \
  M(TRef<IResultat>, ModifierModaliteGEPTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauModalites), (uint32_t, ANumeroModaliteGEP),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCode, (uint32_t, ANumeroModalite), (const std::string&, ACode))                  \
  M(void, ModifierLibelle, (uint32_t, ANumeroModalite), (const std::string&, ALibelle))            \
  M(void, TraiterCorrespondances)                                                                  \
  M(void, Supprimer, (uint32_t, ANumeroModalite))
CALVANE_INTERFACE_INVOCABLE(IServiceModalite, ::calvane::IInterface,
                            "{30A8D099-E920-47BA-9367-99E1294D2BFB}",
                            CALVANE_METHODES_IServiceModalite);

// Registers the interface's description; called at start-up.
void EnregistrerServiceModalite();

}  // namespace calvane
