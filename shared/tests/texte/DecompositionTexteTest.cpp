#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/texte/DecompositionTexte.h"

namespace calvane {
namespace {

// Five pixels a byte, so that a width names a number of characters.
int32_t LargeurEssai(std::string_view ATexte) {
  return static_cast<int32_t>(ATexte.size()) * 5;
}

struct TypeCasDecoupage {
  const char* Nom;
  const char* Texte;
  const char* Separateur;
  int32_t LargeurMax;
  bool Propre;
  std::vector<std::string> Lignes;
};

class DecompositionTexteTest : public ::testing::TestWithParam<TypeCasDecoupage> {};

TEST_P(DecompositionTexteTest, DecoupeEnLignesQuiTiennent) {
  const TypeCasDecoupage& cas = GetParam();
  std::vector<std::string> lignes{"reste d'avant"};
  EXPECT_EQ(DecomposerTexteAvecRetourChariot(cas.Texte, lignes, cas.Separateur, cas.LargeurMax,
                                             LargeurEssai),
            cas.Propre);
  EXPECT_EQ(lignes, cas.Lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DecompositionTexteTest,
    ::testing::Values(
        TypeCasDecoupage{"Vide", "", " ", 40, true, {""}},
        TypeCasDecoupage{"Blancs", " \t ", " ", 40, true, {""}},
        TypeCasDecoupage{"TientSurUneLigne", "  un deux  ", " ", 40, true, {"un deux"}},
        TypeCasDecoupage{"AuxEspaces", "un deux trois", " ", 40, true, {"un deux", "trois"}},
        TypeCasDecoupage{"RetoursChariot",
                         "un\r\ndeux trois\r\n\r\nquatre",
                         " ",
                         40,
                         true,
                         {"un", "deux", "trois", "", "quatre"}},
        TypeCasDecoupage{
            "MotTropLarge", "anticonstitutionnel", " ", 40, false, {"anticons", "titution", "nel"}},
        // A hyphen separator stays at the end of its line.
        TypeCasDecoupage{"AutreSeparateur", "porte-monnaie", "-", 40, true, {"porte-", "monnaie"}},
        // A UTF-8 character is never cut in two.
        TypeCasDecoupage{"Utf8",
                         "\xC3\xA9\xC3\xA9\xC3\xA9",
                         " ",
                         10,
                         false,
                         {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}}),
    [](const ::testing::TestParamInfo<TypeCasDecoupage>& AInfo) { return AInfo.param.Nom; });

TEST(DecompositionTexteSimpleTest, UnParagrapheSAjouteAuxLignesDejaLa) {
  std::vector<std::string> lignes{"avant"};
  EXPECT_TRUE(DecomposerTexte("un deux", lignes, " ", 40, LargeurEssai));
  EXPECT_THAT(lignes, ::testing::ElementsAre("avant", "un deux"));
}

}  // namespace
}  // namespace calvane
