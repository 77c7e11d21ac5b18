#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "http/tests/EchangeEssai.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/liveedu/GestionSSOLiveEdu.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TEspaceNathanEssai = TypeGenreEspace;

// Keeps what the requests start, so that a test plays the publisher's answer.
class TEchangesNathanEssai : public TObjetInterfacable, public virtual IEchangesIManuelNathan {
  CALVANE_INTERFACES(TObjetInterfacable, IEchangesIManuelNathan)

 public:
  void DemanderSSO(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos, uint32_t ANumeroSession,
                   const std::string& AEAN, uint32_t AUtilisateur, bool AParentsEleves) override {
    if (!Refus.empty()) throw Exception(Refus);
    Infos = std::move(AInfos);
    Demandes.push_back("SSO " + std::to_string(ANumeroSession) + " " + AEAN + " " +
                       std::to_string(AUtilisateur) + (AParentsEleves ? " eleve" : " prof"));
  }
  void DemanderIdentification(TRef<ICompteRenduTraitementDecale> ACompteRendu,
                              uint32_t ANumeroSession, uint32_t AProfesseur,
                              const std::string& AMotDePasse, const std::string& ALogin) override {
    if (!Refus.empty()) throw Exception(Refus);
    CompteRendu = std::move(ACompteRendu);
    Demandes.push_back("Identification " + std::to_string(ANumeroSession) + " " +
                       std::to_string(AProfesseur) + " " + ALogin + " " + AMotDePasse);
  }
  bool PossedeIDNathan(uint32_t AProfesseur) override { return AvecIDNathan.count(AProfesseur); }

  std::string Refus;
  std::vector<std::string> Demandes;
  std::shared_ptr<TInfosDemandeUrlConnexion> Infos;
  TRef<ICompteRenduTraitementDecale> CompteRendu;
  std::set<uint32_t> AvecIDNathan;
};

class RequetesHttpIManuelNathan : public ::testing::Test {
 protected:
  void SetUp() override {
    FBaseScolaire = Creer<TBaseRequetesEssai>();
    FRequetes = Creer<essai::TRequetesEspacesEssai>();
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    TDependancesGestionnaireRequetesHttp dependances{
        *FBase.Base,
        FBaseScolaire.get(),
        *FRequetes,
        *FDialogue,
        {"https://site.essai", "Calvane", "2024", "2024.0.1"},
        nullptr,
        nullptr,
        {},
        FHorloge,
        false,
        {},
        {},
        TRef<IEchangesIManuelNathan>(FEchanges)};
    FRegistre = TGestionnaireRequetesHttp::CreerRegistre(std::move(dependances));
  }
  void TearDown() override { FRegistre.Reset(); }

  // A session of the space whose user may open the publisher's textbooks.
  TRef<TParametresHttpSessionMrv> Session(TEspaceNathanEssai AEspace, uint32_t AUtilisateur) {
    auto session = SessionRequetesEssai(AEspace, AUtilisateur, FHorloge);
    session->FAutoriserNathan = true;
    return session;
  }
  boost::json::object Lire(TParametresHttpSessionMrv& ASession, const std::string& ANom,
                           const boost::json::object& ARacine) {
    boost::json::object reponse;
    boost::json::object nonSec;
    TParametresConsultationHttp appel{ASession,      *FConnexion, reponse, nonSec,
                                      FSansFichiers, ARacine,     ANom};
    FRegistre->ExecuterConsultation(appel);
    return reponse;
  }
  // The signed call with these parameters.
  static boost::json::object Appel(uint32_t AMembre, uint8_t AGenre,
                                   boost::json::object ADonnees = {}) {
    boost::json::object racine = RacineSigneeEssai(AMembre, AGenre);
    racine["donnees"] = std::move(ADonnees);
    return racine;
  }
  // The browser's poll with the waiting signature of a reply.
  static boost::json::object Relance(const boost::json::object& AReponse, uint32_t AMembre,
                                     uint8_t AGenre) {
    boost::json::object racine = RacineSigneeEssai(AMembre, AGenre);
    racine["_SignatureAttente_"] = AReponse.at("_SignatureAttente_");
    return racine;
  }
  static std::string Message(const boost::json::object& AReponse) {
    const boost::json::value* signature = AReponse.if_contains("_Signature_");
    const boost::json::value* message = signature && signature->is_object()
                                            ? signature->as_object().if_contains("MessageErreur")
                                            : nullptr;
    return message ? std::string(message->as_string()) : std::string();
  }
  static const boost::json::object& Donnees(const boost::json::object& AReponse) {
    return AReponse.at("donnees").as_object();
  }

