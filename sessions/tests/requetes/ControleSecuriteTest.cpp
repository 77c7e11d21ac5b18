/*
 * Runs the controls that stand between a call and the reading or writing it asks for, and fixes
 * both who is let through and what the refused caller gets back. A case opens a session for a
 * space and a user, builds a call from a signed JSON root, then hands its parameters either to one
 * control alone or to a whole request. A control answers by returning or by throwing: one kind of
 * refusal is turned into an error reply and the session goes on, the other leaves the request and
 * ends the session. The expected results rest on the families, classes and rights held by the
 * shared test base, so a change there moves many rows here. The second half repeats the checks
 * over the XML and JSON forms in which a call can name a pupil, a class or a group.
 */
#include <gtest/gtest.h>

#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreControle = TypeGenreEspace;

// A read request that notes how it ran.
class TLectureControleEssai : public TRequeteHttpConsultation {
 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  // Leaves a trace in the reply as well as in the list, so a test can see both that the request
  // ran and that its data reached the caller.
  void Traiter(TParametresHttpConsultation& AParametres) override {
    Appels.push_back("Traiter");
    AParametres.FJSONReponse["lu"] = true;
  }
  // Writes nothing to the reply; a repeated waiting call is recognised by this entry in the list.
  void TraiterAttente(TParametresHttpConsultation&) override { Appels.push_back("Attente"); }
  std::vector<std::string> Appels;
};

// Holds one clock, one base and one read request per test. GoogleTest builds a new object for each
// test, so rights changed on the base in one test don't reach the next.
class ControlesSecurite : public ::testing::Test {
 protected:
  void SetUp() override {
    // This journal is handed to no object here, yet the tests find in it the lines that requests
    // write on a refusal. It has to exist before the first call is executed.
    FExceptions = Creer<TJournalRequetesEssai>("Exceptions");
    FBase = Creer<TBaseRequetesEssai>();
    FLecture = Creer<TLectureControleEssai>(FBase.get());
    // The signature control takes index 0 of the request's list. A later test adds a second
    // control and fetches it as index 1, so adding another one here would shift it.
    FLecture->ListeControleSecurite().AjouterSecurite(
        Creer<TControleSecuriteSignatureXml>(FBase.get()));
  }
  // Runs the controls alone; answers the message of the refusal, empty when accepted.
  std::string Controler(TControleSecurite& AControle, TParametresHttpSessionMrv& ASession,
                        boost::json::object ARacine, bool* AExpiration = nullptr) {
    // The root is moved into the call, and the call has to outlive the control, which works on its
    // parameters.
    TAppelRequeteEssai appel(ASession, "Lire", std::move(ARacine), FHorloge);
    try {
      AControle.Controler(*appel.Parametres);
    } catch (const EExceptionSecuriteHttpExpiration& e) {
      // The expiring refusal has its own handler, placed before the general one, so that the two
      // can be told apart. The flag is written on a refusal and left alone on acceptance, which is
      // why callers preset it to the opposite of what they expect.
      if (AExpiration) *AExpiration = true;
      return e.Message();
    } catch (const EExceptionSecuriteHttp& e) {
      if (AExpiration) *AExpiration = false;
      return e.Message();
    }
    // Acceptance is told by an empty text, so a refusal thrown with an empty message would read as
    // accepted here.
    return {};
  }

  THorlogeEssai FHorloge;
  TRef<TJournalRequetesEssai> FExceptions;
  TRef<TBaseRequetesEssai> FBase;
  TRef<TLectureControleEssai> FLecture;
};

TEST_F(ControlesSecurite, ParentNamingAnotherFamilysPupilIsRefusedAndTheSessionGoesOn) {
  // Parent 20 has pupils 1 and 2 in the test base; naming pupil 9 must fail on the member of the
  // signature.
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Parent, 20, FHorloge);
  TAppelRequeteEssai appel(*session, "Lire", RacineSigneeEssai(9, GenreMembreHttp_Eleve), FHorloge);
  // The request takes this refusal itself: nothing is thrown to the caller, Traiter is not
  // reached, and the reply has empty data and an error node with the general rights message.
  EXPECT_NO_THROW(FLecture->Executer(*appel.Parametres));
  EXPECT_TRUE(FLecture->Appels.empty());
  EXPECT_EQ(boost::json::serialize(appel.Terminer()),
            R"({"donnees":{},"_Signature_":{"Erreur":true,"MessageErreur":)"
            R"("Vos droits sont insuffisants pour effectuer cette opération."}})");
  // Stops the test when the count is wrong, so that reading index 0 below stays within the list.
  ASSERT_EQ(FExceptions->Lignes.size(), 1u);
  // The journal keeps the detail that the user doesn't get: the control, the call's name, the
  // failing part, the space and the user. The comparison is exact, including the two spaces after
  // "membre".
  EXPECT_EQ(FExceptions->Lignes[0],
            "[TUtilitaireHttpExceptionRequete] EExceptionSecuriteHttp - "
            "TControleSecuriteSignatureXml - Lire - membre  - Espace_Parent - 20");

  // The same session calls again with pupil 2, one of the parent's own, which shows that the
  // refusal did not close it.
  TAppelRequeteEssai enfant(*session, "Lire", RacineSigneeEssai(2, GenreMembreHttp_Eleve),
                            FHorloge);
  FLecture->Executer(*enfant.Parametres);
  // A single entry proves both points at once: the refused call added none and this one ran once.
  EXPECT_EQ(FLecture->Appels, std::vector<std::string>{"Traiter"});
  EXPECT_EQ(enfant.Parametres->NumeroMembre, 2u);
  EXPECT_EQ(boost::json::serialize(enfant.Terminer()), R"({"donnees":{"lu":true}})");
}

