// The web spaces published by the server program, reached through its listener: a pupil reads
// back the quiz run he answered.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"

namespace calvane::espaces_essai {
namespace {

TElementQuestion ReponseEssai(std::string ATexte, bool ABonne) {
  TElementQuestion element;
  element.FAnswer = std::move(ATexte);
  element.FBonneReponse = ABonne;
  return element;
}

// Léa was shown the short answer first, answering "Vesuve", then the choice with Paris on top
// (its answers at file positions 2 and 1), choosing the first one shown; her run is over.
constexpr const char* KReponsesLea =
    "<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"1\"><reponse>Vesuve</reponse>"
    "</question><question idpresente=\"1\" idfichier=\"0\" etat=\"1\"><item>2</item><item>1</item>"
    "<reponse>1</reponse></question></reponses>";

// The demonstration base with the teacher's quiz "Fractions", its content kept by the stand-in,
// and the home page's last grades published.
class QCMRepondantEspacesTest : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  QCMRepondantEspacesTest() {
    FOptionsDonnees = {"--base-demo-qcm", FDossierQCM.string(), "--base-demo-moyenne-accueil"};
  }

  // Runs the main loop until ACondition holds, for twenty seconds at the most.
  bool Attendre(const std::function<bool()>& ACondition) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
    while (!ACondition() && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(reveil);
    return ACondition();
  }

  TBaseXiMrv& Base() { return dynamic_cast<TBaseXiMrv&>(*FBaseServeur); }

  // The teacher's quiz "Fractions" given, through the data server, a choice question (Lyon, then
  // Paris, the right one) and a short answer (Etna); its number once the data server's recount,
  // the summary of right answers and the server's copy of the file have come back, 0 when they
  // did not.
  uint32_t QCMFractions() {
    auto& qcms = TableDeBase<TXiQCM>(Base());
    uint32_t fractions = 0;
    for (const uint32_t candidat : qcms)
      if (qcms.Donnees(candidat).Libelle == "Fractions") fractions = candidat;
    if (fractions == 0) return 0;
    TQuestionnaire questionnaire(Base());
    questionnaire.AssignerQCM(fractions);
    questionnaire.NouveauDocument("Fractions", 0, 0);
    questionnaire.SetModeCache(true);
    TQuestion choix;
    choix.FType = GEQ_SingleChoice;
    choix.FNameID = "capitale";
    choix.SetEnonceHTML("Capitale ?");
    choix.AjouterTagElement(ReponseEssai("Lyon", false));
    choix.AjouterTagElement(ReponseEssai("Paris", true));
    TQuestion saisie;
    saisie.FType = GEQ_ShortAnswer;
    saisie.FNameID = "volcan";
    saisie.SetEnonceHTML("Un volcan ?");
    saisie.AjouterTagElement(ReponseEssai("Etna", true));
    if (!questionnaire.AjouterQuestion(choix, -1) || !questionnaire.AjouterQuestion(saisie, -1))
      return 0;
    questionnaire.EnregistrerContenu();
    const auto arrive = [&] {
      try {
        return qcms.Donnees(fractions).NombreQuestionsTotal == 2 &&
               Base().Requetes<TRequetesExecutionQCM>()->SolutionsQCM(fractions).size() == 2 &&
               qcms.Fichiers().LireFluxFichier(qcms.Donnees(fractions).NumeroFichierExterne) !=
                   nullptr;
      } catch (const std::exception&) {
        return false;
      }
    };
    return Attendre(arrive) ? fractions : 0;
  }

  uint32_t Lea() {
    auto& eleves = TableDeBase<TXiEleve>(Base());
    for (const uint32_t numero : eleves)
      if (eleves.Donnees(numero).Nom == "PETIT" && eleves.Donnees(numero).Prenom == "Léa")
        return numero;
    return 0;
  }

  // A run of the quiz (for the assessment ADevoir, or for nothing) that Léa finished with
  // KReponsesLea; the run's number.
  uint32_t RunTermineParLea(uint32_t AQCM, uint32_t ADevoir) {
    auto& executions = TableDeBase<TXiExecutionQCM>(Base());
    TypeExecutionQCM execution = executions.NouvelArticle();
    execution.NumeroQCM = AQCM;
    execution.NumeroDevoir = ADevoir;
    const uint32_t numero = executions.Creer(execution);
    auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(Base());
    TypeRelationExecutionQCMRepondant repondant = repondants.NouvelArticle();
    repondant.NumeroExecutionQCM = numero;
    repondant.GenreRepondant = GRQ_Eleve;
    repondant.NumeroRepondant = Lea();
    repondant.EtatExecutionQCM = EQR_Termine;
    EcrireDocumentXMLCompresse(repondant.Reponses, TDocumentXml::Charger(KReponsesLea));
    repondants.Creer(repondant);
    return numero;
  }

