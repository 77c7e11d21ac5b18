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
#include "storage/tests/ServiceSubstitutEssai.h"

namespace calvane::essai {

class TSubstitutVerrouEssai final : public TObjetInterfacable,
                                    public virtual TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutVerrouEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t) override {}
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

  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override {
    Ecrits.push_back(ADomaine);
    if (auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase))
      parametres->SetDomaineVerrouSemaines(ADomaine);
  }

 private:
  TBaseXi& FBase;
};

}  // namespace calvane::essai
