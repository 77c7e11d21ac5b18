#include <gtest/gtest.h>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "foundation/stockage/RuzBase.h"

namespace calvane {
namespace {

// The product options are one process-wide record: each case puts back what it changed.
class InstanciateurBaseServeurHttpTest : public ::testing::TestWithParam<TypeModeCachePartiesLiees> {
 protected:
  void TearDown() override { OptionsMorvex() = FAvant; }
  TypeOptionsMorvex FAvant = OptionsMorvex();
};

TEST_P(InstanciateurBaseServeurHttpTest, ANewBaseTakesTheLinkedPartsCacheOfTheProductOptions) {
  OptionsMorvex().evaluateur.avec_cache_parties_liees = GetParam();
  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  auto* mrv = dynamic_cast<TBaseXiMrv*>(base.get());
  ASSERT_NE(mrv, nullptr);
  ASSERT_NE(mrv->RequetesEleve(), nullptr);
  EXPECT_EQ(mrv->RequetesEleve()->ModeCache(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, InstanciateurBaseServeurHttpTest,
                         ::testing::Values(TypeModeCachePartiesLiees{},
                                           TypeModeCachePartiesLiees{cCacheEnsemble},
                                           TypeModeCachePartiesLiees{cCacheArbre},
                                           TypeModeCachePartiesLiees{cCacheEnsemble,
                                                                     cCacheArbre}));

}  // namespace
}  // namespace calvane
