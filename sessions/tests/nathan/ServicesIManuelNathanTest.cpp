#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/sortant/I_IdentificationBaseXiMrv.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/sortant/EditeurEssai.h"
#include "platform/reseau/SocketTcp.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/nathan/ServiceDemandeIdentificationIManuelNathan.h"
#include "sessions/nathan/ServiceDemandeSSOIManuelNathan.h"
#include "sessions/polling/Polling.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class TIdentificationBaseNathanEssai : public TObjetInterfacable,
                                       public virtual IIdentificationBaseXiMrv {
  CALVANE_INTERFACES(TObjetInterfacable, IIdentificationBaseXiMrv)

 public:
  bool EstBaseXiMrv(TBaseXi* ABase) override { return ABase == Base; }
  TBaseXi* Base = nullptr;
};

class TOptionsNathanEssai : public TObjetInterfacable, public virtual IOptionsProduitEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override { return Options.count(ANom) != 0; }
  bool PrendreOption(const std::string& ANom) override { return Options.erase(ANom) != 0; }
  std::string Reglage(const std::string& ANom) override {
    auto trouve = Reglages.find(ANom);
    return trouve == Reglages.end() ? std::string() : trouve->second;
  }
  std::set<std::string> Options;
  std::map<std::string, std::string> Reglages;
};

// Records what the web spaces' dialogue is asked; refuses when told to.
class TAnalyseNathanEssai : public TObjetInterfacable, public virtual IAnalyseRequeteNathan {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteNathan)

 public:
  TBaseXi* GetBaseXi() override { return nullptr; }
  TGestionnaireInvocateursMultiples* GetInvocateursApplication() override { return nullptr; }
  bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIdNathan,
                        TRef<ICompteRenduTraitementDecale>, uint32_t ANumeroProfesseur,
                        bool& ABufferSaisie) override {
    ABufferSaisie = true;
    Demandes.push_back(std::to_string(ANumeroSession) + ":" + AIdNathan + ":" +
                       std::to_string(ANumeroProfesseur));
    return Accepter;
  }
  std::vector<std::string> Demandes;
  bool Accepter = true;
};

