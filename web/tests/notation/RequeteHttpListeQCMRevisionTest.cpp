// A pupil's revision quizzes through the registry: the runs of the lesson contents of his
// courses, in the weeks he attends them.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

// LEA is in 3A; a 3A course and a 3B course each have a lesson content in week 3 with a run of
// the quiz "Volcans".
class RequeteHttpListeQCMRevisionTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpListeQCMRevisionTest() {
    FLea = Eleve("LEA", "Léa");
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasseA, FLea,
                                   EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Ident = 300;
    qcm.Libelle = "Volcans";
    // The owner is not this test's subject: the row goes in unchecked.
    FQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
    const uint32_t maths = Matiere("MATHEMATIQUES");
    for (uint32_t classe : {FClasseA, FClasseB}) {
      const uint32_t cours = Cours(classe == FClasseA ? 2 : 3, maths);
      Lien(cours, TypeGenreRessource::Classe, classe);
      FExecutions.push_back(ExecutionDeContenu(Cahier(cours, 3)));
    }
  }
  uint32_t ExecutionDeContenu(uint32_t ACahier) {
    TypeContenuDeCours contenu;
    contenu.Titre = "Révisions";
    const uint32_t numero = TableDeBase<TXiContenuDeCours>(*FBase).Creer(contenu);
    TypeRelationCahierDeTexteElement lien;
    lien.NumeroCahierDeTexte = ACahier;
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = numero;
    const uint32_t relation = TableDeBase<TXiRelationCahierDeTexteElement>(*FBase).Creer(lien);
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    execution.Ident = 310 + static_cast<uint32_t>(FExecutions.size());
    execution.NumeroQCM = FQCM;
    execution.NumeroRelationCDTElement = relation;
    return TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&execution);
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0;
  uint32_t FQCM = 0;
  std::vector<uint32_t> FExecutions;
};

TEST_F(RequeteHttpListeQCMRevisionTest, TheRunsOfTheContentsOfThePupilsOwnCourses) {
  auto session =
      FRegistre.SessionWeb(Espace_Eleve, FLea, {TypeGenreOngletInternet::Onglet_CDT_QCM});
  const auto appel =
      FRegistre.AppelWeb(*session, "listeQCMRevision",
                         TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_CDT_QCM));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  const boost::json::array& liste = donnees.at("listeQCM").as_array();
  ASSERT_EQ(liste.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(liste[0].at("G"), 56);
  EXPECT_EQ(boost::json::value_to<std::string>(liste[0].at("N")),
            std::to_string(TableDeBase<TXiExecutionQCM>(*FBase).IdentDeNumero(FExecutions[0])));
}

}  // namespace
}  // namespace calvane
