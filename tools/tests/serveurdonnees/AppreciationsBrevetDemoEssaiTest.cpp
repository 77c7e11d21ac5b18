#include <gtest/gtest.h>

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AppreciationsBrevetDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

boost::json::object Ligne(uint32_t ANumero, const std::string& ATexte) {
  return boost::json::object{{"N", std::to_string(ANumero)}, {"Appreciation", ATexte}};
}

// The exam sheet's entry of that teacher: that pupil's appraisal of that discipline.
boost::json::object SaisieFiche(uint32_t AProfesseur, uint32_t AEleve, uint32_t AMetaMatiere,
                                const std::string& ATexte) {
  return essai::SaisieEnClair(
      AProfesseur, KGenreEnseignant,
      boost::json::object{{"Eleve", boost::json::object{{"N", std::to_string(AEleve)}, {"G", 4}}},
                          {"ListeDisciplines", boost::json::array{Ligne(AMetaMatiere, ATexte)}}});
}

// The appraisals by discipline's entry of that teacher, of the same appraisal.
boost::json::object SaisieParDiscipline(uint32_t AProfesseur, uint32_t AEleve,
                                        uint32_t AMetaMatiere, const std::string& ATexte) {
  return essai::SaisieEnClair(
      AProfesseur, KGenreEnseignant,
      boost::json::object{{"MetaMatiere", boost::json::object{{"N", std::to_string(AMetaMatiere)}}},
                          {"ListeEleves", boost::json::array{Ligne(AEleve, ATexte)}}});
}

// The kept base with its final-year class: Hugo, his mathematics teacher BLANC, DUPONT who
// teaches no one of 3C, and the two disciplines of Hugo's exam.
class AppreciationsBrevetDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    for (const uint32_t numero : TableDeBase<TXiProfesseur>(*FBase).ListeNumeros().Items()) {
      const std::string& nom = TableDeBase<TXiProfesseur>(*FBase).Donnees(numero).Nom;
      if (nom == "DUPONT") FDupont = numero;
      if (nom == "BLANC") FBlanc = numero;
    }
    for (const uint32_t numero : TableDeBase<TXiEleve>(*FBase).ListeNumeros().Items())
      if (TableDeBase<TXiEleve>(*FBase).Donnees(numero).Nom == "ROCHE") FHugo = numero;
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    FMaths = matieres.NumeroMetaMatiere(matieres.MatiereDeLibelle("MATHEMATIQUES"));
    FFrancais = matieres.NumeroMetaMatiere(matieres.MatiereDeLibelle("Français"));
    ASSERT_NE(FDupont, 0u);
    ASSERT_NE(FBlanc, 0u);
    ASSERT_NE(FHugo, 0u);
    ASSERT_NE(FMaths, 0u);
    ASSERT_NE(FFrancais, 0u);
  }

  // The text the exam sheet shows for Hugo in that discipline; empty when he has none.
  std::string AppreciationDeHugo(uint32_t AMetaMatiere) {
    auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(*FBase);
    uint32_t premierNiveau = 0;
    for (const uint32_t niveau : TableDeBase<TXiNiveau>(*FBase)) {
      premierNiveau = niveau;
      break;
    }
    return annuelles.GetLibelle(
        annuelles.ChercherAppreciationAnnuelle(FHugo, premierNiveau, AMetaMatiere, 0));
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0, FBlanc = 0, FHugo = 0, FMaths = 0, FFrancais = 0;
};

// Hugo's mathematics teacher writes, changes and removes his exam appraisal from the exam sheet
// and from the appraisals by discipline: both write the one appraisal the sheet reads.
TEST_F(AppreciationsBrevetDemo, TheDisciplinesTeacherWritesTheExamAppraisalFromEitherPage) {
  const struct {
    bool Fiche;
    const char* Texte;
  } cas[] = {
      {true, "Bon travail"}, {false, "Très bon travail"}, {true, "Travail régulier"}, {false, ""}};
  for (const auto& un : cas) {
    const auto saisie = un.Fiche ? SaisieFiche(FBlanc, FHugo, FMaths, un.Texte)
                                 : SaisieParDiscipline(FBlanc, FHugo, FMaths, un.Texte);
    const auto commandes =
        un.Fiche ? AppliquerFicheBrevetDemo(saisie) : AppliquerAppreciationsBrevetDemo(saisie);
    ASSERT_TRUE(commandes.has_value()) << un.Texte;
    EXPECT_EQ(commandes->size(), 1u) << un.Texte;
    EXPECT_EQ(AppreciationDeHugo(FMaths), un.Texte);
  }
}

// A teacher of another class, a discipline the teacher does not teach him (his principal teacher
// has no right over the others' appraisals), a pupil who sits no exam, an unknown pupil or
// discipline, an entry of a pupil or without its text: refused, nothing written.
TEST_F(AppreciationsBrevetDemo, AnAppraisalBeyondTheTeachersDisciplinesIsRefused) {
  ASSERT_TRUE(AppliquerFicheBrevetDemo(SaisieFiche(FBlanc, FHugo, FMaths, "Avant les refus")));
  boost::json::object sansTexte = SaisieFiche(FBlanc, FHugo, FMaths, "");
  sansTexte["donnees"].as_object()["ListeDisciplines"].as_array()[0].as_object().erase(
      "Appreciation");
  boost::json::object parEleve = SaisieFiche(FBlanc, FHugo, FMaths, "Refusée");
  parEleve["InfosSaisie"].as_object()["Utilisateur"].as_object()["G"] = essai::KGenreEleveDemo;
  const struct {
    const char* Cas;
    bool Fiche;
    boost::json::object Saisie;
    uint32_t MetaMatiere;
  } refus[] = {
      {"professeur d'une autre classe", true, SaisieFiche(FDupont, FHugo, FMaths, "Refusée"),
       FMaths},
      {"professeur d'une autre classe, par discipline", false,
       SaisieParDiscipline(FDupont, FHugo, FMaths, "Refusée"), FMaths},
      {"discipline qu'il n'enseigne pas", true, SaisieFiche(FBlanc, FHugo, FFrancais, "Refusée"),
       FFrancais},
      {"élève sans brevet", false, SaisieParDiscipline(FDupont, 1, FMaths, "Refusée"), FMaths},
      {"élève inconnu", false, SaisieParDiscipline(FBlanc, 999999, FMaths, "Refusée"), FMaths},
      {"discipline inconnue", true, SaisieFiche(FBlanc, FHugo, 999999, "Refusée"), FMaths},
      {"saisie d'un élève", true, parEleve, FMaths},
      {"sans texte", true, sansTexte, FMaths},
  };
  for (const auto& cas : refus) {
    const auto commandes = cas.Fiche ? AppliquerFicheBrevetDemo(cas.Saisie)
                                     : AppliquerAppreciationsBrevetDemo(cas.Saisie);
    EXPECT_FALSE(commandes.has_value()) << cas.Cas;
    EXPECT_EQ(AppreciationDeHugo(FMaths), "Avant les refus") << cas.Cas;
    EXPECT_EQ(AppreciationDeHugo(FFrancais), "") << cas.Cas;
  }
  ASSERT_TRUE(AppliquerFicheBrevetDemo(SaisieFiche(FBlanc, FHugo, FMaths, "")));
}

}  // namespace
}  // namespace calvane
