#include <gtest/gtest.h>

#include <atomic>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/SessionErreur.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "http/tests/EchangeEssai.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using essai::RepondreChallengeEssai;
using essai::TBaseEspacesEssai;
using essai::TRegistreScolaireEssai;

class TPublicationConnexionEssai : public TObjetInterfacable,
                                   public virtual IGestionPublicationServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces)

 public:
  bool GetEstPublie() override { return true; }
};

// A space page: opens a session of the space of its path and answers its number.
class TPageConnexionEssai : public TTraitementRequeteHttp {
 public:
  TPageConnexionEssai(TAnalyseRequeteXML& AAnalyse, TypeGenreEspace AGenre)
      : FAnalyse(AAnalyse), FGenre(AGenre) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    uint32_t numero = FAnalyse.CreerSession(AConnexion, FGenre);
    AConnexion.SetTexteReponse(std::to_string(numero));
  }

 private:
  TAnalyseRequeteXML& FAnalyse;
  TypeGenreEspace FGenre;
};

// "LireUtilisateur" as the server's own registry runs it: the user's own row.
class TLireUtilisateurServeurEssai : public TRequeteHttpConsultation {
 public:
  explicit TLireUtilisateurServeurEssai(TXmlDonnee& AXmlDonnee) : FXmlDonnee(AXmlDonnee) {}
  void Traiter(TParametresHttpConsultation& AParametres) override {
    FXmlDonnee.FEleve->CreerNoeud(AParametres.FJSONReponse, "Utilisateur",
                                  AParametres.FParametresSession.FNumeroUtilisateur,
                                  static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve));
  }

 private:
  TXmlDonnee& FXmlDonnee;
};

