#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/serveurdonnees/QCMReponsesDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

using essai::KGenreEleveDemo;
using essai::SaisieEnClair;

// The kept base's run of "Fractions égales", open this week to 4A, whose pupil of row 1 is Léa,
// and a pupil of no class, whom the run does not concern.
class QCMReponsesDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    auto& executions = TableDeBase<TXiExecutionQCM>(*FBase);
    auto& qcms = TableDeBase<TXiQCM>(*FBase);
    for (const uint32_t numero : executions.ListeNumeros().Items())
      if (qcms.Donnees(executions.Donnees(numero).NumeroQCM).Libelle == "Fractions égales")
        FExecution = numero;
    ASSERT_NE(FExecution, 0u);
    // Made once: the base is the program's.
    static const uint32_t horsClasse =
        CreerEleveDemo(*FBase, "essai.qcm", "Essai9", "HORS", "Classe");
    FHorsClasse = horsClasse;
  }

  // An entry of that pupil about the run; with a question, its answer.
  boost::json::object Saisie(uint32_t AEleve, int64_t AIndice = -1,
                             boost::json::array AReponse = {}) const {
    boost::json::object donnees{
        {"executionQCM", boost::json::object{{"N", std::to_string(FExecution)}, {"G", 56}}}};
    if (AIndice >= 0) {
      donnees["indiceQuestion"] = AIndice;
      donnees["reponse"] = std::move(AReponse);
    }
    return SaisieEnClair(AEleve, KGenreEleveDemo, std::move(donnees));
  }
  uint32_t Repondant(uint32_t AEleve) const {
    return TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).RelationDeRepondant(
        FExecution, GRQ_Eleve, AEleve);
  }
  // What the pupil's row holds for that question; empty when she has not answered it.
  std::vector<std::string> Reponse(uint32_t AEleve, int32_t AIndice) const {
    std::vector<std::string> textes;
    if (const uint32_t relation = Repondant(AEleve))
      FBase->Requetes<TRequetesExecutionQCM>()->ReponsesQuestion(relation, AIndice, textes);
    return textes;
  }

  static constexpr uint32_t KLea = 1;
  TBaseXiMrv* FBase = nullptr;
  uint32_t FExecution = 0;
  uint32_t FHorsClasse = 0;
};

// Léa starts the run (her set is drawn once), then her answer replaces what the question held,
// and is told to the clients as her row's change.
TEST_F(QCMReponsesDemo, APupilOfTheClassStartsTheRunAndHerAnswersAreKept) {
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).has_value());
  const uint32_t relation = Repondant(KLea);
  ASSERT_NE(relation, 0u);
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).has_value());
  EXPECT_EQ(Repondant(KLea), relation);
  for (const boost::json::array& reponse :
       {boost::json::array{"1"}, boost::json::array{"2", "3"}}) {
    const auto commandes = AppliquerQCMReponsesDemo(Saisie(KLea, 1, reponse));
    ASSERT_TRUE(commandes.has_value());
    EXPECT_FALSE(commandes->empty());
    std::vector<std::string> attendue;
    for (const boost::json::value& texte : reponse) attendue.emplace_back(texte.as_string());
    EXPECT_EQ(Reponse(KLea, 1), attendue);
  }
}

// Entries the run does not take, Léa's answers left as they were: a pupil it does not concern,
// a question she was not given, answers that do not read as texts or hold too much.
TEST_F(QCMReponsesDemo, AnEntryOutsideTheRunOrItsBoundsIsRefused) {
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).has_value());
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea, 0, {"1"})).has_value());
  boost::json::array tropDeValeurs;
  for (size_t i = 0; i <= KMaxValeursReponseQCMDemo; ++i) tropDeValeurs.emplace_back("1");
  boost::json::object sansTableau = Saisie(KLea, 0, {"2"});
  sansTableau.at("donnees").as_object()["reponse"] = "2";
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"élève hors de la classe, départ", Saisie(FHorsClasse)},
      {"élève hors de la classe, réponse", Saisie(FHorsClasse, 0, {"2"})},
      {"question non tirée", Saisie(KLea, 99, {"2"})},
      {"valeur qui n'est pas un texte", Saisie(KLea, 0, {2})},
      {"réponse qui n'est pas une liste", sansTableau},
      {"trop de valeurs", Saisie(KLea, 0, tropDeValeurs)},
      {"texte trop long",
       Saisie(KLea, 0, {std::string(static_cast<size_t>(KLongueurMaxReponseQCMDemo) + 1, '2')})},
      {"aucun utilisateur", boost::json::object{{"donnees", Saisie(KLea, 0, {"2"}).at("donnees")}}},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerQCMReponsesDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Reponse(KLea, 0), std::vector<std::string>{"1"}) << cas.Cas;
  }
  EXPECT_EQ(Repondant(FHorsClasse), 0u);
}

}  // namespace
}  // namespace calvane
