/*
 * Drives the publication of the web spaces as one unit made of the spaces' HTTP server, the ENT
 * web service and the CAS client with its optional server. Publier starts them in a fixed order
 * and falls back on Arreter if a step fails, so the published flag is raised only once the whole
 * sequence has passed. Arreter also serves the administrator's stop and the loss of the data
 * server, and its argument decides whether the saved automatic choice changes. Subscribers hear of
 * the flag through Notifier. The questions about single spaces are separate: they read the loaded
 * base, not the flag.
 */
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "sessions/cas/ClientCasCalvane.h"
#include "sessions/cas/ServeurHttpClientCas.h"
#include "storage/tables/publication/ServicePublicationSurInternet.h"
#include "transport/client/QsClient.h"

namespace calvane {

namespace {

constexpr std::string_view KSectionPublicationAuto = "PARAMETRESPUBLICATION";

// The spaces that the common page may lead to, in the order of their numbers.
constexpr uint32_t KEspacesPublication[] = {Espace_Professeur, Espace_Parent,
                                            Espace_Eleve,      Espace_Entreprise,
                                            Espace_Academie,   Espace_Etablissement};

}  // namespace

TGestionPublicationServeurHttpEspacesMrv::TGestionPublicationServeurHttpEspacesMrv(
    TRef<IServeurHttpEspaces> AServeur, TRef<TParametresPublicationServeurHttpXCFG> AParametres,
    std::function<bool()> ATransportActif, TRef<IServiceWebENTPublication> AServiceWebENT,
    TRef<IPersistanceParametresApplicatif> APersistance, bool AServiceWindows)
    : FServeur(std::move(AServeur)),
      FParametres(std::move(AParametres)),
      FTransportActif(std::move(ATransportActif)),
      FServiceWebENT(std::move(AServiceWebENT)),
      FPersistance(std::move(APersistance)),
      FServiceWindows(AServiceWindows) {
  // Restores the saved choice. A section that comes from the defaults is written back at once with
  // "not chosen"; otherwise only "1" and "2" are accepted, "2" giving PA_Non for instance, and
  // other text leaves the choice unmade.
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (FPersistance &&
      FPersistance->ChercherElement(KSectionPublicationAuto, section, version, depuisDefauts) &&
      section) {
    if (depuisDefauts) {
      SauverChoix();
    } else {
      TNoeudXml options;
      std::string texte;
      if (TXmlUtilitaire::GetNoeud(options, section, "OPTIONS") &&
          TXmlUtilitaire::GetNoeudTexte(texte, options, "PUBLICATIONAUTOMATIQUE") &&
          (texte == "1" || texte == "2"))
        FChoix = static_cast<TypeChoixPublicationAutomatique>(texte[0] - '0');
    }
  }
}

// The subscription holds this object's address, so it has to be withdrawn before the object goes;
// the client lives on and would call a freed manager.
TGestionPublicationServeurHttpEspacesMrv::~TGestionPublicationServeurHttpEspacesMrv() {
  if (FClient)
    FClient->Desabonner<TEvenementChangementActivationTcp>(
        TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
            &TGestionPublicationServeurHttpEspacesMrv::SurChangementActivationTcp>(this));
}

void TGestionPublicationServeurHttpEspacesMrv::SuivreClient(TQsClient& AClient) {
  // Only the first client is followed. A second subscription would not be matched by the single
  // withdrawal in the destructor.
  if (FClient) return;
  FClient = &AClient;
  FClient->Abonner<TEvenementChangementActivationTcp>(
      TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
          &TGestionPublicationServeurHttpEspacesMrv::SurChangementActivationTcp>(this));
}

void TGestionPublicationServeurHttpEspacesMrv::SurChangementActivationTcp(
    TEvenementChangementActivationTcp& AEvenement) {
  // The return of the link does not publish again; that takes a new call to Publier. An
  // unpublished manager ignores the event, which spares its subscribers a needless notice.
  if (!AEvenement.AActive && FPublie) SurDeconnexion();
}

void TGestionPublicationServeurHttpEspacesMrv::Journal(const std::string& ATexte) {
  TCustomJournal::TracerDansJournal("Application", ATexte);
}

void TGestionPublicationServeurHttpEspacesMrv::Notifier() {
  // A subscriber must not add another one from inside its call, since growing the vector would
  // invalidate this loop.
  for (const auto& abonne : FAbonnes) abonne(FPublie);
}

void TGestionPublicationServeurHttpEspacesMrv::SauverChoix() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(KSectionPublicationAuto, 1, section, true);
  if (!section) return;
  TNoeudXml options = TXmlUtilitaire::AjouterNoeud(section, "OPTIONS");
  TXmlUtilitaire::CreerNoeudTexte(options, "PUBLICATIONAUTOMATIQUE",
                                  std::to_string(static_cast<int>(FChoix)));
  FPersistance->Sauver();
}

void TGestionPublicationServeurHttpEspacesMrv::SetPublicationAutomatique(bool AValeur) {
  FChoix = AValeur ? PA_Oui : PA_Non;
  SauverChoix();
}