// A read request that refuses with a text for the user, or with a plain error.
class TLectureRefusEssai : public TRequeteHttpConsultation {
 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TParametresHttpConsultation& AParametres) override {
    // The call chooses the error through its data: a "simple" key gives the plain error, anything
    // else the one with a text for the user. The null test comes first because a call may have no
    // JSON parameters to look into.
    if (AParametres.FJSONParametres != nullptr && AParametres.FJSONParametres->contains("simple"))
      throw EExceptionConsultationHttp("sans texte");
    throw EExceptionConsultationHttpAvecMessage("Le bulletin sera publié à partir du 12/12/25.");
  }
};

TEST_F(ControlesSecurite, RefusalWithAUserTextIsAnsweredWithItAndTheSessionGoesOn) {
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Parent, 20, FHorloge);
  // No control is added to this request, so both errors come from Traiter and not from a security
  // check.
  TRef<TLectureRefusEssai> lecture = Creer<TLectureRefusEssai>(FBase.get());
  TAppelRequeteEssai appel(*session, "Lire", RacineSigneeEssai(2, GenreMembreHttp_Eleve), FHorloge);
  EXPECT_NO_THROW(lecture->Executer(*appel.Parametres));
  EXPECT_EQ(boost::json::serialize(appel.Terminer()),
            R"({"donnees":{},"_Signature_":{"Erreur":true,"MessageErreur":)"
            R"("Le bulletin sera publié à partir du 12/12/25."}})");
  ASSERT_EQ(FExceptions->Lignes.size(), 1u);
  // The user's text goes both to the reply and to the journal.
  EXPECT_EQ(FExceptions->Lignes[0],
            "[TUtilitaireHttpExceptionRequete] EExceptionConsultationHttpAvecMessage - "
            "Le bulletin sera publié à partir du 12/12/25.  - Espace_Parent - 20");
  // Any other error is answered with the error alone, journalled, and the session goes on.
  boost::json::object racine = RacineSigneeEssai(2, GenreMembreHttp_Eleve);
  // Replaces the data of the signed root, which the request then reads as its JSON parameters and
  // finds "simple" in.
  racine["donnees"] = boost::json::object{{"simple", true}};
  TAppelRequeteEssai simple(*session, "Lire", std::move(racine), FHorloge);
  EXPECT_NO_THROW(lecture->Executer(*simple.Parametres));
  // The text "sans texte" is kept out of the reply and appears only in the journal line checked
  // below.
  EXPECT_EQ(boost::json::serialize(simple.Terminer()),
            R"({"donnees":{},"_Signature_":{"Erreur":true}})");
  ASSERT_EQ(FExceptions->Lignes.size(), 2u);
  EXPECT_EQ(FExceptions->Lignes[1],
            "[TUtilitaireHttpExceptionRequete] EExceptionConsultationHttp - sans texte  - "
            "Espace_Parent - 20");
}

