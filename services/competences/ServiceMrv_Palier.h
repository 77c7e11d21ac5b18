#pragma once

// The service of the stages over which competence pillars are assessed; deleting one takes
// its elements, placements, class pillars, pupils' relations and brevet records. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePalier(M)                                                       \
  M(void, CreerSurModele, (TypePalier&, APalier), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, Creer, (const std::string&, ALibelle), (const std::string&, ACode), (int32_t, AOrdre), \
    (const std::string&, AEquivalenceCadreEuropeen), (bool, ADepuisXML),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroPalier), (TypePalier&, APalier))                           \
  M(void, ModifierLibelle, (uint32_t, ANumeroPalier), (const std::string&, ALibelle))            \
  M(void, ModifierCode, (uint32_t, ANumeroPalier), (const std::string&, ACode))                  \
  M(void, ModifierEquivalenceCadreEuropeen, (uint32_t, ANumeroPalier),                           \
    (const std::string&, AEquivalenceCadreEuropeen))                                             \
  M(void, EchangerOrdre, (uint32_t, ANumeroPalierA), (uint32_t, ANumeroPalierB))                 \
  M(void, Supprimer, (uint32_t, ANumeroPalier))                                                  \
  M(TRef<IResultat>, SupprimerTableauPiliersDeCompetence,                                        \
    (const std::vector<uint32_t>&, ATableauPiliersDeCompetence),                                 \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServicePalier, ::calvane::IInterface,
                            "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}",
                            CALVANE_METHODES_IServicePalier);

// Registers the interface's description; called at start-up.
void EnregistrerServicePalier();

}  // namespace calvane
