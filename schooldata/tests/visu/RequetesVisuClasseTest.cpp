#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// Classes 4B and 3A in a grid of ten places a day whose places 2 and 8 start
// at 10h00 and 16h00.
class RequetesVisuClasseTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesVisuClasseTest() {
    Libelle(2, "10h00");
    Libelle(8, "16h00");
  }
  TRequetesVisuClasse& Visu() { return Requetes<TRequetesVisuClasse>(); }

  void Libelle(uint32_t APlace, std::string AHeure) {
    Table<TXiLibelleHoraire>().Creer(TypeLibelleHoraire{0, APlace, TypePositionPlage::H_Debut, 0,
                                                        std::move(AHeure), true, true});
  }
  // The class's guaranteed days finished early and late, with their places.
  void Ecourtes(uint32_t AClasse, uint32_t ATot, uint32_t AHeuresTot, uint32_t ATard,
                uint32_t AHeuresTard) {
    auto& contraintes = Table<TXiContraintesClasse>();
    const uint32_t numero = Table<TXiClasse>().Donnees(AClasse).NumeroContraintes;
    TypeContraintesClasse ligne = contraintes.Donnees(numero);
    ligne.JoursEcourtesAuPlusTotGarantis = ATot;
    ligne.NombreHeuresEcourteesAuPlusTot = AHeuresTot;
    ligne.JoursEcourtesAuPlusTardGarantis = ATard;
    ligne.NombreHeuresEcourteesAuPlusTard = AHeuresTard;
    contraintes.Modifier(numero, ligne);
  }
  // A teacher row written without the checks of its many references.
  uint32_t Professeur(std::string ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 700 + ++FIdents;
    professeur.Nom = std::move(ANom);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }

  const uint32_t F4B = NouvelleClasse("4B");
  const uint32_t F3A = NouvelleClasse("3A");
  uint32_t FIdents = 0;
};

TEST_F(RequetesVisuClasseTest, NomsDesClassesDansLOrdreDonne) {
  const uint32_t sansNom = NouvelleClasse("");
  const uint32_t absente = F3A + 40;
  EXPECT_EQ(Visu().NomClasse(F4B), "4B");
  EXPECT_EQ(Visu().NomClasse(0), "");
  EXPECT_EQ(Visu().NomClasse(absente), "");
  // No separator before the first text that is not empty.
  EXPECT_EQ(Visu().NomsClasses({sansNom, F4B, F3A}, ", "), "4B, 3A");
  EXPECT_EQ(Visu().NomsClasses({F3A, absente, F4B}, "/"), "3A//4B");
}

TEST_F(RequetesVisuClasseTest, BorneDUneContrainte) {
  const struct {
    uint32_t Nombre;
    uint32_t Place;
    bool Inferieure;
    const char* Texte;
  } cas[] = {
      {2, 0, true, "*"},
      {0, 2, true, "*"},
      {0, 0, false, "*"},
      {2, 2, true, "2>=10h00"},
      // Places counted back from the end of the day: the tenth minus two.
      {3, 2, false, "3<=16h00"},
      // A place without a label leaves the time empty.
      {1, 5, true, "1>="},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Visu().BorneContrainte(un.Nombre, un.Place, un.Inferieure), un.Texte)
        << un.Nombre << " " << un.Place << " " << un.Inferieure;
}

TEST_F(RequetesVisuClasseTest, ContraintesDesJoursEcourtes) {
  const struct {
    uint32_t Tot, HeuresTot, Tard, HeuresTard;
    const char* Texte;
  } cas[] = {
      {0, 0, 0, 0, "*-*"},        {2, 2, 0, 0, "2>=10h00-*"},
      {0, 0, 1, 2, "*-1<=16h00"}, {2, 2, 1, 2, "2>=10h00-1<=16h00"},
      {2, 0, 0, 2, "*-*"},
  };
  for (const auto& un : cas) {
    Ecourtes(F4B, un.Tot, un.HeuresTot, un.Tard, un.HeuresTard);
    EXPECT_EQ(Visu().Contraintes(F4B), un.Texte) << un.Texte;
  }
  EXPECT_EQ(Visu().Contraintes(F3A + 40), "*-*");
}

TEST_F(RequetesVisuClasseTest, ProfesseursPrincipauxParNom) {
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t dupont = Professeur("DUPONT");
  for (uint32_t professeur : {martin, dupont})
    Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F4B, professeur});
  EXPECT_EQ(Visu().ProfesseursPrincipaux(F4B, MNP_Nom, ", "), "DUPONT, MARTIN");
  EXPECT_EQ(Visu().ProfesseursPrincipaux(F3A, MNP_Nom, ", "), "");
  EXPECT_EQ(Visu().ProfesseursPrincipaux(F3A + 40, MNP_Nom, ", "), "");
}

TEST_F(RequetesVisuClasseTest, NiveauDeLaClasse) {
  auto& niveaux = Table<TXiNiveau>();
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "Quatrième";
  const uint32_t quatrieme = niveaux.Creer(niveau);
  niveaux.DesignerNiveau(3, quatrieme);
  TypeClasse classe = Table<TXiClasse>().Donnees(F4B);
  classe.NumeroNiveau = quatrieme;
  Table<TXiClasse>().Modifier(F4B, classe);
  EXPECT_EQ(Visu().Niveau(F4B, false), "Quatrième");
  EXPECT_EQ(Visu().Niveau(F4B, true), "Quatrième (3)");
  EXPECT_EQ(Visu().Niveau(F3A + 40, true), "");
}

// A teacher's summary reads his own constraints and writes them as a class's.
TEST_F(RequetesVisuClasseTest, ContraintesDUnProfesseur) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  const uint32_t sansContraintes = Professeur("MARTIN");
  EXPECT_EQ(visu.Contraintes(sansContraintes), "*-*");
  TypeContraintesProfesseur contraintes = Table<TXiContraintesProfesseur>().NouvelArticle();
  contraintes.JoursEcourtesAuPlusTotGarantis = 2;
  contraintes.NombreHeuresEcourteesAuPlusTot = 2;
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 799;
  professeur.Nom = "DUPONT";
  professeur.NumeroContraintes = Table<TXiContraintesProfesseur>().Creer(contraintes);
  const uint32_t dupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  EXPECT_EQ(visu.Contraintes(dupont), "2>=10h00-*");
  EXPECT_EQ(visu.BorneContrainte(3, 2, false), Visu().BorneContrainte(3, 2, false));
  EXPECT_EQ(visu.Contraintes(dupont + 40), "*-*");
}

}  // namespace
}  // namespace calvane
