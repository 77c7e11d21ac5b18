/*
 * Tests the links between classes and MEFs and between subjects and MEFs: which rows are refused,
 * what a new row starts with, and what the lookups return. Each test runs on a freshly built
 * database, to which the fixture adds a standard report template, a default weighting and one
 * level. The tests then create classes, subjects and MEFs through short helpers that return row
 * numbers, and pass those numbers on to the relation tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// The table references are bound to FBase, so FBase has to stay declared before them: members are
// initialised in order of declaration.
class RelationsMEF : public ::testing::Test {
 protected:
  RelationsMEF() {
    auto& maquettes = FBase->Table<TXiMaquetteReleve>();
    maquettes.MaquetteStandard = maquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
    auto& ponderations = FBase->Table<TXiPonderation>();
    // The weighting must exist before it can be named the default. NouvelArticle on the programme
    // table is later expected to hand this number out.
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    TypeNiveau niveau = FBase->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "5e";
    FNiveau = FBase->Table<TXiNiveau>().Creer(niveau);
  }
  // Every class gets a constraints row of its own, created first so that its number can be stored
  // in the class.
  uint32_t Classe(std::string ANom) {
    TypeClasse classe = FClasses.NouvelArticle();
    classe.Nom = std::move(ANom);
    auto& contraintes = FBase->Table<TXiContraintesClasse>();
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return FClasses.Creer(classe);
  }
  uint32_t MEF(std::string ACode) {
    TypeMEF mef = FBase->Table<TXiMEF>().NouvelArticle();
    mef.Code = std::move(ACode);
    mef.NumeroNiveau = FNiveau;
    return FBase->Table<TXiMEF>().Creer(mef);
  }
  uint32_t Matiere(std::string ALibelle) {
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = matiere.Libelle;
    return FBase->Table<TXiMatiere>().Creer(matiere);
  }
  // AMere is the number of another relation, not of a subject; 0 means the relation has no mother.
  uint32_t Relation(uint32_t AMatiere, uint32_t AMEF, uint32_t AMere = 0, uint32_t AEffectif = 0) {
    TypeRelationMatiereMEF relation = FProgramme.NouvelArticle();
    relation.NumeroMatiere = AMatiere;
    relation.NumeroMEF = AMEF;
    relation.NumeroRelationMere = AMere;
    relation.Effectif = AEffectif;
    return FProgramme.Creer(relation);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiRelationClasseMEF& FClassesMEF = FBase->Table<TXiRelationClasseMEF>();
  TXiRelationMatiereMEF& FProgramme = FBase->Table<TXiRelationMatiereMEF>();

 private:
  uint32_t FNiveau = 0;
};

TEST_F(RelationsMEF, AClassIsNeverLinkedToTheEmptyClassNorTwiceToAMEF) {
  // The empty class is created and registered before the forbidden values are declared; the link
  // to it is then expected to throw.
  FClasses.NumeroClasseVide = Classe("");
  FClassesMEF.DeclarerValeursInterdites();
  const uint32_t mef = MEF("10010012110");
  const uint32_t a = Classe("5A");
  const uint32_t b = Classe("5B");
  EXPECT_ANY_THROW(FClassesMEF.Creer(TypeRelationClasseMEF{0, FClasses.NumeroClasseVide, mef}));
  // B is linked before A, yet the list below expects A's link first, so the result does not follow
  // the order in which links were made.
  const uint32_t lienB = FClassesMEF.Creer(TypeRelationClasseMEF{0, b, mef});
  const uint32_t lienA = FClassesMEF.Creer(TypeRelationClasseMEF{0, a, mef});
  EXPECT_ANY_THROW(FClassesMEF.Creer(TypeRelationClasseMEF{0, a, mef}));
  // Two entries also show that the refused duplicate left no row behind.
  EXPECT_EQ(FClassesMEF.RelationsDeMEF(mef), (std::vector<uint32_t>{lienA, lienB}));
  EXPECT_EQ(FClassesMEF.RelationsDeClasse(a), std::vector<uint32_t>{lienA});
}

TEST_F(RelationsMEF, ANewRelationTakesTheDefaultWeightingAndPupilsPerGroup) {
  // Set before NouvelArticle is called, because the new row is expected to carry 17 already.
  ParametresDeBase<TParametresPrevisionnel>(*FBase).SetNombreElevesParGroupeParDefaut(17);
  const TypeRelationMatiereMEF relation = FProgramme.NouvelArticle();
  EXPECT_EQ(relation.NumeroPonderation, FBase->Table<TXiPonderation>().PonderationParDefaut());
  EXPECT_EQ(relation.EffectifParGroupe, 17u);
  EXPECT_EQ(relation.NumeroDiscipline, 0u);
  EXPECT_EQ(relation.ModaliteDElection, SansModalite);
}

TEST_F(RelationsMEF, MotherSubjectsAndFilteredLists) {
  const uint32_t mef = MEF("10010012110");
  const uint32_t autreMef = MEF("10010012111");
  const uint32_t lv = Matiere("LV");
  const uint32_t anglais = Matiere("Anglais");
  const uint32_t mere = Relation(lv, mef, 0, 30);
  const uint32_t fille = Relation(anglais, mef, mere, 25);
  // The inner call creates an LV relation in the other MEF with a headcount of 0, so it stays out
  // of the list for 30 pupils in mef.
  const uint32_t soeur = Relation(anglais, mef, Relation(lv, autreMef), 30);
  // Starting at 9 proves that the call writes both outputs, including the zeros expected for an
  // unknown relation.
  uint32_t matiereMere = 9, matiere = 9;
  FProgramme.MatieresDeRelation(fille, matiereMere, matiere);
  EXPECT_EQ(matiereMere, lv);
  EXPECT_EQ(matiere, anglais);
  // A relation without a mother reports its own subject in both outputs.
  FProgramme.MatieresDeRelation(mere, matiereMere, matiere);
  EXPECT_EQ(matiereMere, lv);
  EXPECT_EQ(matiere, lv);
  FProgramme.MatieresDeRelation(999, matiereMere, matiere);
  EXPECT_EQ(matiereMere, 0u);
  EXPECT_EQ(matiere, 0u);
  // fille has 25 pupils and drops out, which leaves mere and soeur.
  EXPECT_EQ(FProgramme.RelationsDeMEFAvecEffectif(mef, 30), (std::vector<uint32_t>{mere, soeur}));
  EXPECT_EQ(FProgramme.RelationsDeMatiere(anglais).size(), 2u);
  // New relations take the forecast block's group size.
  EXPECT_EQ(FProgramme
                .RelationsDeMatiereAvecEffectifParGroupe(
                    anglais, FProgramme.Donnees(fille).EffectifParGroupe)
                .size(),
            2u);
  // No relation here was given a discipline, so they keep the default 0 and a search for 1 finds
  // nothing.
  EXPECT_TRUE(FProgramme.RelationsDeMatiereAvecDiscipline(anglais, 1).empty());
  // fille still names mere as its mother, so the deletion is expected to throw.
  EXPECT_ANY_THROW(FProgramme.Supprimer(mere));
}

}  // namespace
}  // namespace calvane
