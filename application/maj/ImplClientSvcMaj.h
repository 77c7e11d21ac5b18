#pragma once

#include "shared/maj/I_ClientSvcMaj.h"
#include "application/maj/ImplClientBasNiveauSvcMaj.h"

namespace calvane {

// Forwards the simple operations to the low-level client and leaves the two install decisions
// to the derived class.
class TClientSvcMaj : public TObjetInterfacable, public virtual IClientSvcMaj {
  CALVANE_CLASSE(TClientSvcMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientSvcMaj, ISourceJournalEvenements)

 public:
  explicit TClientSvcMaj(TRef<IClientBasNiveauSvcMaj> AClient);

  bool EstConnecte() override { return FClient->EstConnecte(); }
  bool ServiceTelechargementAccessible() override {
    return FClient->ServiceTelechargementAccessible();
  }
  TypeParamClientSvcMaj GetParam() override { return FClient->GetParam(); }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
  TRef<IInformationApplication> GetInformationApplication() override {
    return FClient->GetInformationApplication();
  }
  TypeVersion GetMeilleureVersion() override { return FClient->GetMeilleureVersion(); }
  void Demarrer() override { FClient->Demarrer(); }
  void Connecter() override { FClient->Connecter(); }
  void MettreAJourSelonOptions() override;
  TDocumentXml GetJournalEvenements(const std::string& ACategories,
                                    int32_t AIndiceJournal) override;

  virtual void ChercherEtInstaller(bool AAutomatique) = 0;
  virtual void InstallerSiNecessaire(const TypeVersion& AVersion, bool ASiDejaTelechargee,
                                     bool AAutomatique) = 0;

  IClientBasNiveauSvcMaj& Client() { return *FClient; }

 private:
  TRef<IClientBasNiveauSvcMaj> FClient;
};

}  // namespace calvane