TEST_F(ControlesSecurite, MemberCheckBySpace) {
  // Each row changes little from an accepted one. Parent 20 passes with pupils 1 and 2 but not
  // with 3, with member 0, or with number 1 given as a teacher; parent 21 doesn't have pupil 1.
  // The company user 30 has pupil 3, and the academy user 40 has teacher 5, but not a pupil
  // numbered 5.
  struct {
    TGenreControle Espace;
    uint32_t Utilisateur;
    uint32_t Membre;
    uint8_t Genre;
    bool Accepte;
  } cas[] = {
      {TGenreControle::Espace_Parent, 20, 1, GenreMembreHttp_Eleve, true},
      {TGenreControle::Mobile_Parent, 20, 2, GenreMembreHttp_Eleve, true},
      {TGenreControle::Espace_Parent, 20, 3, GenreMembreHttp_Eleve, false},
      {TGenreControle::Espace_Parent, 21, 1, GenreMembreHttp_Eleve, false},
      {TGenreControle::Espace_Parent, 20, 1, GenreMembreHttp_Enseignant, false},
      {TGenreControle::Espace_Parent, 20, 0, GenreMembreHttp_Eleve, false},
      {TGenreControle::Espace_Entreprise, 30, 3, GenreMembreHttp_Eleve, true},
      {TGenreControle::Espace_Entreprise, 30, 1, GenreMembreHttp_Eleve, false},
      {TGenreControle::Espace_Academie, 40, 5, GenreMembreHttp_Enseignant, true},
      {TGenreControle::Espace_Academie, 40, 6, GenreMembreHttp_Enseignant, false},
      {TGenreControle::Espace_Academie, 40, 5, GenreMembreHttp_Eleve, false},
  };
  TControleSecuriteSignatureXml controle(FBase.get());
  for (const auto& c : cas) {
    // The session is new for each row because space and user belong to it, while the control is
    // shared by all the rows.
    TRef<TParametresHttpSessionMrv> session =
        SessionRequetesEssai(c.Espace, c.Utilisateur, FHorloge);
    std::string refus = Controler(controle, *session, RacineSigneeEssai(c.Membre, c.Genre));
    EXPECT_EQ(refus.empty(), c.Accepte)
        << NomGenreEspace(c.Espace) << " " << c.Utilisateur << " " << c.Membre;
  }
  // The rows themselves, as the other spaces check them.
  EXPECT_TRUE(
      controle.ControleMembre(5, GenreMembreHttp_Enseignant, TGenreControle::Espace_Professeur, 5));
  // A teacher's space compares the member with the user: 5 with 5 passes above, 150 with 5
  // doesn't.
  EXPECT_FALSE(controle.ControleMembre(150, GenreMembreHttp_Enseignant,
                                       TGenreControle::Mobile_Professeur, 5));
  // In the school's space the number need not be the user's, since user 6 passes with member 8.
  // The kind decides between this row and the next, where the same 8 given as a teacher is
  // refused.
  EXPECT_TRUE(controle.ControleMembre(8, GenreMembreHttp_Personnel,
                                      TGenreControle::Espace_Etablissement, 6));
  EXPECT_FALSE(controle.ControleMembre(8, GenreMembreHttp_Enseignant,
                                       TGenreControle::Espace_Etablissement, 6));
  // The common space has no user to compare with, and member 0 of kind 0 passes there.
  EXPECT_TRUE(controle.ControleMembre(0, 0, TGenreControle::Espace_Commun, 0));
}

TEST_F(ControlesSecurite, AuthenticatedCallWithoutSignatureIsRefused) {
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Professeur, 5, FHorloge);
  TControleSecuriteSignatureXml controle(FBase.get());
  // Preset to true so that the false read afterwards proves that the general refusal, the one that
  // keeps the session, was thrown.
  bool expiration = true;
  EXPECT_EQ(Controler(controle, *session, {{"donnees", boost::json::object()}}, &expiration),
            "TControleSecuriteSignatureXml - Manque le noeud signature sur requete authentifiée");
  EXPECT_FALSE(expiration);
  boost::json::object sansOnglet = RacineSigneeEssai(5, GenreMembreHttp_Enseignant);
  // A signature node that is there but lacks its tab is refused too, and the message then ends
  // with the name of the missing part.
  sansOnglet["_Signature_"].get_object().erase("onglet");
  EXPECT_EQ(Controler(controle, *session, sansOnglet),
            "TControleSecuriteSignatureXml - Lire - onglet");
  // The same unsigned root that was refused above now passes: the signature is asked for only once
  // the session is authenticated.
  session->SetAuthentifie(false);
  EXPECT_EQ(Controler(controle, *session, {{"donnees", boost::json::object()}}), "");
}