// The scripted browser against the real listener, the school base behind it.
class ConnexionParChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPublication = Creer<TPublicationConnexionEssai>();
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(FPublication);
    FOptions.ActiverPolling = false;
    FOptions.ChiffrementNumeroRessource = true;
    if (FRegistreServeur) {
      CreerAnalyseServeur();
    } else {
      FRegistre = Creer<TRegistreScolaireEssai>(*FBase.Base, THorlogeSessions::Systeme());
      FRegistre->Requetes->Onglets[TypeGenreEspace::Espace_Eleve] = {7, 12, 16, 21, 34, 45};
      FRegistre->Requetes->Publies = {TypeGenreEspace::Espace_Eleve};
      auto analyse = Creer<TAnalyseRequeteXML>(nullptr, FOptions, &CleRsaEssai(),
                                               TEtapesSessions::Scolaires());
      analyse->SetGestionnaireRequetes(FRegistre);
      FAnalyse = analyse;
    }
    FAiguilleur = Creer<TAiguilleurHttp>();
    FAiguilleur->AjouterLien(
        TypeGenreRequeteHttp::GRH_Get, "/eleve.html",
        std::make_unique<TPageConnexionEssai>(*FAnalyse, TypeGenreEspace::Espace_Eleve));
    FAiguilleur->AjouterFiltre(
        std::make_unique<TFiltreRequeteAppelFonction>(TypeGenreRequeteHttp::GRH_Post),
        std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse));
    const std::string prefixe = FHttps ? "https://+:0/" : "http://+:0/";
    FServeur = std::make_unique<TServeurConnexionHttp>(prefixe, &FJournaux, &FCompresseurs,
                                                       FAiguilleur.get(), &FBoucle);
    if (FHttps) FServeur->SetPrefixeUrl(prefixe, Certificat(), DonneesTls() + "/cle-essai.pem");
    FServeur->SetActif(true);
    ASSERT_TRUE(FServeur->GetActif());
    FPort = FServeur->PortEcoute();
  }

  // The test pair of the platform's TLS tests.
  static std::string DonneesTls() {
    std::string dossier = CALVANE_TEST_DATA;
    return dossier.replace(dossier.rfind("sessions/tests/data"), 8, "platform");
  }
  static std::string Certificat() { return DonneesTls() + "/certificat-essai.pem"; }

  // The server's own session table and registry, over the publication settings of the base:
  // the pupils' space published with its tabs.
  void CreerAnalyseServeur() {
    auto& publication = FBase.Base->Table<TXiPublicationSurInternet>();
    auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice) {
      TypePublicationSurInternet ligne;
      ligne.IdentPere = APere;
      ligne.Nom = ANom;
      ligne.Indice = AIndice;
      ligne.Publie = true;
      return publication.Donnees(publication.Creer(ligne)).Ident;
    };
    const uint32_t racine = noeud(noeud(0, "Espace", 3), "Onglet", 0);
    for (uint32_t onglet : {7, 12, 16, 21, 34, 45}) noeud(racine, "Onglet", onglet);
    FDialogueServeur = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr);
    TEnvironnementRegistresScolaires environnement;
    environnement.Dialogue = FDialogueServeur.get();
    environnement.Version = {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"};
    environnement.BaseScolaire = [this](TBaseXi&) {
      return TRef<IBaseScolaireEspaces>(FBaseScolaireServeur.get());
    };
    environnement.NotifierAuthentification = [this](uint32_t ANumero, TypeGenreEspace) {
      FNotifiesServeur.push_back(ANumero);
    };
    auto analyse = Creer<TAnalyseRequeteXML>(
        nullptr, FOptions, &CleRsaEssai(), TEtapesSessions::Scolaires(), std::move(environnement));
    analyse->SetBaseXi(FBase.Base.get());
    TGestionnaireRequetesHttp* registre = analyse->Registre();
    ASSERT_NE(registre, nullptr);
    registre->AjouterRequeteConsultation(
        "LireUtilisateur", Creer<TLireUtilisateurServeurEssai>(registre->XmlDonnee()), true, {},
        TGestionnaireRequetesHttp::TousLesOnglets(),
        TypeEnsembleEspacesHttp{static_cast<uint8_t>(TypeGenreEspace::Espace_Eleve)});
    FAnalyse = analyse;
  }
  const std::vector<uint32_t>& Notifies() const {
    return FRegistreServeur ? FNotifiesServeur : FRegistre->Notifies;
  }

  void TearDown() override {
    FServeur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspaces::IID);
  }

  void AvecClient(const std::function<void()>& AClient) {
    std::atomic<bool> fini = false;
    std::string erreur;
    std::thread client([&] {
      try {
        AClient();
      } catch (const std::exception& erreurLevee) {
        erreur = erreurLevee.what();
      }
      fini = true;
      FBoucle.Poster([] {});
    });
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnEvenement(true);
    client.join();
    EXPECT_EQ(erreur, "");
  }

  TReponseClientHttp Requete(const std::string& AVerbe, const std::string& AChemin,
                             const std::string& ACorps = {}) {
    TClientHttpSimple client("127.0.0.1", FPort, FHttps, FHttps ? Certificat() : std::string());
    client.EnvoyerBrut(AVerbe + " " + AChemin +
                       " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                       "Content-Length: " +
                       std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
    return client.LireReponse();
  }

  // One call; what its handler answered ("donnees" of the reply data), or {"Erreur": code}.
  // The order number of the reply is checked and kept in "_ordre", the timer text of the reply
  // data in "_chrono".
  // Over HTTPS the data travel in clear; the order numbers stay enciphered.
  std::string Corps(const TClientEssai& AClient, const std::string& ANom,
                    const boost::json::object& AParametres, const std::string& ACleOrdre) const {
    if (!FHttps) return AClient.Corps(ANom, AParametres, ACleOrdre);
    boost::json::object racine = boost::json::parse(AClient.Corps(ANom, {}, ACleOrdre)).as_object();
    boost::json::object donnees;
    donnees["donnees"] = AParametres;
    racine["donneesSec"] = std::move(donnees);
    return boost::json::serialize(racine);
  }
  boost::json::object Lire(const TClientEssai& AClient, const boost::json::object& ARacine,
                           const std::string& ACle) const {
    const boost::json::value& donnees = ARacine.at("donneesSec");
    if (FHttps) return donnees.as_object();
    return boost::json::parse(TClientEssai::Dechiffrer(std::string(donnees.as_string()), ACle,
                                                       AClient.Vecteur, AClient.Compression))
        .as_object();
  }

  boost::json::object Appeler(TClientEssai& AClient, const std::string& ANom,
                              const boost::json::object& ADonnees) {
    std::string corps = Corps(AClient, ANom, ADonnees, AClient.Cle);
    TReponseClientHttp reponse = Requete("POST", AClient.Chemin(AClient.Cle), corps);
    boost::json::object resultat;
    if (reponse.Statut != 200) {
      resultat["Statut"] = reponse.Statut;
      return resultat;
    }
    boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (racine.contains("Erreur")) {
      resultat["Erreur"] = racine["Erreur"].at("G");
      AClient.Compteur += 2;
      return resultat;
    }
    std::string ordre = TClientEssai::Dechiffrer(std::string(racine["numeroOrdre"].as_string()),
                                                 AClient.Cle, AClient.Vecteur);
    AClient.Compteur += 2;
    const boost::json::object donnees = Lire(AClient, racine, AClient.Cle);
    resultat = TClientEssai::Reponse(donnees);
    resultat["_ordre"] = ordre;
    if (const boost::json::value* chrono = donnees.if_contains("Chrono"))
      resultat["_chrono"] = *chrono;
    return resultat;
  }

  // The page and the first call: the session and its vector.
  boost::json::object Ouvrir(TClientEssai& AClient, const std::string& AVecteur) {
    AClient.Session = static_cast<uint32_t>(std::stoul(Requete("GET", "/eleve.html").Corps));
    boost::json::object premier;
    premier["Uuid"] = UuidEssai(AVecteur);
    std::string corps = Corps(AClient, "FonctionParametres", premier, "");
    std::string chemin = AClient.Chemin("");
    AClient.Vecteur = AVecteur;
    TReponseClientHttp reponse = Requete("POST", chemin, corps);
    boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (!racine.contains("donneesSec")) throw std::runtime_error("first call: " + reponse.Corps);
    AClient.Compteur += 2;
    return TClientEssai::Reponse(Lire(AClient, racine, ""));
  }

  boost::json::object Identifier(TClientEssai& AClient, const std::string& ALogin) {
    boost::json::object donnees;
    donnees["Identifiant"] = ALogin;
    donnees["PourENT"] = false;
    return Appeler(AClient, "Identification", donnees);
  }

  // The "Acces" kind of a refused call (the dispatcher records codes 8 and 9 in the
  // connection's journal); -1 without "Acces".
  static int64_t Acces(const boost::json::object& AReponse) {
    const boost::json::value* acces = AReponse.if_contains("Acces");
    if (!acces) return -1;
    const boost::json::value* genre = acces->as_object().if_contains("G");
    if (!genre) throw std::runtime_error("no kind: " + boost::json::serialize(AReponse));
    return genre->as_int64();
  }

  boost::json::object Authentifier(TClientEssai& AClient, const std::string& AReponse) {
    boost::json::object donnees;
    donnees["Challenge"] = AReponse;
    return Appeler(AClient, "Authentification", donnees);
  }

  // The page, the first call, the login by challenge and a named call.
  void RouteePrincipale();

  TParametresHttpSessionMrv& Session(uint32_t ANumero) {
    return static_cast<TSessionUtilisateurXmlMrv&>(
               FAnalyse->TrouverSession(ANumero)->SessionUtilisateur())
        .ParametresMrv();
  }

  bool FHttps = false;
  const std::string FCleEleve = "élodie.martinSecret1";
  TBaseEspacesEssai FBase;
  TBouclePrincipale FBoucle;
  TRef<TPublicationConnexionEssai> FPublication;
  TRef<TRegistreScolaireEssai> FRegistre;
  TOptionsDialogueHttp FOptions;
  TRef<TAnalyseRequeteXML> FAnalyse;
  bool FRegistreServeur = false;
  std::unique_ptr<TDialogueRequetesEssai> FDialogueServeur;
  TRef<TBaseRequetesEssai> FBaseScolaireServeur = Creer<TBaseRequetesEssai>();
  std::vector<uint32_t> FNotifiesServeur;
  TRef<TAiguilleurHttp> FAiguilleur;
  TGestionnaireJournauxHttp FJournaux;
  TGestionnaireCompresseursHttp FCompresseurs;
  std::unique_ptr<TServeurConnexionHttp> FServeur;
  uint16_t FPort = 0;
};

