#pragma once

#include "application/administration/ServiceASPublicationServeurHttp.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/ParametresPublicationServeurHttpXCFG.h"

namespace calvane {

// The administration's face of the server's own publication: the stored settings of the
// spaces (saved at each change) and the manager that starts and stops their listener. A
// change of settings takes at the next publication. Main thread only.
class TPublicationAdministrationServeurHttp : public TObjetInterfacable,
                                              public virtual IPublicationAdministrationAS {
  CALVANE_CLASSE(TPublicationAdministrationServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationAdministrationAS)

 public:
  TPublicationAdministrationServeurHttp(TRef<TParametresPublicationServeurHttpXCFG> AParametres,
                                        TRef<TGestionPublicationServeurHttpEspacesMrv> AGestion);

  TypeParametresPublicationAS GetParametres() override;
  void SetSecurise(bool AValeur) override { FParametres->SetHttps(AValeur); }
  void SetPortEcoute(const std::string& AValeur) override { FParametres->SetPort(AValeur); }
  void SetAdresseEcoute(const std::string& AValeur) override {
    FParametres->SetInterfaceEcoute(AValeur);
  }
  void SetRacine(const std::string& AValeur) override { FParametres->SetPrefixe(AValeur); }
  void SetAdressePublique(const std::string& AValeur) override {
    FParametres->SetAdressePublique(AValeur);
  }
  // The machine's name is the system's: nothing to change.
  void SetNomMachine(const std::string&) override {}
  bool EstPublie() override { return FGestion->GetEstPublie(); }
  void Publier() override { FGestion->Publier(true); }
  void ArreterPublication() override { FGestion->Arreter(true); }

 private:
  TRef<TParametresPublicationServeurHttpXCFG> FParametres;
  TRef<TGestionPublicationServeurHttpEspacesMrv> FGestion;
};

}  // namespace calvane
