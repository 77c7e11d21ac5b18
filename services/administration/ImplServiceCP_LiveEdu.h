#pragma once

#include <functional>

#include "services/administration/ServiceCP_LiveEdu.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiLiveEdu;
struct TypeLiveEdu;

class TServiceLiveEdu : public TServiceBaseTransactionnel, public virtual IServiceLiveEdu {
  CALVANE_CLASSE(TServiceLiveEdu, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceLiveEdu)

 public:
  TServiceLiveEdu(TListeProxiesServicesInvocables& AListe, TXiLiveEdu& ATable, TBaseXi& ABase);

  void Creer(const std::string& AEmail, const TypeMotDePasseChiffre& AMotDePasse,
             uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierSurSuccesCreation(uint32_t ANumeroLiveEdu,
                                            const std::string& AGuid) override;
  TRef<IResultat> ModifierSurEchecCreation(uint32_t ANumeroLiveEdu,
                                           const std::string& AErreur) override;
  TRef<IResultat> ModifierEmail(uint32_t ANumeroLiveEdu, const std::string& AEmail) override;
  TRef<IResultat> ModifierMotDePasse(uint32_t ANumeroLiveEdu,
                                     const TypeMotDePasseChiffre& AMotDePasse) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  // Checks that the row may be changed, then changes it in a transaction.
  void Modifier(uint32_t ANumero, const std::function<void(TypeLiveEdu&)>& AChangement);

  TXiLiveEdu& FTable;
};

}  // namespace calvane
