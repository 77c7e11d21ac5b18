/*
 * Checks a duration held as a double counting days, then the formatters that write it as text and
 * read it back. A read returns an error object, or an empty reference on success, and hands the
 * duration over through its second argument, so EXPECT_FALSE on a read means that the text was
 * accepted. Many results are compared through EnNombreDUnites with the units in a day, 1440 for
 * minutes and 86400 for seconds, because one minute has no exact double as a fraction of a day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/temps/FormateurDuree.h"

namespace calvane {
namespace {

TypeDuree Min(double AMinutes) {
  return TypeDuree::Minutes(AMinutes);
}

TEST(Duree, TolerantComparisonAndBitExactComparer) {
  const TypeDuree a(1.0), b(1.0 + 1e-13);
  // The two values differ by 1e-13 day, about 9 nanoseconds, and both == and the comparer take
  // that as equal.
  EXPECT_TRUE(a == b);
  EXPECT_EQ(TComparerDuree::ComparerDurees(a, b), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(a, TypeDuree(1.1)), -1);
  const TypeDuree nan = TypeDuree::NaN();
  // NaN ranks equal to itself here, unlike under the == of plain doubles; a sort needs this to
  // keep a consistent order.
  EXPECT_EQ(TComparerDuree::ComparerDurees(nan, nan), 0);
  EXPECT_LT(TypeDuree(1.0), TypeDuree(2.0));
}

TEST(Duree, IntegerDivisionGivesInfinityForAZeroDivisor) {
  // 7 / 2 = 3.5 is cut to 3, not rounded; a zero divisor yields the largest int32_t.
  EXPECT_EQ(TypeDuree::Div(TypeDuree::Heures(7), TypeDuree::Heures(2)), 3);
  EXPECT_EQ(TypeDuree::Div(TypeDuree::Heures(7), TypeDuree(0.0)), 2147483647);
}

TEST(Duree, MinuteGridMapsOntoHundredthsAndBack) {
  // A hundredth of an hour lasts 0.6 minute, so each minute has a hundredth of its own and the way
  // back loses nothing: 1 / 0.6 = 1.67 gives 2, and 2 x 0.6 = 1.2 rounds back to 1.
  const std::pair<int, int> cas[] = {{1, 2}, {2, 3}, {3, 5}, {60, 100}, {61, 102}, {90, 150}};
  for (auto [minutes, centiemes] : cas) {
    EXPECT_EQ(Min(minutes).NombreCentiemesDHeure(), centiemes) << minutes;
    const TypeDuree retour =
        Min(minutes).ConvertirMinutesEnCentiemes().ConvertirCentiemesEnMinutes();
    EXPECT_EQ(retour.EnNombreDUnites(1440), minutes);
  }
  const TypeDuree loin(400000.0);
  EXPECT_EQ(loin.ConvertirMinutesEnCentiemes().FValeur, 400000.0);
}

struct CasFormat {
  double Minutes;
  const char* Texte;
};

TEST(FormateurDuree, HoursAndMinutesText) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  // Hours run on past 24 instead of turning into days, and minutes keep two digits.
  const CasFormat cas[] = {{90, "1h30"}, {5, "0h05"}, {-90, "- 1h30"}, {1234 * 60, "1 234h00"}};
  for (const auto& c : cas) EXPECT_EQ(f.DureeEnChaine(Min(c.Minutes)), c.Texte);
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::NaN()), "");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(std::numeric_limits<double>::infinity())), "");
}

TEST(FormateurDuree, HoursAndMinutesReadBack) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  // Reading is looser than writing: outer spaces, parentheses and the case of the unit don't
  // matter, a bare number counts as minutes, and a space between the digits of the hours is
  // dropped, so "30 1h" is 301 hours.
  const CasFormat cas[] = {{90, "1h30"},          {90, " (1h30) "},    {-125, "-2h05"}, {45, "45"},
                           {1234 * 60, "1 234h"}, {301 * 60, "30 1h"}, {90, "1H30"}};
  for (const auto& c : cas) {
    TypeDuree d;
    EXPECT_FALSE(f.TryChaineEnDuree(c.Texte, d)) << c.Texte;
    EXPECT_EQ(d.EnNombreDUnites(1440), c.Minutes) << c.Texte;
  }
}

struct CasErreur {
  const char* Texte;
  const char* Message;
};

TEST(FormateurDuree, HoursAndMinutesRefusals) {
  const TFormateurDureeEnHeuresEtMinutes f("h", "", " ");
  // A bare 75 is refused because it is read as minutes. The space in "12 34" is refused where the
  // one in "30 1h" is not, since no hour unit follows.
  const CasErreur cas[] = {
      {"75",
       "Impossible de convertir en durée la chaîne \"75\". Nombre de minutes incorrect \"75\"."},
      {"12 34",
       "Impossible de convertir en durée la chaîne \"12 34\". Caractère inattendu \" \" après "
       "\"12\"."},
      {"1h30h", "Impossible de convertir en durée la chaîne \"1h30h\"."},
      {"30 1h5) 2",
       "Impossible de convertir en durée la chaîne \"30 1h5) 2\". Caractère inattendu "
       "\")\" après \"30 1h5\"."},
      {"", "Impossible de convertir en durée la chaîne \"\"."},
      {"x", "Impossible de convertir en durée la chaîne \"x\"."},
  };
  for (const auto& c : cas) {
    TypeDuree d;
    TRef<TErreurChaineEnDuree> e = f.TryChaineEnDuree(c.Texte, d);
    ASSERT_TRUE(e) << c.Texte;
    EXPECT_EQ(e->GetMessage(), c.Message);
    // A refusal leaves NaN in the duration.
    EXPECT_TRUE(d.EstNAN());
  }
  const TFormateurDureeEnHeuresEtMinutes avecMinutes("h", "mn", " ");
  TypeDuree d;
  EXPECT_EQ(avecMinutes.TryChaineEnDuree("3j", d)->GetMessage(),
            "Impossible de convertir en durée la chaîne \"3j\".");
  // The same refused text through the two other entries: one throws, the other returns the default
  // it was given.
  EXPECT_THROW(f.ChaineEnDuree("75"), Exception);
  EXPECT_EQ(f.ChaineEnDureeDef("75", Min(3)).EnNombreDUnites(1440), 3);
}

TEST(FormateurDuree, HoursMinutesSeconds) {
  const TFormateurDureeEnHeuresEtMinutesEtSecondes f("h", "mn", "s", " ");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(3725.0 / 86400)), "1h 02mn 05s");
  TypeDuree d;
  EXPECT_FALSE(f.TryChaineEnDuree("1h 02mn 05s", d));
  EXPECT_EQ(d.EnNombreDUnites(86400), 3725);
  // Units must come in falling order, and a number without a unit after the hours is taken as
  // seconds, which is why "1h 70" complains of seconds and not of minutes.
  const CasErreur cas[] = {
      {"5mn 1h", "Impossible de convertir en durée la chaîne \"5mn 1h\"."},
      {"61mn",
       "Impossible de convertir en durée la chaîne \"61mn\". Nombre de minutes incorrect \"61\"."},
      {"1h 70",
       "Impossible de convertir en durée la chaîne \"1h 70\". Nombre de secondes incorrect "
       "\"70\"."},
      {"3m",
       "Impossible de convertir en durée la chaîne \"3m\". Unité inconnue \"m\", les unités "
       "connues sont \"h\", \"mn\" et \"s\"."},
      {"3j", "Impossible de convertir en durée la chaîne \"3j\"."},
  };
  for (const auto& c : cas) {
    TRef<TErreurChaineEnDuree> e = f.TryChaineEnDuree(c.Texte, d);
    ASSERT_TRUE(e) << c.Texte;
    EXPECT_EQ(e->GetMessage(), c.Message);
  }
}

TEST(FormateurDuree, DecimalHoursAndHundredths) {
  const TFormateurDureeEnNombreDecimalDHeures decimal;
  EXPECT_EQ(decimal.DureeEnChaine(Min(150)), "2.50");
  TypeDuree d;
  EXPECT_FALSE(decimal.TryChaineEnDuree("2.5", d));
  EXPECT_EQ(d.EnNombreDUnites(1440), 150);
  EXPECT_TRUE(decimal.TryChaineEnDuree("2,5", d));
  EXPECT_TRUE(d.EstNAN());

  const TFormateurDureeEnHeuresEtCentiemes centiemes;
  EXPECT_EQ(centiemes.DureeEnChaine(Min(1)), "0.02");
  EXPECT_EQ(centiemes.DureeEnChaine(Min(2)), "0.03");
  EXPECT_EQ(centiemes.DureeEnChaine(Min(3)), "0.05");
  EXPECT_EQ(centiemes.DureeEnChaine(Min(61)), "1.02");
  // 0.02 hour is 1.2 minutes; the result is exactly 1.0, so the value read is brought onto the
  // minute grid.
  EXPECT_FALSE(centiemes.TryChaineEnDuree("0.02", d));
  EXPECT_EQ(d.EnUnites(1440), 1.0);
}

TEST(FormateurDuree, SequencesKeepTheDurationOnANonNumber) {
  TFormateurDureeEnSequences f;
  f.SetDureeSequence(30);
  EXPECT_EQ(f.DureeEnChaine(Min(75)), "2.50");
  TypeDuree d = Min(7);
  // Text that is no number is no error here and leaves the duration as it was, unlike in the other
  // formatters; 1.5 then gives 1.5 x 30 = 45 minutes.
  EXPECT_FALSE(f.TryChaineEnDuree("abc", d));
  EXPECT_EQ(d.EnNombreDUnites(1440), 7);
  EXPECT_FALSE(f.TryChaineEnDuree("1.5", d));
  EXPECT_EQ(d.EnNombreDUnites(1440), 45);
}

TEST(FormateurDuree, DebuggingForm) {
  const TFormateurDureePourDebogage f;
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(1.5)), "1.5 soit 1 jour 12 heures");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(0.5)), "0.5 soit 12 heures");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(-1.5)), "-1.5 soit-  1 jour 12 heures");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree(0.0)), "0");
  EXPECT_EQ(f.DureeEnChaine(TypeDuree::NaN()), "NAN");
  TypeDuree d;
  EXPECT_FALSE(f.TryChaineEnDuree("- infini", d));
  EXPECT_TRUE(std::isinf(d.FValeur) && d.FValeur < 0);
  // The number ahead of "soit" gives the value, so the written form reads back as 1.5 days.
  EXPECT_FALSE(f.TryChaineEnDuree("1.5 soit 1 jour 12 heures", d));
  EXPECT_EQ(d.FValeur, 1.5);
  EXPECT_TRUE(f.TryChaineEnDuree("abc", d));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(Duree, DeclaresItsComparer) {
  const TAttributsType* attributs = AttributsDe<TypeDuree>();
  ASSERT_TRUE(attributs && attributs->DeclComparateur);
  const TypeDuree a(1.0), b(2.0);
  // DeclComparateur returns the comparer, which takes the addresses of the two values.
  EXPECT_EQ(attributs->DeclComparateur()(&a, &b), -1);
}

}  // namespace
}  // namespace calvane
