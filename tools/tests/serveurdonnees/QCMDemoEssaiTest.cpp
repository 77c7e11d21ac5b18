#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/QCMDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {
namespace {

// The settings of a quiz as the quizzes' tab sends them.
boost::json::object Reglages(const std::string& ALibelle) {
  return boost::json::object{{"Libelle", ALibelle},           {"StatutPrive", false},
                             {"AutoriserLaNavigation", true}, {"MelangerLesQuestions", true},
                             {"MelangerLesReponses", false},  {"RessentiRepondant", true},
                             {"ModeDiffusionCorrige", 1},     {"DureeMaxQCM", 30},
                             {"NombreQuestionsSoumises", 2}};
}

class QCMDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    for (const uint32_t numero : matieres.ListeNumeros().Items())
      if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") FMaths = numero;
    ASSERT_NE(FMaths, 0u);
    // The prepared base keeps the quizzes' files in a folder of its own: the quiz made here
    // goes beside "Fractions égales", whose run the pupils' entries read.
    ASSERT_FALSE(TableDeBase<TXiFichierExterne>(*FBase)
                     .GetRepertoireRacine(kGenreFichierContenuQCM)
                     .empty());
  }
  boost::json::object Saisie(uint32_t AUtilisateur, boost::json::object ADonnees) {
    return essai::SaisieEnClair(AUtilisateur, KGenreEnseignant, std::move(ADonnees));
  }
  // The quizzes of that title.
  std::vector<uint32_t> QCMs(const std::string& ALibelle) {
    auto& qcms = TableDeBase<TXiQCM>(*FBase);
    std::vector<uint32_t> trouves;
    for (const uint32_t numero : qcms.ListeNumeros().Items())
      if (qcms.Donnees(numero).Libelle == ALibelle) trouves.push_back(numero);
    return trouves;
  }
  // A new quiz of that teacher made by an entry; 0 when refused.
  uint32_t Creer(uint32_t AProfesseur, const std::string& ALibelle) {
    if (!AppliquerQCMDemo(Saisie(AProfesseur, Reglages(ALibelle)))) return 0;
    const std::vector<uint32_t> trouves = QCMs(ALibelle);
    return trouves.size() == 1 ? trouves[0] : 0;
  }

  uint32_t FMaths = 0;
};

// A new quiz is his, with the settings entered, its file kept among the base's files; the
// commands tell the clients the file before the quiz that refers to it.
TEST_F(QCMDemo, ANewQuizIsTheTeachersWithItsSettingsAndFile) {
  boost::json::object reglages = Reglages("Nombres premiers");
  reglages["Matiere"] = boost::json::object{{"N", std::to_string(FMaths)}};
  const auto commandes = AppliquerQCMDemo(Saisie(FDupont, reglages));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 2u);
  const std::vector<uint32_t> trouves = QCMs("Nombres premiers");
  ASSERT_EQ(trouves.size(), 1u);
  const TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).Donnees(trouves[0]);
  EXPECT_EQ(qcm.GenreProprietaire, GPQ_Professeur);
  EXPECT_EQ(qcm.NumeroProprietaire, FDupont);
  EXPECT_EQ(qcm.GenreAuteur, GPQ_Professeur);
  EXPECT_EQ(qcm.NumeroAuteur, FDupont);
  EXPECT_EQ(qcm.NumeroMatiere, FMaths);
  EXPECT_EQ(qcm.NumeroNiveau, 0u);
  EXPECT_FALSE(qcm.StatutPrive);
  EXPECT_TRUE(qcm.AutoriserLaNavigation);
  EXPECT_TRUE(qcm.MelangerLesQuestions);
  EXPECT_FALSE(qcm.MelangerLesReponses);
  EXPECT_TRUE(qcm.RessentiRepondant);
  EXPECT_EQ(qcm.ModeDiffusionCorrige, FBQ_CorrigeApresQuestion);
  EXPECT_EQ(std::lround(static_cast<double>(qcm.DureeMaxQCM) * 1440), 30);
  EXPECT_EQ(qcm.NombreQuestionsSoumises, 2);
  EXPECT_EQ(qcm.NombreQuestionsTotal, 0);
  auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
  ASSERT_TRUE(fichiers.ArticleExiste(qcm.NumeroFichierExterne));
  EXPECT_TRUE(std::filesystem::exists(fichiers.CheminPhysique(qcm.NumeroFichierExterne)));
}

