// A normal course's substitutes taken off over weeks on a server-made base, through the
// course-substitute link service the base lists: a substitute wholly within the weeks goes,
// a historical one stays.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

namespace calvane {
namespace {

class SubstitutsCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  // Creates a course of the given status, narrows it to the given weeks and links it to the normal
  // course over those same weeks.
  uint32_t Substitut(uint32_t ANormal, TypeStatutCours AStatut, const TypeDomaine& ASemaines) {
    const uint32_t substitut = Cours({{TypeGenreRessource::Classe, FClasse}}, AStatut);
    TypeCours ligne = Table<TXiCours>().Donnees(substitut);
    // Both sets of weeks are narrowed together, so the substitute neither takes place nor could
    // take place outside them.
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    Table<TXiCours>().TCustomXi::Modifier(substitut, &ligne);
    TypeRelationCoursSubstitut lien{++FIdent, ANormal, substitut, ASemaines};
    Table<TXiRelationCoursSubstitut>().TCustomXi::Creer(&lien);
    return substitut;
  }
};

TEST_F(SubstitutsCoursBase, TheSubstitutesWithinTheWeeksGoAndTheHistoricalOnesStay) {
  TypeDomaine deux, dix;
  // Weeks 5 to 6 lie wholly inside the 1 to 10 removed below.
  deux.AjouterIntervalle(5, 6);
  dix.AjouterIntervalle(1, 10);
  const uint32_t normal = Cours({{TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t remplacement = Substitut(normal, EnseignementRemplacement, deux);
  // Same normal course and same weeks as the other substitute: the status alone can explain why
  // one goes and the other stays.
  const uint32_t historique = Substitut(normal, EnseignementHistorique, deux);

  FLocale->GetProxyParInterface<IServiceRelationCoursSubstitut>()->EnleverSubstituts(normal, dix,
                                                                                     0);

  // Accepts either outcome, the course deleted or kept without weeks 5 and 6. The existence test
  // comes first, so a deleted row is not read.
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(remplacement) &&
               !Table<TXiCours>().Donnees(remplacement).DomaineCours.EstDisjoint(deux))
      << "its weeks are gone";
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(historique));
  EXPECT_EQ(Table<TXiCours>().Donnees(historique).DomaineCours, deux);
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(normal));
}

}  // namespace
}  // namespace calvane
