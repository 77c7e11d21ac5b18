/*
 * Describes the operations that create, change, settle and delete school-life convocations, and
 * generates their interface from a single macro list. Creation takes a filled record and hands
 * back a number, which the later operations use to find the convocation. Settling and deleting
 * also accept a vector of numbers, with an option for the batch and an IResultat as the answer.
 */
#pragma once

// The service of the school-life convocations, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

// CreerVSSurModele takes its record by non-const reference, so an implementation may write into
// the caller's copy, while ModifierVSSurModele takes it const and cannot do so through that
// parameter. Keep that difference when changing a row, because callers and implementations both
// depend on it.
#define CALVANE_METHODES_IServiceConvocationVieScolaire(M)                                      \
  M(void, CreerVSSurModele, (TypeConvocationVieScolaire&, AConvocationVS),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierVSSurModele, (uint32_t, ANumeroConvocationVieScolaire),                       \
    (const TypeConvocationVieScolaire&, AConvocationVS))                                        \
  M(void, ModifierReglerVS, (uint32_t, ANumeroConvocationVieScolaire), (bool, ARegler))         \
  M(TRef<IResultat>, ModifierTableauReglerVS,                                                   \
    (const std::vector<uint32_t>&, ATableauConvocationVS), (bool, ARegler),                     \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, SupprimerVS, (uint32_t, ANumeroConvocationVieScolaire))                               \
  M(TRef<IResultat>, SupprimerTableauVS, (const std::vector<uint32_t>&, ATableauConvocationVS), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceConvocationVieScolaire, ::calvane::IInterface,
                            "{B0F28E62-47EB-4EAB-93CD-90CF34F25693}",
                            CALVANE_METHODES_IServiceConvocationVieScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceConvocationVieScolaire();

}  // namespace calvane