// His quiz changed keeps its owner and file and takes the settings entered; deleted, it goes
// with its file.
TEST_F(QCMDemo, HisQuizIsChangedThenDeleted) {
  const uint32_t numero = Creer(FDupont, "Géométrie");
  ASSERT_NE(numero, 0u);
  const uint32_t fichier = TableDeBase<TXiQCM>(*FBase).Donnees(numero).NumeroFichierExterne;
  boost::json::object reglages = Reglages("Géométrie plane");
  reglages["QCM"] = boost::json::object{{"N", std::to_string(numero)}};
  reglages["ModeDiffusionCorrige"] = 0;
  reglages["DureeMaxQCM"] = 0;
  reglages["StatutPrive"] = true;
  ASSERT_TRUE(AppliquerQCMDemo(Saisie(FDupont, reglages)).has_value());
  const TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).Donnees(numero);
  EXPECT_EQ(qcm.Libelle, "Géométrie plane");
  EXPECT_EQ(qcm.ModeDiffusionCorrige, FBQ_CorrigeSans);
  EXPECT_EQ(static_cast<double>(qcm.DureeMaxQCM), 0.0);
  EXPECT_TRUE(qcm.StatutPrive);
  EXPECT_EQ(qcm.NumeroProprietaire, FDupont);
  EXPECT_EQ(qcm.NumeroFichierExterne, fichier);

  const auto commandes = AppliquerQCMDemo(Saisie(
      FDupont, boost::json::object{{"QCM", boost::json::object{{"N", std::to_string(numero)}}},
                                   {"Suppression", true}}));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 2u);
  EXPECT_FALSE(TableDeBase<TXiQCM>(*FBase).ArticleExiste(numero));
  EXPECT_FALSE(TableDeBase<TXiFichierExterne>(*FBase).ArticleExiste(fichier));
}

// Another's quiz is neither changed nor deleted by him; an entry of no teacher, naming no
// quiz of the base or no subject of it, or with settings out of their range, changes nothing.
TEST_F(QCMDemo, AnEntryBeyondHisQuizzesOrOutOfRangeIsRefused) {
  // A quiz of the school-life officer's, made by the base's quiz service with its file.
  static const uint32_t sien = [this] {
    const uint32_t martin = essai::PersonnelVieScolaireDemo(*FBase);
    const std::string contenu = R"(<?xml version="1.0" encoding="UTF-8"?><quiz></quiz>)";
    uint32_t cree = 0;
    ServiceListeCliente<IServiceQCM>(*FBase)->Creer(
        "Le quiz de Claire", GPQ_Personnel, martin, GPQ_Personnel, martin,
        std::vector<uint8_t>(contenu.begin(), contenu.end()), 0, 0, true, true, FBQ_CorrigeALaFin,
        TypeDuree(), false, false, false, 0, 0, cree);
    return cree;
  }();
  ASSERT_NE(sien, 0u);
  const std::string numero = std::to_string(sien);
  const auto avec = [](boost::json::object AObjet, const char* ANom, boost::json::value AValeur) {
    AObjet[ANom] = std::move(AValeur);
    return AObjet;
  };
  const boost::json::object quiz{{"N", numero}};
  const struct {
    const char* Cas;
    uint32_t Utilisateur;
    boost::json::object Donnees;
  } refus[] = {
      {"quiz d'un autre changé", FDupont, avec(Reglages("Pris"), "QCM", quiz)},
      {"quiz d'un autre supprimé", FDupont,
       boost::json::object{{"QCM", quiz}, {"Suppression", true}}},
      {"professeur inconnu", 999999, Reglages("Refusé")},
      {"quiz inconnu", FDupont,
       avec(Reglages("Refusé"), "QCM", boost::json::object{{"N", "999999"}})},
      {"suppression sans quiz", FDupont, boost::json::object{{"Suppression", true}}},
      {"matière inconnue", FDupont,
       avec(Reglages("Refusé"), "Matiere", boost::json::object{{"N", "999999"}})},
      {"titre vide", FDupont, Reglages("  ")},
      {"titre trop long", FDupont, Reglages(std::string(256, 'x'))},
      {"corrigé hors des modes", FDupont, avec(Reglages("Refusé"), "ModeDiffusionCorrige", 3)},
      {"durée négative", FDupont, avec(Reglages("Refusé"), "DureeMaxQCM", -1)},
      {"durée de plus d'un jour", FDupont, avec(Reglages("Refusé"), "DureeMaxQCM", 1441)},
      {"questions négatives", FDupont, avec(Reglages("Refusé"), "NombreQuestionsSoumises", -1)},
      {"réglage manquant", FDupont, [] {
         boost::json::object reglages = Reglages("Refusé");
         reglages.erase("RessentiRepondant");
         return reglages;
       }()}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerQCMDemo(Saisie(cas.Utilisateur, cas.Donnees)).has_value()) << cas.Cas;
    EXPECT_TRUE(QCMs("Refusé").empty()) << cas.Cas;
    EXPECT_TRUE(QCMs("Pris").empty()) << cas.Cas;
    ASSERT_TRUE(TableDeBase<TXiQCM>(*FBase).ArticleExiste(sien)) << cas.Cas;
    EXPECT_EQ(TableDeBase<TXiQCM>(*FBase).Donnees(sien).Libelle, "Le quiz de Claire") << cas.Cas;
  }
  // A pupil's entry makes no quiz either.
  EXPECT_FALSE(AppliquerQCMDemo(essai::SaisieEnClair(1, essai::KGenreEleveDemo, Reglages("Refusé")))
                   .has_value());
  EXPECT_TRUE(QCMs("Refusé").empty());
}

}  // namespace
}  // namespace calvane
