#pragma once

#include <functional>
#include <string>

#include "services/administration/ServiceCP_Maileva.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

struct IPersistanceParametresApplicatif;

class TServiceMailevaCP : public TServiceBaseTransactionnel, public virtual IServiceMailevaCP {
  CALVANE_CLASSE(TServiceMailevaCP, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceMailevaCP)

 public:
  // The application parameters, null when there are none.
  using TypeParametres = std::function<TRef<IPersistanceParametresApplicatif>()>;

  // ADossierDonnees: the server's data folder, under which the batches go.
  TServiceMailevaCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                    std::string ADossierDonnees, TypeParametres AParametres);

  bool Envoyer(const std::vector<uint8_t>& AStream, const std::string& ANomBase) override;
  void ModifierIdentifiants(const std::string& ALogin,
                            const TypeMotDePasseChiffre& AMotDePasse) override;
  void GetIdentifiants(std::string& ALogin, TypeMotDePasseChiffre& AMotDePasse) override;
  bool IdentifiantsSaisis() override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  std::string FDossierDonnees;
  TypeParametres FParametres;
};

}  // namespace calvane
