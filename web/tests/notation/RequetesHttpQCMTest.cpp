// The quiz requests of the spaces through the registry: a pupil's questions and the corrections
// that follow her answers once the data server has taken them.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/notation/QuestionsQCMEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Pupil 7 answers an assessment run of the four-question quiz, open from day 45990 to 46010
// (today is 46000), two questions submitted: the run of an assessment of her class's service.
class RequetesHttpQCMTest : public ::testing::Test {
 protected:
  // The steps depend on one another: the folder exists before the file is written, the publisher's
  // row before the content that names it, the file's row before the quiz that points to it, and
  // the class and service before the assessment. The numbers returned along the way are what link
  // the rows.
  RequetesHttpQCMTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // The folder is cleared first, since a run cut short before the destructor would leave its
    // files there. Removing a folder that does not exist is no error.
    fs::remove_all(FRacine);
    fs::create_directories(FRacine / "QCM");
    auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
    // The kind is bound to the root and its "QCM" subfolder, the very place where volcans.xml is
    // written below, so the row only has to hold the bare file name.
    fichiers.DeclarerGenre({kGenreFichierQuestionsHttpEssai, FRacine.string(), "QCM"});
    auto& editeurs = TableDeBase<TXiQCMEditeur>(*FBase);
    const uint32_t editeur = editeurs.Creer(TypeQCMEditeur{0, "Éditions du Lac"});
    // The question file names its publisher by Ident, not by row number, so the Ident is read back
    // from the row just created.
    const std::string contenu = ContenuQuestionsHttpEssai(editeurs.Donnees(editeur).Ident);
    // Binary mode keeps the bytes as they are, so the size and checksum computed from the string
    // below also hold for the file on disk. The stream is a temporary: it is flushed and closed at
    // the end of this statement, before anything reads the file.
    std::ofstream(FRacine / "QCM" / "volcans.xml", std::ios::binary) << contenu;
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Libelle = "Les volcans";
    qcm.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{
        0, kGenreFichierQuestionsHttpEssai, "volcans.xml", static_cast<int64_t>(contenu.size()),
        TXiFichierExterne::ChecksumOctets(contenu)});
    qcm.NombreQuestionsTotal = 4;
    // Its Ident differs from its row, as in a loaded base, where the list names it so.
    qcm.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent() + 40;
    // The quiz's owner and author are not this test's subject: the row goes in unchecked.
    FQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
    // Her class, its service and the assessment the runs are attached to: the run is hers to
    // answer. The service's subject and teacher are not this test's subject either.
    const uint32_t classe = FPersonnes.Classe("3A");
    // Her enrolment in the class runs from 45900 to 46100, so it covers the whole publication
    // window of the run (45990 to 46010) as well as today, 46000.
    TypeRelationRessourceEleve inscription;
    inscription.NumeroEleve = KEleve;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = classe;
    inscription.DateDebut = 45900;
    inscription.DateFin = 46100;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).TCustomXi::Creer(&inscription);
    TypeService service = TableDeBase<TXiService>(*FBase).NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroClasse = classe;
    TypeDevoir devoir = TableDeBase<TXiDevoir>(*FBase).NouvelArticle();
    // The service goes in first because the assessment holds its number; the assessment's own
    // number is kept for Execution.
    devoir.NumeroService = TableDeBase<TXiService>(*FBase).TCustomXi::Creer(&service);
    FDevoir = TableDeBase<TXiDevoir>(*FBase).TCustomXi::Creer(&devoir);
    FRegistre.ServiceWeb();
  }
  // The body runs before the members are destroyed, so FRacine can still be read here.
  ~RequetesHttpQCMTest() override { fs::remove_all(FRacine); }

  // Adds the run and returns its row number, which is what Repondant and RepondreEntier expect.
  // AMode is the one thing that varies between tests: it decides when the reply may hold
  // corrections.
  uint32_t Execution(TypeModeDiffusionCorrige AMode) {
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    // A fixed Ident far from the row number, so that mixing up the two would show. It also means
    // one run per test, as a second one would carry the same Ident.
    execution.Ident = 901;
    execution.NumeroQCM = FQCM;
    execution.NumeroDevoir = FDevoir;
    execution.DateDebutPublication = 45990;
    execution.DateFinPublication = 46010;
    execution.ModeDiffusionCorrige = AMode;
    // Two of the quiz's four questions are put to the pupil, which is why a full correction is
    // expected to list 2 questions and not 4.
    execution.NombreQuestionsSoumises = 2;
    return TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&execution);
  }
  // Ties the pupil to the run in the given state, with answers already stored. A test that wants
  // another state for the same run has to empty the table first, or two rows would stand for the
  // same pupil and run.
  void Repondant(uint32_t AExecution, TypeEtatExecutionQCMPourRepondant AEtat) {
    TypeRelationExecutionQCMRepondant relation =
        TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelArticle();
    relation.NumeroExecutionQCM = AExecution;
    relation.NumeroRepondant = KEleve;
    relation.EtatExecutionQCM = AEtat;
    // The presented order is the reverse of the file's: presented question 0 is question 1 of the
    // file, and presented question 1 is question 0. A correction that confused the two numberings
    // would point to the wrong question.
    EcrireDocumentXMLCompresse(
        relation.Reponses,
        TDocumentXml::Charger("<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"1\">"
                              "<reponse>Etna</reponse></question>"
                              "<question idpresente=\"1\" idfichier=\"0\" etat=\"0\">"
                              "<item>2</item><item>1</item></question></reponses>"));
    TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).TCustomXi::Creer(&relation);
  }

  // The pupil posts her answer to question AIndice; the data server answers AReponseDonnees
  // (taken, by default); her poll gets the reply's data.
  boost::json::object Repondre(uint32_t AExecution, int64_t AIndice,
                               const std::string& AReponseDonnees = R"({"Reponse":{}})") {
    // Keeps the data part alone; a test that needs the report beside it calls RepondreEntier.
    return RepondreEntier(AExecution, AIndice, AReponseDonnees).Donnees();
  }
  // Plays both halves of a write. The first call comes back with a waiting signature that holds a
  // treatment number; the data server's reply is delivered under that number; then the same call
  // is sent again with the signature and brings the final reply. Each use opens a session of its
  // own, so a test can answer several times.
  TRegistreWebEssai::TAppelWeb RepondreEntier(uint32_t AExecution, int64_t AIndice,
                                              const std::string& AReponseDonnees) {
    auto session = FRegistre.SessionWeb(Espace_Eleve, KEleve, {});
    // Named by its Ident, as the pupil's pages name it.
    const uint32_t ident = TableDeBase<TXiExecutionQCM>(*FBase).IdentDeNumero(AExecution);
    boost::json::object donnees{{"executionQCM", {{"N", std::to_string(ident)}, {"G", 56}}},
                                {"indiceQuestion", AIndice}};
    const boost::json::object appel =
        TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_QCM_Reponse, donnees);
    const auto envoi = FRegistre.AppelWeb(*session, "SaisieQCMReponses", appel);
    // This points into envoi.Reponse, so envoi has to live until the signature has been copied
    // into the repeated call.
    const boost::json::value* attente = envoi.Reponse.if_contains("_SignatureAttente_");
    // ASSERT macros need a function that returns void, so the failure is recorded by hand, with
    // the whole reply as its text. The caller then gets an empty call, and its own checks fail on
    // that.
    if (!attente) {
      ADD_FAILURE() << boost::json::serialize(envoi.Reponse);
      return {};
    }
    // to_number accepts a signed or an unsigned JSON number and throws if the value does not fit,
    // so the form in which the number was stored does not matter.
    const uint32_t identifiant =
        static_cast<uint32_t>(attente->at("Donnees").at("TraitementId").to_number<int64_t>());
    bool detruire = false;
    // The reply is matched by both the treatment number and the session number. This check does
    // not stop the function, so the poll still goes out and shows what the pupil would get.
    EXPECT_TRUE(FRegistre.DialogueWeb().ReceptionReponseSaisieTrelvix(
        identifiant, session->Parametres().FNumeroSession, detruire, AReponseDonnees,
        &session->Parametres()));
    // The poll repeats the first call unchanged, with the signature as its one addition.
    boost::json::object repetition = appel;
    repetition["_SignatureAttente_"] = *attente;
    return FRegistre.AppelWeb(*session, "SaisieQCMReponses", repetition);
  }

  static constexpr uint32_t KEleve = 7;
  // The test's name is part of the path, so two tests of this fixture running at once in separate
  // processes do not delete each other's files. The name is already known when the members are
  // initialised.
  const fs::path FRacine =
      fs::path(testing::TempDir()) /
      ("requetes_http_qcm_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Members are built in the order of their declaration and destroyed in reverse. The base
  // therefore has to stay above FPersonnes and FRegistre, which both refer to it, and the clock
  // above the registry.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FQCM = 0;
  uint32_t FDevoir = 0;
};