template <class F>
bool PomperNathan(F ACondition) {
  for (int i = 0; i < 1000; ++i) {
    TServicesApplication::Invoquer(dsiIdle);
    if (ACondition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class ServicesIManuelNathan : public ::testing::Test {
 protected:
  ServicesIManuelNathan() {
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& regimes = FBase->Table<TXiRegimeSortie>();
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    FProfesseur = CreerAvecCompte<TXiProfesseur>("prof.nathan");
    FProfesseurSansCompte = CreerAvecCompte<TXiProfesseur>("");
    FEleve = CreerAvecCompte<TXiEleve>("élève+1");
    FEleveSansCompte = CreerAvecCompte<TXiEleve>("");
    FIdentification->Base = FBase.get();
    TSingletonDictionnaireExtensions::Ajouter<IIdentificationBaseXiMrv>(
        TRef<IIdentificationBaseXiMrv>(FIdentification));
    TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(
        TRef<IOptionsProduitEspaces>(FOptions));
  }
  ~ServicesIManuelNathan() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IIdentificationBaseXiMrv::IID);
  }

  // A teacher or pupil with its own account and, with a login, an account at the publisher.
  template <class X>
  uint32_t CreerAvecCompte(const std::string& ALogin) {
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("compte" + std::to_string(comptes.NombreArticles()));
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& table = FBase->Table<X>();
    auto ligne = table.NouvelArticle();
    ligne.Nom = "NOM" + std::to_string(numeroCompte);
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    if constexpr (requires { ligne.NumeroContraintes; }) {
      auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
      ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
      ligne.NumeroAuthentifiantDalvarin = numeroCompte;
    }
    if (!ALogin.empty()) {
      TypeAuthentifiant manuel = comptes.NouvelArticle();
      manuel.GenreAuthentifiant = GAut_IManuel;
      manuel.Login.Creer(ALogin);
      ligne.NumeroAuthentifiantIManuel = comptes.Creer(manuel);
    }
    return table.Creer(ligne);
  }

  // Starts a sign-on and waits for its answer; the notifications received.
  std::vector<std::string> SignOn(TEditeurEssai& AEditeur, uint32_t AUtilisateur, bool AEleve,
                                  const std::string& AEAN,
                                  std::shared_ptr<TInfosDemandeUrlConnexion> AInfos) {
    FOptions->Reglages["NathanUrlLogin"] = AEditeur.Url("/ws/login.ashx");
    std::vector<std::string> notifications;
    auto service = Creer<TServiceDemandeSSOIManuelNathan>(
        nullptr, &FInvocateurs, FBase.get(),
        [&](uint32_t ASession, const std::string& AValeur, bool AErreur) {
          notifications.push_back(std::to_string(ASession) + (AErreur ? " erreur " : " url ") +
                                  AValeur);
        });
    service->Demander(AInfos, 42, FJournal, AEAN, AUtilisateur, AEleve);
    service = nullptr;  // held by itself until its answer is handled
    EXPECT_TRUE(PomperNathan([&] { return !notifications.empty() || !FLignes.empty(); }));
    return notifications;
  }

  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TGestionnaireInvocateursMultiples FInvocateurs;
  TRef<TIdentificationBaseNathanEssai> FIdentification = Creer<TIdentificationBaseNathanEssai>();
  TRef<TOptionsNathanEssai> FOptions = Creer<TOptionsNathanEssai>();
  std::vector<std::string> FLignes;
  TypeJournalNathan FJournal = [this](const std::string& ALigne) { FLignes.push_back(ALigne); };
  uint32_t FProfesseur = 0, FProfesseurSansCompte = 0, FEleve = 0, FEleveSansCompte = 0;
};

TEST_F(ServicesIManuelNathan, UnProfesseurPosteSonIdentifiantEtLEANEtRecoitLAdresse) {
  TEditeurEssai editeur({});
  auto infos = std::make_shared<TInfosDemandeUrlConnexion>(nullptr);
  EXPECT_EQ(SignOn(editeur, FProfesseur, false, "9782091234567", infos),
            std::vector<std::string>{"42 url https://editeur.test/manuel?a=1&b=2"});
  EXPECT_EQ(infos->GetUrl(), "https://editeur.test/manuel?a=1&b=2");
  EXPECT_EQ(infos->GetErreur(), "");
  EXPECT_TRUE(FLignes.empty());
  const std::string journal = editeur.Journal();
  EXPECT_TRUE(journal.starts_with("POST /ws/login.ashx HTTP/1.1\r\n")) << journal;
  EXPECT_NE(journal.find("Content-Type: application/x-www-form-urlencoded; charset=\"utf-8\""),
            std::string::npos);
  EXPECT_NE(journal.find("\r\n\r\nIDCalvane=prof.nathan&Manuel=9782091234567\r\n====="),
            std::string::npos)
      << journal;
}

TEST_F(ServicesIManuelNathan, UnEleveEnvoieSonIdentifiantEncodeSansManuel) {
  TEditeurEssai editeur({});
  SignOn(editeur, FEleve, true, "", std::make_shared<TInfosDemandeUrlConnexion>(nullptr));
  EXPECT_NE(editeur.Journal().find("\r\n\r\nIDCalvane=%C3%A9l%C3%A8ve%2B1\r\n====="),
            std::string::npos)
      << editeur.Journal();
}

// "SSONathan" through the registry of the base: the sign-on goes to the publisher, the address
// reaches the page by the session's polling channel, and the next poll answers it.
TEST_F(ServicesIManuelNathan, LaRequeteSSONathanDuRegistreOuvreLaConnexionEtNotifieLaSession) {
  TEditeurEssai editeur({});
  FOptions->Reglages["NathanUrlLogin"] = editeur.Url("/ws/login.ashx");
  THorlogeEssai horloge;
  auto session = SessionRequetesEssai(TypeGenreEspace::Espace_Eleve, FEleve, horloge, 1001, true);
  session->FAutoriserNathan = true;
  auto base = Creer<TBaseRequetesEssai>();
  auto requetes = Creer<essai::TRequetesEspacesEssai>();
  TDialogueRequetesEssai dialogue(nullptr, nullptr, horloge);
  TDependancesGestionnaireRequetesHttp dependances{
      *FBase,
      base.get(),
      *requetes,
      dialogue,
      {"https://site.essai", "Calvane", "2024", "2024.0.1"},
      nullptr,
      nullptr,
      {},
      horloge,
      false,
      {},
      {},
      {}};
  dependances.GestionnaireEvenements = &FInvocateurs;
  dependances.NotifierSSONathan = [&](uint32_t ANumero, const std::string& AValeur, bool AErreur) {
    if (ANumero == session->FNumeroSession) session->NotifierSSONathan(AValeur, AErreur);
  };
  auto registre = TGestionnaireRequetesHttp::CreerRegistre(std::move(dependances));
  TRef<TEchangeConnexionHttp> connexion = EchangeEssai(TRequeteEssai{});
  const boost::json::value fichiers;
  const auto lire = [&](const boost::json::object& ARacine) {
    boost::json::object reponse, nonSec;
    TParametresConsultationHttp appel{*session, *connexion, reponse,    nonSec,
                                      fichiers, ARacine,    "SSONathan"};
    registre->ExecuterConsultation(appel);
    return reponse;
  };
  const boost::json::object depart = lire(RacineSigneeEssai(FEleve, 4));
  ASSERT_TRUE(depart.contains("_SignatureAttente_")) << boost::json::serialize(depart);
  boost::json::object relance = RacineSigneeEssai(FEleve, 4);
  relance["_SignatureAttente_"] = depart.at("_SignatureAttente_");
  boost::json::object reponse;
  EXPECT_TRUE(PomperNathan([&] {
    reponse = lire(relance);
    return !reponse.contains("_SignatureAttente_");
  }));
  EXPECT_EQ(reponse.at("donnees").at("UrlSSO"),
            TJSONUtilitaire::CreerStringBrute("https://editeur.test/manuel?a=1&b=2"));
  EXPECT_NE(editeur.Journal().find("\r\n\r\nIDCalvane=%C3%A9l%C3%A8ve%2B1\r\n====="),
            std::string::npos);
  TRef<TEchangeConnexionHttp> attente = EchangeEssai(TRequeteEssai{});
  std::optional<boost::json::object> notifications;
  session->FPolling->Traiter(*attente, notifications);
  ASSERT_TRUE(notifications);
  const std::string texte = boost::json::serialize(*notifications);
  EXPECT_NE(texte.find("\"SSONathan\""), std::string::npos) << texte;
  EXPECT_NE(texte.find("https://editeur.test/manuel?a=1&b=2"), std::string::npos) << texte;
  registre.Reset();
}

TEST_F(ServicesIManuelNathan, SansIdentifiantLeMessageVientAussitotEtRienNestEnvoye) {
  TEditeurEssai editeur({});
  FOptions->Reglages["NathanUrlLogin"] = editeur.Url("/ws/login.ashx");
  const std::pair<uint32_t, bool> cas[] = {
      {FProfesseurSansCompte, false}, {FEleveSansCompte, true}, {999, false}, {999, true}};
  for (const auto& [utilisateur, eleve] : cas) {
    auto service =
        Creer<TServiceDemandeSSOIManuelNathan>(nullptr, &FInvocateurs, FBase.get(), nullptr);
    try {
      service->Demander(nullptr, 1, FJournal, "978", utilisateur, eleve);
      ADD_FAILURE() << "no message for " << utilisateur;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                "Vous n'êtes pas encore reconnu par Nathan.\r\nVeuillez saisir une clé "
                "d'activation depuis l'onglet \"i-Manuels Nathan\".");
    }
    EXPECT_FALSE(service->GetActif());
  }
  // A request of the test's own, answered once the publisher has written it in
  // its journal: a request that a service had sent before would come first.
  TSocketTcp temoin;
  temoin.Connecter("127.0.0.1", static_cast<uint16_t>(editeur.Port), 2000);
  temoin.Envoyer("GET /temoin HTTP/1.1\r\nHost: editeur\r\n\r\n");
  EXPECT_NE(temoin.Recevoir(65536, 10000), "");
  EXPECT_TRUE(editeur.Journal().starts_with("GET /temoin ")) << editeur.Journal();
}