TEST_F(ControlesSecurite, PupilSideDropsTeacherNodesAndChecksTheNamedPeople) {
  // One teacher node lies directly under the root and one is nested in a list, so a removal that
  // looked at the first level alone would leave the second.
  const std::string xml =
      R"(<Lire><Professeur N="9" G="3"/><Liste><Professeur N="8" G="3"/></Liste><Autre/></Lire>)";
  TRef<TParametresHttpSessionMrv> eleve =
      SessionRequetesEssai(TGenreControle::Espace_Eleve, 4, FHorloge);
  TAppelRequeteEssai appel(*eleve, "Lire", RacineSigneeEssai(4, GenreMembreHttp_Eleve, xml),
                           FHorloge);
  TControleSecuriteSignatureXml controle(FBase.get());
  // The control also changes the call: it takes the teacher nodes out of the parameters in place,
  // so what runs after it no longer sees them. The other node must survive.
  controle.Controler(*appel.Parametres);
  EXPECT_TRUE(appel.Parametres->FNoeudParametres.SelectionnerNoeuds("//Professeur").empty());
  EXPECT_EQ(appel.Parametres->FNoeudParametres.SelectionnerNoeuds("//Autre").size(), 1u);

  // The signature of these calls is made valid on purpose, so the node in the XML alone decides. A
  // teacher may name himself but not teacher 6, nor give a teacher node without a number; a parent
  // may name pupil 2 but not 3; the school's user 6 may name pupil 3.
  struct {
    TGenreControle Espace;
    uint32_t Utilisateur;
    const char* Xml;
    bool Accepte;
  } cas[] = {
      {TGenreControle::Espace_Professeur, 5, R"(<Lire><Professeur N="5" G="3"/></Lire>)", true},
      {TGenreControle::Espace_Professeur, 5, R"(<Lire><Professeur N="6" G="3"/></Lire>)", false},
      {TGenreControle::Espace_Professeur, 5, R"(<Lire><Professeur G="3"/></Lire>)", false},
      {TGenreControle::Espace_Professeur, 5, R"(<Lire><Utilisateur N="7" G="3"/></Lire>)", false},
      {TGenreControle::Espace_Eleve, 4, R"(<Lire><Eleve N="4" G="4"/><Membre N="4" G="4"/></Lire>)",
       true},
      {TGenreControle::Mobile_Eleve, 4, R"(<Lire><Eleve N="1" G="4"/></Lire>)", false},
      {TGenreControle::Espace_Parent, 20, R"(<Lire><Eleve N="2" G="4"/></Lire>)", true},
      {TGenreControle::Espace_Parent, 20, R"(<Lire><Membre N="3" G="4"/></Lire>)", false},
      {TGenreControle::Espace_Academie, 40, R"(<Lire><Membre N="6" G="3"/></Lire>)", false},
      // Teacher nodes are dropped before they are checked on the pupils' side.
      {TGenreControle::Espace_Eleve, 4, R"(<Lire><Professeur N="6" G="3"/></Lire>)", true},
      {TGenreControle::Espace_Etablissement, 6, R"(<Lire><Eleve N="3" G="4"/></Lire>)", true},
  };
  for (const auto& c : cas) {
    TRef<TParametresHttpSessionMrv> session =
        SessionRequetesEssai(c.Espace, c.Utilisateur, FHorloge);
    uint8_t genre = GenreUtilisateurDEspace(c.Espace);
    // Picks a member that the signature check accepts. Where the space signs for a member, that is
    // teacher 5 for the academy and pupil 1 otherwise; elsewhere the user signs for himself, for
    // example teacher 5 as member 5.
    uint32_t membre = TParametresHttpConsultation::EspaceAvecMembreSignature(c.Espace)
                          ? (c.Espace == TGenreControle::Espace_Academie ? 5 : 1)
                          : c.Utilisateur;
    // The signature carries the kind of the member, not of the user: a parent signs for a pupil,
    // the academy's user for a teacher.
    if (c.Espace == TGenreControle::Espace_Parent) genre = GenreMembreHttp_Eleve;
    if (c.Espace == TGenreControle::Espace_Academie) genre = GenreMembreHttp_Enseignant;
    EXPECT_EQ(Controler(controle, *session, RacineSigneeEssai(membre, genre, c.Xml)).empty(),
              c.Accepte)
        << c.Xml;
  }
}

TEST_F(ControlesSecurite, SpaceAndTabOutsideTheirSetsEndTheSession) {
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Parent, 20, FHorloge);
  TControleSecuriteEspacesAutorises espaces;
  // The set holds the teachers' space alone while the session is a parent's, so the control
  // refuses and asks for the session to end.
  espaces.SetEspaces(
      TypeEnsembleEspacesHttp{static_cast<uint8_t>(TGenreControle::Espace_Professeur)});
  bool expiration = false;
  EXPECT_EQ(Controler(espaces, *session, {}, &expiration), "TControleSecuriteEspacesAutorises");
  EXPECT_TRUE(expiration);
  espaces.SetEspaces(TypeEnsembleEspacesHttp{static_cast<uint8_t>(TGenreControle::Espace_Parent)});
  EXPECT_EQ(Controler(espaces, *session, {}), "");

  TControleSecuriteOngletsAutorises onglets;
  onglets.SetOnglets(TypeEnsembleOngletsHttp{12, 40});
  // The session's tabs 3 and 41 share nothing with the allowed 12 and 40. Adding 40 below gives
  // one tab in common, and that is enough to pass although 3 and 41 are still there.
  session->FOngletsAutorises = TypeEnsembleOngletsHttp{3, 41};
  expiration = false;
  EXPECT_EQ(Controler(onglets, *session, {}, &expiration), "TControleSecuriteOngletsAutorises");
  EXPECT_TRUE(expiration);
  session->FOngletsAutorises.Inclure(40);
  EXPECT_EQ(Controler(onglets, *session, {}), "");

  // Through a request, the refusal is not taken by the request: the dialogue ends the session.
  FLecture->ListeControleSecurite().AjouterSecurite(Creer<TControleSecuriteOngletsAutorises>());
  // Index 1 is the control just added, after the signature control from SetUp. The cast is
  // unchecked, so it holds only while that order does.
  static_cast<TControleSecuriteOngletsAutorises&>(FLecture->ListeControleSecurite().Controle(1))
      .SetOnglets(TypeEnsembleOngletsHttp{99});
  // Pupil 1 belongs to parent 20, so the signature control lets the call through and the tab
  // control is the one that refuses.
  TAppelRequeteEssai appel(*session, "Lire", RacineSigneeEssai(1, GenreMembreHttp_Eleve), FHorloge);
  EXPECT_THROW(FLecture->Executer(*appel.Parametres), EExceptionSecuriteHttpExpiration);
  // The request doesn't journal a refusal that it lets out.
  EXPECT_TRUE(FExceptions->Lignes.empty());
}