// Two questions were submitted and question 1 is answered, so the list holds one entry, with "P"
// at 1. The run is still in progress, so the reply has no closing state.
TEST_F(RequetesHttpQCMTest, AfterEachQuestionExactlyTheAnsweredOneIsCorrected) {
  const uint32_t execution = Execution(FBQ_CorrigeApresQuestion);
  Repondant(execution, EQR_EnCours);
  const boost::json::object reponse = Repondre(execution, 1);
  ASSERT_TRUE(reponse.contains("listeQuestions")) << boost::json::serialize(reponse);
  ASSERT_EQ(reponse.at("listeQuestions").as_array().size(), 1u) << boost::json::serialize(reponse);
  EXPECT_EQ(reponse.at("listeQuestions").at(0).at("P"), 1) << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.contains("etatCloture"));
}

// The same run is answered twice, first in progress and then finished. With two questions
// submitted, the list goes from 0 entries to 2, although a single question is answered each time.
TEST_F(RequetesHttpQCMTest, AtTheEndNothingWhileRunningThenEverySubmittedQuestion) {
  const uint32_t enCours = Execution(FBQ_CorrigeALaFin);
  Repondant(enCours, EQR_EnCours);
  const boost::json::object pendant = Repondre(enCours, 0);
  // The list is present but empty here. That differs from a run without corrections, whose reply
  // has no such key at all.
  ASSERT_TRUE(pendant.contains("listeQuestions")) << boost::json::serialize(pendant);
  EXPECT_TRUE(pendant.at("listeQuestions").as_array().empty());

  // The row in progress is removed so that the finished one is the only row for this pupil and
  // run.
  TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).Vider();
  Repondant(enCours, EQR_Termine);
  const boost::json::object fin = Repondre(enCours, 1);
  EXPECT_EQ(fin.at("etatCloture"), static_cast<int>(EQR_Termine)) << boost::json::serialize(fin);
  EXPECT_EQ(fin.at("listeQuestions").as_array().size(), 2u) << boost::json::serialize(fin);
}

