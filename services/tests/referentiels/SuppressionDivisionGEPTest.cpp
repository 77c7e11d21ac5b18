// A national division's deletion: pupils forget its name, mirror pupils, classes and their
// parts lose it, its curriculum links, parts, group links and national services go, then the
// row; a refused step leaves every table as it was.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"
#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"
#include "services/referentiels/ServicesDivisionsGEP.h"
#include "services/relations/ImplServiceMrv_ServiceGEP.h"
#include "services/relations/ServicesLiens.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_RelationGroupeDivisionGEP.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Builds a small set of rows around one national division, 3A, then deletes divisions and looks at
// which rows went, which were cleared and which stayed. The link between a row and the division
// differs by table: pupils hold its name, mirror pupils and classes its number, and the curriculum
// and part links are rows of their own. Nearly every kind of row touched by the deletion exists
// once for 3A, and some also for 3B, which must be left alone. The services for classes and groups
// are not created here, so a test can choose between a complete cascade and one that fails midway.
class SuppressionDivisionGEP : public essai::TServicesDecritsEssai {
 protected:
  SuppressionDivisionGEP() {
    EnregistrerServicesLiens();
    EnregistrerServicesDeListe<TServicesDivisionsGEPMrv>();
    EnregistrerServiceDivisionGEP();
    FDivisions = Service<TServiceDivisionGEP>();
    Service<TServiceRelationDivisionMEFGEP>();
    Service<TServiceEleve>();
    Service<TServiceEleveGEPDirect>();
    Service<TServiceRelationGroupeDivisionGEP>();
    Service<TServiceServiceGEP>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);

    FDivision = Division("3A", false);
    // The flag marks 3A1 as a part, but does not say of which division; the link row written to
    // FLienPartie below does.
    FPartie = Division("3A1", true);
    FAutre = Division("3B", false);
    FEleve = Eleve("3A");
    FEleveAutre = Eleve("3B");
    TypeEleveGEP miroir = FEssai.Table<TXiEleveGEP>().NouvelArticle();
    miroir.Nom = "MIROIR";
    // The mirror pupil refers to the division by number, where the pupil above has only the text
    // "3A". The deletion has to clear both forms.
    miroir.NumeroDivision = FDivision;
    FMiroir = essai::CreerSansControle(FEssai.Table<TXiEleveGEP>(), miroir);
    FClasse = FEssai.NouvelleClasse("3A");
    // The class is created by a helper without a division, so the row is read, completed and
    // written back.
    TypeClasse classe = FEssai.Table<TXiClasse>().Donnees(FClasse);
    classe.NumeroDivisionGEP = FDivision;
    FEssai.Table<TXiClasse>().Modifier(FClasse, classe);
    TypeMEFGEP mef = FEssai.Table<TXiMEFGEP>().NouvelArticle();
    mef.Code = "10310019110";
    const uint32_t numeroMEF = FEssai.Table<TXiMEFGEP>().Creer(mef);
    FLienMEF = FEssai.Table<TXiRelationDivisionMEFGEP>().Creer({0, FDivision, numeroMEF});
    // Both divisions are linked to the same curriculum. A deletion that looked for links by
    // curriculum would remove this one too; it has to go by division.
    FLienMEFAutre = FEssai.Table<TXiRelationDivisionMEFGEP>().Creer({0, FAutre, numeroMEF});
    FLienPartie = FEssai.Table<TXiRelationGroupeDivisionGEP>().Creer(
        {0, tgr_ClassePartie, FDivision, FPartie});
    TypeServiceGEP service = FEssai.Table<TXiServiceGEP>().NouvelArticle();
    service.Matricule = "S1";
    // The kind of group tells how NumeroGroupe is to be read: here it is the number of a division.
    service.GenreGroupe = EstUneDivisionGEP;
    service.NumeroGroupe = FDivision;
    FServiceGEP = essai::CreerSansControle(FEssai.Table<TXiServiceGEP>(), service);
  }
  // Detaches the base before the base fixture destroys the list it points to.
  ~SuppressionDivisionGEP() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t Division(const char* ANom, bool APartie) {
    TypeDivisionGEP division = FEssai.Table<TXiDivisionGEP>().NouvelArticle();
    division.Nom = ANom;
    division.Partie = APartie;
    return FEssai.Table<TXiDivisionGEP>().Creer(division);
  }
  uint32_t Eleve(const char* ADivision) {
    TypeEleve eleve = FEssai.Table<TXiEleve>().NouvelArticle();
    // The division's name also serves as the pupil's name, which tells the two pupils apart
    // without another parameter.
    eleve.Nom = ADivision;
    eleve.NomDivisionGEP = ADivision;
    return essai::CreerSansControle(FEssai.Table<TXiEleve>(), eleve);
  }

  TRef<TServiceDivisionGEP> FDivisions;
  uint32_t FDivision = 0;
  uint32_t FPartie = 0;
  uint32_t FAutre = 0;
  uint32_t FEleve = 0;
  uint32_t FEleveAutre = 0;
  uint32_t FMiroir = 0;
  uint32_t FClasse = 0;
  uint32_t FLienMEF = 0;
  uint32_t FLienMEFAutre = 0;
  uint32_t FLienPartie = 0;
  uint32_t FServiceGEP = 0;
};