void ConnexionParChallengeTest::RouteePrincipale() {
  AvecClient([&] {
    TClientEssai client;
    boost::json::object parametres = Ouvrir(client, "VecteurNavigateu");
    const boost::json::object& general = parametres.at("General").as_object();
    EXPECT_EQ(general.at("PlacesParJour"), 20);
    EXPECT_EQ(general.at("ListeHeures").as_array().size(), 21u);
    EXPECT_FALSE(general.contains("Chrono"));

    boost::json::object identification = Identifier(client, "élodie.martin");
    ASSERT_TRUE(identification.contains("Challenge")) << boost::json::serialize(identification);
    EXPECT_EQ(identification.at("Login").at("G"), 3);
    std::string challengeClair;
    std::string entrelace = TClientEssai::Dechiffrer(
        std::string(identification.at("Challenge").as_string()), FCleEleve, client.Vecteur);
    EXPECT_EQ(entrelace.size(), 32u);
    std::string reponse =
        RepondreChallengeEssai(std::string(identification.at("Challenge").as_string()), FCleEleve,
                               client.Vecteur, &challengeClair);
    EXPECT_EQ(challengeClair, Session(client.Session).FChallenge);

    boost::json::object authentification = Authentifier(client, reponse);
    ASSERT_TRUE(authentification.contains("Cle")) << boost::json::serialize(authentification);
    client.Cle = TClientEssai::Dechiffrer(std::string(authentification.at("Cle").as_string()),
                                          FCleEleve, client.Vecteur);
    EXPECT_EQ(client.Cle, Session(client.Session).FCleAES);
    EXPECT_TRUE(authentification.contains("reglesSaisieMDP"));
    EXPECT_EQ(Notifies(), std::vector<uint32_t>{FBase.Eleve});

    boost::json::object appel = Appeler(client, "LireUtilisateur", {});
    EXPECT_EQ(appel.at("_ordre"), "8");
    EXPECT_TRUE(appel.contains("_chrono"));
    const boost::json::object& donnees = appel;
    ASSERT_TRUE(donnees.contains("Utilisateur")) << boost::json::serialize(appel);
    EXPECT_EQ(donnees.at("Utilisateur").at("L"), "MARTIN Élodie");
    // The row identifier left enciphered for this session.
    EXPECT_NE(donnees.at("Utilisateur").at("N").as_string(), std::to_string(FBase.Eleve));
  });
}