  THorlogeEssai FHorloge;
  essai::TBaseEspacesEssai FBase;
  TRef<TBaseRequetesEssai> FBaseScolaire;
  TRef<essai::TRequetesEspacesEssai> FRequetes;
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TEchangesNathanEssai> FEchanges = Creer<TEchangesNathanEssai>();
  TRef<TGestionnaireRequetesHttp> FRegistre;
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
  boost::json::value FSansFichiers;
};

constexpr uint8_t KProf = GenreMembreHttp_Enseignant;
constexpr uint8_t KEleve = GenreMembreHttp_Eleve;
const std::string KDejaEnCours = "Une connexion est déjà en cours";
const std::string KImpossible = "Connexion à Nathan impossible.";
const std::string KRefuses =
    "Impossible de se connecter avec ces identifiants.\r\nVeuillez contacter Nathan";

TEST_F(RequetesHttpIManuelNathan, ThePublishersRequestsAreReadRequestsWithTheirControls) {
  const std::string espaces = "TControleSecuriteEspacesAutorises";
  const std::string signature = "TControleSecuriteSignatureXml";
  const std::string nathan = "TControleSecuriteIManuelNathan";
  const std::pair<const char*, std::vector<std::string>> cas[] = {
      {"ConnexionNathan", {espaces, signature, nathan}},
      {"SSONathan", {espaces, nathan}},
      {"ExisteIdNathan", {espaces, signature, nathan}},
  };
  for (const auto& [nom, controles] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(FRegistre->EstRequeteConsultation(nom));
    EXPECT_FALSE(FRegistre->EstRequeteSaisie(nom));
    TRequeteHttpConsultation* requete = FRegistre->GetRequeteConsultation(nom);
    ASSERT_NE(requete, nullptr);
    std::vector<std::string> noms;
    for (size_t i = 0; i < requete->ListeControleSecurite().Nombre(); ++i)
      noms.emplace_back(requete->ListeControleSecurite().Controle(i).Classe().Nom);
    EXPECT_EQ(noms, controles);
  }
}