// The data server's refusal reaches the pupil as any write's report does, with its reasons; an
// answer it took carries a report without error.
TEST_F(RequetesHttpQCMTest, TheDataServersReportOfTheAnswerIsInTheReply) {
  const uint32_t execution = Execution(FBQ_CorrigeApresQuestion);
  Repondant(execution, EQR_EnCours);
  // The fields of the data server's reply change names on the way: Erreur_Saisie is read back as
  // _erreurSaisie_, and Messages_Erreur as _messagesErreur_, both inside RapportSaisie.
  const auto refus = RepondreEntier(
      execution, 1,
      R"({"Reponse":{},"Erreur_Saisie":true,"Messages_Erreur":["Exercice non attribué"]})");
  const boost::json::value* rapport = refus.Reponse.if_contains("RapportSaisie");
  ASSERT_NE(rapport, nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(rapport->at("_erreurSaisie_"), true) << boost::json::serialize(*rapport);
  EXPECT_EQ(rapport->at("_messagesErreur_").at(0), "Exercice non attribué");
  // The same question is sent again after the refusal, and is corrected as if for the first time:
  // a refused answer does not block the next one.
  const auto pris = RepondreEntier(execution, 1, R"({"Reponse":{}})");
  ASSERT_TRUE(pris.Reponse.contains("RapportSaisie")) << boost::json::serialize(pris.Reponse);
  // Success shows by the key's absence, not by a false value.
  EXPECT_FALSE(pris.Reponse.at("RapportSaisie").as_object().contains("_erreurSaisie_"));
  EXPECT_EQ(pris.Donnees().at("listeQuestions").as_array().size(), 1u);
}

// The finished state is still reported when there are no corrections, so the closing of the run
// does not depend on the list being there.
TEST_F(RequetesHttpQCMTest, WithoutCorrectionsTheAnswerHoldsNoQuestions) {
  const uint32_t execution = Execution(FBQ_CorrigeSans);
  Repondant(execution, EQR_Termine);
  const boost::json::object reponse = Repondre(execution, 1);
  EXPECT_FALSE(reponse.contains("listeQuestions")) << boost::json::serialize(reponse);
  EXPECT_EQ(reponse.at("etatCloture"), static_cast<int>(EQR_Termine));
}

// Named by its Ident, as the quizzes' list names it; a quiz of no row answers nothing.
TEST_F(RequetesHttpQCMTest, TheQuestionsOfAQuizOrAWaitWhileItCannotBeRead) {
  auto session = FRegistre.SessionWeb(Espace_Professeur, 5, {});
  // Returns the data part of the reply for a quiz given by its Ident as text. The three cases
  // below differ in that text alone.
  auto appel = [&](const std::string& AIdent) {
    return FRegistre
        .AppelWeb(*session, "ListeQCMQuestions",
                  TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_QCM_Saisie,
                                               {{"element", {{"N", AIdent}, {"G", 55}}}}))
        .Donnees();
  };
  const boost::json::object qcm =
      appel(std::to_string(TableDeBase<TXiQCM>(*FBase).IdentDeNumero(FQCM)));
  ASSERT_TRUE(qcm.contains("QCM")) << boost::json::serialize(qcm);
  // All four questions of the file are listed here, while a pupil's run shows the two submitted
  // ones.
  EXPECT_EQ(qcm.at("QCM").at("listeQuestions").as_array().size(), 4u);
  // A quiz whose content is not there yet answers the wait.
  TypeQCM sansContenu = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
  // This row has no file number set, unlike the fixture's quiz. It does exist, so the reply is the
  // waiting message and not the empty object that an unknown Ident gets.
  sansContenu.Libelle = "Les glaciers";
  sansContenu.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent() + 60;
  TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&sansContenu);
  EXPECT_EQ(appel(std::to_string(sansContenu.Ident)).at("message"), "Veuillez patienter ...");
  EXPECT_TRUE(appel("999999").empty());
}

