#pragma once

// The service of the named coefficient sets of a class and period; deleting one takes its
// coefficients and the pupils' attachments to it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceJeuCoefficient(M)                                            \
  M(void, Creer, (uint32_t, ANumeroClasse), (const std::string&, ALibelle),                   \
    (uint32_t, ANumeroPeriodeNotation), (TSortie<uint32_t>, ANumeroCree))                     \
  M(void, ModifierLibelle, (uint32_t, ANumeroJeuCoefficient), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroJeuCoefficient))

CALVANE_INTERFACE_INVOCABLE(IServiceJeuCoefficient, ::calvane::IInterface,
                            "{81851C5E-C517-441A-8333-64B3EB7AAEBC}",
                            CALVANE_METHODES_IServiceJeuCoefficient);

// Registers the interface's description; called at start-up.
void EnregistrerServiceJeuCoefficient();

}  // namespace calvane
