#pragma once

// The service of the weightings of courses, curriculum subjects, forecasts and entry precisions,
// which the fixed weightings are made through when the base lists it. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePonderation(M)                                                  \
  M(void, CreerSurModele, (TypePonderation&, APonderation), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (double, ANumerateur), (double, ADenominateur), (bool, ADepuisSTSWEB),          \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierNumerateur, (uint32_t, ANumeroPonderation), (double, ANumerateur))             \
  M(void, ModifierDenominateur, (uint32_t, ANumeroPonderation), (double, ADenominateur))         \
  M(void, ModifierDepuisSTSWEB, (uint32_t, ANumeroPonderation), (bool, ADepuisSTSWEB))           \
  M(TRef<IResultat>, ModifierDepuisSTSWEBTableau,                                                \
    (const std::vector<uint32_t>&, ATableauPonderations), (bool, ADepuisSTSWEB),                 \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierNumerateurDenominateur, (uint32_t, ANumeroPonderation), (double, ANumerateur), \
    (double, ADenominateur))                                                                     \
  M(void, Supprimer, (uint32_t, ANumeroPonderation))
CALVANE_INTERFACE_INVOCABLE(IServicePonderation, ::calvane::IInterface,
                            "{D9627821-9CAD-48E0-B6F9-CC8A76104839}",
                            CALVANE_METHODES_IServicePonderation);

// Registers the interface's description; called at start-up.
void EnregistrerServicePonderation();

}  // namespace calvane
