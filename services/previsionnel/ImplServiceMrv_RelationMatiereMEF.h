#pragma once

// The subjects of a curriculum. The whole-row creation and change, the mother, the durations
// the forecast does not carry, the headcounts, the relation's structures and the removal of its
// forecast services and its activation are built; the other operations that keep the forecast structures and
// services in step with a relation are refused by name. Main thread only.

#include "services/previsionnel/ServiceMrv_RelationMatiereMEF.h"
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
};

}  // namespace calvane
