#pragma once

// The service of the staff members' resources (teachers, groups, classes, class parts, rooms);
// the loading code finds it in the base's list of service proxies. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationPersonnelRessource(M)                                 \
  M(void, Creer, (uint32_t, ANumeroPersonnel), (TypeGenreRessource, AGenreRessource),          \
    (uint32_t, ANumeroRessource), (TSortie<uint32_t>, ANumeroCree))                            \
  M(TRef<IResultat>, AffecterLesResourcesAuPersonnel,                                          \
    (const std::vector<uint32_t>&, ATableauRessources), (TypeGenreRessource, AGenreRessource), \
    (uint32_t, ANumeroPersonnel), (TypeOptionOperationTableau, AOption))                       \
  M(void, ModifierGroupe, (uint32_t, ANumeroRelationPersonnelRessource),                       \
    (uint32_t, ANumeroGroupe))                                                                 \
  M(void, ModifierGroupeTableau,                                                               \
    (const std::vector<uint32_t>&, ATableauRelationsPersonnelRessource),                       \
    (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (uint32_t, ANumeroRelationPersonnelRessource))                            \
  M(TRef<IResultat>, SupprimerTableau,                                                         \
    (const std::vector<uint32_t>&, ATableauRelationsPersonnelRessource),                       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationPersonnelRessource, ::calvane::IInterface,
                            "{F1919D81-985C-439A-A33A-72255477B5F0}",
                            CALVANE_METHODES_IServiceRelationPersonnelRessource);

#define CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL_RESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationPersonnelRessourceNonApplicable
    : public virtual IServiceRelationPersonnelRessource {
 public:
  CALVANE_METHODES_IServiceRelationPersonnelRessource(
      CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL_RESSOURCE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL_RESSOURCE

}  // namespace calvane