bool TGestionPublicationServeurHttpEspacesMrv::GetPublicationAutomatique() const {
  // Until somebody chooses, the answer depends on how the program runs: yes as a Windows service,
  // no otherwise. Either explicit choice overrides this.
  if (FChoix == PA_NonChoisi) return FServiceWindows;
  return FChoix == PA_Oui;
}

// APublication tells whether a success also turns automatic publication on; with false the saved
// choice is left alone. There are two kinds of failure: an exception, or a quiet return when the
// spaces' server did not start, so callers must also look at GetEstPublie.
void TGestionPublicationServeurHttpEspacesMrv::Publier(bool APublication) {
  FDemandePublication = APublication;
  const TypeParametresPublicationHttp parametres = FParametres->GetParametres();
  Journal("TGestionPublicationServeurHttpEspacesMrv.Publier");
  // Checked outside the try block, so a refusal here does not run Arreter and leaves a publication
  // already in progress as it was.
  if (!FTransportActif || !FTransportActif())
    throw Exception("Le Serveur HTTP n'est pas connecté au Serveur.");
  try {
    // An earlier run may still hold the ENT port; it is given up before anything is started again.
    if (FServiceWebENT) FServiceWebENT->Arreter();
    if (FParametresCas) {
      const TypeParamAuthCas cas = FParametresCas();
      if (cas.ActiverAuth) {
        // The former pair goes before the new one is made, so that two CAS servers never compete
        // for the same port and path.
        LibererClientCas();
        Journal("TClientCasCalvane.Create");
        // With the alternative server the sign-on is handed over by an ENT token, through the
        // frameset of the CAS exchange.
        FClientCas = Creer<TClientCasCalvane>(
            cas, FDonneesCas, FBoucleServeurCas != nullptr, [](const std::string& ATexte) {
              TCustomJournal::TracerDansJournal("ClientCas", ATexte);
            });
        if (FBoucleServeurCas) {
          // The CAS exchange is served on the publication's port, under the CAS base path.
          TypeParametresPublicationHttp publication = parametres;
          publication.Prefixe = cas.ParamUrlBase;
          FServeurClientCas =
              Creer<TServeurHttpClientCas>(TGestionServeurHttpEspaces::PrefixeUrl(publication),
                                           *FClientCas, FBoucleServeurCas, FVersionServeurCas);
          FServeurClientCas->SetActif(true);
        }
      }
    }
    Journal("Démarrage du ServeurHttp sur le port \"" + parametres.Port +
            "\" et sur l'interface \"" + parametres.Interface + "\"");
    FServeur->Demarrer();
    // The ENT service starts only behind a spaces' server that is really up. Demarrer returns
    // nothing, so EstPublie is the only sign of its success, apart from an exception.
    if (FServeur->EstPublie() && FServiceWebENT && FServiceWebENT->ActivationServiceWeb()) {
      const std::string port = FServiceWebENT->PortPrive();
      // Both services would listen on one port. Comparing the settings first gives the
      // administrator a message that names the real cause, where Demarrer could only report a port
      // in use. The spaces' server is already running here, and the catch block stops it.
      if (port == parametres.Port) {
        Journal("Impossible de démarrer le ServiceWeb sur le même port \"" + port +
                "\" que celui définit pour le .ruz");
        throw ExceptionPublicationServeurHttp(
            "Le port HTTP définit pour l'intégration de Trelvix dans un ENT est le même que "
            "celui définit pour la publication de Trelvix.",
            "Vous devez en modifier un des deux dans : \r\n  - \"Paramètres de publication\"\r\n"
            "  - Ou \"Intégration dans un ENT > Sans CAS\".");
      }
      Journal("Démarrage du ServiceWeb pour L'ENT sur le port \"" + port + "\"");
      if (!FServiceWebENT->Demarrer(port)) {
        Journal("Impossible de démarrer le ServiceWeb sur le port \"" + port + "\"");
        FServiceWebENT->Arreter();
        throw ExceptionPublicationServeurHttp(
            "Le port HTTP \"" + port +
                "\" , définit pour l'intégration de Trelvix dans un ENT, est déjà utilisé par une "
                "autre application",
            "Vous pouvez le modifier dans \"Intégration dans un ENT > Sans CAS\".");
      }
    }
  } catch (...) {
    // Undoes whatever was started, in whatever state it is. False keeps the automatic choice, so a
    // failed attempt does not pass for a decision of the administrator.
    Arreter(false);
    Journal("Echec du démarrage.");
    throw;
  }
  if (!FServeur->EstPublie()) {
    Arreter(false);
    Journal("Echec du démarrage.");
    return;
  }
  Journal("Serveur http démarré");
  // Saved only after the start has succeeded, so a failed attempt never turns automatic
  // publication on.
  if (FDemandePublication) SetPublicationAutomatique(true);
  Journal("Démarrage OK.");
  // The flag is set before Notifier, which hands its value to the subscribers.
  FPublie = true;
  if (FServiceWebENT) FServiceWebENT->SetActif(FServiceWebENT->ActivationServiceWeb());
  Notifier();
}