TEST_F(ConnexionParChallengeTest, MainRoadOverHttpWithAesAndCompression) {
  RouteePrincipale();
}

// Over HTTPS the payloads travel in clear; the challenge and the key stay enciphered.
class ConnexionParChallengeHttpsTest : public ConnexionParChallengeTest {
 protected:
  ConnexionParChallengeHttpsTest() { FHttps = true; }
};

TEST_F(ConnexionParChallengeHttpsTest, MainRoadOverHttpsInPlainMode) {
  RouteePrincipale();
}

// The same road through the server's own session table and registry, read from the base.
class ConnexionParChallengeRegistreServeurTest : public ConnexionParChallengeTest {
 protected:
  ConnexionParChallengeRegistreServeurTest() { FRegistreServeur = true; }
};

TEST_F(ConnexionParChallengeRegistreServeurTest, MainRoadThroughTheServersOwnRegistry) {
  RouteePrincipale();
}

// The server's registry hands the first call its dialogue with the data server and its
// controls: the closed weeks are brought up to date once, and the recovery of the login
// details follows the controls (which allow it here).
TEST_F(ConnexionParChallengeRegistreServeurTest, TheFirstCallUsesTheServersDialogueAndControls) {
  boost::json::object parametres;
  AvecClient([&] {
    TClientEssai client;
    parametres = Ouvrir(client, "VecteurNavigateu");
  });
  EXPECT_EQ(FDialogueServeur->MisesAJourSemainesCloturees, 1);
  EXPECT_EQ(parametres.at("General").at("AvecRecuperationInfosConnexion"), true)
      << boost::json::serialize(parametres);
}

