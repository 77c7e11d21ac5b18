/*
 * Builds the interface from one method list, expanded here to declare it and in the .cpp to
 * implement it. A row can be created from a filled model or from a label alone, and both ways give
 * the new number through ANumeroCree.
 */
#pragma once

// The teachers' kinds of appointment. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Keep each parameter's type and name in one parenthesised pair: the parentheses hide the comma,
// so the pair reaches M as a single argument.
#define CALVANE_METHODES_IServiceModaliteAffectation(M)                                            \
  M(void, CreerSurModele, (TypeModaliteAffectation&, AModaliteAffectation),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, ModifierLibelle, (uint32_t, ANumeroModaliteAffectation), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroModaliteAffectation))
CALVANE_INTERFACE_INVOCABLE(IServiceModaliteAffectation, ::calvane::IInterface,
                            "{C490E145-746A-427C-9ED0-6C5414A72562}",
                            CALVANE_METHODES_IServiceModaliteAffectation);

// Registers the interface's description; called at start-up.
void EnregistrerServiceModaliteAffectation();

}  // namespace calvane