// Can be called in any state, including halfway through a failed Publier: the parts that may be
// missing are tested first. Each call notifies the subscribers, even when nothing was published.
void TGestionPublicationServeurHttpEspacesMrv::Arreter(bool AParAdministrateur) {
  FDemandePublication = false;
  if (AParAdministrateur) SetPublicationAutomatique(false);
  Journal("TGestionPublicationServeurHttpEspacesMrv.Arreter");
  FPublie = false;
  if (FServiceWebENT) {
    FServiceWebENT->SetActif(false);
    // Its port stays closed while the spaces are not published.
    FServiceWebENT->Arreter();
  }
  LibererClientCas();
  FServeur->Arreter();
  Notifier();
}

// Takes effect at the next Publier and leaves a CAS server already running untouched. A null loop
// means no dedicated server. The loop is not owned and must outlive its use here.
void TGestionPublicationServeurHttpEspacesMrv::SetServeurClientCasDedie(TBouclePrincipale* ABoucle,
                                                                        std::string AVersion) {
  FBoucleServeurCas = ABoucle;
  FVersionServeurCas = std::move(AVersion);
}

// Harmless when no client was made. The server is built on the client object, so it is switched
// off and dropped while the client still exists.
void TGestionPublicationServeurHttpEspacesMrv::LibererClientCas() {
  if (FServeurClientCas) FServeurClientCas->SetActif(false);
  FServeurClientCas = nullptr;
  FClientCas = nullptr;
}

void TGestionPublicationServeurHttpEspacesMrv::SetDonneesClientCas(
    TRef<IDonneesClientCas> ADonnees) {
  // Kept for the clients that later publications make, and passed on at once to the present one,
  // so a change of base needs no restart.
  FDonneesCas = std::move(ADonnees);
  if (FClientCas) {
    FClientCas->SetDonnees(FDonneesCas);
    Journal("TClientCas.SetBaseXi");
  }
}

TRef<IClientCas> TGestionPublicationServeurHttpEspacesMrv::GetClientCas() {
  return FClientCas ? TRef<IClientCas>(FClientCas.get()) : TRef<IClientCas>();
}

// The base is not owned and is read at each question about a space, so the caller must pass null
// before freeing it.
void TGestionPublicationServeurHttpEspacesMrv::SetBaseXi(TBaseXi* ABase) {
  Journal(ABase ? "TGestionPublicationServeurHttpEspacesMrv.SetBaseXi"
                : "TGestionPublicationServeurHttpEspacesMrv.SetBaseXi (NIL)");
  FBaseXi = ABase;
}

// The result never ends in a slash, so a caller can append its own path. An empty address from the
// server means that the space has no route.
std::string TGestionPublicationServeurHttpEspacesMrv::UrlPageEspace(uint32_t AGenreEspace) {
  std::string url = FServeur ? FServeur->GetUrlTraitement(AGenreEspace) : std::string();
  if (url.empty()) throw Exception("Espace non publié : " + std::to_string(AGenreEspace));
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

bool TGestionPublicationServeurHttpEspacesMrv::EspacePublie(uint32_t AGenreEspace) {
  if (!FBaseXi) return false;
  // The cast gives null both for a missing table and for one of another class, and either case
  // counts as not published.
  auto* table = dynamic_cast<TXiPublicationSurInternet*>(
      FBaseXi->GetTableFromType(TXiPublicationSurInternet::ClasseStatique()));
  return table && table->EspacePublie(EspaceDePublication(AGenreEspace));
}

// Asked afresh at each call and returned in the order of KEspacesPublication; empty without a
// loaded base.
std::vector<uint32_t> TGestionPublicationServeurHttpEspacesMrv::EspacesPublies() {
  std::vector<uint32_t> publies;
  for (uint32_t genre : KEspacesPublication)
    if (EspacePublie(genre)) publies.push_back(genre);
  return publies;
}

void TGestionPublicationServeurHttpEspacesMrv::SetEspacePublie(uint32_t AGenreEspace,
                                                               bool APublie) {
  if (!FBaseXi) return;
  try {
    auto* table = dynamic_cast<TXiPublicationSurInternet*>(
        FBaseXi->GetTableFromType(TXiPublicationSurInternet::ClasseStatique()));
    // 0 stands for no record, either because the table is missing or because it has no line for
    // this space; there is then nothing to modify.
    const uint32_t numero = table ? table->NumeroNoeud(0, "Espace", AGenreEspace) : 0;
    TListeProxiesServicesInvocables* services = FBaseXi->Services();
    // The service is looked up before its proxy is requested, because the proxy is used below
    // without a test.
    if (numero == 0 || !services || !services->ProxyRecense(IServicePublicationSurInternet::IID))
      return;
    services->GetProxyParInterface<IServicePublicationSurInternet>()->ModifierPublie(numero,
                                                                                     APublie, true);
  } catch (const std::exception& AErreur) {
    Journal(std::string("TGestionPublicationServeurHttpEspacesMrv.SetEspacePublie : ") +
            AErreur.what());
  }
}

}  // namespace calvane