TEST_F(ServicesIManuelNathan, LesReponsesDeLEditeurDonnentAdresseErreurOuJournal) {
  struct Cas {
    std::vector<std::string> Arguments;
    std::string Notification;
    std::string Ligne;
  };
  const Cas cas[] = {
      {{"--reponse-login", "<Reponse>\n  https://editeur.test/m\n</Reponse>"},
       "42 url https://editeur.test/m",
       ""},
      {{"--reponse-login", "<Reponse>\n  <Error>Manuel inconnu</Error>\n</Reponse>"},
       "42 erreur Manuel inconnu",
       "[TServiceDemandeSSOIManuelNathan.GererFinRequeteHttp] Erreur renvoyée par Nathan = "
       "Manuel inconnu"},
      {{"--reponse-login", "pas du XML"},
       "",
       "[TServiceDemandeSSOIManuelNathan.GererFinRequeteHttp] Exception (Exception) = Erreur "
       "Lecture Réponse SSO IManuel"},
      {{"--mode", "erreur"},
       "42 erreur Echec de la connexion distante",
       "[TServiceDemandeSSOIManuelNathan.GererFinRequeteHttp] Echec transmission Exception "
       "(Exception) = Service Unavailable"},
  };
  for (const Cas& c : cas) {
    FLignes.clear();
    TEditeurEssai editeur(c.Arguments);
    auto infos = std::make_shared<TInfosDemandeUrlConnexion>(nullptr);
    const std::vector<std::string> notifications = SignOn(editeur, FProfesseur, false, "", infos);
    EXPECT_EQ(notifications.empty() ? std::string() : notifications[0], c.Notification)
        << c.Arguments[1];
    EXPECT_EQ(FLignes.empty() ? std::string() : FLignes[0], c.Ligne) << c.Arguments[1];
  }
}

