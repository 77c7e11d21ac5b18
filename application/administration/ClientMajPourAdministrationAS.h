#pragma once

#include "shared/administration/I_ServiceASConfigMaj.h"
#include "application/maj/ImplClientBasNiveauSvcMaj.h"

namespace calvane {

// The server's own low-level update client as the administration's update service reaches it:
// every operation goes to the client's operation of the same name. Main thread.
class TClientMajPourAdministrationAS : public TObjetInterfacable,
                                       public virtual IServiceASConfigMaj {
  CALVANE_CLASSE(TClientMajPourAdministrationAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceASConfigMaj)

 public:
  explicit TClientMajPourAdministrationAS(TRef<IClientBasNiveauSvcMaj> AClient);

  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                       TypeVersion& AMeilleureVersion) override;
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
  void SetMeilleureVersion(const TypeVersion& AVersion) override {
    FClient->SetMeilleureVersion(AVersion);
  }
  void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) override {
    AVersion = FClient->ChercherDerniereVersion(AForcerInterrogation);
  }
  bool VersionDisponible(const TypeVersion& AVersion) override {
    return FClient->VersionDisponible(AVersion);
  }
  void TelechargerVersion(const TypeVersion& AVersion) override {
    FClient->TelechargerVersion(AVersion);
  }
  int32_t NombreAutresClientsDeMemeExecutable() override {
    return FClient->NombreAutresClientsDeMemeExecutable();
  }
  void InstallerVersion(const TypeVersion& AVersion) override {
    FClient->InstallerVersion(AVersion);
  }
  bool ServiceTelechargementAccessible() override {
    return FClient->ServiceTelechargementAccessible();
  }
  bool DroitDEcrireDans(const std::string& ACheminUnc) override {
    return FClient->DroitDEcrireDans(ACheminUnc);
  }
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override {
    return FClient->GetJournal(ACategories, AIndiceJournal);
  }
  void Demarrer() override { FClient->Demarrer(); }
  void AttendreConnexionServiceMaj() override { FClient->AttendreConnexionServiceMaj(); }

 private:
  TRef<IClientBasNiveauSvcMaj> FClient;
};

}  // namespace calvane
