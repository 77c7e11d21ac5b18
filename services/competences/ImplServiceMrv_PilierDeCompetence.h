/*
 * Declares the service for competence pillars, which can be created from a model row or from
 * separate values, then edited one field at a time. No operation here replaces a whole row.
 */
#pragma once

// The competence pillars over the base's table; a deletion takes everything under the pillar
// and numbers the positive ranks left 1, 2, 3... Main thread only.

#include "services/competences/ServiceMrv_PilierDeCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePilierDeCompetence : public TServiceMorvex,
                                   public virtual IServicePilierDeCompetence {
  CALVANE_CLASSE(TServicePilierDeCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePilierDeCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypePilierDeCompetence& APilierDeCompetence, uint32_t& ANumeroCree) override;
  // AOrdre must be 1 or more, or -99 for a pillar outside the sequence; other values throw
  // EOrdrePlusPetitQueUn.
  void Creer(const std::string& ALibelle, const std::string& ALibelleCourt,
             const std::string& ACode, int32_t AOrdre, TypeOrigineCreationPilier AOrigineCreation,
             bool ADepuisXML, uint32_t& ANumeroCree) override;
  void ModifierCode(uint32_t ANumeroPilierDeCompetence, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroPilierDeCompetence, const std::string& ALibelle) override;
  void ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence,
                            const std::string& ALibelleCourt) override;
  void ModifierOrdre(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre) override;
  void EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) override;
  // Other pillars may change rank as a result, so a rank read before this call must be read again.
  // Their numbers do not change.
  void Supprimer(uint32_t ANumeroPilierDeCompetence) override;
  // The renumbering happens after each pillar deleted, not once at the end.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPiliersDeCompetence,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPilierDeCompetence& Piliers() const;
};

}  // namespace calvane