TEST_F(ControlesSecurite, WriteRightsByGenreAndSpace) {
  // Teacher 7 gets two rights here. He then passes the rows for absences and for school life
  // files, and stays refused for marks.
  FBase->DroitsProfesseur7.AutAbsence.AfficherSaisieAncienAppel = true;
  FBase->DroitsProfesseur7.AutDossierVieScolaire.ModifierDossierVieScolaire = true;
  // The outcome depends on space, user and kind of write together. Marks are open to teacher 5 but
  // not to 7 or 8, and user 6 of the school may write the agenda while 9 may not. User 8 is
  // refused marks in the teachers' space and accepted for kind 2. A parent isn't held back by this
  // control for marks.
  struct {
    TGenreControle Espace;
    uint32_t Utilisateur;
    int32_t Genre;
    bool Accepte;
  } cas[] = {
      {TGenreControle::Espace_Professeur, 5, GenreSaisieHttp_SaisieNotes, true},
      {TGenreControle::Espace_Professeur, 7, GenreSaisieHttp_SaisieNotes, false},
      {TGenreControle::Espace_Professeur, 8, GenreSaisieHttp_SaisieNotes, false},
      {TGenreControle::Espace_Professeur, 7, GenreSaisieHttp_SaisieAbsences, true},
      {TGenreControle::Espace_Professeur, 7, GenreSaisieHttp_SaisieDossiersVieScolaire, true},
      {TGenreControle::Espace_Professeur, 5, GenreSaisieHttp_SaisieCDTProgressions, false},
      {TGenreControle::Espace_Professeur, 5, GenreSaisieHttp_SaisieSuivisAbsenceRetard, false},
      {TGenreControle::Espace_Professeur, 8, 2, true},
      {TGenreControle::Espace_Etablissement, 6, GenreSaisieHttp_SaisieAgenda, true},
      {TGenreControle::Espace_Etablissement, 9, GenreSaisieHttp_SaisieAgenda, false},
      {TGenreControle::Espace_Etablissement, 6, GenreSaisieHttp_SaisieNotes, false},
      {TGenreControle::Espace_Etablissement, 9, GenreSaisieHttp_SaisieDossiersVieScolaire, true},
      {TGenreControle::Espace_Etablissement, 6, GenreSaisieHttp_SaisieSuivisAbsenceRetard, false},
      {TGenreControle::Espace_Parent, 20, GenreSaisieHttp_SaisieNotes, true},
      {TGenreControle::Mobile_Professeur, 8, GenreSaisieHttp_SaisieNotes, true},
  };
  for (const auto& c : cas) {
    // SaisieAutorisee is asked directly, so no session or signed call is needed. The kind of write
    // must be set before it.
    TControleSecuriteSaisieAutorisee controle(FBase.get());
    controle.SetGenreSaisie(c.Genre);
    EXPECT_EQ(controle.SaisieAutorisee(c.Espace, c.Utilisateur), c.Accepte)
        << NomGenreEspace(c.Espace) << " " << c.Utilisateur << " genre " << c.Genre;
  }
}

