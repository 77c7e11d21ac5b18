#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

TEST(TransactionsRuzBaseMrv, EachTransactionCarriesTheSnapshotOfThePupilQueriesCache) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  auto ruz =
      CreerPossede<TRuzBaseMrv>(*base, 0, Creer<essai::TListeFormatsVide>(),
                                TypeVersion{24, 0, 5, 0}, std::vector<TInstanciateurTable>{});
  for (bool simulation : {false, true}) {
    TRef<ITransactionBase> transaction;
    base->CreerTransaction(simulation, transaction);
    ASSERT_TRUE(transaction);
    EXPECT_NE(dynamic_cast<TInfosRollbackCachePartiesLiees*>(
                  transaction->GetInfosSupplementaires("TInfosRollbackCachePartiesLiees")),
              nullptr)
        << simulation;
    transaction->Rollback();
  }
}

}  // namespace
}  // namespace calvane
