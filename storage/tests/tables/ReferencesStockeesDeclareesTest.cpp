// Every reference a row declares, by its table or beside the row for the
// stored conversion, is seen by its target's reference search, which the
// target's deletion check also walks: an unseen one lets a target row go while
// rows still name it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// Whether ACible's search from ASource walks the field AChamp of ASource.
bool VuParLaRecherche(TXiClientServeur_& ASource, TXiClientServeur_& ACible,
                      const TInfoChamp* AChamp) {
  for (TReferencement* reference : ACible.ReferencesEntrantes())
    if (reference->FOwner == &ASource && reference->FChamp == AChamp) return true;
  return false;
}

TEST(ReferencesStockeesDeclarees, EveryDeclaredReferenceIsSeenByItsTargetsSearch) {
  essai::TBaseEtImage image(TypeVersion{24, 0, 5, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  size_t vues = 0;
  std::string nonVues;
  for (TRuzXi* ruz : image.Ruz->GetTables()) {
    auto* table = dynamic_cast<TRuzXiMrv*>(ruz);
    if (!table || !table->GetXi()) continue;
    TXiClientServeur_& source = *table->GetXi();
    for (const auto& reference : table->ReferencesDeclareesArticle()) {
      ASSERT_NE(reference.Cible, nullptr) << table->Classe().Nom << '.' << reference.Champ;
      if (VuParLaRecherche(source, *reference.Cible,
                           source.GetInfosChamps().GetInfoChamp(reference.Champ)))
        ++vues;
      else
        nonVues += table->TCustomRuzDonnee::GetNom() + '.' + reference.Champ + '\n';
    }
    for (const auto& reference : source.ReferencesSortantes())
      for (TXiClientServeur_* cible : reference->TablesDestination()) {
        ASSERT_NE(cible, nullptr) << reference->ToString();
        if (VuParLaRecherche(source, *cible, reference->FChamp))
          ++vues;
        else
          nonVues += reference->ToString() + '\n';
      }
  }
  EXPECT_EQ(nonVues, "");
  EXPECT_GT(vues, 0U);
}

}  // namespace
}  // namespace calvane