// A parent's personal page changes only the blocks that the school lets him change there,
// whatever else the page sent carries; a teacher's right alone decides for his own page.
TEST_F(ControlesSecurite, ParentChangesOnlyThePersonalBlocksTheSchoolLetsHimChange) {
  // Entry 1 governs the "Autorisations" block and entry 0 the "Informations" block. Entry 0 keeps
  // the base's own value, which allows the change, until it is cleared near the end.
  FBase->InfosPersoParent[1] = false;
  FBase->DroitsProfesseur5.ModifierFicheProf = true;
  const boost::json::object coordonnees{{"EMail", "paul.petit@exemple.fr"}};
  const boost::json::object autorisations{{"SMSAutorise", true}};
  // Refus is the exact message expected, empty when the page is accepted. "les deux" shows that an
  // allowed block doesn't carry a refused one along with it, and "casse" that a key in capitals is
  // still recognised and reported under its usual spelling.
  const struct {
    const char* Nom;
    TGenreControle Espace;
    boost::json::object Donnees;
    std::string Refus;
  } cas[] = {
      {"coordonnées", TGenreControle::Espace_Parent, {{"Informations", coordonnees}}, ""},
      {"autorisations",
       TGenreControle::Espace_Parent,
       {{"Autorisations", autorisations}},
       "TControleSecuriteSaisieAutorisee - Autorisations"},
      {"les deux",
       TGenreControle::Espace_Parent,
       {{"Informations", coordonnees}, {"Autorisations", autorisations}},
       "TControleSecuriteSaisieAutorisee - Autorisations"},
      {"casse",
       TGenreControle::Espace_Parent,
       {{"AUTORISATIONS", autorisations}},
       "TControleSecuriteSaisieAutorisee - Autorisations"},
      {"professeur", TGenreControle::Espace_Professeur, {{"Autorisations", autorisations}}, ""},
  };
  for (const auto& c : cas) {
    const bool parent = c.Espace == TGenreControle::Espace_Parent;
    TRef<TParametresHttpSessionMrv> session =
        SessionRequetesEssai(c.Espace, parent ? 20 : 5, FHorloge);
    // The parent signs for pupil 1 and the teacher for himself, as their spaces require.
    boost::json::object racine = parent ? RacineSigneeEssai(1, GenreMembreHttp_Eleve)
                                        : RacineSigneeEssai(5, GenreMembreHttp_Enseignant);
    racine["donnees"] = c.Donnees;
    TControleSecuriteSaisieAutorisee controle(FBase.get());
    controle.SetGenreSaisie(GenreSaisieHttp_SaisieInformations);
    EXPECT_EQ(Controler(controle, *session, racine), c.Refus) << c.Nom;
  }
  // With both entries cleared, the block that passed in the first row is now refused, and the
  // message names it.
  FBase->InfosPersoParent[0] = false;
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Parent, 20, FHorloge);
  boost::json::object racine = RacineSigneeEssai(1, GenreMembreHttp_Eleve);
  racine["donnees"] = boost::json::object{{"Informations", coordonnees}};
  TControleSecuriteSaisieAutorisee controle(FBase.get());
  controle.SetGenreSaisie(GenreSaisieHttp_SaisieInformations);
  EXPECT_EQ(Controler(controle, *session, racine),
            "TControleSecuriteSaisieAutorisee - Informations");
}

TEST_F(ControlesSecurite, RepeatedWaitingCallReadsItsOwnWay) {
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Professeur, 5, FHorloge);
  boost::json::object racine = RacineSigneeEssai(5, GenreMembreHttp_Enseignant);
  // This node is what marks the call as a repeat. Boost.JSON turns a braced list of pairs that
  // begin with a string into an object, so the value is an object holding another object.
  racine["_SignatureAttente_"] = {{"Donnees", {{"TraitementId", 4}}}};
  TAppelRequeteEssai appel(*session, "Lire", racine, FHorloge);
  EXPECT_TRUE(appel.Parametres->FEstUneAttente);
  // The node gives no starting date, and the start of the wait is then the clock's present time.
  EXPECT_EQ(appel.Parametres->FDateDebutAttente, FHorloge.Maintenant());
  FLecture->Executer(*appel.Parametres);
  // The signature control has passed as for any call, but the request goes to TraiterAttente in
  // place of Traiter.
  EXPECT_EQ(FLecture->Appels, std::vector<std::string>{"Attente"});
}

TEST_F(ControlesSecurite, ControlsRunInOrderAndTheFirstRefusalStops) {
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreControle::Espace_Eleve, 4, FHorloge);
  TListeControleSecurite liste;
  auto nathan = Creer<TControleSecuriteIManuelNathan>(FBase.get());
  auto espaces = Creer<TControleSecuriteEspacesAutorises>();
  // The order of adding is the order of running, and the two checks below depend on it.
  liste.AjouterSecurite(nathan);
  liste.AjouterSecurite(espaces);
  TAppelRequeteEssai appel(*session, "Lire", RacineSigneeEssai(4, 4), FHorloge);
  // The first control refuses because the session's flag is not set yet, so the second is not
  // reached.
  EXPECT_THROW(liste.Controler(*appel.Parametres), EExceptionSecuriteHttp);
  // With the flag set the first control passes. The second, whose set of spaces was never filled,
  // now refuses with the expiring kind; the change of exception shows which control spoke.
  session->FAutoriserNathan = true;
  EXPECT_THROW(liste.Controler(*appel.Parametres), EExceptionSecuriteHttpExpiration);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// One call naming a pupil in each form its parameters may take.
