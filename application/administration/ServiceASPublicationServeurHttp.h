#pragma once

#include <functional>

#include "foundation/invocation/ServiceInvocable.h"
#include "http/console/I_BaseCouranteCAS.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
#include "shared/administration/I_ServiceASPublicationServeurHttp.h"

namespace calvane {

// The publication settings and the publication manager, as the administration reaches them.
struct IPublicationAdministrationAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B3D7A1E4-60C2-4F95-8A13-E9C4F07B2D58}");
  // Securise, PortEcoute, AdresseEcoute, Racine, AdressePublique and NomMachine read together.
  virtual TypeParametresPublicationAS GetParametres() = 0;
  virtual void SetSecurise(bool AValeur) = 0;
  virtual void SetPortEcoute(const std::string& AValeur) = 0;
  virtual void SetAdresseEcoute(const std::string& AValeur) = 0;
  virtual void SetRacine(const std::string& AValeur) = 0;
  virtual void SetAdressePublique(const std::string& AValeur) = 0;
  virtual void SetNomMachine(const std::string& AValeur) = 0;
  virtual bool EstPublie() = 0;
  // Publishes, remembering the request.
  virtual void Publier() = 0;
  // Stops and switches automatic publication off.
  virtual void ArreterPublication() = 0;
};

// What the publication service is built from; each may be absent.
struct TComposantsPublicationAS {
  TRef<IPublicationAdministrationAS> Publication;
  TRef<IGestionParametresENT> ParametresENT;
  TRef<IServeurHttpEspaces> ServeurEspaces;
  // The loaded school base; null or raising while none is loaded.
  std::function<TRef<IBaseCouranteCAS>()> BaseCourante;
  // The machine's IP addresses.
  std::function<std::vector<std::string>()> AdressesIP;
  // The product options of the same names.
  bool PermettreUsurpationUrlClientCas = false;
  bool ActiverServeurBrisquel = false;
};

// The publication of the spaces and their ENT integration for the administration program. The
// ENT password is written, never read back: GetInfos only tells whether one is set. Main thread.
class TServiceASPublicationServeurHttp : public TServiceInvocable,
                                         public virtual IServiceASPublicationServeurHttp {
  CALVANE_CLASSE(TServiceASPublicationServeurHttp, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASPublicationServeurHttp)

 public:
  TServiceASPublicationServeurHttp(TListeProxiesServicesInvocables& AListe,
                                   TComposantsPublicationAS AComposants);

  void GetInfos(TypeInfosEtatServeur& AInfosEtatServeur,
                TypeParametresPublicationAS& AParametresPublication,
                TypeParametresIntegrationENT& AParametresIntegrationENT) override;
  void SetSecurise(bool ASecurise) override;
  void SetPortEcoute(const std::string& APortEcoute) override;
  void SetAdresseEcoute(const std::string& AAdresseEcoute) override;
  void SetRacine(const std::string& ARacine) override;
  void SetAdressePublique(const std::string& AAdressePublique) override;
  void SetNomMachine(const std::string& ANomMachine) override;
  void SetAutoriserLogADistance(bool AAutoriser) override;
  void Publier() override;
  void ArreterPublication() override;
  void ActiverIntegrationENT(TypeIntegrationENT AType) override;
  void SetParamAuthCas(const TypeParamAuthCas& AParam) override;
  void SetActivationENT(bool AActivation) override;
  void SetPortPriveWS(const std::string& APort) override;
  void SetIPPubliqueWS(const std::string& AIP) override;
  void SetPortPubliqueWS(const std::string& APort) override;
  void SetIPEntranteENT(const std::string& AIP) override;
  void SetLogTotalWS(bool ALog) override;
  void SetMotDePasseENT(const TypeMotDePasseChiffre& AMdP) override;
  void SetLoginENT(const std::string& ALogin) override;
  void SetPublicationRessourceENT(TypeGenreRessourceENT AGenreRessource,
                                  bool APublication) override;
  void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENT AGenreRessource,
                                      uint32_t ATypeIdentifiant) override;
  void ModifierInfosCASBase(const std::string& ACodeEtablissement,
                            const TypeInfoExportCasIdProduit& AInfoExportCasIdProduit) override;

 protected:
  void DeclarerProxies() override;

 private:
  IPublicationAdministrationAS& Publication();
  IGestionParametresENT& ParametresENT();
  IServeurHttpEspaces& ServeurEspaces();
  TRef<IBaseCouranteCAS> BaseCourante();

  TComposantsPublicationAS FComposants;
};

}  // namespace calvane
