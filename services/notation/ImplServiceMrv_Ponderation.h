#pragma once

// The weightings of courses, curriculum subjects, forecasts and entry precisions. The default
// weighting changes only its STSWEB flag; a deleted weighting's rows move to the default one
// through their services, in one transaction with the deletion. Main thread only.

#include "storage/tables/notation/ServicePonderation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePonderation : public TServiceMorvex, public virtual IServicePonderation {
  CALVANE_CLASSE(TServicePonderation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePonderation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) override;
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB,
             uint32_t& ANumeroCree) override;
  void ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) override;
  void ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) override;
  void ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) override;
  TRef<IResultat> ModifierDepuisSTSWEBTableau(const std::vector<uint32_t>& ATableauPonderations,
                                              bool ADepuisSTSWEB,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur,
                                      double ADenominateur) override;
  void Supprimer(uint32_t ANumeroPonderation) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiPonderation& Ponderations() const;
};

}  // namespace calvane
