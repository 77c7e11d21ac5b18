#include "http/nathan/ws_accountManagement.h"

#include "http/soap/ValeurSoapDecrite.h"

namespace calvane {

namespace {

class TProxyWSAccountManagement : public TInvocationSoapDistante,
                                  public virtual WSAccountManagementPortType {
  CALVANE_CLASSE(TProxyWSAccountManagement, TInvocationSoapDistante)
  CALVANE_INTERFACES(TInvocationSoapDistante, WSAccountManagementPortType)

 public:
  using TInvocationSoapDistante::TInvocationSoapDistante;

  createAccountResponse createAccount(const createAccountParameters& AParametres) override {
    return Appel<createAccountResponse>("createAccount", AParametres);
  }
  editAccountResponse editAccount(const editAccountParameters& AParametres) override {
    return Appel<editAccountResponse>("editAccount", AParametres);
  }
  authentificateAccountResponse authentificateAccount(
      const authentificateAccountParameters& AParametres) override {
    return Appel<authentificateAccountResponse>("authentificateAccount", AParametres);
  }
  getInfosAccountByIdResponse getInfosAccountById(
      const getInfosAccountByIdParameters& AParametres) override {
    return Appel<getInfosAccountByIdResponse>("getInfosAccountById", AParametres);
  }

 private:
  template <class R, class P>
  R Appel(std::string_view AOperation, const P& AParametres) {
    R reponse;
    DepuisValeurSoap(Appeler(AOperation, {VersValeurSoap(AParametres)}), reponse);
    return reponse;
  }
};

template <class P, class R>
void AjouterOperation(TInterfaceSoap& AInterface, std::string ANom) {
  DecrireTypeSoap<P>(AInterface);
  DecrireTypeSoap<R>(AInterface);
  AInterface.Operations.push_back(
      {std::move(ANom), {{"parameters", TNomSoap<P>::Nom()}}, TNomSoap<R>::Nom(), nullptr});
}

}  // namespace

TInterfaceSoap DescriptionWs_accountManagement() {
  TInterfaceSoap description;
  description.Nom = "WSAccountManagementPortType";
  description.Guid = WSAccountManagementPortType::IID;
  AjouterOperation<createAccountParameters, createAccountResponse>(description, "createAccount");
  AjouterOperation<editAccountParameters, editAccountResponse>(description, "editAccount");
  AjouterOperation<authentificateAccountParameters, authentificateAccountResponse>(
      description, "authentificateAccount");
  AjouterOperation<getInfosAccountByIdParameters, getInfosAccountByIdResponse>(
      description, "getInfosAccountById");
  return description;
}

void EnregistrerWs_accountManagement(const std::string& AEspaceNoms) {
  TInvocableSoap invocable;
  invocable.IID = WSAccountManagementPortType::IID;
  invocable.Description = DescriptionWs_accountManagement();
  invocable.EspaceNoms = AEspaceNoms;
  invocable.ActionParDefaut = "WSAccountManagement#%operationName%";
  invocable.Fabrique = [](std::shared_ptr<const TInvocableSoap> AInvocable) {
    return TRef<TInvocationSoapDistante>(Creer<TProxyWSAccountManagement>(std::move(AInvocable)));
  };
  TRegistreInvocablesSoap::Enregistrer(std::move(invocable));
}

}  // namespace calvane
