#include "storage/verificateurs/CorrectionNomSansBlancs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storage/verificateurs/ForcagesDonneesBloquantes.h"

namespace calvane {
namespace {

struct TCasNomLibre {
  const char* Nom;
  std::string Brut;
  TypeSuffixeNom Suffixe;
  std::set<std::string> Pris;
  std::string Attendu;
};

class NomSansBlancsLibreCas : public testing::TestWithParam<TCasNomLibre> {};

TEST_P(NomSansBlancsLibreCas, TheTrimmedNameIsNumberedWhileItIsTaken) {
  const TCasNomLibre& cas = GetParam();
  EXPECT_EQ(NomSansBlancsLibre(cas.Brut, cas.Suffixe,
                               [&](const std::string& ANom) { return cas.Pris.contains(ANom); }),
            cas.Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomSansBlancsLibreCas,
    testing::Values(
        TCasNomLibre{"LibreCumule", " 6A ", TypeSuffixeNom::Cumule, {}, "6A"},
        TCasNomLibre{"LibreRemplace", "6A ", TypeSuffixeNom::Remplace, {"6A_1"}, "6A"},
        TCasNomLibre{"CumuleEmpile", " 6A", TypeSuffixeNom::Cumule, {"6A", "6A_1"}, "6A_1_2"},
        TCasNomLibre{"RemplaceRenumerote", " 6A", TypeSuffixeNom::Remplace, {"6A", "6A_1"}, "6A_2"},
        TCasNomLibre{"CumuleSautePasUnTrou", " 6A", TypeSuffixeNom::Cumule, {"6A", "6A_1_2"},
                     "6A_1"},
        TCasNomLibre{"RemplaceSautePasUnTrou", " 6A", TypeSuffixeNom::Remplace, {"6A", "6A_2"},
                     "6A_1"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(NomSansBlancsLibre, PastTheNinetyEighthNumberTheLastCandidateIsKept) {
  int32_t sondes = 0;
  const std::string nom = NomSansBlancsLibre("G ", TypeSuffixeNom::Remplace,
                                             [&](const std::string&) { return ++sondes > 0; });
  EXPECT_EQ(nom, "G_98");
  EXPECT_EQ(sondes, 98);
}

TEST(TousForcagesDonneesBloquantes, HoldsEveryKindAndNothingElse) {
  const TypesForcageDonneesBloquantesSR tous = TousForcagesDonneesBloquantes();
  for (int32_t v = 0; v <= TypesForcageDonneesBloquantesSR::kMax; ++v)
    EXPECT_TRUE(tous.Contient(static_cast<TypeForcageDonneeBloquanteSR>(v))) << v;
  EXPECT_TRUE(tous.Contient(FDBSR_Notes));
  EXPECT_TRUE(tous.Contient(FDBSR_PartitionSystem));
  EXPECT_NE(tous, TypesForcageDonneesBloquantesSR{});
}

}  // namespace
}  // namespace calvane
