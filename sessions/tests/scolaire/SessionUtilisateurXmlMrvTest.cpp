/*
 * Drives a school session through its call dispatcher, with a recording registry and a small
 * school base behind it, and checks the error codes, access events, replies and parameters that
 * result. Ouverte takes a session through FonctionParametres, Identification and, if asked,
 * Authentification, then clears the registry's Journal so that a test reads just what its own
 * calls ran. The registry, clock and connection belong to the fixture and serve all sessions a
 * test makes, so a change to the registry is felt by sessions already open. ParametresScolaireTest
 * builds on the same fixture but works mostly on the parameters object, with the registry's
 * Evenements carrying notices of changed data to the sessions that listen.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <stdexcept>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/CustomJournal.h"
#include "http/tests/EchangeEssai.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {
namespace {

using E = TypeHttpErreurRequete;
using TEv = TypeEvenementAccesSurSite;
using TGenre = TypeGenreEspace;
using TTable = TypeTableUtilisateursEspace;

// A school base whose rows 1 to 99 exist in every table; row 13 raises when described.
class TBaseEssai : public TObjetInterfacable, public virtual IBaseScolaireEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IBaseScolaireEspaces)

 public:
  bool ArticleValide(TTable ATable, uint32_t ANumero) override {
    // Recorded before the number is judged, so a refused row such as 500 leaves its trace too.
    // Number 0 passes the check below, so this base does not by itself turn away a session without
    // a user.
    Tables.push_back(ATable);
    return ANumero < 100;
  }
  std::string DescriptionArticle(TTable ATable, uint32_t ANumero, int32_t AForme) override {
    if (ANumero == 13) throw Exception("ligne illisible");
    // Packs the table's enumeration value, the form and the row into one text, so a single
    // comparison checks all three: row 7 of table 1 in form 3 gives "T1F3N7".
    return "T" + std::to_string(static_cast<int>(ATable)) + "F" + std::to_string(AForme) + "N" +
           std::to_string(ANumero);
  }
  // The "Nom " prefix keeps this display name distinct from the bare enumeration name, so a test
  // can tell RenvoyerNomEspace from GetNomEspaceTrace.
  std::string NomEspace(TGenre AGenre) override {
    return "Nom " + std::string(NomGenreEspace(AGenre));
  }
  // Tables asked for, in call order. Nothing here empties the list, so a test that compares it
  // whole must clear it first.
  std::vector<TTable> Tables;
};

// "Identification" knows the login "connu" (user 7); "Authentification" accepts the answer
// "bon"; consultations are "Lire", "RecupererInfosConnexion" and the transfer requests; entries
// are "Saisir" and, when asked, "Navigation".
class TRegistreEssai : public TObjetInterfacable, public virtual IGestionnaireRequetesHttpMrv {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireRequetesHttp, IGestionnaireRequetesHttpMrv)

 public:
  bool TraiterPremiereRequete(TSessionUtilisateurXml&, IConnexionHttp&, const boost::json::object&,
                              boost::json::object& AReponse, boost::json::object&) override {
    // A marker in the reply: finding "Parametres" there shows that the first call reached the
    // registry.
    JSONReponseAppel(AReponse)["Parametres"] = true;
    return true;
  }
  bool TraiterRequete(TSessionUtilisateurXml&, IConnexionHttp&, const std::string&,
                      const boost::json::object&, const boost::json::object*, boost::json::object&,
                      boost::json::object&) override {
    return false;
  }
  bool VerifierUtilisateur(TSessionUtilisateurXml&) override { return true; }
  // Read at each call, so a test can withdraw a space after its session has been opened and
  // authenticated.
  bool EspacePublie(TGenre) override { return Publie; }
  bool AjouterPieceJointe(TSessionUtilisateurXml&, const std::string&, const std::string&,
                          const std::string&, std::unique_ptr<TFluxSerialisable>) override {
    return true;
  }
  TGestionnaireInvocateursMultiples* GestionnaireEvenements() override { return &Evenements; }
  // Lends a plain pointer while Base keeps the ownership. Setting Base to null makes this return
  // null, which is how a test plays a registry without a school base.
  IBaseScolaireEspaces* BaseScolaire() override { return Base.get(); }
  bool EstRequeteConsultation(const std::string& ANom) override {
    // "Panne" has to be listed here to reach ExecuterConsultation, where it raises.
    return ANom == "Lire" || ANom == "Panne" || ANom == "RecupererInfosConnexion" ||
           ANom == "AnnonceTransfertDeFichier" || ANom == "ConfirmationTransfertDeFichier";
  }
  bool EstRequeteSaisie(const std::string& ANom) override {
    return ANom == "Saisir" || (ANom == "Navigation" && NavigationEstUneSaisie);
  }
  void ExecuterConsultation(TParametresConsultationHttp& AParametres) override {
    // Written before the line that may raise, so a request that fails is journalled as well.
    Journal.push_back("C:" + AParametres.NomRequete);
    if (AParametres.NomRequete == "Panne") throw Exception("requete en panne");
    // The registry's share of an announcement is to leave an identifier in the session.
    // FTransfertAnnonce is not set here: the tests expect it to become true with "F1" and to stay
    // false with an empty identifier.
    if (AParametres.NomRequete == "AnnonceTransfertDeFichier")
      AParametres.Session.FIdentifiantTransfertAnnonce = IdentifiantTransfert;
    AParametres.ReponseAppel()["lu"] = AParametres.NomRequete;
  }
  void LancerSaisie(TParametresConsultationHttp& AParametres,
                    const std::string& AIdSaisie) override {
    // Joins name and entry identifier: "Saisir" sent with "S9" gives "S:Saisir/S9", while an empty
    // identifier leaves the slash at the end, as in "S:Navigation/".
    Journal.push_back("S:" + AParametres.NomRequete + "/" + AIdSaisie);
  }
  bool Identification(TParametresConsultationHttp& AParametres,
                      const std::string& AIdentifiantCAS) override {
    // Written before the login is looked at, so refused attempts count in the journal too.
    Journal.push_back("I:" + AIdentifiantCAS);
    std::string login;
    TJSONUtilitaire::GetStringBrute(&AParametres.ParametresAppel(), "login", login);
    if (login != "connu") return false;
    // Set on success alone. The session later passes this number on after authentication, which
    // gives the journal line "A:7/" followed by the space.
    AParametres.Session.FNumeroUtilisateur = 7;
    return true;
  }
  // Judges the answer and leaves no journal entry; an accepted authentication shows through
  // Authentification_PourServeur instead.
  bool Authentification(TParametresConsultationHttp& AParametres) override {
    std::string reponse;
    TJSONUtilitaire::GetStringBrute(&AParametres.ParametresAppel(), "reponse", reponse);
    return reponse == "bon";
  }
  void Authentification_PourServeur(uint32_t ANumero, TGenre AGenre) override {
    Journal.push_back("A:" + std::to_string(ANumero) + "/" + NomGenreEspace(AGenre));
  }

  // Held by value, so it lives exactly as long as the registry. Fixture and sessions subscribe to
  // it, and Notifier publishes through it.
  TGestionnaireInvocateursMultiples Evenements;
  TRef<TBaseEssai> Base = Creer<TBaseEssai>();
  std::vector<std::string> Journal;
  // Given to the session by "AnnonceTransfertDeFichier"; a test clears it to play an announcement
  // that yields no identifier.
  std::string IdentifiantTransfert = "F1";
  bool NavigationEstUneSaisie = false;
  bool Publie = true;
};

// What remains of one call. Parametres is kept along with the reply because the session writes its
// verdict into it: CodeErreur, EvenementAcces and SessionExpiree are read back from there.
struct TAppel {
  TParametresAppelFonction Parametres;
  boost::json::object Reponse;
};

class SessionScolaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new registry for each test, so flags such as Publie or NavigationEstUneSaisie and the
    // journal do not carry over.
    FRegistre = Creer<TRegistreEssai>();
    // Neither journal is handed to a session, yet its lines arrive in them, so both are created
    // before a test makes its first call.
    FPerformance = Creer<TJournalLignesEssai>("Performance");
    FExceptions = Creer<TJournalLignesEssai>("Exceptions");
  }

  // Makes a session that has not yet had its first call. Without a second argument the polling
  // pointer is empty and the session has no channel to tell the page anything; when given, the
  // polling is moved into the session.
  std::unique_ptr<TSessionUtilisateurXmlMrv> Session(TGenre AGenre,
                                                     std::unique_ptr<TPolling> APolling = {}) {
    return std::make_unique<TSessionUtilisateurXmlMrv>(
        12, AGenre, TypeEtatModeExclusifHttp::emeh_Normal, "defi", "cle", nullptr,
        std::move(APolling), FRegistre, &CleRsaEssai(), FHorloge);
  }

  // A call whose parameters go under "donnees", as the web client sends them.
  TAppel Appeler(TSessionUtilisateurXmlMrv& ASession, const std::string& ANom,
                 boost::json::object AParametres = {}) {
    TAppel appel;
    appel.Parametres.Nom = ANom;
    // The entry identifier and the one below are the same for all calls, which keeps the expected
    // journal lines constant: "S:Saisir/S9" and "I:cas-1".
    appel.Parametres.IdSaisie = "S9";
    appel.Parametres.IdentifiantCAS = "cas-1";
    appel.Parametres.DonneesSec = boost::json::object{{"donnees", std::move(AParametres)}};
    boost::json::object nonSec;
    // The session fills appel in place. The last argument receives the other part of the reply,
    // which is dropped here as no test reads it.
    ASession.Execute(*FConnexion, appel.Parametres, appel.Reponse, nonSec);
    return appel;
  }

  // Through "FonctionParametres", then identified and, when asked, authenticated.
  std::unique_ptr<TSessionUtilisateurXmlMrv> Ouverte(TGenre AGenre, bool AAuthentifiee) {
    auto session = Session(AGenre);
    // The order of these calls matters: authentication is refused until a user has been
    // identified. Their replies are not checked here, so a sign-on that fails shows up in the
    // expectations of the calling test.
    Appeler(*session, "FonctionParametres", {{"Uuid", UuidEssai("0123456789abcdef")}});
    Appeler(*session, "Identification", {{"login", "connu"}});
    if (AAuthentifiee) Appeler(*session, "Authentification", {{"reponse", "bon"}});
    // Sign-on has already written "I:cas-1" and perhaps "A:7/..." by now. Without this, tests that
    // compare the whole journal would have to list those lines as well.
    FRegistre->Journal.clear();
    return session;
  }

  THorlogeEssai FHorloge;
  // Sessions are locals of the test bodies, so they are freed before this member and its
  // Evenements go away.
  TRef<TRegistreEssai> FRegistre;
  TRef<TJournalLignesEssai> FPerformance;
  TRef<TJournalLignesEssai> FExceptions;
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
};

TEST_F(SessionScolaireTest, FirstCallKeepsTheVectorAndMeasuresTheDecipher) {
  auto session = Session(TGenre::Espace_Eleve);
  TAppel appel = Appeler(*session, "FonctionParametres", {{"Uuid", UuidEssai("0123456789abcdef")}});
  EXPECT_EQ(appel.Parametres.CodeErreur, E::HttpErreurRequete_Aucune);
  EXPECT_TRUE(JSONReponseAppel(appel.Reponse).contains("Parametres"));
  // UuidEssai wraps the vector for sending; the session must give back the same 16 characters, the
  // length of one AES block.
  EXPECT_EQ(session->GetVecteurInitialisationAES(), "0123456789abcdef");
  // Stops the test here if nothing was measured, since the next line reads the first entry.
  ASSERT_EQ(FPerformance->Lignes.size(), 1u);
  EXPECT_TRUE(FPerformance->Lignes[0].starts_with("Déchiffrement RSA - "));
  EXPECT_FALSE(session->PremiereRequete());
}

// A request that raises ends the session; the journal names the space by its enumeration name
// and the user by his identifier.
TEST_F(SessionScolaireTest, ARequestThatRaisesIsJournalledWithTheSpacesTraceName) {
  auto session = Ouverte(TGenre::Espace_Eleve, true);
  // Set to a value other than 7, the number given at identification, so that the "44" at the end
  // of the expected line proves the identifier is written and not the number.
  session->Parametres().FIdentUtilisateur = 44;
  TAppel appel = Appeler(*session, "Panne");
  EXPECT_EQ(appel.Parametres.CodeErreur, E::HttpErreurRequete_Exception);
  EXPECT_TRUE(appel.Parametres.SessionExpiree);
  ASSERT_FALSE(FExceptions->Lignes.empty());
  EXPECT_EQ(
      FExceptions->Lignes.back(),
      "[TSessionUtilisateurXml.Execute] Exception - requete en panne (Panne) - Espace_Eleve - "
      "44");
}

// One session goes through all the steps, so each refusal must also leave it able to take the next
// call.
TEST_F(SessionScolaireTest, SignOnSteps) {
  auto session = Session(TGenre::Espace_Professeur);
  Appeler(*session, "FonctionParametres", {{"Uuid", UuidEssai("0123456789abcdef")}});

  // Authentication before identification: refused with the "Acces" element.
  TAppel avant = Appeler(*session, "Authentification", {{"reponse", "bon"}});
  EXPECT_EQ(avant.Parametres.CodeErreur, E::HttpErreurRequete_Identification);
  EXPECT_TRUE(JSONReponseAppel(avant.Reponse).contains("Acces"));
  EXPECT_FALSE(session->Parametres().FAuthentifie);

  TAppel inconnu = Appeler(*session, "Identification", {{"login", "autre"}});
  EXPECT_EQ(inconnu.Parametres.CodeErreur, E::HttpErreurRequete_Identification);
  EXPECT_EQ(inconnu.Parametres.EvenementAcces, TEv::E_A_IdentificationRefuse);

  TAppel connu = Appeler(*session, "Identification", {{"login", "connu"}});
  EXPECT_EQ(connu.Parametres.CodeErreur, E::HttpErreurRequete_Aucune);
  EXPECT_EQ(connu.Parametres.EvenementAcces, TEv::E_A_IdentificationAccepte);
  // One entry for the refused login and one for the accepted one. The early authentication added
  // no "A:" line, so it was not passed on.
  EXPECT_EQ(FRegistre->Journal, (std::vector<std::string>{"I:cas-1", "I:cas-1"}));

  TAppel mauvais = Appeler(*session, "Authentification", {{"reponse", "faux"}});
  EXPECT_EQ(mauvais.Parametres.CodeErreur, E::HttpErreurRequete_Authentification);
  EXPECT_EQ(mauvais.Parametres.EvenementAcces, TEv::E_A_AuthentificationRefuse);
  EXPECT_FALSE(session->Parametres().FAuthentifie);

  TAppel bon = Appeler(*session, "Authentification", {{"reponse", "bon"}});
  EXPECT_EQ(bon.Parametres.CodeErreur, E::HttpErreurRequete_Aucune);
  EXPECT_EQ(bon.Parametres.EvenementAcces, TEv::E_A_AuthentificationAccepte);
  EXPECT_TRUE(session->Parametres().FAuthentifie);
  EXPECT_EQ(FRegistre->Journal.back(), "A:7/Espace_Professeur");
}

TEST_F(SessionScolaireTest, CallsOfAnAuthenticatedUser) {
  struct Cas {
    const char* Nom;
    bool NavigationEstUneSaisie;
    // Compared with the registry's whole journal, so it also shows that nothing else ran.
    const char* Journal;  // empty: nothing run
    TEv Evenement;
    E Code;
    bool Expiree;
  };
  // "Navigation" is accepted either way: when the registry does not take it as an entry nothing
  // runs, and when it does the entry starts with an empty identifier although the call carried
  // "S9". The unknown name is the one row that ends the session.
  const Cas cas[] = {
      {"Lire", false, "C:Lire", TEv::E_A_AccesSurPagePriveAutorise, E::HttpErreurRequete_Aucune,
       false},
      {"Saisir", false, "S:Saisir/S9", TEv::E_A_AccesSurPagePriveAutorise,
       E::HttpErreurRequete_Aucune, false},
      {"Navigation", false, "", TEv::E_A_AccesSurPagePriveAutorise, E::HttpErreurRequete_Aucune,
       false},
      {"Navigation", true, "S:Navigation/", TEv::E_A_AccesSurPagePriveAutorise,
       E::HttpErreurRequete_Aucune, false},
      {"Inconnue", false, "", TEv::E_A_AccesSurPagePriveRefuse, E::HttpErreurRequete_PageExpiree_1,
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new session for each row, since the last one expires. The registry is shared by the rows,
    // so its flag is set again in each pass.
    auto session = Ouverte(TGenre::Espace_Professeur, true);
    FRegistre->NavigationEstUneSaisie = c.NavigationEstUneSaisie;
    TAppel appel = Appeler(*session, c.Nom);
    // An empty text must become an empty list; put in a list as it is, it would expect one entry
    // with no text.
    EXPECT_EQ(FRegistre->Journal, std::string(c.Journal).empty()
                                      ? std::vector<std::string>{}
                                      : std::vector<std::string>{c.Journal});
    EXPECT_EQ(appel.Parametres.EvenementAcces, c.Evenement);
    EXPECT_EQ(appel.Parametres.CodeErreur, c.Code);
    EXPECT_EQ(appel.Parametres.SessionExpiree, c.Expiree);
  }
}

TEST_F(SessionScolaireTest, NavigationCountsTabChanges) {
  auto session = Ouverte(TGenre::Espace_Eleve, true);
  // Sign-on already leaves the count at 1, so the three calls below bring it to 4. They count
  // although the registry runs nothing for them.
  EXPECT_EQ(session->GetNombreChangementOnglet(), 1);
  for (int i = 0; i < 3; ++i) Appeler(*session, "Navigation");
  EXPECT_EQ(session->GetNombreChangementOnglet(), 4);
}

TEST_F(SessionScolaireTest, NothingRunsBetweenAnnouncementAndConfirmationOfAFile) {
  auto session = Ouverte(TGenre::Espace_Professeur, true);
  Appeler(*session, "AnnonceTransfertDeFichier");
  EXPECT_TRUE(session->Parametres().FTransfertAnnonce);
  EXPECT_TRUE(session->UploadAutorise());

  TAppel refuse = Appeler(*session, "Lire");
  EXPECT_EQ(refuse.Parametres.EvenementAcces, TEv::E_A_AccesSurPagePriveRefuse);
  // Unlike an unknown name, a request made during a transfer is refused without an error code and
  // the session lives on, so the confirmation can still arrive.
  EXPECT_EQ(refuse.Parametres.CodeErreur, E::HttpErreurRequete_Aucune);
  EXPECT_FALSE(refuse.Parametres.SessionExpiree);

  Appeler(*session, "ConfirmationTransfertDeFichier");
  EXPECT_FALSE(session->Parametres().FTransfertAnnonce);
  EXPECT_TRUE(session->ParametresMrv().FIdentifiantTransfertAnnonce.empty());
  Appeler(*session, "Lire");
  // The single "C:Lire" comes from the call after the confirmation; the refused one did not reach
  // the registry.
  EXPECT_EQ(FRegistre->Journal,
            (std::vector<std::string>{"C:AnnonceTransfertDeFichier",
                                      "C:ConfirmationTransfertDeFichier", "C:Lire"}));

  // An announcement without identifier announces nothing.
  FRegistre->IdentifiantTransfert.clear();
  Appeler(*session, "AnnonceTransfertDeFichier");
  EXPECT_FALSE(session->Parametres().FTransfertAnnonce);
}

TEST_F(SessionScolaireTest, FilesOnlyInTheSpacesThatSendThem) {
  // The teacher's mobile space is refused while his desktop space is allowed, so the answer
  // depends on the exact space and not on the kind of user.
  const std::pair<TGenre, bool> cas[] = {
      {TGenre::Espace_Professeur, true},    {TGenre::Espace_Entreprise, true},
      {TGenre::Espace_Etablissement, true}, {TGenre::Espace_Parent, false},
      {TGenre::Espace_Eleve, false},        {TGenre::Mobile_Professeur, false}};
  for (const auto& [genre, autorise] : cas) {
    SCOPED_TRACE(NomGenreEspace(genre));
    auto session = Ouverte(genre, true);
    Appeler(*session, "AnnonceTransfertDeFichier");
    EXPECT_EQ(session->UploadAutorise(), autorise);
  }
  // Never before authentication.
  auto session = Ouverte(TGenre::Espace_Professeur, false);
  // Raised by hand in a space that may send files, which leaves the missing authentication as the
  // reason for the refusal.
  session->Parametres().FTransfertAnnonce = true;
  EXPECT_FALSE(session->UploadAutorise());
}

TEST_F(SessionScolaireTest, PasswordRecoveryEvents) {
  struct Cas {
    uint8_t Etat;
    bool Refusee;
    const char* Adresse;
    TEv Evenement;
  };
  // The state decides which detail counts. In state 3 a refusal gives the invalid code event, in
  // state 1 an empty address gives the invalid mail event, and in state 0 both are present yet the
  // plain event results.
  const Cas cas[] = {
      {3, true, "a@b", TEv::E_A_RecuperationMotDePasseCodeInvalide},
      {3, false, "a@b", TEv::E_A_RecuperationMotDePasse},
      {1, false, "", TEv::E_A_RecuperationMotDePasseMailInvalide},
      {1, false, "a@b", TEv::E_A_RecuperationMotDePasse},
      {0, true, "", TEv::E_A_RecuperationMotDePasse},
  };
  for (const Cas& c : cas) {
    // Identified but not authenticated: the recovery request must run in that condition, as the
    // journal check below confirms.
    auto session = Ouverte(TGenre::Espace_Parent, false);
    // The registry does not touch these three values, so the event follows from what is set before
    // the call.
    session->ParametresMrv().FEtatRecuperationMotDePasse = c.Etat;
    session->ParametresMrv().FRecuperationMotDePasseRefusee = c.Refusee;
    session->ParametresMrv().FAdresseRecuperationMotDePasse = c.Adresse;
    TAppel appel = Appeler(*session, "RecupererInfosConnexion");
    EXPECT_EQ(appel.Parametres.EvenementAcces, c.Evenement) << int(c.Etat) << c.Adresse;
    EXPECT_EQ(FRegistre->Journal, std::vector<std::string>{"C:RecupererInfosConnexion"});
  }
}

TEST_F(SessionScolaireTest, UnpublishedSpaceRefusesEveryCallWithCodeOne) {
  auto session = Ouverte(TGenre::Espace_Eleve, true);
  // Withdrawn after sign-on, so the check has to hold for sessions already open and not just at
  // their creation.
  FRegistre->Publie = false;
  TypeHttpErreurRequete erreur = E::HttpErreurRequete_Aucune;
  // Asked directly and not through Appeler, because this check comes before a call is dispatched.
  EXPECT_FALSE(session->AccepterRequeteAvantTraitement(*FConnexion, erreur));
  EXPECT_EQ(erreur, E::HttpErreurRequete_Publication);
}

TEST_F(SessionScolaireTest, UserRowIsLookedUpInTheTableOfTheSpace) {
  struct Cas {
    TGenre Genre;
    bool Trouve;
    TTable Table;
    const char* Libelle;
  };
  // Desktop and mobile spaces of one kind share table and form. In the labels, the base's text is
  // followed by the user number in brackets. The common spaces have no table: their Table value is
  // a filler that is not compared, and their label falls back to a fixed text.
  const Cas cas[] = {
      {TGenre::Espace_Professeur, true, TTable::Professeurs, "T0F1N7 (7)"},
      {TGenre::Mobile_Professeur, true, TTable::Professeurs, "T0F1N7 (7)"},
      {TGenre::Espace_Parent, true, TTable::Responsables, "T1F3N7 (7)"},
      {TGenre::Mobile_Parent, true, TTable::Responsables, "T1F3N7 (7)"},
      {TGenre::Espace_Eleve, true, TTable::Eleves, "T2F3N7 (7)"},
      {TGenre::Mobile_Eleve, true, TTable::Eleves, "T2F3N7 (7)"},
      {TGenre::Espace_Entreprise, true, TTable::MaitresDeStage, "T3F18N7 (7)"},
      {TGenre::Espace_Academie, true, TTable::InspecteursPedagogiques, "T4F4N7 (7)"},
      {TGenre::Espace_Etablissement, true, TTable::Personnels, "T5F4N7 (7)"},
      {TGenre::Espace_Commun, false, TTable::Professeurs, "Espace non trouvé (7)"},
      {TGenre::Mobile_Commun, false, TTable::Professeurs, "Espace non trouvé (7)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(NomGenreEspace(c.Genre));
    FRegistre->Base->Tables.clear();
    auto session = Session(c.Genre);
    // No user number has been set yet, so there is nobody to find and the label is empty.
    EXPECT_FALSE(session->ChercherUtilisateur());
    EXPECT_EQ(session->InfoUtilisateur(), "");
    session->Parametres().FNumeroUtilisateur = 7;
    EXPECT_EQ(session->ChercherUtilisateur(), c.Trouve);
    EXPECT_EQ(session->ParametresMrv().FArticleUtilisateurValide, c.Trouve);
    if (c.Trouve) {
      // Exactly one entry since the list was cleared: the search and the label tried before the
      // number was set did not reach the base.
      EXPECT_EQ(FRegistre->Base->Tables, std::vector<TTable>{c.Table});
    }
    EXPECT_EQ(session->InfoUtilisateur(), c.Libelle);
    EXPECT_EQ(session->RenvoyerNomEspace(), std::string("Nom ") + NomGenreEspace(c.Genre));
    EXPECT_EQ(session->GetNomEspaceTrace(), NomGenreEspace(c.Genre));
  }
  // A row that is not valid, and a description that raises: the text stays as it was.
  auto session = Session(TGenre::Espace_Eleve);
  // The base refuses numbers from 100 up, so this row does not exist.
  session->Parametres().FNumeroUtilisateur = 500;
  EXPECT_FALSE(session->ChercherUtilisateur());
  session->Parametres().FNumeroUtilisateur = 8;
  EXPECT_EQ(session->ParametresMrv().GetLibelleUtilisateur(FRegistre->Base.get()), "T2F3N8");
  // Row 13 makes the base raise. The exception must not escape, and the label of row 8, read just
  // before, is returned again.
  session->Parametres().FNumeroUtilisateur = 13;
  EXPECT_EQ(session->ParametresMrv().GetLibelleUtilisateur(FRegistre->Base.get()), "T2F3N8");
  // Without a base, no user.
  FRegistre->Base = nullptr;
  // The session was made while the base still existed, so this also shows that it asks the
  // registry for the base at search time.
  EXPECT_FALSE(session->ChercherUtilisateur());
  EXPECT_EQ(session->InfoUtilisateur(), "");
}

TEST_F(SessionScolaireTest, SessionTableCanMakeSchoolSessions) {
  TOptionsDialogueHttp options;
  auto analyse =
      Creer<TAnalyseRequeteXML>(nullptr, options, &CleRsaEssai(), TEtapesSessions::Scolaires(),
                                TEnvironnementRegistresScolaires{}, FHorloge);
  analyse->SetGestionnaireRequetes(FRegistre);
  uint32_t numero = analyse->CreerSession(*FConnexion, TGenre::Espace_Parent);
  ASSERT_NE(numero, 0u);
  // The cast gives null if the table made a session of another kind, so it checks that the school
  // steps passed above choose the class.
  auto* session = dynamic_cast<TSessionUtilisateurXmlMrv*>(
      &analyse->TrouverSession(numero)->SessionUtilisateur());
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->ParametresMrv().FNumeroSession, numero);
  EXPECT_EQ(session->ParametresMrv().FGenreEspace, TGenre::Espace_Parent);

  // The publisher relay reads and writes the session's parameters through its interface.
  TRef<ISessionNathan> nathan = Interroger<ISessionNathan>(analyse->ObtenirSession(numero));
  ASSERT_TRUE(nathan);
  nathan->SetSessionNathan("N-1");
  nathan->SetCleRelaisNathan("cle");
  // Written through the interface and read from the concrete session: both must work on the same
  // state.
  EXPECT_EQ(session->ParametresMrv().FIdSessionNathan, "N-1");
  EXPECT_EQ(session->ParametresMrv().FCleRelaisNathan, "cle");
  EXPECT_FALSE(nathan->GetAutoriseNathan());
  // Gives the parent a user number, so that the 0 expected next comes from the space and not from
  // a missing number.
  session->Parametres().FNumeroUtilisateur = 7;
  EXPECT_EQ(nathan->GetNumeroProfesseur(), 0u);  // a parent is no teacher
  uint32_t professeur = analyse->CreerSession(*FConnexion, TGenre::Espace_Professeur);
  analyse->TrouverSession(professeur)->Parametres().FNumeroUtilisateur = 9;
  EXPECT_EQ(Interroger<ISessionNathan>(analyse->ObtenirSession(professeur))->GetNumeroProfesseur(),
            9u);

  // A session of the generic kind has no publisher state.
  TOptionsDialogueHttp generiques;
  auto simple =
      Creer<TAnalyseRequeteXML>(nullptr, generiques, &CleRsaEssai(), TEtapesSessions::Simples(),
                                TEnvironnementRegistresScolaires{}, FHorloge);
  simple->SetGestionnaireRequetes(FRegistre);
  uint32_t autre = simple->CreerSession(*FConnexion, TGenre::Espace_Parent);
  // The session itself exists; it is the interface that a generic session does not offer.
  EXPECT_TRUE(simple->ObtenirSession(autre));
  EXPECT_FALSE(Interroger<ISessionNathan>(simple->ObtenirSession(autre)));
}

// Adds a listener on the registry's subscription events, so that a test sees both sides: what a
// session announces when a kind of data is sent, and what it forgets when a change is published.
class ParametresScolaireTest : public SessionScolaireTest {
 protected:
  void SetUp() override {
    // Must come first, as it creates the registry used on the next line.
    SessionScolaireTest::SetUp();
    FRegistre->Evenements.InvocateurDeMethode<void(THttpAbonnementNotificationDonnes&)>()->Abonner(
        TPtrMethode<void(
            THttpAbonnementNotificationDonnes&)>::De<&ParametresScolaireTest::SurAbonnement>(this));
  }
  void SurAbonnement(THttpAbonnementNotificationDonnes& AEvenement) {
    FAbonnements.push_back(AEvenement.Type);
  }
  // Publishes a change to the listeners by a direct call, so the tests check the sessions straight
  // afterwards without waiting.
  void Notifier(TypeEnsembleHttpNotificationDonnes ATypes) {
    THttpNotificationDonnes evenement{ATypes};
    FRegistre->Evenements.InvocateurDeMethode<void(THttpNotificationDonnes&)>()->GetInvocateur()(
        evenement);
  }
  // Kinds announced by the sessions, in order and with repeats; a notice sent by Notifier adds
  // nothing here.
  std::vector<TypeHttpNotificationDonnes> FAbonnements;
};

TEST_F(ParametresScolaireTest, SubscriptionIsServedOnce) {
  auto session = Session(TGenre::Espace_Professeur);
  TParametresHttpSessionMrv& parametres = session->ParametresMrv();
  // Without this or an authentication, the session would not listen and its marks would outlive
  // the notices.
  parametres.SetAvecNotifications(true);
  parametres.MarquerDonneeEnvoyee(THND_ListeGroupe);
  // One bit for each kind: 0x08 is bit 3 alone, the place of THND_ListeGroupe.
  EXPECT_EQ(parametres.Abonnements().Octets()[0], 0x08);
  EXPECT_EQ(FAbonnements, std::vector<TypeHttpNotificationDonnes>{THND_ListeGroupe});
  EXPECT_TRUE(parametres.DonneeEnvoyee(THND_ListeGroupe));
  parametres.MarquerDonneeEnvoyee(THND_ListeProfesseur);

  Notifier({THND_ListeGroupe, THND_ListeClasse});
  EXPECT_FALSE(parametres.DonneeEnvoyee(THND_ListeGroupe));
  EXPECT_TRUE(parametres.DonneeEnvoyee(THND_ListeProfesseur));

  // A kind above 7 is announced but not kept.
  auto huit = static_cast<TypeHttpNotificationDonnes>(8);
  parametres.MarquerDonneeEnvoyee(huit);
  EXPECT_FALSE(parametres.DonneeEnvoyee(huit));
  // Bit 4, THND_ListeProfesseur, is all that remains: the notice cleared bit 3, and kind 8 has no
  // place in an octet whose bits run from 0 to 7.
  EXPECT_EQ(parametres.Abonnements().Octets()[0], 0x10);
  // One announcement for each of the three marks, the kind that was not kept included.
  EXPECT_EQ(FAbonnements.size(), 3u);

  parametres.Reinitialiser();
  EXPECT_TRUE(parametres.Abonnements().Vide());
}

TEST_F(ParametresScolaireTest, OnlySessionsThatMayBeToldListenAndTheyStopWhenFreed) {
  // Not told to listen, so its mark must survive the same notice that would clear a listening
  // session's.
  auto muette = Session(TGenre::Espace_Eleve);
  muette->ParametresMrv().MarquerDonneeEnvoyee(THND_ListeClasse);
  {
    auto ecoute = Session(TGenre::Espace_Eleve);
    ecoute->ParametresMrv().SetAvecNotifications(true);
    ecoute->ParametresMrv().MarquerDonneeEnvoyee(THND_ListeClasse);
  }
  // The freed session no longer listens (the sanitizers would see the call).
  Notifier({THND_ListeClasse});
  EXPECT_TRUE(muette->ParametresMrv().DonneeEnvoyee(THND_ListeClasse));
}

// Authenticating is what lets a session be told: the lists and rights it was sent are sent
// again once their tables change, also after a disconnection and a second login.
TEST_F(ParametresScolaireTest, AnAuthenticatedSessionForgetsWhatChanged) {
  auto anonyme = Session(TGenre::Espace_Professeur);
  auto connectee = Session(TGenre::Espace_Professeur);
  // Authentication alone turns listening on here; SetAvecNotifications is not called in this test.
  connectee->ParametresMrv().SetAuthentifie(true);
  for (auto* session : {anonyme.get(), connectee.get()})
    session->ParametresMrv().MarquerDonneeEnvoyee(THND_AutorisationProfesseur);
  Notifier({THND_AutorisationProfesseur});
  EXPECT_TRUE(anonyme->ParametresMrv().DonneeEnvoyee(THND_AutorisationProfesseur));
  EXPECT_FALSE(connectee->ParametresMrv().DonneeEnvoyee(THND_AutorisationProfesseur));
  connectee->ParametresMrv().Reinitialiser();
  connectee->ParametresMrv().SetAuthentifie(true);
  connectee->ParametresMrv().MarquerDonneeEnvoyee(THND_ListeClasse);
  Notifier({THND_ListeClasse});
  // This holds only if the second SetAuthentifie made the session listen again after the reset;
  // otherwise the mark would still stand.
  EXPECT_FALSE(connectee->ParametresMrv().DonneeEnvoyee(THND_ListeClasse));
}

TEST_F(ParametresScolaireTest, CreationStateAndAttachedInterfaces) {
  auto session = Session(TGenre::Espace_Eleve);
  TParametresHttpSessionMrv& parametres = session->ParametresMrv();
  EXPECT_EQ(TParametresHttpSessionMrv::TypeEnsembleOnglets::kTaille, 13u);
  EXPECT_TRUE(parametres.FOngletsAutorises.Contient(0));
  // Together with the line above: a new session may open tab 0 and no other.
  EXPECT_EQ(parametres.FOngletsAutorises.Nombre(), 1);
  EXPECT_FALSE(parametres.FENT);
  EXPECT_FALSE(parametres.FAutoriserNathan);
  EXPECT_TRUE(parametres.Abonnements().Vide());

  auto objet = Creer<TBaseEssai>();
  parametres.AjouterInterface(typeid(TBaseEssai), objet);
  // The object has several bases, so its address is converted to IInterface before the two
  // pointers are compared.
  EXPECT_EQ(parametres.Interface(typeid(TBaseEssai)).get(), static_cast<IInterface*>(objet.get()));
  // One object for each type key: attaching a second one raises instead of replacing the first.
  EXPECT_THROW(parametres.AjouterInterface(typeid(TBaseEssai), objet), EListError);
  parametres.RetirerInterface(typeid(TBaseEssai));
  // Removing a type that is no longer attached does nothing, so callers need not check first.
  parametres.RetirerInterface(typeid(TBaseEssai));
  EXPECT_FALSE(parametres.Interface(typeid(TBaseEssai)));
}

TEST_F(ParametresScolaireTest, PublisherSignOnIsToldThroughPolling) {
  auto sans = Session(TGenre::Espace_Professeur);
  sans->ParametresMrv().NotifierSSONathan("https://editeur/x", false);  // nothing happens

  auto session = Session(TGenre::Espace_Professeur, std::make_unique<TPolling>(FHorloge));
  session->ParametresMrv().NotifierSSONathan("https://editeur/x?a=1&b=2", false);
  session->ParametresMrv().NotifierSSONathan("refusé", true);
  // Starts empty, so the check after Traiter shows whether the polling had something to send.
  std::optional<boost::json::object> reponse;
  session->ParametresMrv().FPolling->Traiter(*FConnexion, reponse);
  ASSERT_TRUE(reponse);
  const boost::json::array& liste = reponse->at("T").as_array();
  // Guards the two indexed reads below. Messages are expected in the order they were made, and
  // more may follow.
  ASSERT_GE(liste.size(), 2u);
  EXPECT_EQ(liste[0].at("T"), "SSONathan");
  // The address travels as a raw string variable, which the page does not unescape.
  EXPECT_EQ(liste[0].at("C"),
            boost::json::parse(R"({"url":{"_T":23,"V":"https://editeur/x?a=1&b=2"}})"));
  // With the second argument true, the text goes under "erreur" instead of "url".
  EXPECT_EQ(liste[1].at("C").at("erreur"), "refusé");
}

}  // namespace
}  // namespace calvane
