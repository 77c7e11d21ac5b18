#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "application/publication/ParametresPublicationServeurHttpXCFG.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "shared/administration/ExceptionPublicationServeurHttp.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {

class TBaseXi;
class TBouclePrincipale;
class TServeurHttpClientCas;
class TQsClient;
class TClientCasCalvane;
struct IDonneesClientCas;
struct TEvenementChangementActivationTcp;

// The SOAP web service of the portals without CAS, as the publication drives it.
struct IServiceWebENTPublication : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8C4F1A62-3D97-4E05-B2A8-6F19E0C7D354}");
  // Whether the ENT integration without CAS is on.
  virtual bool ActivationServiceWeb() = 0;
  virtual std::string PortPrive() = 0;
  // False when the port cannot be listened on.
  virtual bool Demarrer(const std::string& APort) = 0;
  virtual void Arreter() = 0;
  virtual void SetActif(bool AActif) = 0;

 protected:
  ~IServiceWebENTPublication() = default;
};

// Publishes the web spaces (starts their HTTP server, and the ENT web service when that
// integration is on) and stops them; keeps the published flag and the automatic-publication
// choice (section "PARAMETRESPUBLICATION"); answers which spaces of the loaded school base are
// published. Main thread only.
class TGestionPublicationServeurHttpEspacesMrv
    : public TObjetInterfacable,
      public virtual IGestionPublicationServeurHttpEspacesMrv,
      public virtual IPublicationDesEspaces {
  CALVANE_CLASSE(TGestionPublicationServeurHttpEspacesMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces,
                     IGestionPublicationServeurHttpEspacesMrv, IPublicationDesEspaces)

 public:
  // 0 not chosen, 1 yes, 2 no.
  enum TypeChoixPublicationAutomatique : uint8_t { PA_NonChoisi, PA_Oui, PA_Non };

  TGestionPublicationServeurHttpEspacesMrv(TRef<IServeurHttpEspaces> AServeur,
                                           TRef<TParametresPublicationServeurHttpXCFG> AParametres,
                                           std::function<bool()> ATransportActif,
                                           TRef<IServiceWebENTPublication> AServiceWebENT,
                                           TRef<IPersistanceParametresApplicatif> APersistance,
                                           bool AServiceWindows);
  ~TGestionPublicationServeurHttpEspacesMrv() override;

  // Raises when the data server is not connected, or when the ENT web service cannot start
  // (the spaces started are stopped again).
  void Publier(bool APublication);
  // AParAdministrateur turns automatic publication off.
  void Arreter(bool AParAdministrateur);
  // The portals' web service; null when the server has no ENT settings.
  const TRef<IServiceWebENTPublication>& ServiceWebENT() const { return FServiceWebENT; }
  // The data server's link went inactive: stop, the choice unchanged.
  void SurDeconnexion() { Arreter(false); }
  // Stops the publication whenever the client's link to the data server goes inactive, until
  // the manager is freed (AClient outlives it).
  void SuivreClient(TQsClient& AClient);

  bool GetEstPublie() override { return FPublie; }
  void SetPublicationAutomatique(bool AValeur);
  bool GetPublicationAutomatique() const;
  TypeChoixPublicationAutomatique ChoixPublicationAutomatique() const { return FChoix; }
  // The loaded school base (none: it closes); its publication settings say which spaces are
  // published.
  void SetBaseXi(TBaseXi* ABase);
  TBaseXi* BaseXi() const { return FBaseXi; }

  // The CAS settings, read at each publication: when they switch CAS on, each publication
  // makes the CAS sign-on client anew (a failure to make it fails the publication), and a stop
  // frees it. Without them no client is made.
  void SetParametresCas(std::function<TypeParamAuthCas()> AParametres) {
    FParametresCas = std::move(AParametres);
  }
  // The spaces are served by the alternative server: each CAS client made gets an HTTP server of
  // its own for the CAS exchange, on the publication's port under the CAS base path of the
  // settings; AVersion names it in its replies. Freed before its client.
  void SetServeurClientCasDedie(TBouclePrincipale* ABoucle, std::string AVersion);
  // The CAS client's own server; null without the alternative server or without CAS client.
  TServeurHttpClientCas* ServeurClientCas() const { return FServeurClientCas.get(); }
  // What the CAS client reads of the loaded base (none without base), now and from now on.
  void SetDonneesClientCas(TRef<IDonneesClientCas> ADonnees);

  // IGestionPublicationServeurHttpEspacesMrv; no CAS client while CAS is off or unpublished.
  TRef<IClientCas> GetClientCas() override;
  // Raises for a space that the spaces server does not route.
  std::string UrlPageEspace(uint32_t AGenreEspace) override;

  // IPublicationDesEspaces: false without a loaded base.
  bool EspacePublie(uint32_t AGenreEspace) override;
  std::vector<uint32_t> EspacesPublies() override;
  // Changes the publication of a space in the loaded base through the base's publication
  // service, so that it reaches the data server; nothing without a base or such a service, and
  // a failure is swallowed (the console reads the flag back).
  void SetEspacePublie(uint32_t AGenreEspace, bool APublie);

  // Told each time the published flag is set.
  void AbonnerChangementPublication(std::function<void(bool)> AAbonne) {
    FAbonnes.push_back(std::move(AAbonne));
  }

 private:
  void Journal(const std::string& ATexte);
  void Notifier();
  void SauverChoix();

  void SurChangementActivationTcp(TEvenementChangementActivationTcp& AEvenement);
  // The CAS client's own server goes first: it hands its requests to the client.
  void LibererClientCas();

  TQsClient* FClient = nullptr;
  std::function<TypeParamAuthCas()> FParametresCas;
  TRef<IDonneesClientCas> FDonneesCas;
  TRef<TClientCasCalvane> FClientCas;
  TBouclePrincipale* FBoucleServeurCas = nullptr;
  std::string FVersionServeurCas;
  TRef<TServeurHttpClientCas> FServeurClientCas;
  TRef<IServeurHttpEspaces> FServeur;
  TRef<TParametresPublicationServeurHttpXCFG> FParametres;
  std::function<bool()> FTransportActif;
  TRef<IServiceWebENTPublication> FServiceWebENT;
  TRef<IPersistanceParametresApplicatif> FPersistance;
  bool FServiceWindows;
  bool FPublie = false;
  bool FDemandePublication = true;
  TypeChoixPublicationAutomatique FChoix = PA_NonChoisi;
  std::vector<std::function<void(bool)>> FAbonnes;
  TBaseXi* FBaseXi = nullptr;
};

}  // namespace calvane
