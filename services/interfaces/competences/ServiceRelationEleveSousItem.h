#pragma once

// The service of the pupils' results on competence sub-items; they lock as item results do. The
// slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationEleveSousItem(M)                                       \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroSousItem),                         \
    (uint32_t, ANumeroRelationElevePilier), (uint32_t, ANumeroNiveauDAcquisition),              \
    (TDateTime, ADate), (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierNiveauDAcquisition, (uint32_t, ANumeroRelationEleveSousItem),                 \
    (uint32_t, ANumeroNiveauDAcquisition))                                                      \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau,                                         \
    (const std::vector<uint32_t>&, ATableauRelationsEleveSousItem),                             \
    (uint32_t, ANumeroNiveauDAcquisition), (TypeOptionOperationTableau, AOption))               \
  M(void, ModifierDate, (uint32_t, ANumeroRelationEleveSousItem), (TDateTime, ADate))           \
  M(TRef<IResultat>, ModifierDateTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauRelationsEleveSousItem), (TDateTime, ADate),         \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierIndividu, (uint32_t, ANumeroRelationEleveSousItem),                           \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                     \
  M(TRef<IResultat>, ModifierIndividuTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauRelationsEleveSousItem),                             \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                     \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, CreerListe,                                                                           \
    (const std::vector<TypeRelationEleveSousItem>&, ATableauRelationsEleveSousItem))            \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveSousItem), (bool, ADeverrouiller))          \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsEleveSousItem), (bool, ADeverrouiller),     \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveSousItem, ::calvane::IInterface,
                            "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}",
                            CALVANE_METHODES_IServiceRelationEleveSousItem);

void EnregistrerServiceRelationEleveSousItem();

}  // namespace calvane
