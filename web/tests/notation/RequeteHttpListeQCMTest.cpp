// The teacher's quiz list through the registry: his own quizzes in title order, each followed
// by its runs.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "web/notation/TableAffMrv_ListeQCM.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

// Teacher 5 owns "Zèbres" and "abeilles", the latter with two runs; teacher 6 owns "Castors".
class RequeteHttpListeQCMTest : public ::testing::Test {
 protected:
  RequeteHttpListeQCMTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FZebres = Questionnaire("Zèbres", KProfesseur);
    FAbeilles = Questionnaire("abeilles", KProfesseur);
    Questionnaire("Castors", KProfesseur + 1);
    for (TDateTime debut : {46000.0, 45990.0}) {
      TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
      execution.Ident = 100 + ++FIdents;
      execution.NumeroQCM = FAbeilles;
      execution.DateDebutPublication = debut;
      execution.DateFinPublication = debut + 10;
      // The run's assessment is not this test's subject: the row goes in unchecked.
      FExecutions.push_back(TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&execution));
    }
  }
  uint32_t Questionnaire(const std::string& ALibelle, uint32_t AProprietaire) {
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Ident = 100 + ++FIdents;
    qcm.Libelle = ALibelle;
    qcm.GenreProprietaire = GPQ_Professeur;
    qcm.NumeroProprietaire = AProprietaire;
    // The owner row is not this test's subject: the row goes in unchecked.
    return TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
  }

  // Each element of "listeQCM": its kind and, for a quiz, its title.
  std::vector<std::string> Liste(uint32_t AProfesseur) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, AProfesseur, {});
    const auto appel =
        FRegistre.AppelWeb(*session, "listeQCM",
                           TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_Accueil));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::object donnees = appel.Donnees();
    const boost::json::value* liste = donnees.if_contains("listeQCM");
    if (!liste || !liste->is_array()) {
      ADD_FAILURE() << boost::json::serialize(appel.Reponse);
      return {};
    }
    std::vector<std::string> elements;
    for (const boost::json::value& valeur : liste->as_array()) {
      const boost::json::object& element = valeur.as_object();
      const int64_t genre = element.at("G").to_number<int64_t>();
      elements.push_back(genre == KGenreHttpExecutionQCM
                             ? std::string("execution")
                             : std::string(element.at("L").as_string()));
    }
    return elements;
  }

  static constexpr uint32_t KProfesseur = 5;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FZebres = 0;
  uint32_t FAbeilles = 0;
  std::vector<uint32_t> FExecutions;
  uint32_t FIdents = 0;
};

TEST_F(RequeteHttpListeQCMTest, TheTeachersQuizzesInTitleOrderEachFollowedByItsRuns) {
  EXPECT_EQ(Liste(KProfesseur),
            (std::vector<std::string>{"abeilles", "execution", "execution", "Zèbres"}));
  EXPECT_EQ(Liste(KProfesseur + 1), (std::vector<std::string>{"Castors"}));
  // A teacher without any quiz gets an empty list.
  EXPECT_TRUE(Liste(KProfesseur + 2).empty());
}

// The display table behind the list: in tree order the two runs of "abeilles" follow it by
// publication start (the later-made one first), then "Zèbres", which has no run and is not
// expanded.
TEST_F(RequeteHttpListeQCMTest, TheTablesTreeOrdersTheRunsOfAQuizByPublication) {
  TAffichageListeQCM table(*FBase);
  table.RemplirPourProprietaire(KProfesseur);
  const std::vector<TypeAffQCM>& lignes = table.Lignes();
  ASSERT_EQ(lignes.size(), 4u);
  std::vector<std::pair<uint32_t, uint32_t>> ordre(lignes.size());
  for (size_t indice = 0; indice < lignes.size(); ++indice)
    ordre[static_cast<size_t>(table.Position(indice))] = {lignes[indice].QCM,
                                                          lignes[indice].ExecutionQCM};
  EXPECT_EQ(ordre, (std::vector<std::pair<uint32_t, uint32_t>>{{FAbeilles, 0},
                                                               {FAbeilles, FExecutions[1]},
                                                               {FAbeilles, FExecutions[0]},
                                                               {FZebres, 0}}));
  EXPECT_TRUE(lignes[0].FDeploye);
  EXPECT_FALSE(lignes[3].FDeploye);
  EXPECT_EQ(lignes[1].FNumeroArticlePere, 1u);
  EXPECT_EQ(table.NombreVisibles(), 4);
}

}  // namespace
}  // namespace calvane