TEST(UrlLoginNathan, LaValeurParDefautSuitLOptionDeDeveloppement) {
  EXPECT_EQ(TServiceDemandeSSOIManuelNathan::UrlLoginNathan(),
            "https://imanuel.editeur.example/_layouts/imanuel/ws/calvane/login.ashx");
  EXPECT_EQ(TServiceDemandeSSOIManuelNathan::FormulaireSSONathan("a b&c=d", "1/2"),
            "IDCalvane=a+b%26c%3Dd&Manuel=1%2F2");
}

class IdentificationIManuelNathan : public ServicesIManuelNathan {
 protected:
  // Runs an identification to its end; what was recorded.
  std::vector<std::string> Identifier(TEditeurEssai& AEditeur, const std::string& ALogin,
                                      bool AFermerLaBase = false) {
    std::vector<std::string> enregistres;
    auto service = Creer<TServiceDemandeIdentificationIManuelNathan>(
        nullptr, &FInvocateurs, FBase.get(), [&](uint32_t AProfesseur, const std::string& AId) {
          enregistres.push_back(std::to_string(AProfesseur) + ":" + AId);
        });
    TypeParametresNathan parametres;
    parametres.UrlService =
        AEditeur.Url("/accountManagement/accountManagement.php?action=WSAccountManagement");
    parametres.MotDePasse = "secret-du-service1";
    EnregistrerWs_accountManagement("urn:editeur");
    service->Demander(FCompteRendu, FProfesseur, FJournal, "mdp", ALogin, parametres);
    service = nullptr;
    if (AFermerLaBase)
      FInvocateurs.InvocateurDeMethode<TNotifOpenCloseBaseXi>()->GetInvocateur()(
          FBase.get(), TypeOperationOuverture::cNotifApresFermeture);
    EXPECT_TRUE(PomperNathan([&] { return FCompteRendu->GetEtat() != 0 || !FLignes.empty(); }));
    return enregistres;
  }
  TRef<TCompteRenduTraitementDecale> FCompteRendu = Creer<TCompteRenduTraitementDecale>();
};

