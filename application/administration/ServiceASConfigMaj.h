#pragma once

#include "shared/administration/I_ServiceASConfigMaj.h"
#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

// Hands each update operation of the administration program, arguments unchanged, to the
// update-service client. Main thread.
class TServiceASConfigMaj : public TServiceInvocable, public virtual IServiceASConfigMaj {
  CALVANE_CLASSE(TServiceASConfigMaj, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASConfigMaj)

 public:
  TServiceASConfigMaj(TListeProxiesServicesInvocables& AListe, TRef<IServiceASConfigMaj> AClient);

  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                       TypeVersion& AMeilleureVersion) override;
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  void SetMeilleureVersion(const TypeVersion& AVersion) override;
  void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  int32_t NombreAutresClientsDeMemeExecutable() override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const std::string& ACheminUnc) override;
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override;
  void Demarrer() override;
  void AttendreConnexionServiceMaj() override;

 protected:
  void DeclarerProxies() override;

 private:
  IServiceASConfigMaj& Client();

  TRef<IServiceASConfigMaj> FClient;
};

}  // namespace calvane
