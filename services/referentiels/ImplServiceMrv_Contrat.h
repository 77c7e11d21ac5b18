#pragma once

// The schooling contracts: creation, label setters under the modifiability test, and a deletion
// that first puts the groups, national groups and national divisions naming the contract on the
// default contract. The default contract is never deleted. Main thread only.

#include "schooldata/etablissements/ServiceContrat.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceContrat : public TServiceMorvex, public virtual IServiceContrat {
  CALVANE_CLASSE(TServiceContrat, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceContrat)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, uint32_t& ANumeroCree) override;
  void ModifierLabelLong(uint32_t ANumeroContrat, const std::string& ALabelLong) override;
  void ModifierLabelCourt(uint32_t ANumeroContrat, const std::string& ALabelCourt) override;
  void Supprimer(uint32_t ANumeroContrat) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
