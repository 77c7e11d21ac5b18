// A course split on weeks and merged back on a base the server makes: the memos of both pieces
// stay, on the course that remains.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "storage/tables/cours/ServiceMemoCours.h"

namespace calvane {
namespace {

TypeDomaine SemainesDe(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

class CompactageMemosBase : public essai::TSuppressionRessourcesBase {
 protected:
  // The memos of the course, by label.
  std::map<std::string, TypeDomaine> Memos(uint32_t ACours) {
    std::map<std::string, TypeDomaine> memos;
    auto& table = Table<TXiMemoCours>();
    for (const uint32_t memo : table.MemosDeCours(ACours))
      memos[table.Donnees(memo).Libelle] = table.Donnees(memo).Domaine;
    return memos;
  }
};

TEST_F(CompactageMemosBase, ASplitCourseMergedBackKeepsTheMemosOfBothPieces) {
  const uint32_t cours = Cours({{Classe, FClasse}});
  // Only pieces of one identifier whose alternation follows their weeks merge back.
  TypeCours article = Table<TXiCours>().Donnees(cours);
  article.IdentifiantCours = 900;
  article.AlternanceAutomatique = true;
  Table<TXiCours>().Modifier(cours, article);
  const TRef<IServiceCoursDirect> direct = FLocale->GetProxyParInterface<IServiceCoursDirect>();
  const TRef<IServiceMemoCours> memos = FLocale->GetProxyParInterface<IServiceMemoCours>();
  direct->VerrouillerCompactage(1, {}, 0);
  uint32_t piece = 0;
  ASSERT_TRUE(direct->Fractionner(cours, SemainesDe(1, 20), cModeManuel, piece).Vide());
  ASSERT_NE(piece, 0u);
  memos->Affecter(cours, SemainesDe(5, 5), "Apporter le livre");
  memos->Affecter(piece, SemainesDe(25, 26), "Sortie au musée");
  direct->VerrouillerCompactage(-1, {cours}, 0);

  ASSERT_FALSE(Table<TXiCours>().ArticleExiste(piece));
  const std::map<std::string, TypeDomaine> attendus = {{"Apporter le livre", SemainesDe(5, 5)},
                                                       {"Sortie au musée", SemainesDe(25, 26)}};
  EXPECT_EQ(Memos(cours), attendus);
  EXPECT_TRUE(Table<TXiMemoCours>().MemosDeCours(piece).empty());
}

}  // namespace
}  // namespace calvane
