#pragma once

// The simulations of general coefficients, owned by a teacher or by the school (teacher 0), with
// the classes they apply to. A deleted simulation takes its coefficients and class links with
// it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSimulation(M)                                              \
  M(void, CreerSurModele, (TypeSimulation&, ASimulation), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (const std::string&, ALibelle),             \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Dupliquer, (uint32_t, ANumeroSimulationACopier), (uint32_t, ANumeroProfesseur),   \
    (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, ModifierLibelle, (uint32_t, ANumeroSimulation), (const std::string&, ALibelle))   \
  M(void, Supprimer, (uint32_t, ANumeroSimulation))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSimulations), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSimulation, ::calvane::IInterface,
                            "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}",
                            CALVANE_METHODES_IServiceSimulation);

}  // namespace calvane