TEST_F(ConnexionParChallengeTest, AWrongAnswerIsRefusedAndTheSessionMayAnswerAgain) {
  AvecClient([&] {
    TClientEssai client;
    Ouvrir(client, "VecteurNavigateu");
    boost::json::object identification = Identifier(client, "ELODIE.MARTIN");
    std::string challenge(identification.at("Challenge").as_string());
    EXPECT_EQ(
        Acces(Authentifier(client, TClientEssai::Chiffrer("faux", FCleEleve, client.Vecteur))), 1);
    EXPECT_TRUE(Session(client.Session).FIdentifie);
    // Under another key (a wrong password), the right challenge is refused too.
    std::string clair;
    RepondreChallengeEssai(challenge, FCleEleve, client.Vecteur, &clair);
    EXPECT_EQ(Acces(Authentifier(
                  client, TClientEssai::Chiffrer(clair, "élodie.martinFaux", client.Vecteur))),
              1);
    boost::json::object bonne =
        Authentifier(client, RepondreChallengeEssai(challenge, FCleEleve, client.Vecteur));
    EXPECT_TRUE(bonne.contains("Cle")) << boost::json::serialize(bonne);
  });
}

TEST_F(ConnexionParChallengeTest, AnAnswerReplayedInAnotherSessionIsRefused) {
  AvecClient([&] {
    TClientEssai premier;
    Ouvrir(premier, "VecteurNavigateu");
    std::string challenge(Identifier(premier, "élodie.martin").at("Challenge").as_string());
    std::string reponse = RepondreChallengeEssai(challenge, FCleEleve, premier.Vecteur);

    TClientEssai second;
    Ouvrir(second, "VecteurNavigateu");
    Identifier(second, "élodie.martin");
    EXPECT_EQ(Acces(Authentifier(second, reponse)), 1);
  });
}

TEST_F(ConnexionParChallengeTest, AnUnknownLoginGetsNoChallengeAndNothingRunsBeforeLogin) {
  AvecClient([&] {
    TClientEssai client;
    Ouvrir(client, "VecteurNavigateu");
    boost::json::object avant = Appeler(client, "LireUtilisateur", {});
    EXPECT_EQ(Acces(avant), 1);
    EXPECT_FALSE(avant.contains("Utilisateur"));
    boost::json::object inconnu = Identifier(client, "personne");
    EXPECT_FALSE(inconnu.contains("Challenge"));
    EXPECT_FALSE(Session(client.Session).FIdentifie);
    // A parent's login does not open the pupils' space.
    EXPECT_FALSE(Identifier(client, "parent.durand").contains("Challenge"));
    // Not identified: the answer is not even looked at.
    boost::json::object authentification = Authentifier(client, "00");
    EXPECT_FALSE(authentification.contains("Cle"));
    EXPECT_FALSE(Session(client.Session).FAuthentifie);
  });
}

