/*
 * Declares the remote interface that maintains the natures of punishment, from one macro list
 * shared with the implementing unit. A nature is created from a model or from a label and a genre,
 * then changed whole or field by field through its number. The array forms apply one letter, one
 * SMS or a deletion to several natures and return a result object, where the single forms return
 * nothing.
 */
#pragma once

// The natures of punishment: the kinds offered to users, their genre and whether their
// punishments are scheduled. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"

namespace calvane {

// Entries are known by their position, so a new method belongs at the end. The model is passed by
// non-const reference: a caller should not count on it being unchanged after the call. Both
// creations give the new row's number through the output parameter, not as a return value.
#define CALVANE_METHODES_IServiceNaturePunition(M)                                               \
  M(void, CreerSurModele, (TypeNaturePunition&, ANaturePunition),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (const std::string&, ALibelle), (TypeGenrePunition, AGenre),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierSurModele, (uint32_t, ANumeroNaturePunition),                                  \
    (TypeNaturePunition&, ANaturePunition))                                                      \
  M(void, ModifierLibelle, (uint32_t, ANumeroNaturePunition), (const std::string&, ALibelle))    \
  M(void, ModifierLettreType, (uint32_t, ANumeroNaturePunition), (uint32_t, ANumeroLettreType))  \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauNatures), \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                        \
  M(void, ModifierSMSType, (uint32_t, ANumeroNaturePunition), (uint32_t, ANumeroSMSType))        \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauNatures),    \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierGenre, (uint32_t, ANumeroNaturePunition), (TypeGenrePunition, AGenrePunition)) \
  M(void, ModifierProgrammable, (uint32_t, ANumeroNaturePunition), (bool, AProgrammable))        \
  M(void, Supprimer, (uint32_t, ANumeroNaturePunition))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauNaturesPunition),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceNaturePunition, ::calvane::IInterface,
                            "{F54FBCD5-4190-412E-B48F-164240EB6B3A}",
                            CALVANE_METHODES_IServiceNaturePunition);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNaturePunition();

}  // namespace calvane
