#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "timetable/assouplissements/MrvAssouplissement.h"

namespace calvane {
namespace {

class TAssouplissementServeurEssai : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  void InitialiserSeuilsActifs(int32_t /*AValeur*/) override {}
};

// A relaxation switched on a base the server made goes through the calculator-parameters
// service of the base's list, and lands on that service's own relaxation operations rather than
// on the first slots of its list (a calculation option and the multi-calculation bounds).
TEST(AssouplissementServeur, TheRelaxationReachesTheServiceOperationsByTheirOwnSlots) {
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai essai;
  auto* mrv = dynamic_cast<TBaseXiMrv*>(essai.FBase.get());
  ASSERT_NE(mrv, nullptr);
  TParametresCalculateur& calculateur = *mrv->Blocs().Calculateur;
  ASSERT_TRUE(essai.FLocale->ProxyRecense(IServiceParametresCalculateur::IID));
  ASSERT_FALSE(calculateur.GetAssouplissementActif(aspMaxHoraireClasse));
  const int32_t option = calculateur.GetOptionsCalcul(aspMaxHoraireClasse);

  TSetupBaseXi::SetServices(*essai.FBase, essai.FLocale.get());
  TAssouplissementServeurEssai assouplissement(
      *mrv, TypeDomaine(), {Professeur}, DiagMaximumHoraireRessourceJourneeQ, aspMaxHoraireClasse);
  assouplissement.SetActif(true);
  assouplissement.SetNbViolations(3);
  TSetupBaseXi::SetServices(*essai.FBase, nullptr);

  EXPECT_TRUE(calculateur.GetAssouplissementActif(aspMaxHoraireClasse));
  EXPECT_EQ(calculateur.GetAssouplissementNbViolations(aspMaxHoraireClasse), 3);
  EXPECT_EQ(calculateur.GetOptionsCalcul(aspMaxHoraireClasse), option);
}

}  // namespace
}  // namespace calvane
