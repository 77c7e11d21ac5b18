/*
 * Declares the service through which the administration program reads and changes the HTTP
 * security settings, all of them kept by the one blacklist it is given.
 */
#pragma once

#include "foundation/invocation/ServiceInvocable.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "shared/administration/I_ServiceASSecuriteHttp.h"

namespace calvane {

// Forwards the administration program's security settings to the blacklist, which checks and
// saves them. Main thread.
class TServiceASSecuriteHttp : public TServiceInvocable, public virtual IServiceASSecuriteHttp {
  CALVANE_CLASSE(TServiceASSecuriteHttp, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASSecuriteHttp)

 public:
  // Lower bound of the session duration answered by GetParametres. It is int32_t because std::max
  // needs both of its arguments to have the same type.
  static constexpr int32_t KDureeSessionMinimale = 15;

  TServiceASSecuriteHttp(TListeProxiesServicesInvocables& AListe,
                         TRef<IBlackListServeurHttp> ABlackList);

  TypeParametresSecuriteHttp GetParametres() override;
  void SetDureeExpirationSession(int32_t AValue) override;
  void SetQuarantaineIPSuspecte(bool AValue) override;
  void SetDureeQuarantaineIPSuspecte(int32_t AValue) override;
  void SetNombreDeTentativesAvantBlacklistage(int32_t AValue) override;
  void AjouterIPAdressePrivilegiees(const std::string& AAdresse) override;
  void SupprimerIPAdressePrivilegiees(const std::string& AAdresse) override;
  void ModifierIPAdressePrivilegiees(const std::string& AAdresseOrg,
                                     const std::string& AAdresse) override;
  void EffacerBlackList() override;

 protected:
  void DeclarerProxies() override;

 private:
  // Access for the methods that need the blacklist: it raises when FBlackList is null, so the
  // reference returned can be used without a test.
  IBlackListServeurHttp& BlackList();

  // A counted reference, so the blacklist lives at least as long as this service. It may be null,
  // in which case construction still succeeds and the requests raise.
  TRef<IBlackListServeurHttp> FBlackList;
};

}  // namespace calvane
