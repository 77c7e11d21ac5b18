/*
 * Checks colour helpers (HTML text, conversion to hue, lightness and saturation and back, readable
 * text on a background), then the effect-date type and the period kinds. The tests share no state.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/images/Couleurs.h"

namespace calvane {
namespace {

TEST(Couleurs, HtmlText) {
  // TColor keeps red in its low byte, so 33023, or 0x0080FF, is written in reverse as FF, 80, 00.
  EXPECT_EQ(CouleurEnHtml(33023), "#FF8000");
  EXPECT_EQ(CouleurEnHtml(0x563412), "#123456");
  // In 32 bits this is 0xFF00000F. Its low bytes alone would read #0F0000, so a value with that
  // high byte is resolved in another way.
  EXPECT_EQ(CouleurEnHtml(-16777201), "#F0F0F0");
}

TEST(Couleurs, HueLightnessSaturation) {
  struct Cas {
    int32_t r, g, b, h, l, s;
  };
  // All three results run on a scale to 240, with green and blue hues a third and two thirds
  // along. Greys have no hue and report 160, with saturation 0.
  const Cas cas[] = {{255, 0, 0, 0, 120, 240},
                     {255, 255, 255, 160, 240, 0},
                     {0, 0, 0, 160, 0, 0},
                     {0, 0, 255, 160, 120, 240},
                     {0, 255, 0, 80, 120, 240}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
    int32_t h, l, s, r, g, b;
    RGBEnTSL(c.r, c.g, c.b, h, l, s);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(l, c.l);
    EXPECT_EQ(s, c.s);
    TSLEnRGB(h, l, s, r, g, b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
}

TEST(Couleurs, TheTextReadsOnItsBackground) {
  struct Cas {
    TColor Fond, Texte;
  };
  // These are in TColor order too: 0xFF0000 is blue and takes white text, 0x0000FF is red and
  // takes black.
  const Cas cas[] = {{0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x00FFFF, 0x000000},
                     {0x800000, 0xFFFFFF}, {0xFF0000, 0xFFFFFF}, {0x0000FF, 0x000000},
                     {0x808080, 0xFFFFFF}, {0xC0C0C0, 0x000000}};
  for (const Cas& c : cas) EXPECT_EQ(CouleurTexteSurFond(c.Fond), c.Texte) << std::hex << c.Fond;
}

}  // namespace
}  // namespace calvane

#include "schooldata/valeurs/DateEffet.h"

namespace calvane {
namespace {

TEST(DateEffet, AnnualAndBetween) {
  TypeDateEffet d;
  d.InitAnnuel(true);
  EXPECT_TRUE(d.EstAnnuel());
  EXPECT_TRUE(d.PermetAction);
  const TypeDateEffet entre = TypeDateEffet::MakeEntre(41883, 41900);
  EXPECT_FALSE(entre.EstAnnuel());
  d.InitApres(41883, true);
  EXPECT_TRUE(d.AdapterAmbiguites);
  EXPECT_FALSE(d.MemesDates(entre));
  // InitApres has replaced the annual dates but left the end different from 41900; once the end is
  // set, both bounds agree.
  d.FinDateEffet = 41900;
  EXPECT_TRUE(d.MemesDates(entre));
}

TEST(GenrePeriode, NamesAndFrequencies) {
  std::string nom = "avant";
  NomGenrePeriode(7, nom);
  // An unknown kind leaves the caller's text untouched.
  EXPECT_EQ(nom, "avant");
  NomGenrePeriode(SemaineAB, nom);
  EXPECT_EQ(nom, "SemaineAB");
  EXPECT_EQ(GenrePeriodeDeFrequence(1), SemaineA);
  EXPECT_EQ(GenrePeriodeDeFrequence(0), SemaineAB);
  // The mapping does not round-trip: SemaineQ gives 0, and 0 gives back SemaineAB.
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineQ), 0);
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineB), 2);
}

}  // namespace
}  // namespace calvane
