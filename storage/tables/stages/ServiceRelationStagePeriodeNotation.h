#pragma once

// The service of the grading periods an internship is reported in, found in the base's list of
// service proxies. Linking an internship to a period turns on the internship blocks of the
// report-card template concerned. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationStagePeriodeNotation(M)                              \
  M(void, CreerSurModele, (TypeRelationStagePeriodeNotation&, ARelationStagePeriodeNotation), \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (uint32_t, ANumeroStage), (uint32_t, ANumeroPeriodeNotation),                \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, CreerTableau, (const std::vector<uint32_t>&, ATableauNumeroStage),                  \
    (const std::vector<uint32_t>&, ATableauPeriodesNotation),                                 \
    (bool, AAvecSuppressionDifferentiel), (TypeOptionOperationTableau, AOption))              \
  M(void, Supprimer, (uint32_t, ANumeroRelationStagePeriodeNotation))                         \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsStagePeriodeNotation),                    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationStagePeriodeNotation, ::calvane::IInterface,
                            "{67F2D5A0-6B8D-4867-83B6-889D7176BA1D}",
                            CALVANE_METHODES_IServiceRelationStagePeriodeNotation);

}  // namespace calvane
