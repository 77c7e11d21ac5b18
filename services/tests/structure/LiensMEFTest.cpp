// The links of classes to curricula and of forecast structures to disciplines: made on their
// tables, refused for a missing link, and never counted as successes by their arrays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/structure/ImplServiceMrv_RelationClasseMEF.h"
#include "services/structure/ImplServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

// Both link services work on the parent fixture's base and its class FClasse, while curricula and
// disciplines are written straight into their tables: the tests are about the links, not about
// those rows.
class LiensMEF : public essai::TClassesEssai {
 protected:
  LiensMEF() {
    FClassesMEF = TServiceInvocable::CreerService<TServiceRelationClasseMEF>(FListe, *FImage.Ruz,
                                                                             *FEssai.FBase);
    FDisciplines = TServiceInvocable::CreerService<TServiceRelationDisciplineStructurePRV>(
        FListe, *FImage.Ruz, *FEssai.FBase);
  }
  uint32_t MEF(const std::string& ACode) {
    auto& mefs = FEssai.Table<TXiMEF>();
    TypeMEF mef = mefs.NouvelArticle();
    mef.Code = ACode;
    return mefs.Creer(mef);
  }
  uint32_t Discipline(const std::string& ANom) {
    auto& disciplines = FEssai.Table<TXiDiscipline>();
    TypeDiscipline discipline = disciplines.NouvelArticle();
    discipline.Nom = ANom;
    return disciplines.Creer(discipline);
  }
  // The outcome of the cast is not tested, so the result passed must be present and belong to an
  // operation on an array.
  static int32_t Succes(const TRef<IResultat>& AResultat) {
    return dynamic_cast<IResultatOperationTableau*>(AResultat.get())->NombreSucces();
  }

  TRef<TServiceRelationClasseMEF> FClassesMEF;
  TRef<TServiceRelationDisciplineStructurePRV> FDisciplines;
};

TEST_F(LiensMEF, ClassLinksAreDeletedWithoutCountingSuccesses) {
  uint32_t premier = 0, second = 0;
  FClassesMEF->Creer(FClasse, MEF("10010012110"), premier);
  FClassesMEF->Creer(FClasse, MEF("10010012111"), second);
  auto& liens = FEssai.Table<TXiRelationClasseMEF>();
  EXPECT_EQ(liens.Donnees(premier).NumeroClasse, FClasse);
  // No row 4242 exists: deleting a single link by number raises, and the two links made above
  // remain for the array deletion.
  EXPECT_THROW(FClassesMEF->Supprimer(4242), EExceptionArticleInexistant);
  // The option asks for successes to be returned, and the result is indeed there, yet it counts 0
  // while both rows are gone. A caller must look at the table, not at the count, to know what was
  // deleted.
  const TRef<IResultat> resultat =
      FClassesMEF->SupprimerTableau({premier, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Succes(resultat), 0);
  EXPECT_FALSE(liens.ArticleExiste(premier));
  EXPECT_FALSE(liens.ArticleExiste(second));
}

TEST_F(LiensMEF, AStructuresDisciplineChangesWithoutCountingSuccesses) {
  auto& structures = FEssai.Table<TXiStructurePRV>();
  // A structure's own references do not matter here.
  const uint32_t structure = essai::CreerSansControle(structures, structures.NouvelArticle());
  const uint32_t lettres = Discipline("Lettres"), sciences = Discipline("Sciences");
  uint32_t lien = 0;
  // The index 2 and the kind GS_Groupe are stored as given, and the link names lettres until the
  // array change below.
  FDisciplines->Creer(structure, 2, lettres, GS_Groupe, lien);
  auto& liens = FEssai.Table<TXiRelationDisciplineStructurePRV>();
  EXPECT_EQ(liens.Donnees(lien).IndiceStructure, 2u);
  EXPECT_EQ(liens.Donnees(lien).GenreStructure, GS_Groupe);
  // As with the deletion of class links, the change is made and the count stays 0; the row now
  // naming sciences is the proof.
  const TRef<IResultat> resultat =
      FDisciplines->ModifierDisciplineTableau({lien}, sciences, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Succes(resultat), 0);
  EXPECT_EQ(liens.Donnees(lien).NumeroDiscipline, sciences);
  EXPECT_THROW(FDisciplines->Supprimer(4242), EExceptionArticleInexistant);
  FDisciplines->Supprimer(lien);
  EXPECT_FALSE(liens.ArticleExiste(lien));
}

// Registration comes first, then each interface is compared with its identifier and its method
// names in order.
TEST(ServiceMrvLiensMEFTable, SlotsOfTheCurriculumLinkServices) {
  EnregistrerServiceRelationClasseMEF();
  EnregistrerServiceRelationDisciplineStructurePRV();
  essai::VerifierEmplacements(IServiceRelationClasseMEF::Table(),
                              "{14E5030D-8855-4204-982A-DBF5D9F9E611}",
                              {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceRelationDisciplineStructurePRV::Table(),
                              "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}",
                              {"Creer", "ModifierDiscipline", "ModifierDisciplineTableau",
                               "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
