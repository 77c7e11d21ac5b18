#pragma once

// The subjects of a curriculum. The whole-row creation and change, the mother, every duration,
// the headcounts, the relation's structures, its activation and the removal of its forecast
// services are built; the other operations that keep the forecast structures and services in
// step with a relation are refused by name. Main thread only.

#include "storage/tables/previsionnel/ServiceRelationMatiereMEF.h"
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
  void PropagerDureeAuxServicesPrevisionnels(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                             const TypeDuree& ADuree,
                                             const std::vector<uint32_t>& AServicesAvant);
  void ModifierDureeEtablissement(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                  const TypeDuree& ADuree);
};

}  // namespace calvane
