#pragma once

// The service of the general coefficients of a class's subjects for a grading period, coded as
// grades are (256 is 1.00). The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCoefficientGeneral(M)                                      \
  M(void, Creer, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroSimulation),                 \
    (uint32_t, ANumeroJeuCoefficient), (uint32_t, ANumeroClasse), (uint16_t, ACoefficient), \
    (uint32_t, ANumeroPeriodeNotation), (TSortie<uint32_t>, ANumeroCree))                   \
  M(void, Modifier, (uint32_t, ANumeroCoefficientGeneral),                                  \
    (TypeCoefficientGeneral&, ACoefficientGeneral))                                         \
  M(void, ModifierValeurCoefficient, (uint32_t, ANumeroCoefficientGeneral),                 \
    (uint16_t, ACoefficient))                                                               \
  M(void, Supprimer, (uint32_t, ANumeroCoefficientGeneral))

CALVANE_INTERFACE_INVOCABLE(IServiceCoefficientGeneral, ::calvane::IInterface,
                            "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}",
                            CALVANE_METHODES_IServiceCoefficientGeneral);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoefficientGeneral();

}  // namespace calvane
