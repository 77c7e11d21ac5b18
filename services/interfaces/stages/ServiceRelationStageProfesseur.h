#pragma once

// The service of an internship's referent teachers, each in its order of rank with an
// appraisal, found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationStageProfesseur(M)                      \
  M(void, Creer, (uint32_t, ANumeroStage), (uint32_t, ANumeroProfesseur),        \
    (TSortie<uint32_t>, ANumeroCree))                                            \
  M(void, ModifierOrdreHierarchique, (uint32_t, ANumeroRelationStageProfesseur), \
    (int32_t, AOrdreHierarchique))                                               \
  M(void, ModifierAppreciation, (uint32_t, ANumeroRelationStageProfesseur),      \
    (const std::string&, AAppreciation))                                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationStageProfesseur))                 \
  M(TRef<IResultat>, SupprimerTableau,                                           \
    (const std::vector<uint32_t>&, ATableauRelationsStageProfesseur),            \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationStageProfesseur, ::calvane::IInterface,
                            "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}",
                            CALVANE_METHODES_IServiceRelationStageProfesseur);

}  // namespace calvane
