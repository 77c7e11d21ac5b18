#pragma once

// The service of the correspondences between the school base's resources and the timetabling
// product's, found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCorrespondance(M)                                              \
  M(void, Creer, (uint32_t, AIdentCVL), (const std::string&, ALibelle1Zav),                     \
    (const std::string&, ALibelle2Zav), (TypeCorrespondanceRessourceZav, AGenre),               \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierIdentCVL, (uint32_t, ANumeroCorrespondance), (uint32_t, AIdentCVL))           \
  M(TRef<IResultat>, ModifierIdentCVLTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauCorrespondances), (uint32_t, AIdentCVL),             \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, Supprimer, (uint32_t, ANumeroCorrespondance))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCorrespondances), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCorrespondance, ::calvane::IInterface,
                            "{A1F92665-F4DF-478E-AA17-965F920F1584}",
                            CALVANE_METHODES_IServiceCorrespondance);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCorrespondance();

}  // namespace calvane