TEST_F(SuppressionDivisionGEP, ADeletedDivisionTakesWhatHangsOnItAndLeavesTheRest) {
  // These two complete the list for the whole cascade. They stay out of the constructor because
  // the test of a refused step relies on the classes' service being absent.
  Service<TServiceClasse>();
  Service<TServiceGroupe>();
  FDivisions->Supprimer(FDivision, true);
  EXPECT_FALSE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FDivision));
  // 3A1 was never passed to the call; it goes because the link row names it as a part of 3A.
  EXPECT_FALSE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FPartie));
  EXPECT_TRUE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FAutre));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NomDivisionGEP, "");
  // The comparison is on the whole name of the division, so the pupil of "3B" keeps it.
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleveAutre).NomDivisionGEP, "3B");
  EXPECT_EQ(FEssai.Table<TXiEleveGEP>().Donnees(FMiroir).NumeroDivision, 0u);
  // The class stays in its table and only loses the reference, unlike the links and the national
  // service, whose rows are deleted.
  EXPECT_EQ(FEssai.Table<TXiClasse>().Donnees(FClasse).NumeroDivisionGEP, 0u);
  EXPECT_FALSE(FEssai.Table<TXiRelationDivisionMEFGEP>().ArticleExiste(FLienMEF));
  EXPECT_TRUE(FEssai.Table<TXiRelationDivisionMEFGEP>().ArticleExiste(FLienMEFAutre));
  EXPECT_FALSE(FEssai.Table<TXiRelationGroupeDivisionGEP>().ArticleExiste(FLienPartie));
  EXPECT_FALSE(FEssai.Table<TXiServiceGEP>().ArticleExiste(FServiceGEP));
}

// No classes' service is listed: the class step fails after the pupils' one, and both stay
// as they were.
TEST_F(SuppressionDivisionGEP, ARefusedStepChangesNothing) {
  // Only the failure matters here, not its type or text; the checks that follow are the point of
  // the test.
  EXPECT_ANY_THROW(FDivisions->Supprimer(FDivision, true));
  EXPECT_TRUE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FDivision));
  EXPECT_TRUE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FPartie));
  // The pupils' step had already emptied this name, so finding "3A" again means that its work was
  // undone and not merely that the later steps were skipped.
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NomDivisionGEP, "3A");
  EXPECT_EQ(FEssai.Table<TXiEleveGEP>().Donnees(FMiroir).NumeroDivision, FDivision);
  EXPECT_EQ(FEssai.Table<TXiClasse>().Donnees(FClasse).NumeroDivisionGEP, FDivision);
  EXPECT_TRUE(FEssai.Table<TXiRelationDivisionMEFGEP>().ArticleExiste(FLienMEF));
  EXPECT_TRUE(FEssai.Table<TXiRelationGroupeDivisionGEP>().ArticleExiste(FLienPartie));
  EXPECT_TRUE(FEssai.Table<TXiServiceGEP>().ArticleExiste(FServiceGEP));
}

TEST_F(SuppressionDivisionGEP, AMissingDivisionRaises) {
  // 0 is the value a row holds when it has no division, and 999 is a number no row has. Neither
  // may pass as a deletion with nothing to do.
  EXPECT_ANY_THROW(FDivisions->Supprimer(0, true));
  EXPECT_ANY_THROW(FDivisions->Supprimer(999, true));
}

// Parts before whole divisions, then names in descending order; under the stopping option a
// missing number undoes the others.
TEST_F(SuppressionDivisionGEP, TheArrayTakesPartsFirstAndStopsWhole) {
  Service<TServiceClasse>();
  Service<TServiceGroupe>();
  // 3B could be deleted by itself, as the next call shows, so its survival here comes from the
  // stopping option and the missing 999.
  EXPECT_ANY_THROW(FDivisions->SupprimerTableau({FAutre, 999}, true, OOT_AnnulerSiErreur));
  EXPECT_TRUE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(FAutre));
  // The whole division is listed before its part. Deleting 3A also removes 3A1, so in the given
  // order the part would be missing at its turn and the option would undo everything. Sorted, the
  // order is 3A1, 3B, 3A, and each number still exists when it is reached.
  FDivisions->SupprimerTableau({FDivision, FPartie, FAutre}, true, OOT_AnnulerSiErreur);
  for (const uint32_t division : {FDivision, FPartie, FAutre})
    EXPECT_FALSE(FEssai.Table<TXiDivisionGEP>().ArticleExiste(division)) << division;
}

}  // namespace
}  // namespace calvane
