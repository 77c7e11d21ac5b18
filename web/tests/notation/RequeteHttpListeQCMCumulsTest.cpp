// The quiz chooser through the registry: the quizzes a tab offers, grouped by subject and level,
// each with its place in the chooser.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Teacher 5 owns "Volcans" (geography, 3E, shared with the school), "Séismes" (geography, no
// level), "Brouillon" (without any question) and "Libre" (no subject, no level).
class RequeteHttpListeQCMCumulsTest : public ::testing::Test {
 protected:
  RequeteHttpListeQCMCumulsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "GEOGRAPHIE";
    matiere.Code = "GEO";
    const uint32_t geographie = matieres.Creer(matiere);
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "3E";
    FTroisieme = niveaux.Creer(niveau);
    Questionnaire("Volcans", geographie, FTroisieme, 2, false);
    Questionnaire("Séismes", geographie, 0, 1);
    Questionnaire("Brouillon", geographie, FTroisieme, 0);
    Questionnaire("Libre", 0, 0, 3);
  }
  void Questionnaire(const std::string& ALibelle, uint32_t AMatiere, uint32_t ANiveau,
                     int32_t AQuestions, bool APrive = true) {
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Ident = 100 + ++FIdents;
    qcm.Libelle = ALibelle;
    qcm.GenreProprietaire = GPQ_Professeur;
    qcm.NumeroProprietaire = KProfesseur;
    qcm.NumeroMatiere = AMatiere;
    qcm.NumeroNiveau = ANiveau;
    qcm.NombreQuestionsTotal = AQuestions;
    qcm.StatutPrive = APrive;
    // The owner row is not this test's subject: the row goes in unchecked.
    TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
  }
  boost::json::object Appel(O AOnglet, boost::json::object AParametres = {}) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, KProfesseur, {});
    const auto appel = FRegistre.AppelWeb(*session, "listeQCMCumuls",
                                          TRegistreWebEssai::SigneeWeb(AOnglet, AParametres));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  // Each element as "label@position<parent".
  static std::vector<std::string> Elements(const boost::json::object& ADonnees) {
    std::vector<std::string> elements;
    const boost::json::value* liste = ADonnees.if_contains("listeQCM");
    if (!liste || !liste->is_array()) {
      ADD_FAILURE() << boost::json::serialize(ADonnees);
      return elements;
    }
    for (const boost::json::value& valeur : liste->as_array()) {
      const boost::json::object& element = valeur.as_object();
      std::string texte = std::string(element.at("L").as_string()) + "@" +
                          std::to_string(element.at("P").to_number<int64_t>());
      if (const boost::json::value* pere = element.if_contains("positionPere"))
        texte += "<" + std::to_string(pere->to_number<int64_t>());
      elements.push_back(texte);
    }
    return elements;
  }

  static constexpr uint32_t KProfesseur = 5;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FIdents = 0;
  uint32_t FTroisieme = 0;
};

// Rows come in creation order, each with its rank in the tree: "none" first, then each subject
// with its levels and their quizzes; a quiz without a question is left out.
TEST_F(RequeteHttpListeQCMCumulsTest, TheNoneRowFirstThenSubjectsLevelsAndQuizzes) {
  EXPECT_EQ(
      Elements(Appel(O::Onglet_Saisie_Notes)),
      (std::vector<std::string>{
          "Aucun@0", "GEOGRAPHIE@4", "3E@7<4", "Volcans@8<7", "Exercices sans niveau@5<4",
          "Séismes@6<5", "Exercices sans matière@1", "Exercices sans niveau@2<1", "Libre@3<2"}));
}

// Subjects take their places in the subjects' display order, by label, whatever order they were
// made in: English, made after geography, comes before it; the quizzes without subject first.
TEST_F(RequeteHttpListeQCMCumulsTest, SubjectsComeInTheirDisplayOrderNotInTheOrderTheyWereMade) {
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "ANGLAIS";
  matiere.Code = "ANG";
  const uint32_t anglais = matieres.Creer(matiere);
  Questionnaire("Verbes", anglais, FTroisieme, 4);
  EXPECT_EQ(Elements(Appel(O::Onglet_Saisie_CahierDeTextes)),
            (std::vector<std::string>{"GEOGRAPHIE@6", "3E@9<6", "Volcans@10<9",
                                      "Exercices sans niveau@7<6", "Séismes@8<7",
                                      "Exercices sans matière@0", "Exercices sans niveau@1<0",
                                      "Libre@2<1", "ANGLAIS@3", "3E@4<3", "Verbes@5<4"}));
}

TEST_F(RequeteHttpListeQCMCumulsTest, NoQuizToOfferAnswersTheMessage) {
  EXPECT_EQ(Appel(O::Onglet_QCM_Saisie).at("message"), "Aucun exercice n'a été trouvé.");
  EXPECT_EQ(Appel(O::Onglet_QCM_Saisie, {{"qcmNathan", true}}).at("message"),
            "Aucun exercice n'a été trouvé.");
  // The school's quizzes: the teachers' shared ones that hold questions.
  EXPECT_EQ(Elements(Appel(O::Onglet_QCM_Saisie, {{"qcmEtab", true}})),
            (std::vector<std::string>{"GEOGRAPHIE@0", "3E@1<0", "Volcans@2<1"}));
}

}  // namespace
}  // namespace calvane