struct TFormeControle {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores. One test also compares it to choose the expected message.
  const char* Nom;
  // Each "%" stands for the pupil's number. Empty when the form carries its pupil in JSON alone.
  const char* Xml;
  // Must be valid JSON once "%" is replaced, so a form without JSON data uses "{}" and not an
  // empty text.
  const char* Donnees;
};

// The last form names pupil 2 in the XML and the tested pupil in the JSON. With the tested pupil
// set to 3, parent 20 must be refused although the XML names his own child: one valid place
// doesn't excuse the other.
constexpr TFormeControle KFormesControle[] = {
    {"XmlSimple", R"(<Lire><Periode N="1"/><Eleve N="%" G="4"/></Lire>)", "{}"},
    {"EspaceDeNomsParDefaut", R"(<Lire xmlns="urn:x"><Periode N="1"/><Eleve N="%" G="4"/></Lire>)",
     "{}"},
    {"EspaceDeNomsPrefixe", R"(<p:Lire xmlns:p="urn:x"><p:Eleve N="%" G="4"/></p:Lire>)", "{}"},
    {"JSONDonnees", "", R"({"eleve":{"N":"%","G":4}})"},
    {"JSONRessource", "", R"({"Ressource":{"N":"%","G":4}})"},
    {"LesDeuxALaFois", R"(<Lire><Eleve N="2" G="4"/></Lire>)", R"({"eleve":{"N":"%","G":4}})"},
};

// Replaces each "%" by the number, searching again from the start after each change; this ends
// because digits bring in no new "%". With 12, N="%" becomes N="12", and an empty text comes back
// as it was.
std::string AvecEleve(std::string ATexte, uint32_t AEleve) {
  for (size_t place = ATexte.find('%'); place != std::string::npos; place = ATexte.find('%'))
    ATexte.replace(place, 1, std::to_string(AEleve));
  return ATexte;
}

// Runs one call per check in the form given by the test's parameter. AMembre goes into the
// signature and AEleve into the parameters, so a test can keep the signature valid and vary only
// the pupil named.
class FormesControlees : public ::testing::TestWithParam<TFormeControle> {
 protected:
  // The refusal of the call of the space's user naming AEleve; empty when it goes on.
  std::string Controler(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t AMembre,
                        uint32_t AEleve) {
    const TFormeControle& forme = GetParam();
    TRef<TParametresHttpSessionMrv> session = SessionRequetesEssai(AEspace, AUtilisateur, FHorloge);
    // A parent signs for a child, so the kind is a pupil's; other users sign with their own kind.
    const uint8_t genre = AEspace == TypeGenreEspace::Espace_Parent
                              ? uint8_t{GenreMembreHttp_Eleve}
                              : GenreUtilisateurDEspace(AEspace);
    boost::json::object racine = RacineSigneeEssai(AMembre, genre, AvecEleve(forme.Xml, AEleve));
    // Replaces the data put in by the signed root, after the number has been filled in, so that
    // the parser sees the final text.
    racine["donnees"] = boost::json::parse(AvecEleve(forme.Donnees, AEleve));
    TAppelRequeteEssai appel(*session, "PageReleve", std::move(racine), FHorloge);
    TControleSecuriteSignatureXml controle(FBase.get());
    try {
      controle.Controler(*appel.Parametres);
    } catch (const EExceptionSecuriteHttp& e) {
      return e.Message();
    }
    return {};
  }

  THorlogeEssai FHorloge;
  TRef<TBaseRequetesEssai> FBase = Creer<TBaseRequetesEssai>();
};

// The signature names pupil 1 both times. The refusal for pupil 3 can therefore come only from the
// parameters.
TEST_P(FormesControlees, AParentReadsHisChildrenOnly) {
  EXPECT_EQ(Controler(TypeGenreEspace::Espace_Parent, 20, 1, 1), "");
  // The message ends with the name of the offending node. It reads "Eleve" even for the forms
  // whose JSON key is "eleve". The view makes the comparison one of text and not of pointers.
  EXPECT_EQ(Controler(TypeGenreEspace::Espace_Parent, 20, 1, 3),
            std::string("TControleSecuriteSignatureXml - PageReleve - ") +
                (std::string_view(GetParam().Nom) == "JSONRessource" ? "Ressource" : "Eleve"));
}

TEST_P(FormesControlees, APupilReadsHimselfOnly) {
  EXPECT_EQ(Controler(TypeGenreEspace::Espace_Eleve, 2, 2, 2), "");
  // Any message counts as a refusal here; the exact text is left to the parent's test.
  EXPECT_NE(Controler(TypeGenreEspace::Espace_Eleve, 2, 2, 3), "");
  EXPECT_NE(Controler(TypeGenreEspace::Mobile_Eleve, 2, 2, 1), "");
}

