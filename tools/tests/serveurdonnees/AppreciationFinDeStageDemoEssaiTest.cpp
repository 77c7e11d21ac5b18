#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The demonstration's internship of Léa, which DUPONT follows.
class AppreciationFinDeStageDemo : public essai::TEssaiSaisieVieScolaireDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieVieScolaireDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& liens = TableDeBase<TXiRelationStageProfesseur>(*FBase);
    for (const uint32_t numero : liens.ListeNumeros().Items()) {
      FLien = numero;
      FStage = liens.Donnees(numero).NumeroStage;
      FDupont = liens.Donnees(numero).NumeroProfesseur;
    }
    ASSERT_NE(FLien, 0u);
  }
  static boost::json::object Saisie(uint32_t AUtilisateur, int64_t AGenre, uint32_t AStage,
                                    boost::json::value AAppreciation) {
    return essai::SaisieEnClair(
        AUtilisateur, AGenre,
        boost::json::object{{"Stage", boost::json::object{{"N", std::to_string(AStage)}}},
                            {"Appreciation", std::move(AAppreciation)}});
  }
  std::string Appreciation() {
    return TableDeBase<TXiRelationStageProfesseur>(*FBase).Donnees(FLien).Appreciation;
  }

  uint32_t FLien = 0, FStage = 0, FDupont = 0;
};

// His appraisal is his link's to the internship, told to the clients as that row; an empty one
// clears it.
TEST_F(AppreciationFinDeStageDemo, HisAppraisalOfTheInternshipHeFollowsIsKept) {
  for (const char* texte : {"Stage réussi, Léa s'est investie.", ""}) {
    const auto commandes =
        AppliquerAppreciationFinDeStageDemo(Saisie(FDupont, KGenreEnseignant, FStage, texte));
    ASSERT_TRUE(commandes.has_value()) << texte;
    EXPECT_EQ(Appreciation(), texte);
  }
}

// An entry of no teacher, of a teacher who does not follow it, about no internship of the base,
// or too long, changes nothing.
TEST_F(AppreciationFinDeStageDemo, AnEntryBeyondHisInternshipsIsRefused) {
  // A second teacher who follows no internship, made as the base's teachers are, so that the
  // base still writes whole for the cases after this one.
  static const uint32_t autre = [this] {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = GConnex_PersonnelProfs;
    compte.Login.Creer("paul.bernard");
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "BERNARD";
    professeur.NumeroAutorisation = professeurs.Donnees(FDupont).NumeroAutorisation;
    professeur.NumeroStatut = professeurs.Donnees(FDupont).NumeroStatut;
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = comptes.Creer(compte);
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }();
  ASSERT_NE(autre, 0u);
  const char* texte = "Appréciation refusée";
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {
      {"professeur qui ne le suit pas", Saisie(autre, KGenreEnseignant, FStage, texte)},
      {"personnel", Saisie(FMartin, KGenrePersonnel, FStage, texte)},
      {"élève", Saisie(1, essai::KGenreEleveDemo, FStage, texte)},
      {"stage inconnu", Saisie(FDupont, KGenreEnseignant, 999999, texte)},
      {"trop longue",
       Saisie(FDupont, KGenreEnseignant, FStage,
              boost::json::string(std::string(KLongueurMaxAppreciationStageDemo + 1, 'a')))},
      {"pas un texte", Saisie(FDupont, KGenreEnseignant, FStage, 12)}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerAppreciationFinDeStageDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_NE(Appreciation(), texte) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