TEST_F(RequetesHttpIManuelNathan, EachRequestStartsOnlyFromItsSpacesAndForItsUser) {
  enum TIssue { Lancee, EspaceRefuse, DroitsRefuses };
  struct TCas {
    const char* Nom;
    TEspaceNathanEssai Espace;
    uint32_t Utilisateur;
    uint32_t Membre;
    uint8_t GenreMembre;
    bool AutoriserNathan;
    TIssue Issue;
    const char* Demande;
  };
  using E = TEspaceNathanEssai;
  const TCas cas[] = {
      {"ConnexionNathan", E::Espace_Professeur, 5, 5, KProf, true, Lancee,
       "Identification 1001 5 prof.login secret"},
      {"ConnexionNathan", E::Espace_Professeur, 5, 5, KProf, false, DroitsRefuses, ""},
      {"ConnexionNathan", E::Espace_Eleve, 1, 1, KEleve, true, EspaceRefuse, ""},
      {"SSONathan", E::Espace_Professeur, 5, 5, KProf, true, Lancee, "SSO 1001 978-2 5 prof"},
      {"SSONathan", E::Espace_Eleve, 1, 1, KEleve, true, Lancee, "SSO 1001  1 eleve"},
      // The guardian's pupil who has a textbook of the publisher.
      {"SSONathan", E::Espace_Parent, 20, 1, KEleve, true, Lancee, "SSO 1001  1 eleve"},
      // His other pupil has none.
      {"SSONathan", E::Espace_Parent, 20, 2, KEleve, true, DroitsRefuses, ""},
      // A pupil with a textbook who is not the guardian's own.
      {"SSONathan", E::Espace_Parent, 21, 1, KEleve, true, DroitsRefuses, ""},
      {"SSONathan", E::Espace_Eleve, 1, 1, KEleve, false, DroitsRefuses, ""},
      {"SSONathan", E::Espace_Etablissement, 6, 6, GenreMembreHttp_Personnel, true, EspaceRefuse,
       ""},
      {"SSONathan", E::Mobile_Eleve, 1, 1, KEleve, true, EspaceRefuse, ""},
  };
  for (const TCas& appel : cas) {
    SCOPED_TRACE(std::string(appel.Nom) + " " + std::to_string(appel.Utilisateur) + " " +
                 std::to_string(appel.Membre));
    FEchanges->Demandes.clear();
    auto session = Session(appel.Espace, appel.Utilisateur);
    session->FAutoriserNathan = appel.AutoriserNathan;
    const boost::json::object racine =
        Appel(appel.Membre, appel.GenreMembre,
              {{"Identifiant", "prof.login"}, {"MotDePasse", "secret"}, {"EAN", "978-2"}});
    if (appel.Issue == EspaceRefuse) {
      EXPECT_THROW(Lire(*session, appel.Nom, racine), EExceptionSecuriteHttpExpiration);
      EXPECT_TRUE(FEchanges->Demandes.empty());
      continue;
    }
    const boost::json::object reponse = Lire(*session, appel.Nom, racine);
    if (appel.Issue == DroitsRefuses) {
      EXPECT_EQ(Message(reponse), MessageDroitsInsuffisants());
      EXPECT_TRUE(FEchanges->Demandes.empty());
      EXPECT_FALSE(reponse.contains("_SignatureAttente_"));
      continue;
    }
    EXPECT_EQ(FEchanges->Demandes, std::vector<std::string>{appel.Demande});
    EXPECT_EQ(Message(reponse), "");
    const auto& parametres = reponse.at("_SignatureAttente_").at("Parametres").as_object();
    EXPECT_EQ(parametres.at("sansBlocageInterface"), true);
    EXPECT_EQ(parametres.at("delai"), 1);
    EXPECT_TRUE(parametres.contains("date"));
  }
}

TEST_F(RequetesHttpIManuelNathan, TheSignOnNeedsNoSignatureButTheIdentificationDoes) {
  auto session = Session(TEspaceNathanEssai::Espace_Professeur, 5);
  boost::json::object sansSignature;
  sansSignature["donnees"] = boost::json::object{{"EAN", "978-2"}};
  EXPECT_EQ(Message(Lire(*session, "SSONathan", sansSignature)), "");
  EXPECT_EQ(Message(Lire(*session, "ConnexionNathan", sansSignature)), MessageDroitsInsuffisants());
  EXPECT_EQ(FEchanges->Demandes, std::vector<std::string>{"SSO 1001 978-2 5 prof"});
}

TEST_F(RequetesHttpIManuelNathan, ASecondExchangeOfTheSameKindIsRefusedWhileTheFirstRuns) {
  auto session = Session(TEspaceNathanEssai::Espace_Professeur, 5);
  const boost::json::object racine = Appel(5, KProf, {{"Identifiant", "p"}, {"EAN", "1"}});
  Lire(*session, "ConnexionNathan", racine);
  Lire(*session, "SSONathan", racine);
  EXPECT_EQ(Message(Lire(*session, "ConnexionNathan", racine)),
            "Erreur connexion Nathan\r\n" + KDejaEnCours);
  EXPECT_EQ(Message(Lire(*session, "SSONathan", racine)), KImpossible + "\r\n\r\n" + KDejaEnCours);
  EXPECT_EQ(FEchanges->Demandes.size(), 2u);
  // Another session of the same teacher is not held back.
  auto autre = SessionRequetesEssai(TEspaceNathanEssai::Espace_Professeur, 5, FHorloge, 1002);
  autre->FAutoriserNathan = true;
  EXPECT_EQ(Message(Lire(*autre, "SSONathan", racine)), "");
  EXPECT_EQ(FEchanges->Demandes.size(), 3u);
}

