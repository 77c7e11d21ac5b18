#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "foundation/temps/Duree.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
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
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).Commandes.has_value());
  const uint32_t relation = Repondant(KLea);
  ASSERT_NE(relation, 0u);
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).Commandes.has_value());
  EXPECT_EQ(Repondant(KLea), relation);
  for (const boost::json::array& reponse :
       {boost::json::array{"1"}, boost::json::array{"2", "3"}}) {
    const auto commandes = AppliquerQCMReponsesDemo(Saisie(KLea, 1, reponse)).Commandes;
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
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea)).Commandes.has_value());
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(KLea, 0, {"1"})).Commandes.has_value());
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
    EXPECT_FALSE(AppliquerQCMReponsesDemo(cas.Saisie).Commandes.has_value()) << cas.Cas;
    EXPECT_EQ(Reponse(KLea, 0), std::vector<std::string>{"1"}) << cas.Cas;
  }
  EXPECT_EQ(Repondant(FHorsClasse), 0u);
}

// A pupil of 4A starts the run, limited to half an hour, on the clock the entries are given: her
// answer in time is kept; the one past the limit is refused and closes her run, graded in the
// run's assessment, the closing told to the clients all the same; one after the closing is
// refused and changes nothing, her stop time staying the closing's.
TEST_F(QCMReponsesDemo, AnAnswerPastTheTimeLimitIsRefusedAndTheRunStaysClosed) {
  auto& executions = TableDeBase<TXiExecutionQCM>(*FBase);
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  uint32_t quatriemeA = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  ASSERT_NE(quatriemeA, 0u);
  const uint32_t eleve = CreerEleveDemo(*FBase, "essai.delai", "Essai10", "DELAI", "Nina");
  InscrireEleveDemo(*FBase, eleve, quatriemeA);
  TypeExecutionQCM limitee = executions.Donnees(FExecution);
  const TypeExecutionQCM avant = limitee;
  limitee.DureeMaxQCM = TypeDuree::Minutes(30);
  executions.Modifier(FExecution, limitee);
  const TDateTime depart = TUtilitaireDateTime::Maintenant();
  const auto aLaMinute = [depart](double AMinutes) {
    return [instant = depart + AMinutes / 1440] { return instant; };
  };
  ASSERT_TRUE(AppliquerQCMReponsesDemo(Saisie(eleve), aLaMinute(0)).Commandes.has_value());
  const uint32_t relation = Repondant(eleve);
  ASSERT_NE(relation, 0u);
  const auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase);
  const struct {
    const char* Cas;
    double Minutes;
    int32_t Indice;
    bool Gardee;
    bool ClotureDite;
    TypeEtatExecutionQCMPourRepondant Etat;
    double ArretMinutes;
  } cas[] = {
      {"à temps", 29, 0, true, false, EQR_EnCours, 0},
      {"après la limite", 31, 1, false, true, EQR_DureeMaxDepassee, 31},
      {"après la clôture", 40, 2, false, false, EQR_DureeMaxDepassee, 31},
  };
  for (const auto& c : cas) {
    const TResultatSaisieDemo resultat =
        AppliquerQCMReponsesDemo(Saisie(eleve, c.Indice, {"1"}), aLaMinute(c.Minutes));
    EXPECT_EQ(resultat.Commandes.has_value(), c.Gardee) << c.Cas;
    EXPECT_EQ(!resultat.CommandesDuRefus.empty(), c.ClotureDite) << c.Cas;
    EXPECT_EQ(Reponse(eleve, c.Indice),
              c.Gardee ? std::vector<std::string>{"1"} : std::vector<std::string>{})
        << c.Cas;
    const TypeRelationExecutionQCMRepondant ligne = repondants.Donnees(relation);
    EXPECT_EQ(ligne.EtatExecutionQCM, c.Etat) << c.Cas;
    EXPECT_NEAR(ligne.DTArret, depart + c.ArretMinutes / 1440, 1e-9) << c.Cas;
  }
  EXPECT_NE(TableDeBase<TXiNoteDEleve>(*FBase).ChercherNote(avant.NumeroDevoir, eleve), 0u);
  executions.Modifier(FExecution, avant);
}

}  // namespace
}  // namespace calvane
