// A class or class part deleted on a server-made base leaves the groups it composes: the
// group keeps its other components and its courses, which lose only the deleted resource.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"

namespace calvane {
namespace {

// Each test starts with a newly created group, gives it two components through the relation table,
// and places a course that holds the group and both components as separate resources. It then
// deletes one component through its service and reads the tables back to see which rows remain.
// The base class supplies the classes, the parts and the course builder, while the helpers here
// work on the one group whose number is kept in FGroupe. Components must be added before the
// deletion, since the deletion is what has to find and remove their rows.
class RetraitComposanteSuppressionBase : public essai::TSuppressionRessourcesBase {
 protected:
  RetraitComposanteSuppressionBase() {
    uint32_t groupe = 0;
    FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latin", false, false, groupe);
    FGroupe = groupe;
  }
  void Composer(TypeGenreRessource AGenre, uint32_t ANumero) {
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, FGroupe, ANumero, AGenre});
  }
  // Looks only at the row linking this group to the resource, so it can be asked about a number
  // whose class or part is already deleted.
  bool EstComposante(TypeGenreRessource AGenre, uint32_t ANumero) {
    return Table<TXiRelationGroupeComposante>().EstComposante(FGroupe, AGenre, ANumero);
  }
  // A result of 0 from the lookup means that no row links the course to this resource.
  bool CoursA(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource) != 0;
  }

  uint32_t FGroupe = 0;
};

TEST_F(RetraitComposanteSuppressionBase, ADeletedPartLeavesItsGroup) {
  const uint32_t a = Partie("A", Partition("Groupes"));
  Composer(PartieDivision, a);
  // This second component keeps the group from being empty once the part is gone, which is the
  // condition under which the course is expected to keep the group.
  Composer(TypeGenreRessource::Classe, FAutreClasse);
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                                {PartieDivision, a},
                                {TypeGenreRessource::Classe, FAutreClasse}});

  FParties->Supprimer(a, {}, {});

  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(a));
  EXPECT_FALSE(EstComposante(PartieDivision, a));
  EXPECT_TRUE(EstComposante(TypeGenreRessource::Classe, FAutreClasse));
  // Stops the test here if the course is gone, because the relation checks below would then say
  // nothing about a surviving course.
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_FALSE(CoursA(cours, PartieDivision, a));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe)) << "the group still has a class";
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Classe, FAutreClasse));
}

TEST_F(RetraitComposanteSuppressionBase, ADeletedClassLeavesItsGroup) {
  Composer(TypeGenreRessource::Classe, FClasse);
  Composer(TypeGenreRessource::Classe, FAutreClasse);
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, FGroupe},
                                {TypeGenreRessource::Classe, FClasse},
                                {TypeGenreRessource::Classe, FAutreClasse}});

  // FAutreClasse stays in the group, so one of its two components remains after this call.
  FLocale->GetProxyParInterface<IServiceClasse>()->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_FALSE(EstComposante(TypeGenreRessource::Classe, FClasse));
  EXPECT_TRUE(EstComposante(TypeGenreRessource::Classe, FAutreClasse));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Groupe, FGroupe));
  EXPECT_TRUE(CoursA(cours, TypeGenreRessource::Classe, FAutreClasse));
}

}  // namespace
}  // namespace calvane