// The parameters of a call read under "donnees" only: put at the root of the data, they count
// as missing, and the call ends as one sent without them. Each step runs in a session brought
// to it by the real first call and login requests.
TEST_F(ConnexionParChallengeTest, ParametersAtTheRootOfTheDataCountAsMissing) {
  using E = TypeHttpErreurRequete;
  enum class TEtape : uint8_t { Ouverte, Parametree, Identifiee };
  const std::string vecteur = "VecteurNavigateu";
  struct TResultat {
    E Code;
    bool AvecErreur;  // the reply carries the "Erreur" object of a manual log-out
    bool Reussi;      // the step did what it was asked (vector, identification, login)
  };
  struct Cas {
    const char* Nom;
    TEtape Etape;
    // The parameters for that session (the challenge's answer depends on it).
    std::function<boost::json::object(TParametresHttpSessionMrv&)> Parametres;
    E CodeSansParametres;
  };
  const auto reussi = [](const char* ANom, TParametresHttpSessionMrv& ASession) {
    const std::string nom = ANom;
    if (nom == "FonctionParametres") return !ASession.FVecteurInitialisationAES.empty();
    if (nom == "Identification") return ASession.FIdentifie;
    if (nom == "Authentification") return ASession.FAuthentifie;
    return false;
  };
  const Cas cas[] = {
      {"FonctionParametres", TEtape::Ouverte,
       [&](TParametresHttpSessionMrv&) {
         return boost::json::object{{"Uuid", UuidEssai(vecteur)}};
       },
       E::HttpErreurRequete_Exception},
      {"Identification", TEtape::Parametree,
       [](TParametresHttpSessionMrv&) {
         return boost::json::object{{"Identifiant", "élodie.martin"}, {"PourENT", false}};
       },
       E::HttpErreurRequete_Identification},
      {"Authentification", TEtape::Identifiee,
       [&](TParametresHttpSessionMrv& ASession) {
         return boost::json::object{
             {"Challenge", TClientEssai::Chiffrer(ASession.FChallenge, FCleEleve, vecteur)}};
       },
       E::HttpErreurRequete_Authentification},
      {"SaisieDeconnexion", TEtape::Parametree,
       [](TParametresHttpSessionMrv&) {
         return boost::json::object{{"DeconnexionManuelle", true}};
       },
       E::HttpErreurRequete_Aucune},
  };
  uint32_t numero = 0;
  for (const Cas& c : cas) {
    // Where the parameters go: nowhere, at the root, under "donnees".
    const auto executer = [&](int APlace) {
      TSessionUtilisateurXmlMrv session(
          ++numero, TypeGenreEspace::Espace_Eleve, TypeEtatModeExclusifHttp::emeh_Normal,
          "ChallengeEssai16", "CleAESEssai12345", nullptr, nullptr, FRegistre, &CleRsaEssai());
      TRef<TEchangeConnexionHttp> connexion = EchangeEssai(TRequeteEssai{});
      const auto appeler = [&](const std::string& ANom, boost::json::object ADonnees) {
        TParametresAppelFonction appel;
        appel.Nom = ANom;
        appel.DonneesSec = std::move(ADonnees);
        boost::json::object reponse;
        boost::json::object nonSec;
        session.Execute(*connexion, appel, reponse, nonSec);
        return std::make_pair(appel.CodeErreur, reponse.contains("Erreur"));
      };
      const auto sousDonnees = [](boost::json::object AParametres) {
        return boost::json::object{{"donnees", std::move(AParametres)}};
      };
      if (c.Etape != TEtape::Ouverte)
        appeler("FonctionParametres", sousDonnees({{"Uuid", UuidEssai(vecteur)}}));
      if (c.Etape == TEtape::Identifiee)
        appeler("Identification", sousDonnees({{"Identifiant", "élodie.martin"}}));
      const boost::json::object parametres = c.Parametres(session.ParametresMrv());
      const boost::json::object donnees = APlace == 0   ? boost::json::object()
                                          : APlace == 1 ? parametres
                                                        : sousDonnees(parametres);
      const auto [code, avecErreur] = appeler(c.Nom, donnees);
      return TResultat{code, avecErreur, reussi(c.Nom, session.ParametresMrv())};
    };
    const TResultat sans = executer(0);
    const TResultat racine = executer(1);
    const TResultat sous = executer(2);
    EXPECT_EQ(sans.Code, c.CodeSansParametres) << c.Nom;
    EXPECT_EQ(racine.Code, sans.Code) << c.Nom;
    EXPECT_EQ(racine.AvecErreur, sans.AvecErreur) << c.Nom;
    EXPECT_FALSE(racine.Reussi) << c.Nom;
    EXPECT_EQ(sous.Code, E::HttpErreurRequete_Aucune) << c.Nom;
    EXPECT_TRUE(sous.Reussi || sous.AvecErreur) << c.Nom;
    EXPECT_NE(sous.AvecErreur || sous.Reussi, racine.AvecErreur || racine.Reussi) << c.Nom;
  }
}

// Options of the product for the portal tests: "AccueilENT" on.
class TOptionsConnexionENTEssai : public TObjetInterfacable, public virtual IOptionsProduitEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override { return ANom == "AccueilENT"; }
  bool PrendreOption(const std::string&) override { return false; }
  std::string Reglage(const std::string&) override { return {}; }
};

