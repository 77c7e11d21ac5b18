#pragma once

// The placements of competence pillars in stages over the base's table; dropping sub-items or
// the placement reaches the sub-items, elements and class pillars of that pillar and stage. Main
// thread only.

#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationPalierPilierDeCompetence
    : public TServiceMorvex,
      public virtual IServiceRelationPalierPilierDeCompetence {
  CALVANE_CLASSE(TServiceRelationPalierPilierDeCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPalierPilierDeCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule,
             bool AAvecSousItems, bool AAvecValidationDomaine, const std::string& AReferenceBO,
             bool ADepuisXML, const std::string& AIdLPC, const std::string& ACodeNOTANET,
             int32_t AOrdreDansPalier, uint32_t& ANumeroCree) override;
  void ModifierAvecSousItems(uint32_t ANumeroRelationPalierPilierDeCompetence,
                             bool AAvecSousItems) override;
  void ModifierAvecValidationDomaine(uint32_t ANumeroRelationPalierPilierDeCompetence,
                                     bool AAvecValidationDomaine) override;
  void ModifierLectureSeule(uint32_t ANumeroRelationPalierPilierDeCompetence,
                            bool ALectureSeule) override;
  void EchangerOrdreDansPalier(uint32_t ANumeroRelationA, uint32_t ANumeroRelationB) override;
  // Reloads the INFCOM pillar from the competence reference list held for the base; nothing
  // without a readable list.
  void RechargerSousItemsDepuisXML() override;
  void Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) override;
  void Modifier(uint32_t ANumeroRelationPalierPilierDeCompetence,
                TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationPalierPilierDeCompetence& Relations() const;
};

}  // namespace calvane
