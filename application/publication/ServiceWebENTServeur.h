#pragma once

#include <memory>
#include <string>

#include "application/publication/CvSvcWPageImpl.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/ent/InvocateurSoapSvcW.h"
#include "http/ent/MrvWebService.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

// The server's connection of the portals' web service: its release text, and full traces of
// every exchange when the ENT settings ask for them.
class TCvlSvcWConnexion : public TSvcWConnexion {
 public:
  TCvlSvcWConnexion(TQsHttpServer& AServeur, uint64_t AId, const TypeInfosConnexionTcp& AInfos,
                    TRef<IGestionParametresENT> AParametres)
      : TSvcWConnexion(AServeur, AId, AInfos), FParametres(std::move(AParametres)) {}

  std::string TexteRelease() override { return "24.0.5.17"; }
  bool TracesActives() override { return FParametres && FParametres->GetLogTotalENT(); }

 private:
  TRef<IGestionParametresENT> FParametres;
};

// The SOAP web service of the portals without CAS, over the ENT settings: each start takes the
// port, the allowed addresses and the login of the settings as they are then. Main thread.
class TServiceWebENTServeur : public TObjetInterfacable, public virtual IServiceWebENTPublication {
  CALVANE_CLASSE(TServiceWebENTServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceWebENTPublication)

 public:
  static constexpr const char* KRealm = "Web Services Calvane";

  // The pages' operations answer with the spaces' public address (AAdressePublique) and the
  // token manager of the attached base (AJetonsENT); without them every call is answered with
  // a SOAP fault.
  TServiceWebENTServeur(TRef<IGestionParametresENT> AParametres, TPosteBoucle APoste,
                        std::function<std::string()> AAdressePublique = nullptr,
                        std::function<TMrvHttpEnt*()> AJetonsENT = nullptr);
  ~TServiceWebENTServeur() override;

  bool ActivationServiceWeb() override;
  std::string PortPrive() override;
  bool Demarrer(const std::string& APort) override;
  void Arreter() override;
  void SetActif(bool AActif) override { FService->SetActif(AActif); }

  TCvlWebService& Service() { return *FService; }

 private:
  TRef<IGestionParametresENT> FParametres;
  TInvocateurSoapSvcW FInvocateur{"urn:CvSvcWDonnees-PortPage"};
  std::unique_ptr<ICvSvcWPageImpl> FPages;
  std::unique_ptr<TCvlWebService> FService;
};

}  // namespace calvane