// A portal's one-time token opens the space of its user once: its row identifies, its key
// answers the challenge and enciphers the session key; a second session, a token of another
// space and a second attempt after a wrong answer all fail. The pupil's home data are saved.
TEST_F(ConnexionParChallengeRegistreServeurTest, APortalTokenOpensItsSpaceForOneAttempt) {
  TGestionnaireRequetesHttp& registre = *FAnalyse->Registre();
  const auto jeton = [&](TypeUtilisateurInternet AGenre, uint32_t AUtilisateur) {
    uint32_t numero = 0;
    bool cree = false;
    const std::string texte = registre.JetonsENT().CreerUnJeton(
        "ent-id", AUtilisateur, TMrvHttpEnt::InitialiserMarqueurXiti(), AGenre, numero, cree);
    EXPECT_TRUE(cree);
    return std::make_pair(std::to_string(numero), texte.substr(texte.find(' ') + 1));
  };
  const auto jetonEleve = jeton(UI_Eleve, FBase.Eleve);
  const auto jetonAutre = jeton(UI_Eleve, FBase.Eleve);
  const std::string& eleve = jetonEleve.first;
  const std::string& cleEleve = jetonEleve.second;
  const std::string& autre = jetonAutre.first;
  const std::string& cleAutre = jetonAutre.second;
  const std::string professeur = jeton(UI_Professeur, 1).first;
  TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(
      TRef<IOptionsProduitEspaces>(Creer<TOptionsConnexionENTEssai>().get()));
  const std::filesystem::path accueil = DossierProgramme() + "/wwwroot/AccueilENT/Eleve.xml";
  std::error_code erreur;
  std::filesystem::remove(accueil, erreur);
  const auto identifierENT = [&](TClientEssai& AClient, const std::string& ARang) {
    boost::json::object donnees;
    donnees["Identifiant"] = ARang;
    donnees["PourENT"] = true;
    return Appeler(AClient, "Identification", donnees);
  };
  AvecClient([&] {
    TClientEssai client;
    Ouvrir(client, "VecteurNavigateu");
    boost::json::object identification = identifierENT(client, eleve);
    ASSERT_TRUE(identification.contains("Challenge")) << boost::json::serialize(identification);
    EXPECT_FALSE(identification.contains("Login"));
    EXPECT_EQ(Session(client.Session).FIdConnexionENT, "ent-id");
    boost::json::object authentification = Authentifier(
        client, RepondreChallengeEssai(std::string(identification.at("Challenge").as_string()),
                                       cleEleve, client.Vecteur));
    ASSERT_TRUE(authentification.contains("Cle")) << boost::json::serialize(authentification);
    EXPECT_EQ(TClientEssai::Dechiffrer(std::string(authentification.at("Cle").as_string()),
                                       cleEleve, client.Vecteur),
              Session(client.Session).FCleAES);

    TClientEssai second;
    Ouvrir(second, "VecteurNavigateu");
    EXPECT_FALSE(identifierENT(second, eleve).contains("Challenge"));
    EXPECT_FALSE(identifierENT(second, professeur).contains("Challenge"));
    EXPECT_FALSE(identifierENT(second, "x" + autre).contains("Challenge"));
    boost::json::object tentative = identifierENT(second, autre);
    ASSERT_TRUE(tentative.contains("Challenge"));
    const std::string challenge(tentative.at("Challenge").as_string());
    std::string clair;
    RepondreChallengeEssai(challenge, cleAutre, second.Vecteur, &clair);
    EXPECT_EQ(Acces(Authentifier(
                  second, TClientEssai::Chiffrer(clair, "FauxJetonFauxJet", second.Vecteur))),
              1);
    EXPECT_EQ(
        Acces(Authentifier(second, RepondreChallengeEssai(challenge, cleAutre, second.Vecteur))),
        1);
  });
  TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
  std::ifstream fichier(accueil);
  const std::string document((std::istreambuf_iterator<char>(fichier)), {});
  EXPECT_NE(document.find("<Eleve xmlns="), std::string::npos) << document;
  std::filesystem::remove(accueil, erreur);
}

}  // namespace
}  // namespace calvane