TEST_F(RequetesHttpIManuelNathan, AnExchangeThatCannotStartIsForgotten) {
  auto session = Session(TEspaceNathanEssai::Espace_Professeur, 5);
  const boost::json::object racine = Appel(5, KProf, {{"Identifiant", "p"}});
  FEchanges->Refus = "Vous n'êtes pas encore reconnu par Nathan.";
  EXPECT_EQ(Message(Lire(*session, "SSONathan", racine)),
            KImpossible + "\r\nVous n'êtes pas encore reconnu par Nathan.");
  EXPECT_EQ(Message(Lire(*session, "ConnexionNathan", racine)),
            KRefuses + "\r\nVous n'êtes pas encore reconnu par Nathan.");
  FEchanges->Refus.clear();
  EXPECT_EQ(Message(Lire(*session, "SSONathan", racine)), "");
  EXPECT_EQ(Message(Lire(*session, "ConnexionNathan", racine)), "");
  EXPECT_EQ(FEchanges->Demandes.size(), 2u);
}

TEST_F(RequetesHttpIManuelNathan, TheIdentificationIsRefusedInExclusiveMode) {
  auto session = Session(TEspaceNathanEssai::Espace_Professeur, 5);
  session->FEtatModeExclusif = TypeEtatModeExclusifHttp::emeh_ModeExclusif;
  const boost::json::object reponse =
      Lire(*session, "ConnexionNathan", Appel(5, KProf, {{"Identifiant", "p"}}));
  EXPECT_EQ(Message(reponse), "La connexion Nathan est impossible en mode consultation");
  EXPECT_TRUE(FEchanges->Demandes.empty());
}

TEST_F(RequetesHttpIManuelNathan, PollsOfTheIdentificationFollowItsReport) {
  struct TCas {
    const char* Titre;
    uint8_t Etat;
    const char* CompteRendu;
    bool AvecIDNathan;
    double Attente;
    bool Attend;
    bool ExisteIdNathan;
    std::string Erreur;
  };
  const TCas cas[] = {
      {"running", 0, "", false, 10, true, false, ""},
      {"recorded", 1, "", true, 10, false, true, ""},
      {"answered but no identifier", 1, "", false, 10, false, false, KRefuses + "\r\n"},
      {"refused", 2, "L'identifiant ou le mot de passe saisi ne sont pas corrects", false, 10,
       false, false, KRefuses + "\r\nL'identifiant ou le mot de passe saisi ne sont pas corrects"},
      {"too long", 0, "", false, 301, false, false, KRefuses},
  };
  uint32_t numero = 2000;
  for (const TCas& attendu : cas) {
    SCOPED_TRACE(attendu.Titre);
    FEchanges->AvecIDNathan.clear();
    if (attendu.AvecIDNathan) FEchanges->AvecIDNathan.insert(5);
    auto session =
        SessionRequetesEssai(TEspaceNathanEssai::Espace_Professeur, 5, FHorloge, ++numero);
    session->FAutoriserNathan = true;
    const boost::json::object depart =
        Lire(*session, "ConnexionNathan", Appel(5, KProf, {{"Identifiant", "p"}}));
    ASSERT_TRUE(FEchanges->CompteRendu);
    FEchanges->CompteRendu->SetEtat(attendu.Etat);
    FEchanges->CompteRendu->SetCompteRendu(attendu.CompteRendu);
    FHorloge.Avancer(attendu.Attente);
    // The control of the publisher's right is not run again on a poll.
    session->FAutoriserNathan = false;
    const boost::json::object reponse =
        Lire(*session, "ConnexionNathan", Relance(depart, 5, KProf));
    EXPECT_EQ(Message(reponse), attendu.Erreur);
    EXPECT_EQ(Donnees(reponse).contains("ExisteIdNathan"), attendu.ExisteIdNathan);
    ASSERT_EQ(reponse.contains("_SignatureAttente_"), attendu.Attend);
    if (attendu.Attend)
      EXPECT_EQ(reponse.at("_SignatureAttente_"), depart.at("_SignatureAttente_"));
    // Once answered, the operation is forgotten and a new one may start.
    session->FAutoriserNathan = true;
    FEchanges->Demandes.clear();
    Lire(*session, "ConnexionNathan", Appel(5, KProf, {{"Identifiant", "p"}}));
    EXPECT_EQ(FEchanges->Demandes.size(), attendu.Attend ? 0u : 1u);
  }
}

