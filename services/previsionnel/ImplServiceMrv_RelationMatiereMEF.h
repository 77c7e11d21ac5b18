#pragma once

// The subjects of a curriculum, with the forecast structures and services kept in step with
// each relation: its creation (by hand, as a sub-service, from the national database), every
// field the forecast carries, its activation and its removal. Main thread only.

#include <functional>

#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationMatiereMEF : public TServiceMorvex,
                                   public virtual IServiceRelationMatiereMEF {
  CALVANE_CLASSE(TServiceRelationMatiereMEF, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMatiereMEF)

 public:
  using TServiceMorvex::TServiceMorvex;

// clang-format off
#define CALVANE_PP_DECLARER_SURCHARGE_RELATION_MATIERE_MEF(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationMatiereMEF(CALVANE_PP_DECLARER_SURCHARGE_RELATION_MATIERE_MEF)
#undef CALVANE_PP_DECLARER_SURCHARGE_RELATION_MATIERE_MEF

 protected:
  void DeclarerProxies() override;
  // clang-format on

 private:
  TXiRelationMatiereMEF& Relations() const;
  // The relation's structures of the kinds asked lose their counts and discipline links, to be
  // computed again from the new headcount.
  void RemettreAZeroNombresStructures(uint32_t ARelation, bool AClasse, bool ADedoublee);
  // The link of the relation's mother to the service moves to the relation; a new one otherwise.
  void RattacherAuServicePrevisionnel(uint32_t AService, uint32_t ARelation);
  // Each service the relation had takes the new duration, or the relation moves to the one of
  // its class that fits it now.
  // Each service the relation had is left for the one of its class that fits the relation now,
  // or takes the change itself (AAppliquer).
  void PropagerAuxServicesPrevisionnels(uint32_t ARelation,
                                        const std::vector<uint32_t>& AServicesAvant,
                                        const std::function<void(uint32_t AService)>& AAppliquer);
  void PropagerDureeAuxServicesPrevisionnels(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                             const TypeDuree& ADuree,
                                             const std::vector<uint32_t>& AServicesAvant);
  // The relation joins the structure of its key for that kind, dropping its own when no other
  // relation shares it; false when no structure has that key.
  bool RattacherAStructureExistante(uint32_t ARelation, TypeGenreDureePrev AGenre);
  // A structure the relation holds alone takes the change (AAppliquer); from a shared one the
  // relation moves to the structure of its new key, found or made.
  void ActualiserStructures(uint32_t ARelation,
                            const std::function<void(uint32_t AStructure)>& AAppliquer);
  void ModifierDureeEtablissement(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                  const TypeDuree& ADuree);
  // The relation's structures follow its new discipline: one it holds alone takes it (or gives
  // way to the structure that already has it), a shared one is emptied for the others; the
  // relation then joins the structure of its new key.
  void ActualiserDisciplineDesStructures(uint32_t ARelation, uint32_t AAncienne,
                                         uint32_t ANouvelle);
  // The forecast class's service that fits the relation is linked to it, or a new one is made.
  void CreerServicePrevisionnelDeClassePrev(uint32_t ARelation, uint32_t AClassePrev);
  // The discipline the national database gives the subject in that establishment; 0 when none.
  uint32_t DisciplineNationale(uint32_t AMatiere, uint32_t AEtablissement);
};

}  // namespace calvane
