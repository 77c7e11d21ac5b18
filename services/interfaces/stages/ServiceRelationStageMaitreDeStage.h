/*
 * Declares the calls that attach tutors to an internship, then set the rank and the appraisal of
 * each attachment. Creation gives back the number of the relation row through ANumeroCree, and the
 * later calls take that number, not the tutor's or the internship's.
 */
#pragma once

// The service of an internship's tutors, each in its order of rank with an appraisal, found in
// the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes two uint32_t in a row, the internship and then the tutor, so swapped arguments
// compile without a warning. Slots must not be carried over from IServiceRelationStageProfesseur,
// which looks alike: it has no CreerSurModele, and it lists ModifierOrdreHierarchique before
// ModifierAppreciation, the reverse of the order here.
#define CALVANE_METHODES_IServiceRelationStageMaitreDeStage(M)                            \
  M(void, CreerSurModele, (TypeRelationStageMaitreDeStage&, ARelationStageMaitreDeStage), \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (uint32_t, ANumeroStage), (uint32_t, ANumeroMaitreDeStage),              \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, ModifierAppreciation, (uint32_t, ANumeroRelationStageMaitreDeStage),            \
    (const std::string&, AAppreciation))                                                  \
  M(void, ModifierOrdreHierarchique, (uint32_t, ANumeroRelationStageMaitreDeStage),       \
    (int32_t, AOrdreHierarchique))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroRelationStageMaitreDeStage))                       \
  M(TRef<IResultat>, SupprimerTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauRelationsStageMaitreDeStage),                  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationStageMaitreDeStage, ::calvane::IInterface,
                            "{247A61B5-D8A9-457A-9987-D7EDF60144E8}",
                            CALVANE_METHODES_IServiceRelationStageMaitreDeStage);

}  // namespace calvane