TEST_F(RequetesHttpIManuelNathan, PollsOfTheSignOnAnswerTheAddressOrTheError) {
  struct TCas {
    const char* Titre;
    const char* Url;
    const char* Erreur;
    double Attente;
    bool Attend;
    const char* UrlSSO;
    std::string Message;
  };
  const TCas cas[] = {
      {"waiting", "", "", 299, true, nullptr, ""},
      {"address", "https://manuel.essai/ouvrir?t=1&u=2", "", 20, false,
       "https://manuel.essai/ouvrir?t=1&u=2", ""},
      {"error", "", "Compte inconnu", 20, false, nullptr, KImpossible + "\r\n\r\nCompte inconnu"},
      {"301 seconds", "", "", 301, false, nullptr, KImpossible},
  };
  uint32_t numero = 3000;
  for (const TCas& attendu : cas) {
    SCOPED_TRACE(attendu.Titre);
    auto session = SessionRequetesEssai(TEspaceNathanEssai::Espace_Eleve, 1, FHorloge, ++numero);
    session->FAutoriserNathan = true;
    const boost::json::object depart = Lire(*session, "SSONathan", Appel(1, KEleve));
    ASSERT_TRUE(FEchanges->Infos);
    if (*attendu.Url) FEchanges->Infos->SetUrl(attendu.Url);
    if (*attendu.Erreur) FEchanges->Infos->SetErreur(attendu.Erreur);
    FHorloge.Avancer(attendu.Attente);
    const boost::json::object reponse = Lire(*session, "SSONathan", Relance(depart, 1, KEleve));
    EXPECT_EQ(Message(reponse), attendu.Message);
    ASSERT_EQ(reponse.contains("_SignatureAttente_"), attendu.Attend);
    if (attendu.UrlSSO)
      EXPECT_EQ(Donnees(reponse).at("UrlSSO"), TJSONUtilitaire::CreerStringBrute(attendu.UrlSSO));
    else
      EXPECT_FALSE(Donnees(reponse).contains("UrlSSO"));
    // A poll after the answer finds nothing in progress and answers nothing.
    const boost::json::object apres = Lire(*session, "SSONathan", Relance(depart, 1, KEleve));
    if (!attendu.Attend) {
      EXPECT_EQ(Message(apres), attendu.Attente > 300 ? KImpossible : "");
      EXPECT_FALSE(apres.contains("_SignatureAttente_"));
    }
  }
}

