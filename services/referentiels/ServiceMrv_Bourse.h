/*
 * Declares the calls that create, change and delete bursaries, written once as a macro list and
 * expanded for both declaration and implementation. A bursary is created from a filled TypeBourse
 * or from separate values, and either way its new number comes back through the last parameter.
 */
#pragma once

// The service of the bursaries pupils' links point at. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Keep the order of the entries, since none states its slot number. Only the array deletion
// returns a result, which the caller must test for errors.
#define CALVANE_METHODES_IServiceBourse(M)                                             \
  M(void, CreerSurModele, (TypeBourse&, ABourse), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (const std::string&, ACode), (const std::string&, ALibelleCourt),     \
    (const std::string&, ALibelleLong), (bool, ABourseNationale),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                  \
  M(void, ModifierSurModele, (uint32_t, ANumeroBourse), (TypeBourse&, ABourse))        \
  M(void, Supprimer, (uint32_t, ANumeroBourse))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauBourse), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceBourse, ::calvane::IInterface,
                            "{16C948C5-5C81-4771-8D5F-49EF4649A3BA}",
                            CALVANE_METHODES_IServiceBourse);

// Registers the interface's description; called at start-up.
void EnregistrerServiceBourse();

}  // namespace calvane