TEST_F(IdentificationIManuelNathan, UnCompteReconnuEnregistreSonIdentifiant) {
  TEditeurEssai editeur({});
  EXPECT_EQ(Identifier(editeur, "jdupont"),
            std::vector<std::string>{std::to_string(FProfesseur) + ":55"});
  EXPECT_EQ(FCompteRendu->GetEtat(), 1);
  const std::string journal = editeur.Journal();
  EXPECT_NE(journal.find("<login>Nathan</login>"), std::string::npos) << journal;
  EXPECT_NE(journal.find("<password>secret-du-service1</password>"), std::string::npos);
  EXPECT_NE(journal.find("<marque>NATH</marque>"), std::string::npos);
  EXPECT_NE(journal.find("<userLogin>jdupont</userLogin>"), std::string::npos);
  EXPECT_NE(journal.find("<userPassword>mdp</userPassword>"), std::string::npos);
}

TEST_F(IdentificationIManuelNathan, UnCompteRefuseNEnregistreRien) {
  TEditeurEssai editeur({});
  EXPECT_TRUE(Identifier(editeur, "inconnu").empty());
  EXPECT_EQ(FCompteRendu->GetEtat(), 2);
  EXPECT_EQ(FCompteRendu->GetCompteRendu(),
            "L'identifiant ou le mot de passe saisi ne sont pas corrects");
  EXPECT_TRUE(FLignes.empty());
}

TEST_F(IdentificationIManuelNathan, UneFauteSoapDansUneReponse200DonneSonTexte) {
  TEditeurEssai editeur({"--mode", "faute200"});
  EXPECT_TRUE(Identifier(editeur, "jdupont").empty());
  EXPECT_EQ(FCompteRendu->GetEtat(), 2);
  EXPECT_EQ(FCompteRendu->GetCompteRendu(), "Erreur de communication avec le serveur de Nathan");
  ASSERT_EQ(FLignes.size(), 1u);
  EXPECT_TRUE(FLignes[0].starts_with(
      "[TServiceDemandeIdentificationIManuelNathan.GererReponse] Echec transmission Exception ("))
      << FLignes[0];
  EXPECT_TRUE(FLignes[0].ends_with(") = Compte refusé")) << FLignes[0];
}

TEST_F(IdentificationIManuelNathan, LaBaseFermeeEntreTempsArreteTout) {
  TEditeurEssai editeur({});
  EXPECT_TRUE(Identifier(editeur, "jdupont", true).empty());
  EXPECT_EQ(FCompteRendu->GetEtat(), 2);
  EXPECT_EQ(FLignes, std::vector<std::string>{
                         "[TServiceDemandeIdentificationIManuelNathan.GererReponse] Intégration "
                         "impossible car base fermée entre temps"});
}

TEST_F(IdentificationIManuelNathan, LesEspacesPassentParLeDialogueDeLaSession) {
  TEditeurEssai editeur({});
  TypeParametresNathan parametres;
  parametres.UrlService = editeur.Url("/accountManagement/accountManagement.php");
  EnregistrerWs_accountManagement("urn:editeur");
  struct Cas {
    bool AvecAnalyse;
    bool Accepter;
    std::string Ligne;
  };
  const Cas cas[] = {
      {true, true, ""},
      {true, false,
       "[TServiceDemandeIdentificationIManuelNathanHttp.GererReponse] ModifierIDNathan "
       "AjouterDialogue en échec !!"},
      {false, true,
       "[TServiceDemandeIdentificationIManuelNathanHttp.GererReponse] Pas de "
       "GestionnaireRequeteHttp !!"},
  };
  for (const Cas& c : cas) {
    FLignes.clear();
    auto analyse = Creer<TAnalyseNathanEssai>();
    analyse->Accepter = c.Accepter;
    auto compteRendu = Creer<TCompteRenduTraitementDecale>();
    auto service = Creer<TServiceDemandeIdentificationIManuelNathanHttp>(
        nullptr, &FInvocateurs, FBase.get(),
        c.AvecAnalyse ? TRef<IAnalyseRequeteNathan>(analyse) : nullptr, 7);
    service->Demander(compteRendu, FProfesseur, FJournal, "mdp", "jdupont", parametres);
    service = nullptr;
    const bool fini = PomperNathan([&] { return !analyse->Demandes.empty() || !FLignes.empty(); });
    EXPECT_TRUE(fini);
    EXPECT_EQ(FLignes.empty() ? std::string() : FLignes[0], c.Ligne);
    if (c.AvecAnalyse) {
      EXPECT_EQ(analyse->Demandes, std::vector<std::string>{"7:55:" + std::to_string(FProfesseur)});
    }
    // The data server completes the report later: nothing has yet.
    EXPECT_EQ(compteRendu->GetEtat(), 0);
  }
}