TEST_F(RequetesHttpIManuelNathan, ExisteIdNathanAnswersAtOnceOrWaitsForTheIdentifier) {
  auto session = Session(TEspaceNathanEssai::Espace_Professeur, 5);
  // Without repetition the answer comes at once, even without identifier.
  boost::json::object reponse =
      Lire(*session, "ExisteIdNathan", Appel(5, KProf, {{"avecRepetition", false}}));
  EXPECT_EQ(Donnees(reponse).at("ExisteIdNathan"), false);
  EXPECT_FALSE(reponse.contains("_SignatureAttente_"));
  // With it, the browser polls every 5 seconds until the identifier is there.
  const boost::json::object depart =
      Lire(*session, "ExisteIdNathan", Appel(5, KProf, {{"avecRepetition", true}}));
  EXPECT_FALSE(Donnees(depart).contains("ExisteIdNathan"));
  EXPECT_EQ(depart.at("_SignatureAttente_").at("Parametres").at("delai"), 5);
  FHorloge.Avancer(5);
  reponse = Lire(*session, "ExisteIdNathan", Relance(depart, 5, KProf));
  EXPECT_TRUE(reponse.contains("_SignatureAttente_"));
  FEchanges->AvecIDNathan.insert(5);
  reponse = Lire(*session, "ExisteIdNathan", Relance(depart, 5, KProf));
  EXPECT_EQ(Donnees(reponse).at("ExisteIdNathan"), true);
  EXPECT_FALSE(reponse.contains("_SignatureAttente_"));
  // Past the limit the poll answers what there is.
  FEchanges->AvecIDNathan.clear();
  FHorloge.Avancer(300);
  reponse = Lire(*session, "ExisteIdNathan", Relance(depart, 5, KProf));
  EXPECT_EQ(Donnees(reponse).at("ExisteIdNathan"), false);
}

// The data server's dialogue of the registry records the teacher's publisher identifier.
class TDialogueIDNathanEssai : public TDialogueRequetesEssai {
 public:
  using TDialogueRequetesEssai::TDialogueRequetesEssai;
  bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIDNathan,
                        uint32_t ANumeroProfesseur,
                        TRef<ICompteRenduTraitementDecale> ACompteRendu) override {
    Envois.push_back(std::to_string(ANumeroSession) + " " + AIDNathan + " " +
                     std::to_string(ANumeroProfesseur));
    CompteRendu = std::move(ACompteRendu);
    return true;
  }
  std::vector<std::string> Envois;
  TRef<ICompteRenduTraitementDecale> CompteRendu;
};

TEST(EchangesIManuelNathanServeur, TheIdentifierGoesToTheDialogueUntilTheRegistryGoes) {
  THorlogeEssai horloge;
  essai::TBaseEspacesEssai base;
  TDialogueIDNathanEssai dialogue(nullptr, nullptr, horloge);
  auto echanges = Creer<TEchangesIManuelNathanServeur>(*base.Base, dialogue, nullptr, nullptr);
  auto compteRendu = Creer<TCompteRenduTraitementDecale>();
  bool buffer = false;
  EXPECT_TRUE(echanges->ModifierIDNathan(
      1001, "4711", TRef<ICompteRenduTraitementDecale>(compteRendu), 5, buffer));
  EXPECT_TRUE(buffer);
  EXPECT_EQ(dialogue.Envois, std::vector<std::string>{"1001 4711 5"});
  EXPECT_EQ(dialogue.CompteRendu.get(),
            static_cast<ICompteRenduTraitementDecale*>(compteRendu.get()));
  EXPECT_EQ(echanges->GetBaseXi(), base.Base.get());

  echanges->Oublier();
  EXPECT_FALSE(echanges->ModifierIDNathan(
      1001, "4712", TRef<ICompteRenduTraitementDecale>(compteRendu), 5, buffer));
  EXPECT_FALSE(buffer);
  EXPECT_EQ(dialogue.Envois.size(), 1u);
  EXPECT_EQ(echanges->GetBaseXi(), nullptr);
  EXPECT_FALSE(echanges->PossedeIDNathan(5));
  EXPECT_THROW(echanges->DemanderSSO(std::make_shared<TInfosDemandeUrlConnexion>(nullptr), 1001, "",
                                     5, false),
               Exception);
}

}  // namespace
}  // namespace calvane