// The answering page's holidays: this year's, in start-date order.
TEST_F(RequetesHttpQCMTest, TheAnsweringPageListsThisYearsHolidaysInOrder) {
  // The year starts on day 45900. The holiday from 45800 to 45810 is over by then and must be left
  // out, while those of 45950 and 46020 stay. They go in with the latest first, so the order of
  // the rows cannot pass for the order of the dates.
  ParametresDeBase<TParametresAnnee>(*FBase).SetPremiereDate(45900);
  auto& vacances = TableDeBase<TXiJourFerie>(*FBase);
  vacances.Creer(TypeJourFerie{0, 46020, 46030, "Noël"});
  vacances.Creer(TypeJourFerie{0, 45800, 45810, "Ancienne"});
  vacances.Creer(TypeJourFerie{0, 45950, 45960, "Toussaint"});
  auto session =
      FRegistre.SessionWeb(Espace_Eleve, KEleve, {TypeGenreOngletInternet::Onglet_QCM_Reponse});
  const auto appel =
      FRegistre.AppelWeb(*session, "PageQCMReponse",
                         TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_QCM_Reponse));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml(appel.Reponse.at("xml").at("V").as_string());
  const size_t toussaint = xml.find("Toussaint");
  // The two escaped bytes are "ë" in UTF-8, spelled out so that the search does not depend on the
  // encoding of the source. A hexadecimal escape runs on for as long as hexadecimal digits follow;
  // the "l" ends it.
  const size_t noel = xml.find("No\xC3\xABl");
  ASSERT_NE(toussaint, std::string::npos) << xml;
  ASSERT_NE(noel, std::string::npos) << xml;
  // Both positions were checked against npos above; without that, a missing name would count as
  // the largest position and could pass for the later one.
  EXPECT_LT(toussaint, noel);
  EXPECT_EQ(xml.find("Ancienne"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// What the session's one-time link offers, as text.
std::string ContenuUrlUnique(TSessionUtilisateurXmlMrv& ASession) {
  // The markers in angle brackets keep three cases apart: no link or no stream, a stream that is
  // not in memory, and the content itself. An empty download thus gives an empty string, which no
  // marker can be taken for. The bytes are copied, so the text outlives the next export.
  const auto& jeton = ASession.Parametres().FJetonUrlUnique;
  if (!jeton || !jeton->Stream) return "<aucun>";
  auto* memoire = dynamic_cast<TMemoryStream*>(jeton->Stream.get());
  return memoire ? std::string(memoire->Octets()) : "<autre>";
}

// The quiz mixes the publisher's questions with others. One is expected to be filtered out, and
// the content shows which: the multichoice type is gone and shortanswer remains.
TEST_F(RequetesHttpQCMTest, TheQuizIsExportedWithoutThePublishersQuestionsThroughTheOneTimeLink) {
  auto session =
      FRegistre.SessionWeb(Espace_Professeur, 5, {TypeGenreOngletInternet::Onglet_QCM_Saisie});
  // The request names the quiz under "qcm", where the question list uses "element". The argument
  // is an Ident, not a row number.
  const auto exporter = [&](uint32_t AQCM) {
    return FRegistre
        .AppelWeb(*session, "ExportQCM",
                  TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_QCM_Saisie,
                                               {{"qcm", {{"N", std::to_string(AQCM)}, {"G", 55}}}}))
        .Donnees();
  };
  // Named by its Ident, as the quizzes' list names it.
  boost::json::object reponse = exporter(TableDeBase<TXiQCM>(*FBase).Donnees(FQCM).Ident);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(reponse);
  std::string url(reponse.at("url").at("V").as_string());
  // rfind with position 0 finds the text at the very start or not at all, so this checks a prefix;
  // what follows "?S=" changes with the session.
  EXPECT_EQ(url.rfind("UrlUnique/Les%20volcans.xml?S=", 0), 0u) << url;
  EXPECT_EQ(reponse.at("filtrees"), 1);
  const std::string contenu = ContenuUrlUnique(*session);
  EXPECT_NE(contenu.find("shortanswer"), std::string::npos) << contenu;
  EXPECT_EQ(contenu.find("multichoice"), std::string::npos) << contenu;
  EXPECT_EQ(session->Parametres().FJetonUrlUnique->ContentType, "application/octet-stream");
  // The stored title is left as it was.
  EXPECT_EQ(TableDeBase<TXiQCM>(*FBase).Donnees(FQCM).Libelle, "Les volcans");

  // An unknown quiz still gives a download, empty.
  reponse = exporter(999);
  // With no title to use, the file is named "fichier". The session now offers this second download
  // in place of the first, and the empty text below means an empty stream, as a missing link would
  // give "<aucun>".
  url = std::string(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/fichier.xml?S=", 0), 0u) << url;
  EXPECT_EQ(reponse.at("filtrees"), 0);
  EXPECT_EQ(ContenuUrlUnique(*session), "");
}

// The title holds the characters that split an address: "/", "?", "#" and "%". They must come out
// escaped, as %2F, %3F, %23 and %25, or the browser would read part of the title as a path, a
// query or a fragment. "=" and "&" stay as they are, since they have no such role before the first
// "?".
TEST_F(RequetesHttpQCMTest, AQuizTitleCannotChangeTheDownloadAddress) {
  auto& qcms = TableDeBase<TXiQCM>(*FBase);
  TypeQCM qcm = qcms.Donnees(FQCM);
  qcm.Libelle = "a/b?S=1&ID=2#c%d";
  // The copy keeps its Ident, so the request below still finds the quiz under its new title.
  qcms.TCustomXi::Modifier(FQCM, &qcm);
  auto session =
      FRegistre.SessionWeb(Espace_Professeur, 5, {TypeGenreOngletInternet::Onglet_QCM_Saisie});
  const auto reponse = FRegistre
                           .AppelWeb(*session, "ExportQCM",
                                     TRegistreWebEssai::SigneeWeb(
                                         TypeGenreOngletInternet::Onglet_QCM_Saisie,
                                         {{"qcm", {{"N", std::to_string(qcm.Ident)}, {"G", 55}}}}))
                           .Donnees();
  // The name is cut out between "UrlUnique/", which is 10 characters long, and the first "?S=".
  // The title's own "?S=" became "%3FS=", so the first match is the real start of the query.
  // Decoding the piece has to give the title back, with ".xml" after it.
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/a%2Fb%3FS=1&ID=2%23c%25d.xml?S=" +
                          std::to_string(session->Parametres().FNumeroSession) + "&ID=",
                      0),
            0u)
      << url;
  // The name stays the title.
  EXPECT_EQ(DecoderUrl(url.substr(10, url.find("?S=") - 10)), "a/b?S=1&ID=2#c%d.xml");
  EXPECT_EQ(qcms.Donnees(FQCM).Libelle, "a/b?S=1&ID=2#c%d");
}

}  // namespace
}  // namespace calvane