TEST_P(FormesControlees, ATeacherReadsThePupilsOfHisTeachingOnly) {
  // Teacher 5 teaches pupil 2 but not 3, and teacher 7 does not teach pupil 2. The signature names
  // the teacher himself, so it plays no part in the refusals.
  EXPECT_EQ(Controler(TypeGenreEspace::Espace_Professeur, 5, 5, 2), "");
  EXPECT_NE(Controler(TypeGenreEspace::Espace_Professeur, 5, 5, 3), "");
  EXPECT_NE(Controler(TypeGenreEspace::Mobile_Professeur, 7, 7, 2), "");
}

// Six forms under three tests give eighteen cases, named for example
// Formes/FormesControlees.APupilReadsHimselfOnly/XmlSimple.
INSTANTIATE_TEST_SUITE_P(Formes, FormesControlees, ::testing::ValuesIn(KFormesControle),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ControleSecuriteSignature, ATeachersClassesAndGroupsAreThoseOfHisTeaching) {
  THorlogeEssai horloge;
  TRef<TBaseRequetesEssai> base = Creer<TBaseRequetesEssai>();
  // Class 11 and group 12 are those of teacher 5; class 13 and group 14 are not. For a "ressource"
  // the kind G says what the number means: 13 is refused with G 1 and passes with G 17.
  struct {
    const char* Xml;
    const char* Donnees;
    bool Accepte;
  } cas[] = {
      {R"(<Lire><Classe N="11"/><Groupe N="12"/></Lire>)", "{}", true},
      {R"(<Lire><Classe N="13"/></Lire>)", "{}", false},
      {R"(<Lire xmlns="urn:x"><Groupe N="14" G="2"/></Lire>)", "{}", false},
      {"", R"({"classe":{"N":"13"}})", false},
      {"", R"({"ressource":{"N":"13","G":1}})", false},
      {"", R"({"ressource":{"N":"11","G":1}})", true},
      // A room or a subject is not his to be refused here.
      {"", R"({"ressource":{"N":"13","G":17}})", true},
      // A class node without a row names nothing.
      {R"(<Lire><Classe/></Lire>)", "{}", true},
      // An "Eleve" is a pupil whatever its kind says.
      {R"(<Lire><Eleve N="1" G="3"/></Lire>)", "{}", false},
  };
  for (const auto& c : cas) {
    TRef<TParametresHttpSessionMrv> session =
        SessionRequetesEssai(TypeGenreEspace::Espace_Professeur, 5, horloge);
    boost::json::object racine = RacineSigneeEssai(5, GenreMembreHttp_Enseignant, c.Xml);
    racine["donnees"] = boost::json::parse(c.Donnees);
    TAppelRequeteEssai appel(*session, "PageBulletins", std::move(racine), horloge);
    TControleSecuriteSignatureXml controle(base.get());
    // Stays true unless the control throws the security refusal; another type of exception would
    // leave the test and fail it.
    bool accepte = true;
    try {
      controle.Controler(*appel.Parametres);
    } catch (const EExceptionSecuriteHttp&) {
      accepte = false;
    }
    // Prints both texts because in many rows one of them is empty or "{}".
    EXPECT_EQ(accepte, c.Accepte) << c.Xml << c.Donnees;
  }
}

TEST(ControleSecuriteSignature, TeacherNodesGoOnThePupilsSideWhateverTheirNamespace) {
  THorlogeEssai horloge;
  TRef<TBaseRequetesEssai> base = Creer<TBaseRequetesEssai>();
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TypeGenreEspace::Espace_Eleve, 4, horloge);
  // One teacher node takes the default namespace and the other a prefix of its own, nested one
  // level down, so a comparison of full names would miss at least one.
  TAppelRequeteEssai appel(
      *session, "Lire",
      RacineSigneeEssai(4, GenreMembreHttp_Eleve,
                        R"(<Lire xmlns="urn:x" xmlns:p="urn:p"><Professeur N="9" G="3"/>)"
                        R"(<L><p:Professeur N="8" G="3"/></L></Lire>)"),
      horloge);
  TControleSecuriteSignatureXml controle(base.get());
  controle.Controler(*appel.Parametres);
  // Read through the parameter reader and not by a path such as "//Professeur": under XPath 1.0 a
  // name without prefix matches no element that is in a namespace.
  EXPECT_TRUE(TLecteurParametresHttp(*appel.Parametres).Elements("Professeur").empty());
  // Shows that the parent of a dropped node stays, and that the reader does find elements in this
  // namespace, so the empty result above means something.
  EXPECT_EQ(TLecteurParametresHttp(*appel.Parametres).Elements("L").size(), 1u);
}

}  // namespace
}  // namespace calvane
