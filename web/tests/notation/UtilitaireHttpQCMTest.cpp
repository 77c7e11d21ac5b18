/*
 * Checks the JSON that TUtilitaireHttpQCM writes for quizzes and for their runs, as a pupil or a
 * teacher gets it. The fixture stores one quiz in a fresh base, and its helpers add what a test
 * needs: Devoir or Lien makes the thing a run hangs on, Execution makes the run, and Repondant
 * records a pupil's answers to it. These helpers return row numbers that feed the next helper and
 * then the method under test, so rows have to be stored before the JSON is asked for. Dates are
 * chosen around 6:00 on day 46000.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// Now is day 46000 at 6:00. A quiz of a publisher with two questions of 3 points, of which
// one is drawn.
class UtilitaireHttpQCMTest : public ::testing::Test {
 protected:
  // Fills FEditeur and FQCM for the tests. The publisher is stored first because the quiz row
  // keeps its number as owner.
  UtilitaireHttpQCMTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& editeurs = TableDeBase<TXiQCMEditeur>(*FBase);
    FEditeur = editeurs.Creer(TypeQCMEditeur{0, "Éditions du Lac"});
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Libelle = "Les volcans";
    qcm.GenreProprietaire = GPQ_Editeur;
    qcm.NumeroProprietaire = FEditeur;
    qcm.NombreQuestionsTotal = 2;
    qcm.NombreQuestionsSoumises = 1;
    // The fraction makes the conversion to whole minutes visible: 20.4 is expected back as 20,
    // where a whole number would pass with no conversion at all.
    qcm.DureeMaxQCM = TypeDuree::Minutes(20.4);
    // Answers point to these ids through idfichier, so "Vésuve" is right for idfichier 1 and wrong
    // for idfichier 0. Both questions carry 3 points, so a run that draws one is worth 3 whichever
    // it is.
    EcrireDocumentXMLCompresse(
        qcm.Solutions,
        TDocumentXml::Charger("<solutions>"
                              "<question id=\"0\" grade=\"3\" format=\"shortanswer\">"
                              "<reponse value=\"Etna\"/></question>"
                              "<question id=\"1\" grade=\"3\" format=\"shortanswer\">"
                              "<reponse value=\"Vésuve\"/></question></solutions>"));
    // The quiz's owner and content file are not under test: written without its checks.
    qcm.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent();
    // The qualified name calls the base class's Creer instead of the quiz table's own. FQCM
    // receives the row number, which is not the Ident set just above.
    FQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
  }

  // ADevoir ties the run to an assessment and ALien to an entry of a lesson book; 0 leaves that
  // side untied, and with both at 0 the run belongs to nothing. Dates are day numbers with the
  // time as a fraction, so 46000.5 is noon on day 46000.
  uint32_t Execution(uint32_t ADevoir, uint32_t ALien, TDateTime ADebut, TDateTime AFin) {
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    execution.NumeroQCM = FQCM;
    execution.NumeroDevoir = ADevoir;
    execution.NumeroRelationCDTElement = ALien;
    execution.DateDebutPublication = ADebut;
    execution.DateFinPublication = AFin;
    execution.NombreQuestionsSoumises = 1;
    return TableDeBase<TXiExecutionQCM>(*FBase).Creer(execution);
  }
  // Makes a new lesson book and a new link per call, but the linked element is number 1 of its
  // kind each time. Two calls with the same kind therefore give two links to one element, which
  // the last test uses to hang two runs on lesson content 1.
  uint32_t Lien(TypeGenreElementCDT AGenre) {
    auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
    TypeRelationCahierDeTexteElement lien =
        TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).NouvelArticle();
    lien.NumeroCahierDeTexte = cahiers.Creer(cahiers.NouvelArticle());
    lien.GenreElementCDT = AGenre;
    // Each run's entry holds the first element of that kind.
    auto& contenus = TableDeBase<TXiContenuDeCours>(*FBase);
    auto& travaux = TableDeBase<TXiTravailAFaire>(*FBase);
    // Without this check a second call would add another, unused element. The link below relies on
    // the first row made in an empty table having number 1.
    if (AGenre == tGECDT_ContenuDeCours && !contenus.ArticleExiste(1))
      contenus.Creer(contenus.NouvelArticle());
    if (AGenre == tGECDT_TravailAFaire && !travaux.ArticleExiste(1))
      travaux.Creer(travaux.NouvelArticle());
    lien.NumeroElementCDT = 1;
    return TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
  }
  // Each assessment in a class of its own.
  uint32_t Devoir(const char* AClasse = "4B") {
    // Builds from the top down, class then service then assessment, because each row stores the
    // number of the one before. The class name given here is what a run of this assessment shows
    // as "nomPublic".
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = AClasse;
    // Rows made without their table's checks take their Ident from us.
    classe.Ident = 900 + ++FIdents;
    // The counter is shared by the tables: in a fresh fixture the first call gives 901 to the
    // class, 902 to the service and 903 to the assessment, and the tests go on from there.
    TypeService service = TableDeBase<TXiService>(*FBase).NouvelArticle();
    service.Ident = 900 + ++FIdents;
    service.NumeroClasse = classes.TCustomXi::Creer(&classe);
    TypeDevoir devoir = TableDeBase<TXiDevoir>(*FBase).NouvelArticle();
    devoir.Ident = 900 + ++FIdents;
    devoir.NumeroService = TableDeBase<TXiService>(*FBase).TCustomXi::Creer(&service);
    devoir.RamenerSur20 = true;
    return TableDeBase<TXiDevoir>(*FBase).TCustomXi::Creer(&devoir);
  }
  // Records one pupil's part in a run. AEleve is stored as a bare number, with no pupil row behind
  // it, and AReponses has to be well-formed XML; "<reponses/>" stands for a pupil with no recorded
  // answer.
  uint32_t Repondant(uint32_t AExecution, uint32_t AEleve, TypeEtatExecutionQCMPourRepondant AEtat,
                     const std::string& AReponses) {
    TypeRelationExecutionQCMRepondant relation =
        TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelArticle();
    // The respondent's own row is not under test: written without the table's checks.
    relation.Ident = TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelIdent();
    relation.NumeroExecutionQCM = AExecution;
    relation.NumeroRepondant = AEleve;
    relation.EtatExecutionQCM = AEtat;
    EcrireDocumentXMLCompresse(relation.Reponses, TDocumentXml::Charger(AReponses));
    return TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).TCustomXi::Creer(&relation);
  }
  // Tells whether the key is written at all. A key holding null still counts as present, so a
  // false result means the key was left out.
  static bool A(const boost::json::object& AObjet, const char* ANom) {
    return AObjet.contains(ANom);
  }

  // Members are built in the order they are declared, and FUtilitaire needs the clock, the base
  // and FXmlDonnee, so it stays below them. Destruction runs the other way and takes FUtilitaire
  // away first.
  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireHttpQCM> FUtilitaire = Creer<TUtilitaireHttpQCM>(*FBase, FXmlDonnee, FHorloge);
  // Last number handed out for a hand-made Ident. It is raised before use, so no two rows of a
  // test get the same one from here.
  uint32_t FIdents = 0;
  uint32_t FEditeur = 0;
  uint32_t FQCM = 0;
};

TEST_F(UtilitaireHttpQCMTest, QuizObjectCarriesItsOwnerSettingsAndPoints) {
  const std::optional<boost::json::object> qcm = FUtilitaire->QCMToJSON(FQCM, 4);
  // Stops the test when there is no object, since the lines below read through the optional.
  ASSERT_TRUE(qcm);
  EXPECT_EQ(qcm->at("L"), "Les volcans");
  EXPECT_EQ(qcm->at("G"), 55);
  EXPECT_EQ(qcm->at("P"), 4);
  EXPECT_EQ(qcm->at("proprietaire").as_object().at("L"), "Éditions du Lac");
  EXPECT_EQ(qcm->at("nbQuestionsTotal"), 2);
  // One question is drawn out of two: 1 x 3 points for a run, 2 x 3 = 6 for the whole quiz.
  EXPECT_EQ(qcm->at("nombreDePoints"), 3);
  EXPECT_EQ(qcm->at("nombreDePointsTotal"), 6);
  EXPECT_EQ(qcm->at("avecQuestionsSoumises"), true);
  // 20.4 minutes are written as 20.
  EXPECT_EQ(qcm->at("dureeMaxQCM"), 20);
  EXPECT_EQ(qcm->at("estVerrouille"), false);
  // The fixture's quiz has no subject. The position given as second argument comes back as "P", as
  // 4 does above, while -1 leaves the key out; an unknown quiz gives an empty optional.
  EXPECT_FALSE(A(*qcm, "matiere"));
  EXPECT_FALSE(A(*FUtilitaire->QCMToJSON(FQCM, -1), "P"));
  EXPECT_FALSE(FUtilitaire->QCMToJSON(9999, 0));

  // Once a pupil answered an assessment run, the quiz is locked.
  Repondant(Execution(Devoir(), 0, 45990, 46010), 1, EQR_EnCours, "<reponses/>");
  // Same quiz as above, where the lock was false; a single answer still in progress is enough to
  // turn it.
  EXPECT_EQ(FUtilitaire->QCMToJSON(FQCM, 0)->at("estVerrouille"), true);
}

// A quiz filed under a subject and a level names both, as the session reads them back: its
// author's page shows them and sends them again.
TEST_F(UtilitaireHttpQCMTest, QuizObjectNamesItsSubjectAndLevel) {
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere sciences = matieres.NouvelArticle();
  sciences.Ident = 900 + ++FIdents;
  sciences.Libelle = "SCIENCES";
  auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
  TypeNiveau cinquieme = niveaux.NouvelArticle();
  cinquieme.Ident = 900 + ++FIdents;
  cinquieme.Libelle = "5EME";
  auto& qcms = TableDeBase<TXiQCM>(*FBase);
  // Works on a copy of the stored row: the new numbers reach the base through Modifier below,
  // which has to come before QCMToJSON.
  TypeQCM qcm = qcms.Donnees(FQCM);
  qcm.NumeroMatiere = matieres.TCustomXi::Creer(&sciences);
  qcm.NumeroNiveau = niveaux.TCustomXi::Creer(&cinquieme);
  ASSERT_TRUE(qcms.TCustomXi::Modifier(FQCM, &qcm));
  // The cipher is lent before the quiz is written and is still in place when the readers below
  // run, so names are written and read under the same cipher. Being declared first, it also
  // outlives the loan.
  const TRef<ICryptageXml> cryptage = Creer<TCryptageXml>(12, true);
  TPretCryptageXml pret(FXmlDonnee, cryptage.get());
  const boost::json::object objet = *FUtilitaire->QCMToJSON(FQCM, -1);
  // One line per reference: its key in the quiz object, the table that can read it back, and the
  // number, label and kind expected.
  const struct {
    const char* Nom;
    TXiClientServeur_& Table;
    uint32_t Numero;
    const char* Libelle;
    int64_t Genre;
  } cas[] = {{"matiere", matieres, qcm.NumeroMatiere, "SCIENCES", 16},
             {"niveau", niveaux, qcm.NumeroNiveau, "5EME", 6}};
  for (const auto& un : cas) {
    // Checked first because at() throws on a missing key, which would hide the name of the failing
    // case.
    ASSERT_TRUE(A(objet, un.Nom)) << un.Nom << " " << boost::json::serialize(objet);
    const boost::json::object& reference = objet.at(un.Nom).as_object();
    EXPECT_EQ(reference.at("L"), un.Libelle) << un.Nom;
    EXPECT_EQ(reference.at("G"), un.Genre) << un.Nom;
    TXmlUtilitaireXi lecteur(un.Table, nullptr);
    lecteur.SetXmlDonnee(&FXmlDonnee);
    // Starts at 0 so that the comparison below can hold only if the reader filled in the row's
    // number.
    uint32_t relu = 0;
    ASSERT_TRUE(lecteur.GetNumeroJSON(&reference, relu)) << un.Nom;
    EXPECT_EQ(relu, un.Numero) << un.Nom;
  }
}

// Now is 46000.25. A homework run ending on 46000 is still open because its last day counts whole,
// while its start is compared with the time: 46000.5 is noon, still to come. An assessment run
// ends at its exact time: 46000.2 is 4:48 and already past, 46000.3 is 7:12 and still ahead.
// Revision material is open with both dates at 0, and a run tied to nothing stays closed even with
// now between its dates.
TEST_F(UtilitaireHttpQCMTest, EachKindOfRunHasItsPublicationWindow) {
  struct TCas {
    const char* Nom;
    uint32_t Execution;
    bool Attendu;
  };
  // Today is day 46000, 6:00.
  const TCas cas[] = {
      {"a homework run ending today at midnight",
       Execution(0, Lien(tGECDT_TravailAFaire), 45990, 46000), true},
      {"a homework run ended yesterday", Execution(0, Lien(tGECDT_TravailAFaire), 45990, 45999),
       false},
      {"a homework run not started yet", Execution(0, Lien(tGECDT_TravailAFaire), 46000.5, 46010),
       false},
      {"an assessment run ended at 5:00", Execution(Devoir("4A"), 0, 45990, 46000.2), false},
      {"an assessment run until 7:00", Execution(Devoir("4C"), 0, 45990, 46000.3), true},
      {"revision material", Execution(0, Lien(tGECDT_ContenuDeCours), 0, 0), true},
      {"a run attached to nothing", Execution(0, 0, 45990, 46010), false},
  };
  // The 0 asks for the view without a pupil, so no answers play a part in the result.
  for (const TCas& un : cas) {
    EXPECT_EQ(FUtilitaire->ExecutionQCMToJSON(un.Execution, 0)->at("estEnPublication"), un.Attendu)
        << un.Nom;
  }
}

TEST_F(UtilitaireHttpQCMTest, PupilSeesHisProgressOrHisResults) {
  const uint32_t devoir = Devoir();
  // This run closed on day 45995, five days before now. The three pupils below differ only in what
  // they did in it, so the differences between the objects come from their state.
  const uint32_t evaluation = Execution(devoir, 0, 45990, 45995);
  // Not started: neither state nor next question, and no settings once closed.
  const boost::json::object absent = *FUtilitaire->ExecutionQCMToJSON(evaluation, 1);
  EXPECT_FALSE(A(absent, "etatCloture"));
  EXPECT_FALSE(A(absent, "indiceProchaineQuestion"));
  EXPECT_FALSE(A(absent, "autoriserLaNavigation"));
  EXPECT_EQ(absent.at("estLieADevoir"), true);
  EXPECT_EQ(absent.at("ramenerSur20"), true);
  EXPECT_EQ(absent.at("nomPublic"), "4B");
  EXPECT_EQ(absent.at("QCM").as_object().at("nbQuestionsTotal"), 2);

  // The first question presented is done (etat 1) and the second is not (etat 0), so the next one
  // has index 1. The counts of done questions are held back while the pupil is still answering.
  Repondant(evaluation, 2, EQR_EnCours,
            "<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"1\">"
            "<reponse>Vésuve</reponse></question>"
            "<question idpresente=\"1\" idfichier=\"0\" etat=\"0\"/></reponses>");
  const boost::json::object enCours = *FUtilitaire->ExecutionQCMToJSON(evaluation, 2);
  EXPECT_EQ(enCours.at("etatCloture"), EQR_EnCours);
  EXPECT_EQ(enCours.at("indiceProchaineQuestion"), 1);
  EXPECT_FALSE(A(enCours, "nbQuestFaites"));

  // Both questions are done but the second has no answer text, hence 2 done, 1 answered. The
  // answer is matched through idfichier 1, whose solution is "Vésuve", giving 1 right; matched
  // through idpresente 0 it would be compared with "Etna" and give 0.
  Repondant(evaluation, 3, EQR_Termine,
            "<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"1\">"
            "<reponse>Vésuve</reponse></question>"
            "<question idpresente=\"1\" idfichier=\"0\" etat=\"1\"/></reponses>");
  auto& notes = TableDeBase<TXiNoteDEleve>(*FBase);
  TypeNoteDEleve note = notes.NouvelArticle();
  // The grade is tied to the assessment and to pupil 3, and it has to be stored before the run is
  // written for the object to carry "noteQCM".
  note.NumeroDevoir = devoir;
  note.NumeroEleve = 3;
  note.Note = 3 * 256;
  note.Ident = 900 + ++FIdents;
  notes.TCustomXi::Creer(&note);
  const boost::json::object fini = *FUtilitaire->ExecutionQCMToJSON(evaluation, 3);
  EXPECT_EQ(fini.at("etatCloture"), EQR_Termine);
  EXPECT_EQ(fini.at("nbQuestFaites"), 2);
  EXPECT_EQ(fini.at("nbQuestRepondues"), 1);
  EXPECT_EQ(fini.at("nbQuestBonnes"), 1);
  EXPECT_TRUE(A(fini, "noteQCM"));
  EXPECT_FALSE(A(fini, "indiceProchaineQuestion"));
  EXPECT_FALSE(A(fini, "estRejouable"));
  // Finished: the settings are shown although the run is closed.
  EXPECT_EQ(fini.at("nombreDePoints"), 3);

  // A run tied to lesson content may be played again once time has run out, and it has no
  // assessment to take a grade from. The finished assessment run above shows the opposite on both
  // points.
  const uint32_t revision = Execution(0, Lien(tGECDT_ContenuDeCours), 0, 0);
  Repondant(revision, 3, EQR_DureeMaxDepassee, "<reponses/>");
  const boost::json::object rejouable = *FUtilitaire->ExecutionQCMToJSON(revision, 3);
  EXPECT_EQ(rejouable.at("estRejouable"), true);
  EXPECT_FALSE(A(rejouable, "noteQCM"));
  EXPECT_FALSE(FUtilitaire->ExecutionQCMToJSON(9999, 3));
}

TEST_F(UtilitaireHttpQCMTest, TeacherSeesTheLockAndTheSettings) {
  const uint32_t devoir = Devoir();
  const uint32_t evaluation = Execution(devoir, 0, 45990, 45995);
  // Here the run is found from its assessment. Nobody has answered yet, so the lock is open; the
  // row added next, merely in progress, closes it.
  EXPECT_EQ(FUtilitaire->ExecutionDeDevoirToJSON(devoir, 0)->at("estVerrouille"), false);
  Repondant(evaluation, 2, EQR_EnCours, "<reponses/>");
  const boost::json::object professeur = *FUtilitaire->ExecutionDeDevoirToJSON(devoir, 0);
  EXPECT_EQ(professeur.at("G"), 56);
  EXPECT_EQ(professeur.at("estVerrouille"), true);
  EXPECT_EQ(professeur.at("nombreQuestionsSoumises"), 1);
  EXPECT_FALSE(A(professeur, "etatCloture"));
  // Who finished, out of the pupils concerned (the service of this assessment has none).
  EXPECT_EQ(professeur.at("nbRepondu"), 0);
  EXPECT_EQ(professeur.at("nbRepondant"), 0);
  // Running out of time counts as finished just like ending normally. With pupil 2 still in
  // progress, the three rows therefore give "nbRepondu" 2.
  Repondant(evaluation, 3, EQR_Termine, "<reponses/>");
  Repondant(evaluation, 4, EQR_DureeMaxDepassee, "<reponses/>");
  const boost::json::object apres = *FUtilitaire->ExecutionDeDevoirToJSON(devoir, 0);
  EXPECT_EQ(apres.at("nbRepondu"), 2);
  // Stays at 0 although three pupils have rows: this figure comes from the service's pupils, not
  // from the rows of the run.
  EXPECT_EQ(apres.at("nbRepondant"), 0);
  // A pupil's own view has neither.
  EXPECT_FALSE(A(*FUtilitaire->ExecutionDeDevoirToJSON(devoir, 3), "nbRepondu"));
  // Assessment 0 stands for none, so there is no run to write.
  EXPECT_FALSE(FUtilitaire->ExecutionDeDevoirToJSON(0, 0));
}

TEST_F(UtilitaireHttpQCMTest, AnAssessmentRunNamesTheTeacherOfItsService) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 900 + ++FIdents;
  professeur.Nom = "MARTIN";
  const uint32_t martin = professeurs.TCustomXi::Creer(&professeur);
  const uint32_t devoir = Devoir();
  auto& services = TableDeBase<TXiService>(*FBase);
  // Devoir returns the assessment's number alone, so the service it made is looked up through the
  // stored row.
  const uint32_t numeroService = TableDeBase<TXiDevoir>(*FBase).Donnees(devoir).NumeroService;
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere histoire = matieres.NouvelArticle();
  histoire.Ident = 900 + ++FIdents;
  histoire.Libelle = "HISTOIRE";
  TypeService service = services.Donnees(numeroService);
  service.NumeroProfesseur = martin;
  service.NumeroMatiere = matieres.TCustomXi::Creer(&histoire);
  // The teacher and the subject reach the base here. The run is written afterwards and finds them
  // through its assessment's service.
  ASSERT_TRUE(services.TCustomXi::Modifier(numeroService, &service));
  // The keys written after the list was made must not lose the teacher written into it.
  const boost::json::object execution =
      *FUtilitaire->ExecutionQCMToJSON(Execution(devoir, 0, 45990, 46010), 0);
  const boost::json::array& liste = execution.at("listeProfesseurs").as_array();
  // Stops here on an empty list, since the next check reads its first element.
  ASSERT_EQ(liste.size(), 1u);
  // The expected name comes from the same FXmlDonnee that serves the utility, so the check holds
  // however that object writes a teacher's name.
  EXPECT_EQ(liste[0].as_object().at("N"),
            FXmlDonnee.ArticleToJSON(martin, TypeHttpRessource::HttpRessource_Enseignant)->at("N"));
  EXPECT_EQ(execution.at("nomPublic"), "4B");
  // The assessment's service, named as the grades pages name it.
  ASSERT_TRUE(A(execution, "service")) << boost::json::serialize(execution);
  const boost::json::object& reference = execution.at("service").as_object();
  // A service has no label of its own in this test: the text shown is that of its subject.
  EXPECT_EQ(reference.at("L"), "HISTOIRE");
  TXmlUtilitaireXi serviceXml(services, nullptr);
  serviceXml.SetXmlDonnee(&FXmlDonnee);
  EXPECT_EQ(reference.at("N"), serviceXml.ArticleToJSON(numeroService, {}, -1, -1, false).at("N"));
}

// In a session that enciphers its rows the run is named in the session's words, so that the
// requests naming it back (its questions, the pupil's answers) find it; a name in clear reads
// as no run there.
TEST_F(UtilitaireHttpQCMTest, ARunIsNamedAsTheSessionReadsItBack) {
  const uint32_t execution = Execution(0, Lien(tGECDT_ContenuDeCours), 45990, 46010);
  // Lent before the run is written, so that "N" is written under the cipher; the reader below
  // shares FXmlDonnee and with it the same cipher.
  const TRef<ICryptageXml> cryptage = Creer<TCryptageXml>(12, true);
  TPretCryptageXml pret(FXmlDonnee, cryptage.get());
  const boost::json::object objet = *FUtilitaire->ExecutionQCMToJSON(execution, 0);
  TXmlUtilitaireXi lecteur(TableDeBase<TXiExecutionQCM>(*FBase), nullptr);
  lecteur.SetXmlDonnee(&FXmlDonnee);
  uint32_t relu = 0;
  ASSERT_TRUE(lecteur.GetNumeroJSON(&objet, relu)) << boost::json::serialize(objet);
  EXPECT_EQ(relu, execution);
  // Makes sure the name is not simply the row number as text.
  EXPECT_NE(objet.at("N"), boost::json::value(std::to_string(execution)));
}

TEST_F(UtilitaireHttpQCMTest, HomeworkOfAnEntryWithoutLessonNamesTheDetachedBook) {
  // Lien stores a lesson book with nothing but default values, so there is no lesson to take a
  // class, a teacher or a subject from. A fixed sentence replaces the class name, and the list of
  // teachers is written, but empty.
  const boost::json::object maison =
      *FUtilitaire->ExecutionQCMToJSON(Execution(0, Lien(tGECDT_TravailAFaire), 45990, 46010), 0);
  EXPECT_EQ(maison.at("nomPublic"), "Le travail à faire est dans un cahier de texte détaché !");
  EXPECT_TRUE(maison.at("listeProfesseurs").as_array().empty());
  EXPECT_FALSE(A(maison, "matiere"));
  EXPECT_FALSE(A(maison, "ramenerSur20"));

  // Homework 1 and lesson content 1 carry the runs of their links.
  EXPECT_EQ(FUtilitaire->ExecutionDeTravailAFaireToJSON(1, 0)->at("estUnTAF"), true);
  EXPECT_FALSE(FUtilitaire->ExecutionDeTravailAFaireToJSON(2, 0));
  // Two links and two runs, but one lesson content, number 1. The homework run made earlier is
  // also linked to an element 1, of the other kind, and must not be counted: the list holds 2 and
  // not 3.
  Execution(0, Lien(tGECDT_ContenuDeCours), 0, 0);
  Execution(0, Lien(tGECDT_ContenuDeCours), 0, 0);
  boost::json::object contenu;
  FUtilitaire->AjouterExecutionsDeContenuDeCours(1, 0, contenu);
  EXPECT_EQ(contenu.at("ListeExecutionsQCM").as_array().size(), 2u);
}

}  // namespace
}  // namespace calvane
