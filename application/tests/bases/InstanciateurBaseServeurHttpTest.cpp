#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "application/parametres/AlerteurFinENTSansCAS.h"
#include "application/parametres/ParametresENT.h"
#include "application/parametres/SynchronisateurXCFGBaseXiParametresENT.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/stockage/RuzBase.h"
#include "http/tests/PersistanceMemoire.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {
namespace {

// The product options are one process-wide record: each case puts back what it changed.
class InstanciateurBaseServeurHttpTest
    : public ::testing::TestWithParam<TypeModeCachePartiesLiees> {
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
                                           TypeModeCachePartiesLiees{cCacheEnsemble, cCacheArbre}));

TEST(InstanciateurBaseServeurHttpDebug, TheBasesErrorsReachTheServersJournalWhenTracingIsOn) {
  const TypeOptionsLibrairies avant = OptionsLibrairies();
  struct TRestaurer {
    TypeOptionsLibrairies Avant;
    ~TRestaurer() { OptionsLibrairies() = Avant; }
  } restaurer{avant};
  for (bool trace : {false, true}) {
    SCOPED_TRACE(trace);
    OptionsLibrairies().netbase.affichageTrace = trace;
    std::vector<std::string> lignes;
    TInstanciateurBaseServeurHttp instanciateur(
        TypeVersion{}, "ServeurHttpCalvane",
        [&](const std::string& ALigne) { lignes.push_back(ALigne); });
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(1, base, image);
    ASSERT_NE(image->GetDebug(), nullptr);
    lignes.clear();
    image->GetDebug()->EnregistrerErreur(Creer<TErreur>("lecture interrompue"));
    EXPECT_NE(image->GetDebug()->ExtraireDerniereErreur().find("lecture interrompue"),
              std::string::npos);
    const bool journalisee =
        std::any_of(lignes.begin(), lignes.end(), [](const std::string& ALigne) {
          return ALigne.find("lecture interrompue") != std::string::npos;
        });
    EXPECT_EQ(journalisee, trace);
    image.Reset();
    base.reset();
  }
}

TEST(InstanciateurBaseServeurHttpENT, ABaseGetsTheCompanionsOfTheENTSettingsOnceTheyExist) {
  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  auto compagnons = [&instanciateur] {
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(1, base, image);
    const int nombre =
        (base->ObjetAttache(TSynchronisateurXCFGBaseXiParametresENT::ClasseStatique()) != nullptr) +
        (base->ObjetAttache(TAlerteurFinENTSansCAS::ClasseStatique()) != nullptr);
    image.Reset();
    base.reset();
    return nombre;
  };
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  EXPECT_EQ(compagnons(), 0);
  TSingletonDictionnaireExtensions::Ajouter<IGestionParametresENT>(Creer<TParametresENT>(
      Creer<TPersistanceMemoire>(), [] { return std::string("https://lycee.fr"); }, false));
  EXPECT_EQ(compagnons(), 2);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

}  // namespace
}  // namespace calvane
