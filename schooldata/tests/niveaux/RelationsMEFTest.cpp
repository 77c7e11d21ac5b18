#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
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

class RelationsMEF : public ::testing::Test {
 protected:
  RelationsMEF() {
    auto& maquettes = Base->Table<TXiMaquetteReleve>();
    maquettes.MaquetteStandard =
        maquettes.Creer(TypeMaquetteReleve{0, OCMR_Pre_Standard, "Standard"});
    auto& ponderations = Base->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    TypeNiveau niveau = Base->Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "5e";
    FNiveau = Base->Table<TXiNiveau>().Creer(niveau);
  }
  uint32_t Classe(std::string ANom) {
    TypeClasse classe = Classes.NouvelArticle();
    classe.Nom = std::move(ANom);
    return Classes.Creer(classe);
  }
  uint32_t MEF(std::string ACode) {
    TypeMEF mef = Base->Table<TXiMEF>().NouvelArticle();
    mef.Code = std::move(ACode);
    mef.NumeroNiveau = FNiveau;
    return Base->Table<TXiMEF>().Creer(mef);
  }
  uint32_t Matiere(std::string ALibelle) {
    TypeMatiere matiere = Base->Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = matiere.Libelle;
    return Base->Table<TXiMatiere>().Creer(matiere);
  }
  uint32_t Relation(uint32_t AMatiere, uint32_t AMEF, uint32_t AMere = 0, uint32_t AEffectif = 0) {
    TypeRelationMatiereMEF relation = Programme.NouvelArticle();
    relation.NumeroMatiere = AMatiere;
    relation.NumeroMEF = AMEF;
    relation.NumeroRelationMere = AMere;
    relation.Effectif = AEffectif;
    return Programme.Creer(relation);
  }

  std::unique_ptr<TBaseTablesEssai> Base = essai::BaseAvecLignesSpeciales();
  TXiClasse& Classes = Base->Table<TXiClasse>();
  TXiRelationClasseMEF& ClassesMEF = Base->Table<TXiRelationClasseMEF>();
  TXiRelationMatiereMEF& Programme = Base->Table<TXiRelationMatiereMEF>();

 private:
  uint32_t FNiveau = 0;
};

TEST_F(RelationsMEF, AClassIsNeverLinkedToTheEmptyClassNorTwiceToAMEF) {
  Classes.NumeroClasseVide = Classe("");
  ClassesMEF.DeclarerValeursInterdites();
  const uint32_t mef = MEF("10010012110");
  const uint32_t a = Classe("5A");
  const uint32_t b = Classe("5B");
  EXPECT_ANY_THROW(ClassesMEF.Creer(TypeRelationClasseMEF{0, Classes.NumeroClasseVide, mef}));
  const uint32_t lienB = ClassesMEF.Creer(TypeRelationClasseMEF{0, b, mef});
  const uint32_t lienA = ClassesMEF.Creer(TypeRelationClasseMEF{0, a, mef});
  EXPECT_ANY_THROW(ClassesMEF.Creer(TypeRelationClasseMEF{0, a, mef}));
  EXPECT_EQ(ClassesMEF.RelationsDeMEF(mef), (std::vector<uint32_t>{lienA, lienB}));
  EXPECT_EQ(ClassesMEF.RelationsDeClasse(a), std::vector<uint32_t>{lienA});
}

TEST_F(RelationsMEF, ANewRelationTakesTheDefaultWeightingAndPupilsPerGroup) {
  ParametresDeBase<TParametresPrevisionnel>(*Base).SetNombreElevesParGroupeParDefaut(17);
  const TypeRelationMatiereMEF relation = Programme.NouvelArticle();
  EXPECT_EQ(relation.NumeroPonderation, Base->Table<TXiPonderation>().PonderationParDefaut());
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
  const uint32_t soeur = Relation(anglais, mef, Relation(lv, autreMef), 30);
  uint32_t matiereMere = 9, matiere = 9;
  Programme.MatieresDeRelation(fille, matiereMere, matiere);
  EXPECT_EQ(matiereMere, lv);
  EXPECT_EQ(matiere, anglais);
  Programme.MatieresDeRelation(mere, matiereMere, matiere);
  EXPECT_EQ(matiereMere, lv);
  EXPECT_EQ(matiere, lv);
  Programme.MatieresDeRelation(999, matiereMere, matiere);
  EXPECT_EQ(matiereMere, 0u);
  EXPECT_EQ(matiere, 0u);
  EXPECT_EQ(Programme.RelationsDeMEFAvecEffectif(mef, 30), (std::vector<uint32_t>{mere, soeur}));
  EXPECT_EQ(Programme.RelationsDeMatiere(anglais).size(), 2u);
  EXPECT_EQ(Programme.RelationsDeMatiereAvecEffectifParGroupe(anglais, 0).size(), 2u);
  EXPECT_TRUE(Programme.RelationsDeMatiereAvecDiscipline(anglais, 1).empty());
  EXPECT_ANY_THROW(Programme.Supprimer(mere));
}

}  // namespace
}  // namespace calvane
