#pragma once

// Stand-ins for what a series of course changes locks and gives back: the cancellations'
// update lock, counted, and the configuration's locked weeks, written where the year's
// parameters keep them.

#include <cstdint>
#include <vector>

#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane::essai {

class TSubstitutVerrouEssai final : public TObjetInterfacable,
                                    public virtual TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutVerrouEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrous; }
  void DeverrouillerMajAnnulationsPourFairePlace() override { --Verrous; }
  int32_t Verrous = 0;
};

class TConfigurationEssai : public TObjetInterfacable,
                            public TServiceParametresConfigurationSansEffet {
  CALVANE_CLASSE(TConfigurationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)

 public:
  explicit TConfigurationEssai(TBaseXi& ABase) : FBase(ABase) {}
  std::vector<TypeDomaine> Ecrits;
  // Refuses to lock any week again, as a configuration that fails at the restore.
  bool RefuserVerrou = false;

  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override {
    if (RefuserVerrou && !ADomaine.EstVide())
      throw EOperationNonApplicable("Verrouillage des semaines refusé");
    Ecrits.push_back(ADomaine);
    if (auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase))
      parametres->SetDomaineVerrouSemaines(ADomaine);
  }

 private:
  TBaseXi& FBase;
};

// A configuration that lifts the weeks but refuses to lock them again, put in the list in place
// of the one it has.
inline TRef<TConfigurationEssai> ConfigurationRefusantLeRetour(
    TListeProxiesServicesInvocables& AListe, TBaseXi& ABase) {
  TRef<TConfigurationEssai> configuration = Creer<TConfigurationEssai>(ABase);
  configuration->RefuserVerrou = true;
  TRef<IProxyServiceInvocable> proxy =
      Creer<TProxyServiceLocal>(IServiceParametresConfiguration::IID);
  proxy->SetImplementation(configuration);
  AListe.SetProxy(IServiceParametresConfiguration::IID, proxy);
  return configuration;
}

}  // namespace calvane::essai
