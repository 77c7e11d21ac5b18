/*
 * Drives the opening of a user space and checks who is admitted, which tabs stay and what the
 * reply says of the user. Some tests pass through Identifier, which finds the account, then
 * Authentifier, which answers the challenge and brings the set-up's reply; others fill the session
 * themselves and call TMiseEnPlaceEspace directly. The answers about the school come from
 * FRegistre->Requetes, which must be set before the call. A refusal shows as an "Acces" code. List
 * factories and product options outlive a test, so those that set them remove them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/TraitementRequeteHebergementRedirection.h"
#include "http/espaces/TraitementRequeteVersion.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "sessions/authentification/I_ListesEleveMiseEnPlaceEspace.h"
#include "sessions/authentification/I_ListesProfesseurMiseEnPlaceEspace.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {
namespace {

using TG = TypeGenreEspace;
using essai::TBaseEspacesEssai;
using essai::TRegistreScolaireEssai;

// The login requests called directly, as the session's dispatcher calls them.
class MiseEnPlaceEspaceTest : public ::testing::Test {
 protected:
  // The roots of one call's data and reply; the request's parameters and its answer lie
  // under "donnees" of each.
  struct TAppelMiseEnPlace {
    // The reply is written here through the consultation and read back after the call, so the
    // struct must outlive the consultation. The tests take a new struct for each request;
    // otherwise an answer left by an earlier one could pass for the new one.
    boost::json::object RacineReponse;
    boost::json::object NonSec;
    boost::json::value Fichiers;
    boost::json::object RacineDonnees;
    boost::json::object& Reponse() { return JSONReponseAppel(RacineReponse); }
    boost::json::object& Donnees() { return JSONReponseAppel(RacineDonnees); }
  };

  // The counter is raised before use, so the first session is 101, and the same number goes to the
  // session and to its TCryptageXml. The challenge and the AES key are constants, which lets the
  // tests compute the client's answer and recognise the deciphered key.
  TRef<TParametresHttpSessionMrv> Session(TG AGenre) {
    const uint32_t numero = ++FNumeroSession;
    auto session = Creer<TParametresHttpSessionMrv>(
        numero, AGenre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", Creer<TCryptageXml>(numero, false), nullptr, FHorloge);
    // Authentifier encrypts with this vector, and the token test names the same text to decipher
    // "Cle"; the two must change together.
    session->FVecteurInitialisationAES = "VecteurEssai";
    return session;
  }

  // Plays the first request of a login. The helper stores the returned verdict in FIdentifie
  // itself, so the session must be the one later given to Authentifier, whose answer depends on
  // the challenge that this session holds.
  bool Identifier(TParametresHttpSessionMrv& ASession, const std::string& AIdentifiant,
                  TAppelMiseEnPlace& AAppel) {
    AAppel.Donnees()["Identifiant"] = AIdentifiant;
    TParametresConsultationHttp consultation{ASession,        *FConnexion,     AAppel.RacineReponse,
                                             AAppel.NonSec,   AAppel.Fichiers, AAppel.RacineDonnees,
                                             "Identification"};
    ASession.FIdentifie = FRegistre->Identification(consultation, "");
    return ASession.FIdentifie;
  }

  // Answers the session's challenge under the key.
  bool Authentifier(TParametresHttpSessionMrv& ASession, const std::string& ACle,
                    TAppelMiseEnPlace& AAppel) {
    // The client proves that it knows the key by sending back the challenge encrypted under it;
    // the key itself is not put in the request. For an account the key is the login followed by
    // the password, as "tuteur.bernard" and "Stage3" give "tuteur.bernardStage3"; for a token it
    // is the authentication text.
    AAppel.Donnees()["Challenge"] =
        TClientEssai::Chiffrer(ASession.FChallenge, ACle, ASession.FVecteurInitialisationAES);
    TParametresConsultationHttp consultation{
        ASession,        *FConnexion,          AAppel.RacineReponse, AAppel.NonSec,
        AAppel.Fichiers, AAppel.RacineDonnees, "Authentification"};
    return FRegistre->Authentification(consultation);
  }

  // A reply without "OngletInactif" and one with an empty list both give an empty vector. The
  // numbers are sorted, so the expected values are written in ascending order whatever the order
  // in the reply.
  static std::vector<int64_t> OngletsInactifs(const boost::json::object& AReponse) {
    std::vector<int64_t> onglets;
    if (const boost::json::value* liste = AReponse.if_contains("OngletInactif"))
      for (const auto& onglet : liste->as_array()) onglets.push_back(onglet.at("G").as_int64());
    std::sort(onglets.begin(), onglets.end());
    return onglets;
  }

  // Gives -1 when the reply has no "Acces", which is how an admitted user looks. The case tables
  // below use the same -1 for "admitted", so one field holds both the verdict and the refusal
  // code.
  static int64_t AccesMiseEnPlace(const boost::json::object& AReponse) {
    const boost::json::value* acces = AReponse.if_contains("Acces");
    return acces ? acces->at("G").as_int64() : -1;
  }

  // The base and the clock come before FRegistre because its initialiser uses both, and members
  // are built in the order of their declaration.
  TBaseEspacesEssai FBase;
  THorlogeEssai FHorloge;
  TRef<TRegistreScolaireEssai> FRegistre = Creer<TRegistreScolaireEssai>(*FBase.Base, FHorloge);
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai({});
  uint32_t FNumeroSession = 100;
  // Holds the login in lower case even where the user types capitals: the first test identifies as
  // "Parent.Durand" and still answers with this key.
  const std::string FCleParent = "parent.durandMotDePasse2";
};

TEST_F(MiseEnPlaceEspaceTest, AParentKeepsTheExamSheetWhenOneChildsClassPublishesIt) {
  // The second child makes the two children differ: only his class is put in Brevet below, so the
  // parent's right to tab 34 rests on him alone.
  const uint32_t frere =
      FBase.CreerUtilisateur<TXiEleve>("theo.durand", "x", GConnex_Eleves, 1, "DURAND", "Théo");
  FRegistre->Requetes->Onglets[TG::Espace_Parent] = {7, 21, 34, 45};
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve, frere};
  FRegistre->Requetes->Brevet = {frere};
  auto session = Session(TG::Espace_Parent);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*session, "Parent.Durand", identification));
  ASSERT_TRUE(Authentifier(*session, FCleParent, authentification))
      << boost::json::serialize(authentification.Reponse());
  // Tab 45 was published and is taken away, while 32 was not published and is listed all the same.
  // The inactive list is therefore not simply the part of the published set that was lost.
  EXPECT_EQ(OngletsInactifs(authentification.Reponse()), (std::vector<int64_t>{32, 45}));
  EXPECT_TRUE(session->FOngletsAutorises.Contient(34));
  EXPECT_FALSE(session->FOngletsAutorises.Contient(45));
  EXPECT_EQ(authentification.Reponse().at("ressource").at("listeRessources").as_array().size(), 2u);
  EXPECT_EQ(authentification.Reponse().at("reglesSaisieMDP").at("min"), 8);
  // The session keeps the ident of the parent's row, looked up from the row number, and not the
  // row number itself.
  EXPECT_EQ(session->FIdentUtilisateur,
            FBase.Base->Table<TXiResponsable>().IdentDeNumero(FBase.Responsable));

  // Neither child's class publishes it: the tab goes.
  FRegistre->Requetes->Brevet.clear();
  // A second login needs its own session, since the first one already carries the tab set computed
  // while a class still published the sheet.
  auto autre = Session(TG::Espace_Parent);
  TAppelMiseEnPlace identification2, authentification2;
  ASSERT_TRUE(Identifier(*autre, "parent.durand", identification2));
  ASSERT_TRUE(Authentifier(*autre, FCleParent, authentification2));
  // Compared with the first login only 34 is added: 32 and 45 do not depend on the children's
  // classes.
  EXPECT_EQ(OngletsInactifs(authentification2.Reponse()), (std::vector<int64_t>{32, 34, 45}));
}

// A child holding a publisher's e-textbook is marked so and opens the session's e-textbook
// flag, for his parent as for himself; without one neither.
TEST_F(MiseEnPlaceEspaceTest, AChildWithAPublishersTextbookOpensTheSessionsTextbookFlag) {
  // Only this child will hold a textbook, so the reply must tell the two children apart while the
  // session's flag, shared by both, opens for one of them.
  const uint32_t frere =
      FBase.CreerUtilisateur<TXiEleve>("theo.durand", "x", GConnex_Eleves, 1, "DURAND", "Théo");
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve, frere};
  FRegistre->Requetes->IManuels = {frere};
  auto parent = Session(TG::Espace_Parent);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*parent, "parent.durand", identification));
  ASSERT_TRUE(Authentifier(*parent, FCleParent, authentification));
  // The children come in the order given to Enfants: index 0 is FBase.Eleve, without a textbook,
  // and index 1 is the brother.
  const boost::json::array& enfants =
      authentification.Reponse().at("ressource").at("listeRessources").as_array();
  ASSERT_EQ(enfants.size(), 2u);
  // Without a textbook the key is left out; it is not written as false. A reader of the reply must
  // test for its presence.
  EXPECT_FALSE(enfants[0].as_object().contains("autoriserConnexionIManuel"));
  EXPECT_EQ(enfants[1].at("autoriserConnexionIManuel"), true);
  EXPECT_TRUE(parent->FAutoriserNathan);

  // Runs the set-up for the pupil without the two login requests and returns the session's flag.
  // The checks inside are EXPECT because gtest's ASSERT macros return without a value and do not
  // compile in a function that returns one.
  const auto eleve = [&](bool AAvecManuel) {
    // The brother is still listed from the parent's part of the test, so the set is emptied before
    // it is filled for this call.
    FRegistre->Requetes->IManuels.clear();
    if (AAvecManuel) FRegistre->Requetes->IManuels = {FBase.Eleve};
    auto session = Session(TG::Espace_Eleve);
    TAppelMiseEnPlace appel;
    TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                             appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                             "Authentification"};
    // No identification has run on this session, so the user has to be named by hand before the
    // set-up reads him. Setting him after the consultation is built is enough, because the
    // consultation refers to the session.
    session->FNumeroUtilisateur = FBase.Eleve;
    EXPECT_TRUE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation));
    EXPECT_EQ(appel.Reponse().at("ressource").as_object().contains("autoriserConnexionIManuel"),
              AAvecManuel);
    return session->FAutoriserNathan;
  };
  EXPECT_TRUE(eleve(true));
  EXPECT_FALSE(eleve(false));
}

// A parent's space lists the absence and lateness reasons the school leaves to the parents, in
// the order of their labels: not those it keeps for itself, nor the reason not yet known.
TEST_F(MiseEnPlaceEspaceTest, AParentGetsTheReasonsLeftToTheParents) {
  auto& motifsAbsence = FBase.Base->Table<TXiMotifAbsenceEleve>();
  // "Maladie" is created before "Accident", so the expected order "Accident", "Maladie" cannot
  // come from the order of the rows. The two entries expected to be absent carry false for the
  // parents.
  for (const auto& [libelle, parents, origine] :
       {std::tuple{"Maladie", true, OCMAE_Utilisateur},
        std::tuple{"Sans excuses", false, OCMAE_Expl_SansExcuses},
        std::tuple{"Accident", true, OCMAE_Utilisateur},
        std::tuple{"Motif non encore connu", false, OCMAE_Expl_MotifNonEncoreConnu}}) {
    TypeMotifAbsenceEleve motif = motifsAbsence.NouvelArticle();
    motif.Libelle = libelle;
    motif.ADispositionParents = parents;
    motif.OrigineCreation = origine;
    motifsAbsence.Creer(motif);
  }
  auto& motifsRetard = FBase.Base->Table<TXiMotifRetard>();
  // Lateness reasons have no origin set here: the parents' flag alone separates "Transport" from
  // "Panne de réveil".
  for (const auto& [libelle, parents] :
       {std::pair{"Transport", true}, std::pair{"Panne de réveil", false}}) {
    TypeMotifRetard motif = motifsRetard.NouvelArticle();
    motif.Libelle = libelle;
    motif.ADispositionParents = parents;
    motifsRetard.Creer(motif);
  }
  // A parent without a child is refused before any list could be compared, so one child is needed
  // even though the reasons do not concern him.
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve};
  auto parent = Session(TG::Espace_Parent);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*parent, "parent.durand", identification));
  ASSERT_TRUE(Authentifier(*parent, FCleParent, authentification));
  // Collects the labels in the order of the reply, without sorting, because that order is part of
  // what is checked. A missing list makes at() throw, which fails the test, whereas an empty list
  // gives an empty vector.
  const auto libelles = [&](const char* ANom) {
    std::vector<std::string> liste;
    for (const auto& motif : authentification.Reponse().at(ANom).as_array())
      liste.emplace_back(motif.at("L").as_string());
    return liste;
  };
  EXPECT_EQ(libelles("listeMotifsAbsences"), (std::vector<std::string>{"Accident", "Maladie"}));
  EXPECT_EQ(libelles("listeMotifsRetards"), std::vector<std::string>{"Transport"});
}

// The key sent is the right one and the account is found; what is lacking is an entry for this
// parent in Enfants. The refusal thus comes from the set-up that follows the proof of the
// password.
TEST_F(MiseEnPlaceEspaceTest, AParentWithoutPupilIsRefusedAndStaysIdentified) {
  auto session = Session(TG::Espace_Parent);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*session, "parent.durand", identification));
  EXPECT_FALSE(Authentifier(*session, FCleParent, authentification));
  EXPECT_EQ(AccesMiseEnPlace(authentification.Reponse()), 5);
  // "Cle" carries the session's AES key to the page, so a refused user must not receive it.
  EXPECT_FALSE(authentification.Reponse().contains("Cle"));
}

TEST_F(MiseEnPlaceEspaceTest, AReducedTeacherConnectionKeepsOnlyItsTwoEntryTabs) {
  // Each case gives the published tabs, whether the connection is the reduced one, the expected
  // "Acces" (-1 when admitted) and the tabs expected to be switched off.
  struct Cas {
    std::vector<uint8_t> Publies;
    bool Allegee;
    int64_t Acces;
    std::vector<int64_t> Inactifs;
  };
  // A reduced connection keeps 28 and 29, and one of them is enough: {16, 29} loses 16 and is
  // admitted. {7, 16} has neither, so it is refused with 4 and both its tabs are listed. The same
  // {7, 16} loses nothing in a full connection, and an empty set is refused with 6.
  const Cas cas[] = {
      {{16, 28, 29}, true, -1, {16}}, {{16, 29}, true, -1, {16}}, {{7, 16}, true, 4, {7, 16}},
      {{7, 16}, false, -1, {}},       {{}, false, 6, {}},
  };
  for (const Cas& c : cas) {
    FRegistre->Requetes->Onglets[TG::Espace_Professeur] = c.Publies;
    auto session = Session(TG::Espace_Professeur);
    // The set-up is called without the login requests, so the user and the published tabs are
    // placed in the session by hand. Row 1 is not created by this test.
    session->FNumeroUtilisateur = 1;
    session->FOngletsAutorises = FRegistre->Requetes->OngletsPublies(TG::Espace_Professeur);
    TAppelMiseEnPlace appel;
    boost::json::object connexion;
    // The kind of connection is read from the request: genre 1 asks for the reduced one and 0 for
    // the full one.
    connexion["G"] = c.Allegee ? 1 : 0;
    appel.Donnees()["Connexion"] = connexion;
    TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                             appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                             "Authentification"};
    TMiseEnPlaceEspace miseEnPlace(FRegistre->Contexte);
    // The return value and the "Acces" element must agree: the set-up returns true exactly in the
    // cases where no code is expected.
    EXPECT_EQ(miseEnPlace.MettreEnPlace(consultation), c.Acces == -1);
    EXPECT_EQ(AccesMiseEnPlace(appel.Reponse()), c.Acces);
    EXPECT_EQ(OngletsInactifs(appel.Reponse()), c.Inactifs);
  }
  // A profile that does not open the web space.
  FRegistre->Requetes->AccesInternet = false;
  // The published set is still empty from the last case, which by itself earned code 6. Getting 2
  // here shows that the profile's refusal takes precedence over the lack of tabs.
  auto session = Session(TG::Espace_Professeur);
  TAppelMiseEnPlace appel;
  TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                           appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                           "Authentification"};
  EXPECT_FALSE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation));
  EXPECT_EQ(AccesMiseEnPlace(appel.Reponse()), 2);
}

// The teacher's profile and the school's settings decide the B2I and e-textbook tabs; a main
// teacher gets tab 30; the desktop space lists the five entry shortcuts.
TEST_F(MiseEnPlaceEspaceTest, TheTeachersProfileAndTheB2ISettingNarrowTheTabs) {
  // The three switches are varied together with the expected inactive tabs; the expectations on
  // the textbook flag and on tab 30 are taken from IManuel and Principal directly.
  struct Cas {
    bool B2I;
    bool IManuel;
    bool Principal;
    std::vector<int64_t> Inactifs;
  };
  // The two rules are independent. Without B2I, 50 and 51 go; without the e-textbook, 79 goes. So
  // {false, false} loses all three, {true, false} only 79, {false, true} only 50 and 51, and
  // {true, true} none.
  const Cas cas[] = {
      {false, false, false, {50, 51, 79}},
      {true, false, false, {79}},
      {false, true, true, {50, 51}},
      {true, true, false, {}},
  };
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16, 50, 51, 79};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.B2I) + std::to_string(c.IManuel) + std::to_string(c.Principal));
    FRegistre->Requetes->B2I = c.B2I;
    // The order matters in this brace list: the e-textbook right comes first and the main
    // teacher's second.
    FRegistre->Requetes->Profil = {c.IManuel, c.Principal};
    auto session = Session(TG::Espace_Professeur);
    session->FNumeroUtilisateur = 1;
    session->FOngletsAutorises = FRegistre->Requetes->OngletsPublies(TG::Espace_Professeur);
    TAppelMiseEnPlace appel;
    TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                             appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                             "Authentification"};
    ASSERT_TRUE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation));
    EXPECT_EQ(OngletsInactifs(appel.Reponse()), c.Inactifs);
    EXPECT_EQ(session->FAutoriserNathan, c.IManuel);
    // Tab 30 is not among the four published ones, so its presence shows that the set-up can add a
    // tab to the session as well as remove some.
    EXPECT_EQ(session->FOngletsAutorises.Contient(30), c.Principal);
    const boost::json::array& raccourcis =
        appel.Reponse().at("listeOngletsNavigationZAV").as_array();
    // The size is asserted before the entries are read by index; a shorter list would make the
    // reads below fail for another reason. The five shortcuts are the same in the four cases,
    // though 28 and 56 are not published.
    ASSERT_EQ(raccourcis.size(), 5u);
    EXPECT_EQ(raccourcis[0].at("G"), 28);
    EXPECT_EQ(raccourcis[0].at("L"), "Saisie du cahier de textes");
    EXPECT_EQ(raccourcis[2].at("G"), 56);
    EXPECT_EQ(raccourcis[4].at("L"), "Saisie des appréciations");
  }
}

// A release candidate switches the publisher's quiz library off; otherwise it stays.
TEST_F(MiseEnPlaceEspaceTest, AReleaseCandidateHidesThePublishersQuizLibrary) {
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16, 96};
  // The option is shared by the whole process. This object saves its value when built and writes
  // it back when the test ends, also when an ASSERT leaves the loop early, so that the tests run
  // afterwards find it unchanged.
  struct TRestaurationCandidateEssai {
    bool Valeur = OptionsCommunProduits().CandidateRelease;
    ~TRestaurationCandidateEssai() { OptionsCommunProduits().CandidateRelease = Valeur; }
  } restauration;
  for (bool candidate : {false, true}) {
    SCOPED_TRACE(candidate);
    // Must be set before the set-up runs, since the option is read while the tabs are being
    // computed.
    OptionsCommunProduits().CandidateRelease = candidate;
    auto session = Session(TG::Espace_Professeur);
    session->FNumeroUtilisateur = 1;
    session->FOngletsAutorises = FRegistre->Requetes->OngletsPublies(TG::Espace_Professeur);
    TAppelMiseEnPlace appel;
    TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                             appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                             "Authentification"};
    ASSERT_TRUE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation));
    EXPECT_EQ(OngletsInactifs(appel.Reponse()),
              candidate ? std::vector<int64_t>{96} : std::vector<int64_t>{});
    // The tab is both announced as inactive and removed from the session's set. Checking the two
    // guards against a tab that the page hides but the session would still accept.
    EXPECT_EQ(session->FOngletsAutorises.Contient(96), !candidate);
    EXPECT_TRUE(session->FOngletsAutorises.Contient(16));
  }
}

TEST_F(MiseEnPlaceEspaceTest, AUserTokenOpensTheSpaceOnceAndWithoutTheAccountTab) {
  // 7 is an ordinary tab that must survive; 21 and 22 are published here so that their loss can
  // only come from the token.
  FRegistre->Requetes->Onglets[TG::Espace_Eleve] = {7, 21, 22};
  TypeMrvJetonConnexionUtilisateur court;
  court.NumeroArticleUtilisateur = FBase.Eleve;
  court.GenreEspace = static_cast<uint32_t>(TG::Espace_Eleve);
  std::string identification, authentification;
  // The store returns two texts with different parts to play: the identification text finds the
  // token, and the authentication text later serves as the key that answers the challenge.
  ASSERT_TRUE(FRegistre->Jetons->CreerJetonEspace(court, identification, authentification));
  TypeMrvJetonConnexionUtilisateur lu;
  uint32_t jeton = 0;
  // This check is what yields the token's row number, needed below to build the identifier sent by
  // the page.
  ASSERT_TRUE(FRegistre->Jetons->VerifierJetonEspace(identification, lu, jeton));

  // Opens a page with the token. When identification fails the lambda returns at once, so the
  // second structure stays empty and the caller can still examine the session.
  auto ouvrir = [&](TAppelMiseEnPlace& AIdentification, TAppelMiseEnPlace& AAuthentification) {
    auto session = Session(TG::Espace_Eleve);
    session->FModeJetonDirect = true;
    // The page sends the row number encrypted by its own session, in place of a login. It is
    // computed again for each session because each has its own TCryptageXml.
    const std::string numero =
        session->FCryptageXml->ChiffrerNumero(jeton, "TXiJetonconnexionUtilisateur");
    if (!Identifier(*session, numero, AIdentification)) return session;
    Authentifier(*session, authentification, AAuthentification);
    return session;
  };
  TAppelMiseEnPlace identification1, authentification1;
  auto session = ouvrir(identification1, authentification1);
  // "Cle" is the sign of success here, since the lambda does not return Authentifier's verdict.
  ASSERT_TRUE(authentification1.Reponse().contains("Cle"))
      << boost::json::serialize(authentification1.Reponse());
  EXPECT_FALSE(identification1.Reponse().contains("Login"));
  // The request named no user: the pupil's number can only have come from the token.
  EXPECT_EQ(session->FNumeroUtilisateur, FBase.Eleve);
  // 21 and 22 are lost although they were published. 32, 34 and 45 are listed without having been
  // published, and 7, which is absent from the list, stays.
  EXPECT_EQ(OngletsInactifs(authentification1.Reponse()),
            (std::vector<int64_t>{21, 22, 32, 34, 45}));
  // The "Cle" deciphers under the token's key.
  EXPECT_EQ(TClientEssai::Dechiffrer(std::string(authentification1.Reponse().at("Cle").as_string()),
                                     authentification, "VecteurEssai"),
            "CleAESEssai12345");

  // Consumed: a second page cannot use it.
  TAppelMiseEnPlace identification2, authentification2;
  auto seconde = ouvrir(identification2, authentification2);
  // The second page is stopped at identification, before any challenge is given, because the first
  // login used the token up.
  EXPECT_FALSE(seconde->FIdentifie);
  EXPECT_FALSE(identification2.Reponse().contains("Challenge"));
}

TEST_F(MiseEnPlaceEspaceTest, OnlyACasLoginBoundByTheServerIsRecorded) {
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve};
  // Describes the binding that the server holds: its token text, its remaining life in seconds,
  // whether it was used, and whether the login must be recorded.
  struct Cas {
    const char* Jeton;
    double ExpirationSecondes;
    bool DejaUtilisee;
    bool Enregistre;
  };
  const Cas cas[] = {
      {"", 0, false, false},           // only the page's word: a link anyone can forge
      {"jeton-da", 60, false, true},   // bound by the sign-on, fresh
      {"autre", 60, false, false},     // bound to another token
      {"jeton-da", -1, false, false},  // expired
      {"jeton-da", 60, true, false},   // already used
  };
  for (const Cas& c : cas) {
    // The log of recorded logins grows from one case to the next, so it is emptied before each.
    FRegistre->Dialogue->LoginsCAS.clear();
    auto session = Session(TG::Espace_Parent);
    // This is the text the page's link claims; it is the same in every case. What varies is the
    // server's own binding, to which it must correspond.
    session->FLoginCAS = "jeton-da";
    // The first case has an empty text: the binding is left as the session was built, so that
    // nothing on the server supports the claim.
    if (*c.Jeton) {
      auto& liaison = session->FLiaisonDoubleAuthentification;
      liaison.Jeton = c.Jeton;
      liaison.IdentifiantCAS = "cas.durand";
      // The clock counts in days, hence the division by 86400, the seconds in a day. 60 s give
      // about 0.0007 day ahead, and -1 s gives a moment already past.
      liaison.Expiration = FHorloge.Maintenant() + c.ExpirationSecondes / 86400;
      liaison.Utilisee = c.DejaUtilisee;
    }
    TAppelMiseEnPlace identification, authentification;
    // The password login must succeed in every case. A missing, expired or used binding costs the
    // record only, not the access.
    ASSERT_TRUE(Identifier(*session, "parent.durand", identification));
    ASSERT_TRUE(Authentifier(*session, FCleParent, authentification));
    // A record is the user's number, a colon and the CAS identifier. The identifier expected is
    // "cas.durand", taken from the binding, and not the text "jeton-da" received from the link.
    EXPECT_EQ(FRegistre->Dialogue->LoginsCAS,
              c.Enregistre
                  ? std::vector<std::string>{std::to_string(FBase.Responsable) + ":cas.durand"}
                  : std::vector<std::string>{})
        << c.Jeton << " " << c.ExpirationSecondes;
  }
}

// The whole road of a double authentication: the sign-on's pending token keeps the CAS
// identifier on the server, the page address brings it back, the password login records it.
TEST_F(MiseEnPlaceEspaceTest, APasswordLoginRecordsOnlyTheCasIdentifierThatASignOnTokenKeeps) {
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve};
  // Leaves a pending token as the sign-on does. It names no user, and its two texts are dropped
  // because the later search goes by the CAS identifier that the token keeps.
  auto signOn = [&](const std::string& AIdentifiantCas) {
    TypeMrvJetonConnexionUtilisateur attente;
    attente.GenreEspace = static_cast<uint32_t>(TG::Espace_Parent);
    attente.PageValide = true;
    attente.IdentifiantCasEnAttente = AIdentifiantCas;
    std::string identification, authentification;
    ASSERT_TRUE(FRegistre->Jetons->CreerJetonEspace(attente, identification, authentification));
  };
  // Opens a page whose address carries the given text and logs in by password. The binding must
  // come before the login, which reads it. The log is emptied first and returned, so the result
  // concerns this login alone.
  auto connexion = [&](const std::string& ADoubleAuth) {
    FRegistre->Dialogue->LoginsCAS.clear();
    auto session = Session(TG::Espace_Parent);
    TRequeteHttpAuthentification::LierDoubleAuthentification(*FRegistre->Jetons, *session,
                                                             ADoubleAuth);
    TAppelMiseEnPlace identification, authentification;
    EXPECT_TRUE(Identifier(*session, "parent.durand", identification));
    EXPECT_TRUE(Authentifier(*session, FCleParent, authentification));
    return FRegistre->Dialogue->LoginsCAS;
  };
  const std::vector<std::string> enregistre{std::to_string(FBase.Responsable) + ":0A1B2C"};

  // One token serves the four attempts below. The two that do not match must leave it usable,
  // since the third, with the exact text, still has to find it.
  signOn("0A1B2C");
  // A value no sign-on bound (a forged link) records nothing.
  EXPECT_TRUE(connexion("FFFF").empty());
  // Letter case differs: not the bound text.
  EXPECT_TRUE(connexion("0a1b2c").empty());
  // The identifier is recorded in the form in which the token keeps it, and this success is what
  // uses the token up.
  EXPECT_EQ(connexion("0A1B2C"), enregistre);
  // Used once: the same link opened again binds nothing.
  EXPECT_TRUE(connexion("0A1B2C").empty());

  // The token's life ends the binding (120 s by default).
  signOn("0A1B2C");
  // 121 s is just past the life of 120 s, so the text is the right one and only the age of the
  // token can prevent the binding.
  FHorloge.Avancer(121);
  EXPECT_TRUE(connexion("0A1B2C").empty());

  // Bound while live but answered after the token's end: refused at authentication.
  signOn("0A1B2C");
  // The token is 100 s old when it is bound and 100 + 30 = 130 s old when the password is
  // answered. The steps of the connexion lambda are written out here because the clock has to move
  // between the binding and the login.
  FHorloge.Avancer(100);
  FRegistre->Dialogue->LoginsCAS.clear();
  auto session = Session(TG::Espace_Parent);
  TRequeteHttpAuthentification::LierDoubleAuthentification(*FRegistre->Jetons, *session, "0A1B2C");
  FHorloge.Avancer(30);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*session, "parent.durand", identification));
  ASSERT_TRUE(Authentifier(*session, FCleParent, authentification));
  // The binding therefore keeps the token's own end and does not start a new life of its own: the
  // login goes through, but nothing is recorded.
  EXPECT_TRUE(FRegistre->Dialogue->LoginsCAS.empty());
}

TEST_F(MiseEnPlaceEspaceTest, ALoginStoredWithModeThreeKeysLowerCaseWithAccents) {
  std::string cle;
  // Goes from the pupil's row to the number of her authenticator, and from that to the key used to
  // answer a challenge.
  ASSERT_TRUE(CleDeLAuthentifiant(
      *FBase.Base, FBase.Base->Table<TXiEleve>().Donnees(FBase.Eleve).NumeroAuthentifiant, cle));
  // The capital É becomes é, so the lowering must handle accented letters and not just A to Z. The
  // password's "S" keeps its capital: only the login part is lowered.
  EXPECT_EQ(cle, "élodie.martinSecret1");
}

// A tutor logs in with his account: the pupils of his internships are the resources he looks
// at, his company's name is the "Information"; without any internship pupil he is refused.
TEST_F(MiseEnPlaceEspaceTest, ATutorLooksAtThePupilsOfHisInternships) {
  // The tutor is created without pupils on purpose; the first login shows the refusal and the
  // second, after one pupil is added, the admission.
  const uint32_t maitre = FBase.CreerUtilisateur<TXiMaitreDeStage>(
      "tuteur.bernard", "Stage3", GConnex_MaitresStages, 1, "BERNARD", "Luc");
  FRegistre->Requetes->RaisonSociale = "Garage Bernard";
  auto refuse = Session(TG::Espace_Entreprise);
  TAppelMiseEnPlace identification, authentification;
  ASSERT_TRUE(Identifier(*refuse, "tuteur.bernard", identification));
  // Identification already finds the tutor. The lack of pupils counts only afterwards, when the
  // set-up runs behind a correct answer to the challenge.
  EXPECT_EQ(refuse->FNumeroUtilisateur, maitre);
  EXPECT_FALSE(Authentifier(*refuse, "tuteur.bernardStage3", authentification));
  EXPECT_EQ(AccesMiseEnPlace(authentification.Reponse()), 5);
  EXPECT_FALSE(authentification.Reponse().contains("Cle"));

  // The map is keyed by the tutor's row number, the same one that identification placed in the
  // session.
  FRegistre->Requetes->ElevesEnStage[maitre] = {FBase.Eleve};
  auto session = Session(TG::Espace_Entreprise);
  TAppelMiseEnPlace identification2, authentification2;
  ASSERT_TRUE(Identifier(*session, "tuteur.bernard", identification2));
  ASSERT_TRUE(Authentifier(*session, "tuteur.bernardStage3", authentification2))
      << boost::json::serialize(authentification2.Reponse());
  const boost::json::object& reponse = authentification2.Reponse();
  EXPECT_TRUE(reponse.contains("Cle"));
  // The label is the surname followed by the initial of the first name: "BERNARD", "Luc" gives
  // "BERNARD L.". A pupil's label, below, shows the first name in full.
  EXPECT_EQ(reponse.at("ressource").at("L"), "BERNARD L.");
  EXPECT_EQ(reponse.at("ressource").at("G"), 32);
  const boost::json::array& eleves = reponse.at("ressource").at("listeRessources").as_array();
  ASSERT_EQ(eleves.size(), 1u);
  EXPECT_EQ(eleves[0].at("L"), "MARTIN Élodie");
  EXPECT_EQ(eleves[0].at("G"), 4);
  // "ressource" and "Ressource" are two different members of the reply, told apart by the capital
  // alone. The company's name and a nested list of the pupils are in the second.
  EXPECT_EQ(reponse.at("Ressource").at("Information"), "Garage Bernard");
  EXPECT_EQ(reponse.at("Ressource").at("Ressource").as_array().size(), 1u);
  EXPECT_EQ(OngletsInactifs(reponse), (std::vector<int64_t>{32}));
}

// An inspector with one subject gets its teachers under his own element; with two, one group
// per subject; with no teacher at all he is refused with "Acces" 3 and no description.
TEST_F(MiseEnPlaceEspaceTest, AnInspectorSeesTheTeachersOfHisSubjects) {
  const uint32_t inspecteur = FBase.CreerUtilisateur<TXiInspecteurPedagogique>(
      "inspecteur.roux", "Academie4", GConnex_Academie, 1, "ROUX", "Anne");
  FBase.Base->Table<TXiStatut>().Creer(
      TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  // Adds a teacher and returns his row number. The other rows that he refers to must exist first,
  // since his own row stores their numbers.
  const auto professeur = [&](const std::string& ANom, const std::string& APrenom) {
    auto& professeurs = FBase.Base->Table<TXiProfesseur>();
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Nom = ANom;
    ligne.Prenom = APrenom;
    // Takes the first profile of the table, so the test base must already contain one: the
    // iterator is read without a check.
    ligne.NumeroAutorisation = *FBase.Base->Table<TXiAutorisationProfesseur>().begin();
    // The three authenticator fields are given the pupil's existing one. These teachers never log
    // in here, so no account of their own is needed.
    ligne.NumeroAuthentifiant = ligne.NumeroAuthentifiantENT = ligne.NumeroAuthentifiantDalvarin =
        FBase.Base->Table<TXiEleve>().Donnees(FBase.Eleve).NumeroAuthentifiant;
    auto& contraintes = FBase.Base->Table<TXiContraintesProfesseur>();
    // Each teacher gets a new row of constraints, created before him because the number returned
    // by Creer goes into his row.
    ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(ligne);
  };
  const uint32_t dupont = professeur("DUPONT", "Marc");
  const uint32_t durand = professeur("DURAND", "Lise");
  // Logs the inspector in anew on a session of his own, so the three situations below do not
  // influence each other. The caller receives the second reply; the first one is dropped.
  const auto authentifier = [&](TAppelMiseEnPlace& AAppel) {
    auto session = Session(TG::Espace_Academie);
    TAppelMiseEnPlace identification;
    EXPECT_TRUE(Identifier(*session, "inspecteur.roux", identification));
    EXPECT_EQ(session->FNumeroUtilisateur, inspecteur);
    return Authentifier(*session, "inspecteur.rouxAcademie4", AAppel);
  };

  // Each entry pairs a subject number with the row numbers of its teachers. Here there is one
  // subject and nobody teaching it.
  FRegistre->Requetes->Matieres[inspecteur] = {{7, {}}};
  TAppelMiseEnPlace sansProfesseur;
  EXPECT_FALSE(authentifier(sansProfesseur));
  EXPECT_EQ(AccesMiseEnPlace(sansProfesseur.Reponse()), 3);
  EXPECT_FALSE(sansProfesseur.Reponse().contains("Ressource"));
  EXPECT_FALSE(sansProfesseur.Reponse().contains("Cle"));

  FRegistre->Requetes->Matieres[inspecteur] = {{7, {dupont, durand}}};
  TAppelMiseEnPlace uneMatiere;
  ASSERT_TRUE(authentifier(uneMatiere)) << boost::json::serialize(uneMatiere.Reponse());
  const boost::json::object& ressource = uneMatiere.Reponse().at("Ressource").as_object();
  // 33 is the inspector's own genre; his teachers, read below, have genre 3.
  EXPECT_EQ(ressource.at("G"), 33);
  EXPECT_FALSE(ressource.contains("GroupeRessources"));
  const boost::json::array& professeurs = ressource.at("Ressource").as_array();
  ASSERT_EQ(professeurs.size(), 2u);
  EXPECT_EQ(professeurs[0].at("L"), "DUPONT M.");
  EXPECT_EQ(professeurs[1].at("G"), 3);

  // Subject 8 has no teacher, yet the inspector is admitted because subject 7 has one: refusal
  // needs every subject to be empty.
  FRegistre->Requetes->Matieres[inspecteur] = {{7, {dupont}}, {8, {}}};
  TAppelMiseEnPlace deuxMatieres;
  ASSERT_TRUE(authentifier(deuxMatieres));
  const boost::json::object& groupee = deuxMatieres.Reponse().at("Ressource").as_object();
  EXPECT_FALSE(groupee.contains("Ressource"));
  const boost::json::array& groupes = groupee.at("GroupeRessources").as_array();
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0].at("Ressource").as_array().size(), 1u);
  // A subject without a teacher keeps its group with an empty list, so the number of groups
  // follows the subjects and not the teachers found.
  EXPECT_TRUE(groupes[1].at("Ressource").as_array().empty());
}

// Each teacher an inspector sees carries his own lists of classes and groups, written for the
// inspectors' space by the lists of the base.
class TListesProfesseurInspecteurEssai : public IListesProfesseurMiseEnPlaceEspace {
 public:
  // Keeps a reference to the caller's log, not a copy. The set-up owns the object through a
  // unique_ptr, and the log must still be readable once the object is gone.
  explicit TListesProfesseurInspecteurEssai(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  void RemplirListesProfesseur(uint32_t AProfesseur, boost::json::object& ARessource,
                               TypeEnsembleOngletsInternet&, TypeGenreEspace AEspace) override {
    // Notes who was asked for and in which space, as "number@space", so that the test can check
    // both arguments and the number of calls.
    FAppels.push_back(std::to_string(AProfesseur) + "@" +
                      std::to_string(static_cast<int>(AEspace)));
    // Puts the teacher's number into the answer, which lets the test verify that each list landed
    // on the element of the right teacher.
    ARessource["Classe"] =
        boost::json::array{boost::json::string("classes de " + std::to_string(AProfesseur))};
  }
  void AjouterListesMatieresNiveaux(uint32_t, boost::json::object&) override {}

 private:
  std::vector<std::string>& FAppels;
};

TEST_F(MiseEnPlaceEspaceTest, AnInspectorsTeachersComeWithTheirClasses) {
  const uint32_t inspecteur = FBase.CreerUtilisateur<TXiInspecteurPedagogique>(
      "inspecteur.roux", "Academie4", GConnex_Academie, 1, "ROUX", "Anne");
  FBase.Base->Table<TXiStatut>().Creer(
      TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& professeurs = FBase.Base->Table<TXiProfesseur>();
  TypeProfesseur ligne = professeurs.NouvelArticle();
  ligne.Nom = "DUPONT";
  ligne.Prenom = "Marc";
  ligne.NumeroAutorisation = *FBase.Base->Table<TXiAutorisationProfesseur>().begin();
  ligne.NumeroAuthentifiant = ligne.NumeroAuthentifiantENT = ligne.NumeroAuthentifiantDalvarin =
      FBase.Base->Table<TXiEleve>().Donnees(FBase.Eleve).NumeroAuthentifiant;
  auto& contraintes = FBase.Base->Table<TXiContraintesProfesseur>();
  ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t dupont = professeurs.Creer(ligne);
  std::vector<std::string> appels;
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur(
      [&](TBaseXi&, TXmlDonnee&,
          const THorlogeSessions&) -> std::unique_ptr<IListesProfesseurMiseEnPlaceEspace> {
        return std::make_unique<TListesProfesseurInspecteurEssai>(appels);
      });
  // The same teacher is placed under both subjects, to see whether his lists are written in each
  // group or only at his first appearance.
  FRegistre->Requetes->Matieres[inspecteur] = {{7, {dupont}}, {8, {dupont}}};
  auto session = Session(TG::Espace_Academie);
  TAppelMiseEnPlace identification, appel;
  // An EXPECT is used although the rest depends on it: an ASSERT would leave the test here, with
  // the factory still registered and holding a reference to the local log.
  EXPECT_TRUE(Identifier(*session, "inspecteur.roux", identification));
  // The verdict is kept and asserted only after the factory has been withdrawn on the next line. A
  // failure reported earlier would leave the factory to later tests, pointing to a destroyed
  // vector.
  const bool admis = Authentifier(*session, "inspecteur.rouxAcademie4", appel);
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur({});
  ASSERT_TRUE(admis) << boost::json::serialize(appel.Reponse());
  const std::string attendu =
      std::to_string(dupont) + "@" + std::to_string(static_cast<int>(TG::Espace_Academie));
  // Two calls are expected for one teacher, one for each subject group, both with the inspector's
  // space and not a teacher's.
  EXPECT_EQ(appels, (std::vector<std::string>{attendu, attendu}));
  for (const boost::json::value& groupe :
       appel.Reponse().at("Ressource").at("GroupeRessources").as_array()) {
    const boost::json::array& liste = groupe.at("Ressource").as_array();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].at("L"), "DUPONT M.");
    EXPECT_EQ(std::string(liste[0].at("Classe").as_array().at(0).as_string().c_str()),
              "classes de " + std::to_string(dupont));
  }
}

// The teacher lists find no class for the teacher in some tabs.
class TListesProfesseurSansRessourceEssai : public IListesProfesseurMiseEnPlaceEspace {
 public:
  // The set received here is what each call will report as tabs without a class, whatever the
  // teacher and the space.
  explicit TListesProfesseurSansRessourceEssai(TypeEnsembleOngletsInternet ASansRessource)
      : FSansRessource(ASansRessource) {}
  void RemplirListesProfesseur(uint32_t, boost::json::object&,
                               TypeEnsembleOngletsInternet& ASansRessource,
                               TypeGenreEspace) override {
    // Replaces the caller's set entirely, so anything it held before the call is lost.
    ASansRessource = FSansRessource;
  }
  void AjouterListesMatieresNiveaux(uint32_t, boost::json::object&) override {}

 private:
  TypeEnsembleOngletsInternet FSansRessource;
};

// A tab in which the teacher has no class leaves his session: switched off in the desktop
// space, left out without a word in the mobile one; the other tabs stay.
TEST_F(MiseEnPlaceEspaceTest, ATabWithoutClassOfTheTeacherLeavesHisSession) {
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur(
      [](TBaseXi&, TXmlDonnee&,
         const THorlogeSessions&) -> std::unique_ptr<IListesProfesseurMiseEnPlaceEspace> {
        // 67 is reported without a class but is not published below. It must not appear among the
        // inactive tabs, which are expected to be 13 and 23 alone.
        return std::make_unique<TListesProfesseurSansRessourceEssai>(
            TypeEnsembleOngletsInternet{13, 23, 67});
      });
  // Withdraws the factory when the test ends, whichever way it ends: the ASSERT in the loop can
  // return early, and a factory left in place would change the tabs of later tests.
  struct TRetraitListesEssai {
    ~TRetraitListesEssai() { TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur({}); }
  } retrait;
  for (const TG espace : {TG::Espace_Professeur, TG::Mobile_Professeur}) {
    SCOPED_TRACE(static_cast<int>(espace));
    FRegistre->Requetes->Onglets[espace] = {12, 13, 16, 23, 29};
    auto session = Session(espace);
    session->FNumeroUtilisateur = 1;
    session->FOngletsAutorises = FRegistre->Requetes->OngletsPublies(espace);
    TAppelMiseEnPlace appel;
    TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                             appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                             "Authentification"};
    ASSERT_TRUE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation))
        << boost::json::serialize(appel.Reponse());
    // The two spaces lose the same tabs and differ only in what they announce: the desktop reply
    // lists 13 and 23, and the mobile one lists nothing.
    const std::vector<int64_t> attendus =
        espace == TG::Espace_Professeur ? std::vector<int64_t>{13, 23} : std::vector<int64_t>{};
    EXPECT_EQ(OngletsInactifs(appel.Reponse()), attendus);
    // Checked for both spaces, because in the mobile one the session's set is the only trace of
    // the loss.
    for (const uint8_t onglet : {13, 23}) EXPECT_FALSE(session->FOngletsAutorises.Contient(onglet));
    for (const uint8_t onglet : {12, 16, 29})
      EXPECT_TRUE(session->FOngletsAutorises.Contient(onglet));
  }
}

// The headings that group the tabs of the menu are left alone, in a reduced connection too.
TEST_F(MiseEnPlaceEspaceTest, AReducedTeacherConnectionKeepsTheMenuHeadings) {
  // 5 and 61 are the headings, 29 is one of the two entry tabs and 16 is an ordinary tab, so 16 is
  // the only one that a reduced connection may take.
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {5, 16, 29, 61};
  auto session = Session(TG::Espace_Professeur);
  session->FNumeroUtilisateur = 1;
  session->FOngletsAutorises = FRegistre->Requetes->OngletsPublies(TG::Espace_Professeur);
  TAppelMiseEnPlace appel;
  boost::json::object connexion;
  connexion["G"] = 1;
  appel.Donnees()["Connexion"] = connexion;
  TParametresConsultationHttp consultation{*session,          *FConnexion,    appel.RacineReponse,
                                           appel.NonSec,      appel.Fichiers, appel.RacineDonnees,
                                           "Authentification"};
  ASSERT_TRUE(TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation));
  EXPECT_EQ(OngletsInactifs(appel.Reponse()), (std::vector<int64_t>{16}));
  for (const uint8_t onglet : {5, 29, 61}) EXPECT_TRUE(session->FOngletsAutorises.Contient(onglet));
}

// A staff member logs in by his login; his web entry lets him in or refuses him with "Acces" 2;
// admitted, he keeps the published tabs he has the right to, and loses the account tab in a
// token session.
TEST_F(MiseEnPlaceEspaceTest, AStaffMemberKeepsThePublishedTabsHisProfileAllows) {
  // The account is created without a function; the lines that follow add one, which the label
  // "LEROY A. (CPE)" needs.
  const uint32_t personnel = FBase.CreerUtilisateur<TXiPersonnel>(
      "vie.scolaire", "Bureau5", GConnex_PersonnelProfs, 1, "LEROY", "Anne");
  auto& fonctions = FBase.Base->Table<TXiFonctionPersonnel>();
  TypeFonctionPersonnel fonction = fonctions.NouvelArticle();
  fonction.Nom = "CPE";
  // The row is read whole, changed in one field and written back, so that the name and the
  // authenticator set by CreerUtilisateur are kept.
  TypePersonnel ligne = FBase.Base->Table<TXiPersonnel>().Donnees(personnel);
  ligne.NumeroFonction = fonctions.Creer(fonction);
  FBase.Base->Table<TXiPersonnel>().Modifier(personnel, ligne);
  FRegistre->Requetes->Onglets[TG::Espace_Etablissement] = {16, 21, 29, 60, 78};
  // Gives the web entry right, the tabs refused by the profile, whether the session counts as
  // opened by a token, then the expected code and inactive tabs.
  struct Cas {
    bool AccesInternet;
    std::set<uint8_t> Refuses;
    bool ParJeton;
    int64_t Acces;
    std::vector<int64_t> Inactifs;
  };
  // The two causes add up: in the last case 29 goes because the profile refuses it and 21 because
  // of the token. In the third case 21 stays, since the session was opened by login.
  const Cas cas[] = {
      {false, {}, false, 2, {}},
      {true, {}, false, -1, {}},
      {true, {60, 78}, false, -1, {60, 78}},
      {true, {29}, true, -1, {21, 29}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.AccesInternet) + std::to_string(c.Refuses.size()) +
                 std::to_string(c.ParJeton));
    FRegistre->Requetes->AccesInternetPersonnel = c.AccesInternet;
    FRegistre->Requetes->OngletsRefusesPersonnel = c.Refuses;
    auto session = Session(TG::Espace_Etablissement);
    TAppelMiseEnPlace identification, authentification;
    ASSERT_TRUE(Identifier(*session, "vie.scolaire", identification));
    EXPECT_EQ(session->FNumeroUtilisateur, personnel);
    // Set after an ordinary identification by login, so that the set-up sees a session with a
    // token. No token 77 is created here; the number only has to differ from that of a session
    // without one.
    if (c.ParJeton) session->FNumeroJeton = 77;
    EXPECT_EQ(Authentifier(*session, "vie.scolaireBureau5", authentification), c.Acces == -1)
        << boost::json::serialize(authentification.Reponse());
    EXPECT_EQ(AccesMiseEnPlace(authentification.Reponse()), c.Acces);
    // A refused member has neither tabs nor a description to compare, and reading them with at()
    // would throw.
    if (c.Acces != -1) continue;
    const boost::json::object& reponse = authentification.Reponse();
    EXPECT_EQ(OngletsInactifs(reponse), c.Inactifs);
    for (int64_t onglet : c.Inactifs)
      EXPECT_FALSE(session->FOngletsAutorises.Contient(static_cast<uint8_t>(onglet)));
    EXPECT_TRUE(session->FOngletsAutorises.Contient(16));
    EXPECT_EQ(reponse.at("ressource").at("L"), "LEROY A. (CPE)");
    EXPECT_EQ(reponse.at("ressource").at("G"), 34);
    EXPECT_EQ(reponse.at("Ressource").at("Ressource").at("G"), 34);
    EXPECT_EQ(session->FIdentUtilisateur,
              FBase.Base->Table<TXiPersonnel>().IdentDeNumero(personnel));
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

using TG = TypeGenreEspace;

// The lists and objects the set-up adds beside the tabs: the meeting sessions, the mail to the
// school, the locked weeks and the tabs of the mobile spaces.
class MiseEnPlaceEspaceListesTest : public MiseEnPlaceEspaceTest {
 protected:
  // The set-up of the user in the space, the session holding the published tabs.
  bool MettreEnPlace(TParametresHttpSessionMrv& ASession, uint32_t AUtilisateur,
                     TAppelMiseEnPlace& AAppel) {
    // The login requests are skipped, so the user and the tabs they would leave in the session are
    // written first. The published set is the one of the session's own genre; a test must
    // therefore fill Onglets for that genre before calling this.
    ASession.FNumeroUtilisateur = AUtilisateur;
    ASession.FOngletsAutorises = FRegistre->Requetes->OngletsPublies(ASession.FGenreEspace);
    TParametresConsultationHttp consultation{
        ASession,        *FConnexion,          AAppel.RacineReponse, AAppel.NonSec,
        AAppel.Fichiers, AAppel.RacineDonnees, "Authentification"};
    return TMiseEnPlaceEspace(FRegistre->Contexte).MettreEnPlace(consultation);
  }

  // A class and a group of the base, written with their own identifiers: their rows.
  std::pair<uint32_t, uint32_t> ClasseEtGroupe(uint32_t AIdent, const char* AClasse,
                                               const char* AGroupe) {
    // The class takes the given ident and the group the next one: 701 gives 701 and 702. A test
    // that adds rows of its own must start after them, as the teacher with ident 703 does below.
    TypeClasse classe;
    classe.Ident = AIdent;
    classe.Nom = AClasse;
    TypeGroupe groupe;
    groupe.Ident = AIdent + 1;
    groupe.NomCALVANE = AGroupe;
    // The qualified call goes to TCustomXi's Creer, which takes the address of the row, and not to
    // the Creer of the table's own class. The class number comes first in the pair, the group
    // number second.
    return {FBase.Base->Table<TXiClasse>().TCustomXi::Creer(&classe),
            FBase.Base->Table<TXiGroupe>().TCustomXi::Creer(&groupe)};
  }

  // A meeting session of the base on 2 December 2025 at 17:00.
  TypeSessionRencontreEspace SessionRencontre(const std::string& ALibelle, bool ADesiderata,
                                              bool APlanning) {
    auto& periodes = FBase.Base->Table<TXiPeriodeCalendrier>();
    // The period is created at the first session and shared by those that follow, so two sessions
    // in one test do not ask for two rows with the ident 900.
    if (FPeriode == 0) {
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.Libelle = "Année";
      periode.Ident = 900;
      FPeriode = periodes.TCustomXi::Creer(&periode);
    }
    auto& sessions = FBase.Base->Table<TXiSessionRencontre>();
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    // A date is a number of days whose fraction is the time: 17.0 / 24 is about 0.708 of a day,
    // that is 17:00. Written as 17 / 24, the integer division would give midnight.
    session.Jour = EncoderDate(2025, 12, 2) + 17.0 / 24;
    session.NumeroPeriodeCalendrier = FPeriode;
    const uint32_t numero = sessions.Creer(session);
    // The two rights go only into the returned value, not into the base row. The session is not
    // attached to anyone either: the test does that by placing the value in Requetes.
    return {numero, ALibelle, session.Jour, ADesiderata, APlanning};
  }

  // Unlike the list of inactive tabs, this one is not sorted, so a comparison also checks the
  // order of the reply. It must be used on a mobile reply only, since at() throws when "Mobile" is
  // absent.
  static std::vector<int64_t> OngletsMobiles(const boost::json::object& AReponse) {
    std::vector<int64_t> onglets;
    for (const auto& onglet : AReponse.at("Mobile").at("Onglet").as_array())
      onglets.push_back(onglet.at("G").as_int64());
    return onglets;
  }

  // 0 means that the shared period has not been created yet; SessionRencontre fills it on its
  // first call.
  uint32_t FPeriode = 0;
};

// A teacher's sessions are listed only while one of the meeting tabs stays in his set, each
// labelled with its day and carrying what the rights show of it.
TEST_F(MiseEnPlaceEspaceListesTest, TheTeachersMeetingSessionsNeedAMeetingTab) {
  // The two sessions have opposite rights, true and false against false and true, so a single test
  // of identity further down tells which values to expect for both.
  const TypeSessionRencontreEspace reunion = SessionRencontre("Réunion 6e", true, false);
  const TypeSessionRencontreEspace bilan = SessionRencontre("Bilan", false, true);
  struct Cas {
    std::vector<uint8_t> Publies;
    std::vector<TypeSessionRencontreEspace> Sessions;
    size_t Listees;  // 0: no "listeSessions"
  };
  // Each of 91, 92 and 94 is enough alone. Without one of them two sessions give no list, and with
  // 92 but no session the member is missing too, rather than being an empty list.
  const Cas cas[] = {
      {{16, 92}, {reunion, bilan}, 2}, {{16, 91}, {reunion}, 1}, {{16, 94}, {bilan}, 1},
      {{16}, {reunion, bilan}, 0},     {{16, 92}, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Publies.back()) + "/" + std::to_string(c.Sessions.size()));
    FRegistre->Requetes->Onglets[TG::Espace_Professeur] = c.Publies;
    // The sessions are filed under row 1, the user given to the set-up below.
    FRegistre->Requetes->SessionsProfesseurs[1] = c.Sessions;
    auto session = Session(TG::Espace_Professeur);
    TAppelMiseEnPlace appel;
    ASSERT_TRUE(MettreEnPlace(*session, 1, appel));
    const boost::json::value* liste = appel.Reponse().if_contains("listeSessions");
    if (c.Listees == 0) {
      EXPECT_EQ(liste, nullptr);
      continue;
    }
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->as_array().size(), c.Listees);
    const boost::json::object& premiere = liste->as_array()[0].as_object();
    // Tells which session heads the case by its row number, and from that which label and rights
    // the first element must show.
    const bool estReunion = c.Sessions[0].Numero == reunion.Numero;
    // The label is followed by " du " and the day in the order day, month, year; the hour is left
    // to the "date" member.
    EXPECT_EQ(premiere.at("L"), estReunion ? "Réunion 6e du 02/12/2025" : "Bilan du 02/12/2025");
    EXPECT_EQ(premiere.at("date"), TJSONUtilitaire::CreerDateTime(false, reunion.Jour));
    EXPECT_EQ(premiere.at("visibleDesiderataIndispo"), estReunion);
    EXPECT_EQ(premiere.at("visiblePlanning"), !estReunion);
    // The identifier reads back to the session's row.
    EXPECT_FALSE(premiere.at("N").as_string().empty());
  }
}

// Each child of a parent carries his own sessions when a meeting tab is open.
TEST_F(MiseEnPlaceEspaceListesTest, EachChildOfAParentCarriesHisMeetingSessions) {
  const uint32_t frere =
      FBase.CreerUtilisateur<TXiEleve>("theo.durand", "x", GConnex_Eleves, 1, "DURAND", "Théo");
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve, frere};
  // Only the brother has a session. The first child shows that the list belongs to each child and
  // is not copied to the whole family.
  FRegistre->Requetes->SessionsEleves[frere] = {SessionRencontre("Réunion 3e", true, true)};
  for (const bool avecOnglet : {true, false}) {
    SCOPED_TRACE(avecOnglet);
    FRegistre->Requetes->Onglets[TG::Espace_Parent] =
        avecOnglet ? std::vector<uint8_t>{7, 92} : std::vector<uint8_t>{7};
    auto session = Session(TG::Espace_Parent);
    TAppelMiseEnPlace appel;
    ASSERT_TRUE(MettreEnPlace(*session, FBase.Responsable, appel));
    const boost::json::array& enfants =
        appel.Reponse().at("ressource").at("listeRessources").as_array();
    ASSERT_EQ(enfants.size(), 2u);
    // The parent's description holds his children, not himself again.
    const boost::json::array& imbriques =
        appel.Reponse().at("Ressource").at("Ressource").as_array();
    ASSERT_EQ(imbriques.size(), 2u);
    EXPECT_EQ(imbriques[0].at("G"), 4);
    // Both lists of children must give the same identifier for a child, since the page can meet
    // him in either.
    EXPECT_EQ(imbriques[1].at("N"), enfants[1].at("N"));
    // Holds with the meeting tab open as well as closed: a child without a session has no
    // "listeSessions" at all.
    EXPECT_FALSE(enfants[0].as_object().contains("listeSessions"));
    EXPECT_EQ(enfants[1].as_object().contains("listeSessions"), avecOnglet);
    if (avecOnglet)
      EXPECT_EQ(enfants[1].at("listeSessions").as_array()[0].at("L"), "Réunion 3e du 02/12/2025");
  }
}

// The mail to the school is offered when the user may write to it; it is on when the webmaster
// or else the secretariat has an address.
TEST_F(MiseEnPlaceEspaceListesTest, TheMailToTheSchoolFollowsItsPermissionAndItsAddresses) {
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16};
  // Needed for the parent's case alone: without a child he would be refused and no mail settings
  // could be read.
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve};
  struct Cas {
    TG Espace;
    bool Autorise;
    std::string Webmaster;
    std::string Secretariat;
    bool Avec;
  };
  // Permission and addresses act at different levels. Without permission the whole object is
  // missing, even with an address. With permission but neither address, the third case, the object
  // is there and its flag is false.
  const Cas cas[] = {
      {TG::Espace_Eleve, true, "webmaster@college.test", "", true},
      {TG::Espace_Eleve, true, "", "secretariat@college.test", true},
      {TG::Espace_Eleve, true, "", "", false},
      {TG::Espace_Eleve, false, "webmaster@college.test", "", false},
      {TG::Espace_Parent, true, "", "secretariat@college.test", true},
      {TG::Espace_Professeur, true, "webmaster@college.test", "secretariat@college.test", true},
      {TG::Espace_Professeur, false, "webmaster@college.test", "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Espace)) + std::to_string(c.Autorise) +
                 c.Webmaster + c.Secretariat);
    FRegistre->Requetes->EmailAutorise.clear();
    if (c.Autorise) FRegistre->Requetes->EmailAutorise.insert(c.Espace);
    FRegistre->Requetes->Adresses = {c.Webmaster, c.Secretariat};
    auto session = Session(c.Espace);
    TAppelMiseEnPlace appel;
    // The pupil and the parent exist in the test base; for the teacher the row number 1 is given
    // directly.
    const uint32_t utilisateur = c.Espace == TG::Espace_Eleve    ? FBase.Eleve
                                 : c.Espace == TG::Espace_Parent ? FBase.Responsable
                                                                 : 1;
    ASSERT_TRUE(MettreEnPlace(*session, utilisateur, appel));
    const boost::json::value* envoi = appel.Reponse().if_contains("EnvoiEmailEtablissement");
    ASSERT_EQ(envoi != nullptr, c.Autorise);
    if (!envoi) continue;
    const boost::json::object& objet = envoi->as_object();
    // Exactly three members are expected, and the flag must come first: a Boost.JSON object keeps
    // the order in which its members were inserted, so begin() is the first one written.
    ASSERT_EQ(objet.size(), 3u);
    EXPECT_EQ(objet.begin()->key(), "AvecEnvoiEmailEtablissement");
    EXPECT_EQ(objet.at("AvecEnvoiEmailEtablissement"), c.Avec);
    EXPECT_EQ(objet.at("Webmaster").as_string(), c.Webmaster);
    EXPECT_EQ(objet.at("Secretariat").as_string(), c.Secretariat);
  }
}

// A teacher in his desktop space and a staff member whose profile allows the download are
// given the rich client's installer for the running version, under the configured download
// site or else the default one, and the client's parameter file when the rich clients' server
// is known. The teacher's mobile space has no desktop client.
TEST_F(MiseEnPlaceEspaceListesTest, TheDesktopClientFollowsTheProfileAndTheKnownServer) {
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16};
  FRegistre->Requetes->Onglets[TG::Espace_Etablissement] = {16};
  // The running version is read, not written as a constant, so the expected links follow it when
  // it changes.
  const auto version = TTraitementRequeteVersion::VersionEnCours().Numeros;
  // An empty Reglage means that no download site is configured, and an empty Installeur that the
  // reply must have no installer link. Parametres tells whether the parameter file is expected.
  struct Cas {
    TG Espace;
    bool Autorise;
    bool ServeurConnu;
    std::string Reglage;
    std::string Installeur;
    bool Parametres;
  };
  const std::string parDefaut =
      GetUrlInstallClient(3, version, "https://telechargement.calvane.fr");
  const std::string configure = GetUrlInstallClient(3, version, "https://miroir.college.test");
  // The profile decides first: without its right nothing is given, even with a known server. The
  // server then affects the parameter file only, and the configured site the installer link only.
  // The mobile teacher gets neither, although he has the right and the server is known.
  const Cas cas[] = {
      {TG::Espace_Professeur, true, true, "", parDefaut, true},
      {TG::Espace_Professeur, true, false, "", parDefaut, false},
      {TG::Espace_Professeur, true, true, "https://miroir.college.test", configure, true},
      {TG::Espace_Professeur, false, true, "", "", false},
      {TG::Mobile_Professeur, true, true, "", "", false},
      {TG::Espace_Etablissement, true, true, "", parDefaut, true},
      {TG::Espace_Etablissement, true, false, "https://miroir.college.test", configure, false},
      {TG::Espace_Etablissement, false, true, "", "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Espace)) + std::to_string(c.Autorise) +
                 std::to_string(c.ServeurConnu) + c.Reglage);
    FRegistre->Requetes->TelechargementAutorise.clear();
    if (c.Autorise) FRegistre->Requetes->TelechargementAutorise.insert(c.Espace);
    FRegistre->Requetes->ClientRicheConnu = c.ServeurConnu;
    TRef<TOptionsEspacesEssai> options = Creer<TOptionsEspacesEssai>();
    // The setting is added only when the case has one, so the other cases go through the choice of
    // the default site.
    if (!c.Reglage.empty()) options->Reglages["AdresseTelechargementClient"] = c.Reglage;
    TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(options);
    auto session = Session(c.Espace);
    TAppelMiseEnPlace appel;
    // The verdict is held back until the options have been removed on the next line, so that a
    // failed assertion does not leave this case's options registered for the tests that follow.
    const bool admis = MettreEnPlace(*session, c.Espace == TG::Espace_Etablissement ? 3 : 1, appel);
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
    ASSERT_TRUE(admis) << boost::json::serialize(appel.Reponse());
    const boost::json::value* installeur = appel.Reponse().if_contains("UrlInstallClient");
    ASSERT_EQ(installeur != nullptr, !c.Installeur.empty());
    if (installeur) {
      EXPECT_EQ(installeur->as_string(), c.Installeur);
      EXPECT_NE(c.Installeur.find("/cv/v"), std::string::npos);
    }
    const boost::json::value* parametres = appel.Reponse().if_contains("UrlParamClient");
    ASSERT_EQ(parametres != nullptr, c.Parametres);
    if (parametres) EXPECT_EQ(parametres->as_string(), "ParamClient.pccvn");
  }
}

// An admitted teacher is told the locked weeks; a refused one is not.
TEST_F(MiseEnPlaceEspaceListesTest, AnAdmittedTeacherIsToldTheLockedWeeks) {
  // Weeks 3 and 4 touch and 9 stands apart, so the domain is not a single run of weeks.
  TypeDomaine verrou;
  verrou.AjouterSemaine(3);
  verrou.AjouterSemaine(4);
  verrou.AjouterSemaine(9);
  FRegistre->Requetes->DomaineVerrou = verrou;
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16};
  auto admis = Session(TG::Espace_Professeur);
  TAppelMiseEnPlace appel;
  ASSERT_TRUE(MettreEnPlace(*admis, 1, appel));
  EXPECT_EQ(appel.Reponse().at("domaineVerrou"), TJSONUtilitaire::CreerDomaine(verrou));
  // The locked weeks stay set. Emptying the published tabs causes the refusal, with code 6, so the
  // missing "domaineVerrou" can only be due to that refusal.
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {};
  auto refuse = Session(TG::Espace_Professeur);
  TAppelMiseEnPlace refus;
  ASSERT_FALSE(MettreEnPlace(*refuse, 1, refus));
  EXPECT_EQ(AccesMiseEnPlace(refus.Reponse()), 6);
  EXPECT_FALSE(refus.Reponse().contains("domaineVerrou"));
}

// The mobile spaces switch their own tabs on: the families' by publication, the teachers' by
// right; a tab switched off leaves the session's set without an element.
TEST_F(MiseEnPlaceEspaceListesTest, TheMobileSpacesSwitchTheirTabsByPublicationOrByRight) {
  FRegistre->Requetes->Enfants[FBase.Responsable] = {FBase.Eleve};
  for (TG espace : {TG::Mobile_Parent, TG::Mobile_Eleve}) {
    SCOPED_TRACE(static_cast<int>(espace));
    // Published out of order, while the reply is expected in the order 7, 16, 88. 21 is published
    // too but is not one of the tabs that "Mobile" lists.
    FRegistre->Requetes->Onglets[espace] = {16, 7, 88, 21};
    auto session = Session(espace);
    TAppelMiseEnPlace appel;
    ASSERT_TRUE(MettreEnPlace(
        *session, espace == TG::Mobile_Parent ? FBase.Responsable : FBase.Eleve, appel));
    EXPECT_EQ(OngletsMobiles(appel.Reponse()), (std::vector<int64_t>{7, 16, 88}));
    // 21 stays in the session's set although the reply does not mention it: being left out of
    // "Mobile" is not the same as being refused.
    for (uint8_t onglet : {7, 16, 88, 21})
      EXPECT_TRUE(session->FOngletsAutorises.Contient(onglet)) << int(onglet);
    for (uint8_t onglet : {89, 12, 10})
      EXPECT_FALSE(session->FOngletsAutorises.Contient(onglet)) << int(onglet);
  }

  // The teacher's three tabs come by right, even unpublished; his other tabs are not examined.
  FRegistre->Requetes->Onglets[TG::Mobile_Professeur] = {10, 23};
  // Both published tabs are also refused by right, to see which of them the set-up examines.
  FRegistre->Requetes->OngletsRefusesProfesseur = {10, 23};
  auto session = Session(TG::Mobile_Professeur);
  TAppelMiseEnPlace appel;
  ASSERT_TRUE(MettreEnPlace(*session, 1, appel));
  // 16 and 29 are switched on without being published, because the right alone decides for them.
  // 10 is published but refused, so it is left out.
  EXPECT_EQ(OngletsMobiles(appel.Reponse()), (std::vector<int64_t>{16, 29}));
  EXPECT_TRUE(session->FOngletsAutorises.Contient(16));
  EXPECT_TRUE(session->FOngletsAutorises.Contient(29));
  EXPECT_FALSE(session->FOngletsAutorises.Contient(10));
  // 23 is refused exactly as 10 is, yet it stays, because it is not among the three tabs whose
  // right is checked in this space.
  EXPECT_TRUE(session->FOngletsAutorises.Contient(23));
  EXPECT_TRUE(OngletsInactifs(appel.Reponse()).empty());
  EXPECT_FALSE(appel.Reponse().contains("listeOngletsNavigationZAV"));
  // The desktop space has no "Mobile".
  FRegistre->Requetes->Onglets[TG::Espace_Professeur] = {16};
  auto bureau = Session(TG::Espace_Professeur);
  TAppelMiseEnPlace appelBureau;
  ASSERT_TRUE(MettreEnPlace(*bureau, 1, appelBureau));
  EXPECT_FALSE(appelBureau.Reponse().contains("Mobile"));
}

// The pupils' lists of the web layer, as far as a staff member's set-up asks them: her pillars
// are there or not, and the classes she was asked about are kept.
class TListesPiliersEssai : public IListesEleveMiseEnPlaceEspace {
 public:
  // The vector is held by reference and belongs to the test, which reads it after the set-up has
  // destroyed this object.
  TListesPiliersEssai(bool AAvecPiliers, std::vector<TypeClassePersonnelEspace>& AClasses)
      : FAvecPiliers(AAvecPiliers), FClasses(AClasses) {}
  void RemplirListesEleve(uint32_t, boost::json::object&, TypeGenreEspace) override {}
  void RemplirPeriodesNotation(boost::json::object&) override {}
  bool RemplirPiliersPersonnel(uint32_t, const std::vector<TypeClassePersonnelEspace>& AClasses,
                               boost::json::object&) override {
    // The classes are copied before the answer is given, so they are recorded whether or not the
    // member is said to have pillars.
    FClasses = AClasses;
    return FAvecPiliers;
  }

 private:
  bool FAvecPiliers;
  std::vector<TypeClassePersonnelEspace>& FClasses;
};

// A staff member loses the tabs she has nothing to show in: the class timetable and the
// correspondence book without a class or group, the history of assessments without previous
// years, the competences without a pillar she may see, the timetable, roll call and
// competences without any linked resource.
TEST_F(MiseEnPlaceEspaceListesTest, AStaffMemberLosesTheTabsOfResourcesHeDoesNotFollow) {
  FRegistre->Requetes->Onglets[TG::Espace_Etablissement] = {7, 16, 29, 45, 60, 67, 78};
  struct Cas {
    bool Classes;
    bool Annees;
    bool Ressources;
    bool Piliers;
    std::vector<int64_t> Inactifs;
  };
  // The causes can be read one at a time: no class takes 60 and 78, no previous year 67, no pillar
  // 45. The fourth case has neither class nor linked resource, so 60 and 78 are joined by 16, 29
  // and 45.
  const Cas cas[] = {
      {true, true, true, true, {}},    {false, true, true, true, {60, 78}},
      {true, false, true, true, {67}}, {false, true, false, true, {16, 29, 45, 60, 78}},
      {true, true, true, false, {45}},
  };
  // Removes the factory however the test ends; the ASSERT in the loop could otherwise return with
  // the factory still registered.
  struct TRetraitListes {
    ~TRetraitListes() { TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve({}); }
  } retrait;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Classes) + std::to_string(c.Annees) +
                 std::to_string(c.Ressources) + std::to_string(c.Piliers));
    // Declared anew for each case and captured by reference in the factory. That is why the
    // factory is registered again inside the loop: one kept from an earlier case would write into
    // a vector that no longer exists.
    std::vector<TypeClassePersonnelEspace> demandees;
    TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve(
        [&](TBaseXi&, TXmlDonnee&,
            const THorlogeSessions&) -> std::unique_ptr<IListesEleveMiseEnPlaceEspace> {
          return std::make_unique<TListesPiliersEssai>(c.Piliers, demandees);
        });
    FRegistre->Requetes->ClassesDuPersonnel.clear();
    // The first value says whether the entry is a group, the second is its row number: {false, 1}
    // is the class of row 1.
    if (c.Classes) FRegistre->Requetes->ClassesDuPersonnel = {{false, 1}};
    FRegistre->Requetes->AnneesPrecedentes = c.Annees;
    FRegistre->Requetes->AvecRessourcePersonnel = c.Ressources;
    auto session = Session(TG::Espace_Etablissement);
    TAppelMiseEnPlace appel;
    ASSERT_TRUE(MettreEnPlace(*session, 3, appel));
    EXPECT_EQ(OngletsInactifs(appel.Reponse()), c.Inactifs);
    for (int64_t onglet : c.Inactifs)
      EXPECT_FALSE(session->FOngletsAutorises.Contient(static_cast<uint8_t>(onglet)));
    // Tab 7 depends on none of the four conditions and must survive in each case, even the one
    // that loses five tabs.
    EXPECT_TRUE(session->FOngletsAutorises.Contient(7));
    // The question about the pillars must be put for the member's own classes, neither fewer nor
    // others.
    EXPECT_EQ(demandees, FRegistre->Requetes->ClassesDuPersonnel);
  }
}

// The staff member's teachers come after "Tous les professeurs", each with the member's classes
// and groups he teaches.
TEST_F(MiseEnPlaceEspaceListesTest, AStaffMembersTeachersComeWithTheClassesTheyTeachHim) {
  // Takes the row by value, so that its address can be passed to TCustomXi's Creer without the
  // caller's row being touched.
  const auto brut = [](auto& ATable, auto ALigne) { return ATable.TCustomXi::Creer(&ALigne); };
  const auto [sixiemeA, g1] = ClasseEtGroupe(701, "6A", "G1");
  TypeProfesseur professeur = FBase.Base->Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 703;
  professeur.Nom = "DUPONT";
  const uint32_t dupont = brut(FBase.Base->Table<TXiProfesseur>(), professeur);
  FRegistre->Requetes->Onglets[TG::Espace_Etablissement] = {7};
  // Each entry is a teacher's row number with what he teaches to this member: {false, ...} for a
  // class and {true, ...} for a group.
  FRegistre->Requetes->ProfesseursDuPersonnel = {{dupont, {{false, sixiemeA}, {true, g1}}}};
  auto session = Session(TG::Espace_Etablissement);
  TAppelMiseEnPlace appel;
  ASSERT_TRUE(MettreEnPlace(*session, 3, appel));
  const boost::json::array& liste = appel.Reponse().at("listeProfesseurs").as_array();
  ASSERT_EQ(liste.size(), 2u);
  // The whole object is compared, so the heading entry must have a label and nothing else: no
  // identifier and no genre that could make it look like a teacher.
  EXPECT_EQ(liste[0].as_object(), (boost::json::object{{"L", "Tous les professeurs"}}));
  EXPECT_EQ(liste[1].at("G"), 3);
  const boost::json::array& classes = liste[1].at("listeClasses").as_array();
  ASSERT_EQ(classes.size(), 2u);
  // A class has genre 1 and a group genre 2, in the order in which they were given.
  EXPECT_EQ(classes[0].at("G"), 1);
  EXPECT_EQ(classes[1].at("G"), 2);

  // Without teachers the list holds its first entry only.
  FRegistre->Requetes->ProfesseursDuPersonnel.clear();
  auto seul = Session(TG::Espace_Etablissement);
  TAppelMiseEnPlace appelSeul;
  ASSERT_TRUE(MettreEnPlace(*seul, 3, appelSeul));
  // The list itself remains when there are no teachers, unlike other lists of this reply that
  // disappear when they are empty.
  EXPECT_EQ(appelSeul.Reponse().at("listeProfesseurs").as_array().size(), 1u);
}

// A staff member's nested description lists the classes and groups she is linked to, a class
// and a group each with its genre, as responsible; a member linked to none has no "Classe".
TEST_F(MiseEnPlaceEspaceListesTest, AStaffMembersClassesAndGroupsAreHerChoiceOfPupils) {
  // Real rows are needed here, because the labels "5B" and "LATIN" expected below are read from
  // the base through these numbers.
  const auto [cinquiemeB, latin] = ClasseEtGroupe(711, "5B", "LATIN");
  FRegistre->Requetes->Onglets[TG::Espace_Etablissement] = {7};
  FRegistre->Requetes->ClassesDuPersonnel = {{false, cinquiemeB}, {true, latin}};
  auto session = Session(TG::Espace_Etablissement);
  TAppelMiseEnPlace appel;
  ASSERT_TRUE(MettreEnPlace(*session, 3, appel));
  // The lists are nested two levels deep: the outer "Ressource" describes the login and the inner
  // one the staff member, who carries "Classe".
  const boost::json::array& classes =
      appel.Reponse().at("Ressource").at("Ressource").at("Classe").as_array();
  ASSERT_EQ(classes.size(), 2u) << boost::json::serialize(appel.Reponse());
  EXPECT_EQ(classes[0].at("L"), "5B");
  EXPECT_EQ(classes[0].at("G"), 1);
  EXPECT_EQ(classes[1].at("L"), "LATIN");
  EXPECT_EQ(classes[1].at("G"), 2);
  for (const boost::json::value& element : classes) EXPECT_EQ(element.at("estResponsable"), true);

  FRegistre->Requetes->ClassesDuPersonnel.clear();
  // A new session and a new reply are used, so the absence of "Classe" cannot be confused with
  // what the first set-up wrote.
  auto seule = Session(TG::Espace_Etablissement);
  TAppelMiseEnPlace appelSeule;
  ASSERT_TRUE(MettreEnPlace(*seule, 3, appelSeule));
  EXPECT_FALSE(appelSeule.Reponse().at("Ressource").at("Ressource").as_object().contains("Classe"))
      << boost::json::serialize(appelSeule.Reponse());
}

}  // namespace
}  // namespace calvane
