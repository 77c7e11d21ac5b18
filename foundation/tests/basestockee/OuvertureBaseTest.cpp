#include <gtest/gtest.h>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/OuvertureBase.h"

namespace calvane {
namespace {

struct CasVersion {
  const char* Nom;
  int32_t Code;
  TypeVersion Fichier;
  const char* Erreur;
};

class OuvertureBase : public testing::TestWithParam<CasVersion> {};

TEST_P(OuvertureBase, FileVersionDecidesTheRefusal) {
  const TypeVersion programme{24, 0, 9};
  const auto& cas = GetParam();
  EXPECT_EQ(ErreurVersionFichier(cas.Code, cas.Fichier, programme), cas.Erreur);
  if (*cas.Erreur)
    EXPECT_THROW(VerifierVersionFichier(cas.Code, cas.Fichier, programme), EExceptionRuz);
  else
    EXPECT_NO_THROW(VerifierVersionFichier(cas.Code, cas.Fichier, programme));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OuvertureBase,
    testing::Values(CasVersion{"Later", 1, {24, 1, 0, 5}, "Lecture de base ultérieure impossible"},
                    CasVersion{"SameThreeNumbers", 1, {24, 0, 9, 7}, "Fichier invalide"},
                    CasVersion{"AcceptedCode", 0, {24, 1, 0, 5}, ""},
                    CasVersion{"Missing", -3, {}, "Le fichier n'existe pas !"},
                    CasVersion{"Held", -2, {}, "Le fichier est utilisé par un autre processus"},
                    CasVersion{"Unknown", -1, {}, "Fichier invalide"}),
    [](const auto& info) { return std::string(info.param.Nom); });

TEST(ReglagesOuvertureBase, ConversionIsForcedOnlyWhenAllowedAndConfigured) {
  EXPECT_FALSE(ForcerConversion(true, {}));
  EXPECT_FALSE(ForcerConversion(false, {.ForcerConversion = true}));
  EXPECT_TRUE(ForcerConversion(true, {.ForcerConversion = true}));
}

}  // namespace
}  // namespace calvane
