/*
 * Declares the calls on pupils' results for whole pillar elements: creation, changes of level,
 * date and observation, and deletion. The method list is expanded here to declare the interface
 * and in the source file to implement it, so one edit reaches both. Each of the three changes
 * exists for one result and for a list of them.
 */
#pragma once

// The service of the pupils' results on pillar elements; these never lock. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries decides their slots, so a new entry in the middle would renumber those
// after it. Deletion takes no unlocking flag, unlike that of the item results. Creer has no
// observation parameter; ModifierObservation sets one afterwards. In the bulk forms a single
// level, date or observation serves every number in the list.
#define CALVANE_METHODES_IServiceRelationEleveElementPilier(M)                                 \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroElementPilier),                   \
    (uint32_t, ANumeroRelationElevePilier), (uint32_t, ANumeroNiveauDAcquisition),             \
    (TDateTime, ADate), (TSortie<uint32_t>, ANumeroCree))                                      \
  M(void, ModifierNiveauDAcquisition, (uint32_t, ANumeroRelationEleveElementPilier),           \
    (uint32_t, ANumeroNiveauDAcquisition))                                                     \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau,                                        \
    (const std::vector<uint32_t>&, ATableauRelations), (uint32_t, ANumeroNiveauDAcquisition),  \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierDate, (uint32_t, ANumeroRelationEleveElementPilier), (TDateTime, ADate))     \
  M(TRef<IResultat>, ModifierDateTableau, (const std::vector<uint32_t>&, ATableauRelations),   \
    (TDateTime, ADate), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierObservation, (uint32_t, ANumeroRelationEleveElementPilier),                  \
    (const std::string&, AObservation))                                                        \
  M(TRef<IResultat>, ModifierObservationTableau,                                               \
    (const std::vector<uint32_t>&, ATableauRelations), (const std::string&, AObservation),     \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, CreerListe, (const std::vector<TypeRelationEleveElementPilier>&, ATableauRelations)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveElementPilier))                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),      \
    (TypeOptionOperationTableau, AOption))

// Must be given the same list as the implementing macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveElementPilier, ::calvane::IInterface,
                            "{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}",
                            CALVANE_METHODES_IServiceRelationEleveElementPilier);

// Registers the interface's description.
void EnregistrerServiceRelationEleveElementPilier();

}  // namespace calvane