// Keeps the last call of the base's teachers' service.
class TInvocateurProfesseurNathanEssai : public TObjetInterfacable,
                                         public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    Methode = AMethode;
    Parametres = std::move(AParametres);
    return {};
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}
  int32_t Methode = -1;
  TOctets Parametres;
};

// The identification outside the web spaces, its answer in hand.
class TIdentificationProfesseurNathanEssai : public TServiceDemandeIdentificationIManuelNathan {
 public:
  using TServiceDemandeIdentificationIManuelNathan::TServiceDemandeIdentificationIManuelNathan;
  void Enregistrer(TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t AProfesseur,
                   const std::string& AIdNathan) {
    FCompteRendu = std::move(ACompteRendu);
    FProfesseur = AProfesseur;
    ModifierIDNathan(AIdNathan);
  }
};

TEST(IdentificationNathanServiceProfesseur, TheIdentifierIsRecordedByTheBasesTeachersService) {
  EnregistrerServiceProfesseur();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto identification = Creer<TIdentificationBaseNathanEssai>();
  identification->Base = base.get();
  TSingletonDictionnaireExtensions::Ajouter<IIdentificationBaseXiMrv>(
      TRef<IIdentificationBaseXiMrv>(identification));
  TListeProxiesServicesInvocables services;
  auto proxy = TProxyGeneriqueServiceInvocable::De<IServiceProfesseur>(false, -1);
  auto invocateur = Creer<TInvocateurProfesseurNathanEssai>();
  proxy->SetInvocateur(TRef<IInvocateurService>(invocateur));
  services.AjouterProxy(TRef<IProxyServiceInvocable>(proxy));
  TSetupBaseXi::SetServices(*base, &services);

  auto compteRendu = Creer<TCompteRenduTraitementDecale>();
  auto service = Creer<TIdentificationProfesseurNathanEssai>(nullptr, nullptr, base.get());
  service->Enregistrer(TRef<ICompteRenduTraitementDecale>(compteRendu), 12, "4711");
  EXPECT_EQ(invocateur->Methode, 3 + 155);
  EXPECT_EQ(std::vector<uint8_t>(invocateur->Parametres.begin(), invocateur->Parametres.end()),
            (std::vector<uint8_t>{0x0C, 0, 0, 0, 4, 0, 0, 0, '4', '7', '1', '1'}));
  EXPECT_EQ(compteRendu->GetEtat(), 1);

  // Without the service in the base's list nothing is recorded and the report stays open.
  TListeProxiesServicesInvocables vide;
  TSetupBaseXi::SetServices(*base, &vide);
  auto autre = Creer<TCompteRenduTraitementDecale>();
  EXPECT_THROW(service->Enregistrer(TRef<ICompteRenduTraitementDecale>(autre), 12, "4712"),
               Exception);
  EXPECT_EQ(autre->GetEtat(), 0);

  TSetupBaseXi::SetServices(*base, nullptr);
  proxy->SetInvocateur({});
  service = nullptr;
  TSingletonDictionnaireExtensions::SupprimerExtension(IIdentificationBaseXiMrv::IID);
}

}  // namespace
}  // namespace calvane
