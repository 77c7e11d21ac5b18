#pragma once

// The stages of the competence reference over the base's table; ranks are unique, so a stage
// given another's rank takes it by exchange. Main thread only.

#include "services/competences/ServiceMrv_Palier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePalier : public TServiceMorvex, public virtual IServicePalier {
  CALVANE_CLASSE(TServicePalier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePalier)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
             const std::string& AEquivalenceCadreEuropeen, bool ADepuisXML,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroPalier, TypePalier& APalier) override;
  void ModifierLibelle(uint32_t ANumeroPalier, const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroPalier, const std::string& ACode) override;
  void ModifierEquivalenceCadreEuropeen(uint32_t ANumeroPalier,
                                        const std::string& AEquivalenceCadreEuropeen) override;
  void EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) override;
  void Supprimer(uint32_t ANumeroPalier) override;
  // The numbers are stages, whatever the name says.
  TRef<IResultat> SupprimerTableauPiliersDeCompetence(
      const std::vector<uint32_t>& ATableauPiliersDeCompetence,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPalier& Paliers() const;
};

}  // namespace calvane