  std::filesystem::path FDossierQCM = FEnvironnement.Dossier() / "qcm";
};

// Through the listener Léa gets both questions at the positions she saw them, each choice where
// she saw it, and her own answers beside them.
TEST_F(QCMRepondantEspacesTest, APupilReadsHisFinishedRunInTheOrderHeWasShown) {
  const uint32_t fractions = QCMFractions();
  ASSERT_NE(fractions, 0u);
  ASSERT_NE(Lea(), 0u);
  const uint32_t execution = RunTermineParLea(fractions, 0);
  const uint32_t ident = TableDeBase<TXiExecutionQCM>(Base()).IdentDeNumero(execution);

  boost::json::object reponse, brute;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    brute = AppelerRacine(navigateur, "ListeQCMQuestions",
                          SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil,
                                      {{"element", {{"N", std::to_string(ident)}, {"G", 56}}},
                                       {"indiceQuestion", 0}}));
    reponse = TClientEssai::Reponse(brute);
  });
  ASSERT_TRUE(reponse.contains("QCM")) << boost::json::serialize(brute);
  const boost::json::object& qcm = reponse.at("QCM").as_object();
  EXPECT_EQ(qcm.at("etatCloture"), static_cast<int>(EQR_Termine)) << boost::json::serialize(qcm);
  const boost::json::array& questions = qcm.at("listeQuestions").as_array();
  ASSERT_EQ(questions.size(), 2u) << boost::json::serialize(qcm);
  EXPECT_EQ(questions[0].at("L"), "volcan");
  EXPECT_EQ(questions[0].at("P"), 0);
  EXPECT_EQ(questions[0].at("reponsesRepondant"), boost::json::array{"Vesuve"});
  EXPECT_EQ(questions[1].at("L"), "capitale");
  EXPECT_EQ(questions[1].at("P"), 1);
  const boost::json::array& propositions = questions[1].at("listeReponses").as_array();
  ASSERT_EQ(propositions.size(), 2u) << boost::json::serialize(questions[1]);
  EXPECT_EQ(propositions[0].at("L"), "Paris");
  EXPECT_EQ(propositions[1].at("L"), "Lyon");
  EXPECT_EQ(questions[1].at("reponsesRepondant"), boost::json::array{"1"});
}

// The run gives Léa's maths assessment its grade: her home page's last grade carries the run,
// whose counts come from her answers held against the quiz's summary of right answers, as the
// data server stored it: two questions done and answered, one of them right, out of the two
// points the summary gives the quiz.
TEST_F(QCMRepondantEspacesTest, AGradesRunCountsThePupilsRightAnswersOnTheHomePage) {
  const uint32_t fractions = QCMFractions();
  ASSERT_NE(fractions, 0u);
  const uint32_t lea = Lea();
  ASSERT_NE(lea, 0u);
  uint32_t controle = 0;
  auto& notes = TableDeBase<TXiNoteDEleve>(Base());
  for (const uint32_t numero : notes)
    if (notes.Donnees(numero).NumeroEleve == lea &&
        notes.Donnees(numero).Note == ComposerNote(15, 0))
      controle = notes.Donnees(numero).NumeroDevoir;
  ASSERT_NE(controle, 0u);
  RunTermineParLea(fractions, controle);

  const std::string xml = XmlDeReponse(AccueilDeLea());
  const size_t debut = xml.find("<ExcecutionQCM");
  ASSERT_NE(debut, std::string::npos) << xml;
  const std::string execution = xml.substr(debut, xml.find("</ExcecutionQCM>", debut) - debut);
  for (const char* attendu : {"\"nbQuestFaites\":2", "\"nbQuestRepondues\":2",
                              "\"nbQuestBonnes\":1", "\"nombreDePoints\":2"})
    EXPECT_NE(execution.find(attendu), std::string::npos) << attendu << " in " << execution;
}

}  // namespace
}  // namespace calvane::espaces_essai
