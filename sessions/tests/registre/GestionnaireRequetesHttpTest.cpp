/*
 * Builds a request registry over a test school base and a recording dialogue, then checks which
 * names it knows, which controls guard them and how a call ends. Writes go in through Saisir and
 * reads through Lire, and both hand back the reply object. A write that passes its controls shows
 * up in FDialogue->Recues, so an empty list there proves that nothing was forwarded. A refusal
 * takes one of two forms: an expiration exception for a space or tab that is not allowed, or an
 * ordinary return with an error in the reply's signature. The teacher rights and size limits set
 * in SetUp are shared by the tests and explain most of the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "http/tests/EchangeEssai.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreRegistreEssai = TypeGenreEspace;

// A read request that answers its own mark.
class TLectureRegistreEssai : public TRequeteHttpConsultation {
 public:
  TLectureRegistreEssai(IBaseScolaireEspaces* ABase, std::string AMarque)
      : TRequeteHttpConsultation(ABase), FMarque(std::move(AMarque)) {}
  // Writes the mark into the reply, so a test can tell which registered instance ran, or that none
  // did when "Lu" is absent.
  void Traiter(TParametresHttpConsultation& AParametres) override {
    AParametres.FJSONReponse["Lu"] = FMarque;
  }

 private:
  std::string FMarque;
};

// Holds everything the registry is built from. The tests differ mainly in the session they open,
// since the space, the user and the allowed tabs come from there.
class GestionnaireRequetesHttpTest : public ::testing::Test {
 protected:
  // The base, the requests and the dialogue must exist before CreerRegistre, because they are
  // dereferenced or passed as pointers in its dependencies.
  void SetUp() override {
    FBaseScolaire = Creer<TBaseRequetesEssai>();
    // Teacher 5 gets both the right to attach and a size, teacher 7 below only the size. A result
    // that differs between the two therefore comes from the right and not from the number.
    FBaseScolaire->DroitsProfesseur5.AutCahierDeTexte.JoindreDocument = true;
    FBaseScolaire->DroitsProfesseur5.AutCahierDeTexte.TailleMaxDocJoint = 40;
    FBaseScolaire->DroitsProfesseur7.AutCahierDeTexte.TailleMaxDocJoint = 40;
    // The school's limit of 250 is kept different from the teachers' 40, so that an expected size
    // shows which of the two was applied.
    ParametresDeBase<TParametresConfiguration>(*FBase.Base).SetTailleMaxDocJointEtablissement(250);
    FRequetes = Creer<essai::TRequetesEspacesEssai>();
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    FRegistre = TGestionnaireRequetesHttp::CreerRegistre(TDependancesGestionnaireRequetesHttp{
        *FBase.Base,
        FBaseScolaire.get(),
        *FRequetes,
        *FDialogue,
        {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
        nullptr,
        nullptr,
        [this](uint32_t ANumero, TypeGenreEspace) { FNotifies.push_back(ANumero); },
        FHorloge,
        false,
        {},
        {},
        {}});
  }
  // Drops the fixture's reference while the other members are still alive. FNotifies is declared
  // after FRegistre and would be destroyed before it, although the registry's callback writes into
  // it.
  void TearDown() override { FRegistre.Reset(); }

  // One call of the named request through the registry, as the session makes it.
  boost::json::object Saisir(TParametresHttpSessionMrv& ASession, const std::string& ANom,
                             const boost::json::object& ARacine) {
    // Only this object is returned; what the call puts in nonSec is dropped.
    boost::json::object reponse;
    boost::json::object nonSec;
    TParametresConsultationHttp appel{ASession,      *FConnexion, reponse, nonSec,
                                      FSansFichiers, ARacine,     ANom};
    // "c1" is also the key under which the attachment test files its pieces with
    // AjouterPieceJointe. The two must match for a write to find its files.
    FRegistre->LancerSaisie(appel, "c1");
    return reponse;
  }
  // Counterpart of Saisir for reads. It goes through ExecuterConsultation, which takes no
  // attachment key, and the handler's output is then found under "donnees" in the reply.
  boost::json::object Lire(TParametresHttpSessionMrv& ASession, const std::string& ANom,
                           const boost::json::object& ARacine) {
    boost::json::object reponse;
    boost::json::object nonSec;
    TParametresConsultationHttp appel{ASession,      *FConnexion, reponse, nonSec,
                                      FSansFichiers, ARacine,     ANom};
    FRegistre->ExecuterConsultation(appel);
    return reponse;
  }
  // Gives the class names of a request's controls in list order, so that comparing two results
  // checks the sequence as well as the contents.
  static std::vector<std::string> Controles(TConteneurHttpSecurite& ARequete) {
    std::vector<std::string> noms;
    TListeControleSecurite& liste = ARequete.ListeControleSecurite();
    for (size_t i = 0; i < liste.Nombre(); ++i) noms.emplace_back(liste.Controle(i).Classe().Nom);
    return noms;
  }

  // One clock serves the dialogue, the registry and the sessions. Being declared first, it is
  // destroyed after the members that were given it.
  THorlogeEssai FHorloge;
  essai::TBaseEspacesEssai FBase;
  // Carries the per-teacher rights, while FBase above holds the base whose parameters give the
  // school's limit.
  TRef<TBaseRequetesEssai> FBaseScolaire;
  TRef<essai::TRequetesEspacesEssai> FRequetes;
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TGestionnaireRequetesHttp> FRegistre;
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
  // A default JSON value is null, so calls bring no files of their own; attachments reach a write
  // through the dialogue instead.
  boost::json::value FSansFichiers;
  // User numbers received by the notification callback, in order of arrival. The space passed
  // along with them is not kept.
  std::vector<uint32_t> FNotifies;
};

// One expected registration: the code, the two flags and the full ordered list of control names.
struct TCasSaisieRegistre {
  const char* Nom;
  int32_t Code;
  bool Attendre;
  bool Trace;
  std::vector<std::string> Controles;
};

TEST_F(GestionnaireRequetesHttpTest, WriteRequestsCarryTheirCodeFlagsAndControlsInOrder) {
  const std::string espaces = "TControleSecuriteEspacesAutorises";
  const std::string onglets = "TControleSecuriteOngletsAutorises";
  const std::string signature = "TControleSecuriteSignatureXml";
  const std::string droit = "TControleSecuriteSaisieAutorisee";
  const std::string contenu = "TControleSecuriteContenuSaisie";
  // Some rows leave out a common control: Navigation and SaisieIdNathan have no tab control, and
  // SaisieDeconnexion has neither tab nor signature control. A control particular to a request
  // comes last, after the common ones. A change to the registration of one of these requests has
  // to be mirrored in its row.
  const TCasSaisieRegistre cas[] = {
      {"SaisieNotes", 1, true, true, {espaces, onglets, signature, droit, contenu}},
      {"SaisieCahierDeTextes",
       5,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteAuteurSaisie"}},
      {"SaisieDossiersVieScolaire",
       24,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteAuteurSaisie"}},
      {"SaisieRattachementCDT",
       42,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteAuteurSaisie"}},
      {"Navigation", 0, false, false, {espaces, signature, droit, contenu}},
      {"SaisieDeconnexion", 17, false, true, {espaces, droit, contenu}},
      {"SaisieIdNathan",
       33,
       true,
       true,
       {espaces, signature, droit, contenu, "TControleSecuriteIManuelNathan"}},
      {"SaisieCreneauxLibres",
       38,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteReservationCreneauxLibres"}},
      {"SaisieRencontreDesiderata",
       39,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteRencontreDesiderata"}},
      {"SaisieElevesGAEV",
       43,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteCoursSaisie"}},
      {"SaisieCours",
       41,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteCoursSaisie"}},
      {"SaisieAbsences",
       6,
       true,
       true,
       {espaces, onglets, signature, droit, contenu, "TControleSecuriteJourAppel"}},
  };
  for (const TCasSaisieRegistre& attendu : cas) {
    SCOPED_TRACE(attendu.Nom);
    ASSERT_TRUE(FRegistre->EstRequeteSaisie(attendu.Nom));
    // A name belongs to one family only: a write must not be reachable as a read as well.
    EXPECT_FALSE(FRegistre->EstRequeteConsultation(attendu.Nom));
    TRequeteHttpSaisie* requete = FRegistre->GetRequeteSaisie(attendu.Nom);
    // Fatal on purpose, since the lines below dereference the pointer.
    ASSERT_NE(requete, nullptr);
    EXPECT_EQ(requete->GenreSaisie(), attendu.Code);
    EXPECT_EQ(requete->AttendreReponse(), attendu.Attendre);
    EXPECT_EQ(requete->AvecTrace(), attendu.Trace);
    EXPECT_EQ(Controles(*requete), attendu.Controles);
  }
}

TEST_F(GestionnaireRequetesHttpTest, NamesAreExactAndSessionStepsAreNeitherReadNorWrite) {
  // "saisieNotes" and "SaisieNotes " differ from a registered name only by the case of one letter
  // and by a trailing blank. A lookup that folded case or trimmed its input would find them and
  // fail here.
  for (const char* nom : {"FonctionParametres", "Identification", "Authentification", "saisieNotes",
                          "SaisieNotes ", "ListeQCM", ""}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(FRegistre->EstRequeteSaisie(nom));
    EXPECT_FALSE(FRegistre->EstRequeteConsultation(nom));
    // Looking up an unknown name gives a null pointer and does not throw, so callers have to test
    // the result.
    EXPECT_EQ(FRegistre->GetRequeteConsultation(nom), nullptr);
  }
  // An unknown write name sends nothing.
  auto session = SessionRequetesEssai(TGenreRegistreEssai::Espace_Professeur, 5, FHorloge);
  // The call returns normally with an untouched reply; no exception and no error member signals
  // the unknown name.
  EXPECT_TRUE(
      Saisir(*session, "saisieNotes", RacineSigneeEssai(5, GenreMembreHttp_Enseignant)).empty());
  EXPECT_TRUE(FDialogue->Recues.empty());
}

TEST_F(GestionnaireRequetesHttpTest, AllowedWriteIsForwardedWithItsCode) {
  auto session = SessionRequetesEssai(TGenreRegistreEssai::Espace_Professeur, 5, FHorloge);
  boost::json::object reponse =
      Saisir(*session, "SaisieNotes", RacineSigneeEssai(5, GenreMembreHttp_Enseignant));
  // Fatal, because the following lines index the first received entry.
  ASSERT_EQ(FDialogue->Recues.size(), 1u);
  boost::json::object envoye = boost::json::parse(FDialogue->Recues[0].JSON).as_object();
  // The forwarded JSON identifies the write by its number and not its name; 1 is the code listed
  // for SaisieNotes in the table of the first test.
  EXPECT_EQ(envoye.at("InfosSaisie").at("Saisie"), 1);
  EXPECT_TRUE(FDialogue->Recues[0].AttendreReponse);
  EXPECT_TRUE(reponse.contains("_SignatureAttente_"));
}

TEST_F(GestionnaireRequetesHttpTest, WritesFromASpaceOrTabNotAllowedEndTheCall) {
  struct TCas {
    TGenreRegistreEssai Espace;
    const char* Nom;
    bool SansOngletNotes;
  };
  // The first three rows fail on the space and the last on the tab. That last row uses the same
  // teacher, space and request as the write accepted above, so the removed tab is the only
  // difference.
  const TCas cas[] = {
      {TGenreRegistreEssai::Mobile_Professeur, "SaisieNotes", false},
      {TGenreRegistreEssai::Espace_Commun, "Navigation", false},
      {TGenreRegistreEssai::Espace_Commun, "SaisieDeconnexion", false},
      {TGenreRegistreEssai::Espace_Professeur, "SaisieNotes", true},
  };
  for (const TCas& appel : cas) {
    SCOPED_TRACE(appel.Nom);
    auto session = SessionRequetesEssai(appel.Espace, 5, FHorloge);
    // Takes tab 23 away from a session that otherwise may enter grades.
    if (appel.SansOngletNotes) session->FOngletsAutorises.Exclure(23);
    // The exception leaves LancerSaisie itself, unlike a missing user right, which is answered in
    // the reply.
    EXPECT_THROW(Saisir(*session, appel.Nom, RacineSigneeEssai(5, GenreMembreHttp_Enseignant)),
                 EExceptionSecuriteHttpExpiration);
  }
  // Checked once after the loop: nothing is cleared in between, so a write forwarded by any row
  // would still be here.
  EXPECT_TRUE(FDialogue->Recues.empty());
}

TEST_F(GestionnaireRequetesHttpTest, WriteWithoutTheUsersRightIsAnsweredWithTheRightsMessage) {
  // Teacher 7 has no right to enter grades.
  auto session = SessionRequetesEssai(TGenreRegistreEssai::Espace_Professeur, 7, FHorloge);
  boost::json::object reponse =
      Saisir(*session, "SaisieNotes", RacineSigneeEssai(7, GenreMembreHttp_Enseignant));
  // The space and the tab are in order for this teacher, so no exception ends the call; the
  // refusal comes before anything is sent and is told in the signature.
  EXPECT_TRUE(FDialogue->Recues.empty());
  EXPECT_EQ(reponse.at("_Signature_").at("MessageErreur").as_string(), MessageDroitsInsuffisants());
}

TEST_F(GestionnaireRequetesHttpTest, AttachmentLimitDependsOnSpaceCodeAndTeacherRights) {
  struct TCas {
    TGenreRegistreEssai Espace;
    uint32_t Utilisateur;
    int32_t Code;
    int64_t Octets;
  };
  using G = TGenreRegistreEssai;
  // The limits set in SetUp are multiplied by 1000, not 1024: 250 gives 250000 and 40 gives 40000.
  // For teacher 5, codes 1 and 24 follow the school's limit and codes 5 and 23 his own. Code 28
  // yields 250000 in Espace_Etablissement but 0 in Espace_Parent, and code 1 falls to 0 in
  // Mobile_Professeur. Teacher 7 has a size without the right to attach and gets 0, as does
  // teacher 8, for whom SetUp sets nothing.
  const TCas cas[] = {
      {G::Espace_Professeur, 5, 1, 250000},
      {G::Espace_Entreprise, 30, 14, 250000},
      {G::Espace_Etablissement, 6, 28, 250000},
      {G::Espace_Professeur, 5, 24, 250000},
      {G::Espace_Parent, 20, 28, 0},
      {G::Mobile_Professeur, 5, 1, 0},
      {G::Espace_Professeur, 5, 5, 40000},
      {G::Espace_Professeur, 5, 23, 40000},
      {G::Espace_Professeur, 7, 5, 0},
      {G::Espace_Professeur, 8, 5, 0},
      {G::Espace_Etablissement, 6, 5, 0},
      {G::Espace_Professeur, 5, 6, 0},
  };
  for (const TCas& appel : cas) {
    SCOPED_TRACE(std::to_string(appel.Code) + " / " + std::to_string(appel.Utilisateur));
    auto session = SessionRequetesEssai(appel.Espace, appel.Utilisateur, FHorloge);
    // Queries the limit directly, without launching a write, so codes can be paired with spaces
    // whatever the controls would say.
    EXPECT_EQ(FRegistre->TailleMaxPieceJointe(*session, appel.Code), appel.Octets);
  }
}

// The limit reaches the files a write takes along: a homework entry keeps the files within its
// teacher's size only when he may attach documents, a grade entry those within the school's
// size, and a parent's entry none.
TEST_F(GestionnaireRequetesHttpTest, AWriteForwardsOnlyTheFilesItsSpaceAndRightsAllow) {
  // Both teachers may make homework entries here, so both writes get through and only the right to
  // attach still separates them.
  FBaseScolaire->DroitsProfesseur5.AutCahierDeTexte.SaisieCahierDeTexte = true;
  FBaseScolaire->DroitsProfesseur7.AutCahierDeTexte.SaisieCahierDeTexte = true;
  struct TCas {
    TGenreRegistreEssai Espace;
    uint32_t Utilisateur;
    const char* Nom;
    uint32_t Membre;
    uint8_t GenreMembre;
    std::vector<std::string> Fichiers;
  };
  using G = TGenreRegistreEssai;
  const TCas cas[] = {
      {G::Espace_Professeur, 5, "SaisieCahierDeTextes", 5, GenreMembreHttp_Enseignant, {"petit"}},
      // Teacher 7 has a size too, but not the right to attach documents.
      {G::Espace_Professeur, 7, "SaisieCahierDeTextes", 7, GenreMembreHttp_Enseignant, {}},
      {G::Espace_Professeur, 5, "SaisieNotes", 5, GenreMembreHttp_Enseignant, {"gros", "petit"}},
      {G::Espace_Parent, 20, "SaisieVieScolaire", 1, GenreMembreHttp_Eleve, {}},
  };
  for (const TCas& appel : cas) {
    SCOPED_TRACE(std::string(appel.Nom) + " / " + std::to_string(appel.Utilisateur));
    // The dialogue is shared by all rows and accumulates; without this, the check for exactly one
    // received write would fail from the second row on.
    FDialogue->Recues.clear();
    auto session = SessionRequetesEssai(appel.Espace, appel.Utilisateur, FHorloge);
    // The sizes fall on either side of the limits: 1000 bytes fit both, while 50000 exceed the
    // teacher's 40000 but stay within the school's 250000. That is why the homework entry keeps
    // only "petit" and the grade entry keeps both.
    for (const auto& [nom, taille] : {std::pair{"petit", 1000}, std::pair{"gros", 50000}}) {
      auto flux = std::make_unique<TFluxSerialisable>();
      flux->WriteBuffer(std::string(taille, 'x'));
      ASSERT_TRUE(FDialogue->AjouterPieceJointe("c1", nom, 1001, std::move(flux)));
    }
    Saisir(*session, appel.Nom, RacineSigneeEssai(appel.Membre, appel.GenreMembre));
    // A write whose files are all left out is still forwarded; only the attachments are lost.
    ASSERT_EQ(FDialogue->Recues.size(), 1u);
    std::vector<std::string> envoyes = FDialogue->Recues[0].Fichiers;
    // The order in which files are forwarded is not part of the check, so they are sorted to match
    // the alphabetical lists of the table.
    std::sort(envoyes.begin(), envoyes.end());
    EXPECT_EQ(envoyes, appel.Fichiers);
  }
}

TEST_F(GestionnaireRequetesHttpTest, ReadRequestRunsBehindItsSpaceAndTabControls) {
  // The same name is registered twice with different marks. The read further down answers
  // "dernier", which shows that the later registration replaces the earlier one.
  FRegistre->AjouterRequeteConsultation(
      "PageEssai", Creer<TLectureRegistreEssai>(FBaseScolaire.get(), "premier"), false, {},
      TypeEnsembleOngletsHttp{12},
      TypeEnsembleEspacesHttp{static_cast<uint8_t>(TGenreRegistreEssai::Espace_Eleve)});
  FRegistre->AjouterRequeteConsultation(
      "PageEssai", Creer<TLectureRegistreEssai>(FBaseScolaire.get(), "dernier"), false, {},
      TypeEnsembleOngletsHttp{12},
      TypeEnsembleEspacesHttp{static_cast<uint8_t>(TGenreRegistreEssai::Espace_Eleve)});
  ASSERT_TRUE(FRegistre->EstRequeteConsultation("PageEssai"));
  EXPECT_FALSE(FRegistre->EstRequeteSaisie("PageEssai"));

  auto eleve = SessionRequetesEssai(TGenreRegistreEssai::Espace_Eleve, 3, FHorloge);
  EXPECT_EQ(
      Lire(*eleve, "PageEssai", RacineSigneeEssai(3, GenreMembreHttp_Eleve)).at("donnees").at("Lu"),
      "dernier");

  // The new set lacks tab 12, which the page was registered with, so the session that could just
  // read it is now refused.
  eleve->FOngletsAutorises = TypeEnsembleOngletsHttp{7, 16};
  EXPECT_THROW(Lire(*eleve, "PageEssai", RacineSigneeEssai(3, GenreMembreHttp_Eleve)),
               EExceptionSecuriteHttpExpiration);
  // The parent's space is not in the registered set, which holds only Espace_Eleve.
  auto parent = SessionRequetesEssai(TGenreRegistreEssai::Espace_Parent, 20, FHorloge);
  EXPECT_THROW(Lire(*parent, "PageEssai", RacineSigneeEssai(1, GenreMembreHttp_Eleve)),
               EExceptionSecuriteHttpExpiration);
}

TEST_F(GestionnaireRequetesHttpTest, ExtraControlOfAReadRequestRefusesWithTheRightsMessage) {
  // All tabs and all spaces add no control, which leaves only the one passed in the list.
  FRegistre->AjouterRequeteConsultation(
      "ManuelsEssai", Creer<TLectureRegistreEssai>(FBaseScolaire.get(), "lu"), true,
      {Creer<TControleSecuriteIManuelNathan>(FBaseScolaire.get())},
      TGestionnaireRequetesHttp::TousLesOnglets(), TGestionnaireRequetesHttp::TousLesEspaces());
  TRequeteHttpConsultation* requete = FRegistre->GetRequeteConsultation("ManuelsEssai");
  ASSERT_NE(requete, nullptr);
  // Any space and any tab, no signature check: the extra control alone.
  EXPECT_EQ(Controles(*requete), std::vector<std::string>{"TControleSecuriteIManuelNathan"});

  // The pupil's session has no digital-textbook access.
  auto eleve = SessionRequetesEssai(TGenreRegistreEssai::Espace_Eleve, 2, FHorloge);
  // An empty, unsigned root is enough here because no signature control stands in front of the
  // extra one.
  boost::json::object reponse = Lire(*eleve, "ManuelsEssai", {});
  // The reply still has its "donnees" object, but the handler did not run and left no mark in it.
  EXPECT_FALSE(reponse.at("donnees").as_object().contains("Lu"));
  EXPECT_EQ(reponse.at("_Signature_").at("Erreur"), true);
}

TEST_F(GestionnaireRequetesHttpTest, SpacesAndAuthenticationNoticeGoToTheBaseAndDataServer) {
  FRequetes->Publies = {TGenreRegistreEssai::Espace_Eleve};
  EXPECT_TRUE(FRegistre->EspacePublie(TGenreRegistreEssai::Espace_Eleve));
  EXPECT_FALSE(FRegistre->EspacePublie(TGenreRegistreEssai::Espace_Parent));
  EXPECT_EQ(FRegistre->BaseScolaire(), FBaseScolaire.get());
  FRegistre->Authentification_PourServeur(3, TGenreRegistreEssai::Espace_Eleve);
  // The notice has already arrived when the call returns, and exactly once.
  EXPECT_EQ(FNotifies, std::vector<uint32_t>{3});
}

}  // namespace
}  // namespace calvane
