/*
 * Checks a set of weeks 1 to 52 packed into one 64-bit word: its text form, set algebra, search
 * for weeks and runs, ordering and stored bytes. Writing and reading the text are inverses for
 * sets written by ToString, but the reader accepts more forms than the writer produces. The
 * expected sets come from Semaines, which adds the listed weeks one by one.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/tests/temps/SemainesEssai.h"

namespace calvane {
namespace {

TEST(TypeDomaineTexte, WritesRunsOfTwoOrMoreAsFirstDotDotLast) {
  struct Cas {
    TypeDomaine domaine;
    const char* texte;
  };
  // Two neighbouring weeks already make a run, "[3..4]", while a lone week is written by itself.
  const Cas cas[] = {
      {TypeDomaine::Vide(), "[]"},       {Semaines({1, 2, 3, 4, 6}), "[1..4,6]"},
      {Semaines({3, 4}), "[3..4]"},      {Semaines({7}), "[7]"},
      {Semaines({52}), "[52]"},          {Semaines({1, 3, 5}), "[1,3,5]"},
      {TypeDomaine::Plein(), "[1..52]"}, {Semaines({51, 52}), "[51..52]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(c.domaine.ToString(), c.texte);
    // The set starts with week 9 so that the comparison fails if reading adds to the old content
    // instead of replacing it.
    TypeDomaine relu = Semaines({9});
    EXPECT_TRUE(relu.FromString(c.texte));
    EXPECT_EQ(relu, c.domaine);
  }
}

TEST(TypeDomaineTexte, ReadsPiecesUntilTheFirstBadOne) {
  struct Cas {
    const char* texte;
    bool resultat;
    TypeDomaine attendu;
  };
  // Pieces are added as they are read, so a failure keeps those before it: "[1..4,9x]" returns
  // false with weeks 1 to 4. A reversed range is valid and adds nothing, one trailing comma is
  // allowed, and a space may come before a number but not after. Hexadecimal is read with $ or 0x.
  // 4294967299 is 2^32 + 3 and must not wrap round to week 3.
  const Cas cas[] = {
      {"1..4", false, {}},
      {"[", false, {}},
      {"", false, {}},
      {"[0]", false, {}},
      {"[53]", false, {}},
      {"[1,,2]", false, Semaines({1})},
      {"[,]", false, {}},
      {"[,1]", false, {}},
      {"[a]", false, {}},
      {"[1..2..3]", false, {}},
      {"[3 ]", false, {}},
      {"[ 3]", true, Semaines({3})},
      {"[5..3]", true, {}},
      {"[1,]", true, Semaines({1})},
      {"[1..4,9x]", false, Semaines({1, 2, 3, 4})},
      {"[6,1..4,2]", true, Semaines({1, 2, 3, 4, 6})},
      {"[$A,0x0b,+12]", true, Semaines({10, 11, 12})},
      {"[-1]", false, {}},
      {"[4294967299]", false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // Week 40 must be gone afterwards, even when the text is refused.
    TypeDomaine domaine = Semaines({40});
    EXPECT_EQ(domaine.FromString(c.texte), c.resultat);
    EXPECT_EQ(domaine, c.attendu);
  }
}

TEST(TypeDomaine, SetOperationsKeepOnlyWeeksOneToFiftyTwo) {
  const TypeDomaine a = Semaines({1, 2, 3}), b = Semaines({3, 4});
  EXPECT_EQ(a + b, Semaines({1, 2, 3, 4}));
  EXPECT_EQ(a - b, Semaines({1, 2}));
  EXPECT_EQ(a * b, Semaines({3}));
  // <= means subset and not a numeric order; b fails because of week 4.
  EXPECT_TRUE(Semaines({2, 3}) <= a);
  EXPECT_FALSE(b <= a);
  EXPECT_TRUE(a >= Semaines({1}));
  EXPECT_FALSE(a.EstDisjoint(b));
  EXPECT_TRUE(a.EstDisjoint(Semaines({9})));
  // Bits outside 1 to 52 are masked off, so a word of all ones makes the full set.
  EXPECT_EQ(TypeDomaine::DepuisMot(~uint64_t{0}), TypeDomaine::Plein());
  EXPECT_EQ(TypeDomaine::Plein().NombreSemaines(), 52);
}

TEST(TypeDomaine, FirstLastAndRankOfWeeks) {
  const TypeDomaine d = Semaines({2, 3, 4, 8});
  EXPECT_EQ(d.PremiereSemaine(), 2);
  EXPECT_EQ(d.DerniereSemaine(), 8);
  // 0 is not a week, so it serves as the answer for none, here and for a rank out of range below.
  EXPECT_EQ(TypeDomaine::Vide().PremiereSemaine(), 0);
  EXPECT_EQ(TypeDomaine::Vide().DerniereSemaine(), 0);
  // Ranks count from 1: the fourth week of 2, 3, 4, 8 is 8.
  EXPECT_EQ(SemaineDeRang(d, 4), 8);
  EXPECT_EQ(SemaineDeRang(d, 5), 0);
  EXPECT_EQ(SemaineDeRang(d, 0), 0);
}

TEST(TypeDomaine, RunsOfConsecutiveWeeks) {
  int32_t premiere, derniere;
  bool unSeul;
  // The last argument tells whether the first run is the whole set; here week 8 lies outside 2 to
  // 4, so it is false. It is false for the empty set too.
  PremierIntervalle(Semaines({2, 3, 4, 8}), premiere, derniere, unSeul);
  EXPECT_EQ(premiere, 2);
  EXPECT_EQ(derniere, 4);
  EXPECT_FALSE(unSeul);
  PremierIntervalle(Semaines({5, 6}), premiere, derniere, unSeul);
  EXPECT_EQ(premiere, 5);
  EXPECT_EQ(derniere, 6);
  EXPECT_TRUE(unSeul);
  PremierIntervalle(TypeDomaine::Vide(), premiere, derniere, unSeul);
  EXPECT_EQ(premiere, 0);
  EXPECT_FALSE(unSeul);

  // Each run becomes a set of its own, in rising order of weeks.
  const TDomaineDynArray runs = EnIntervalles(Semaines({1, 2, 5, 7, 8, 52}));
  const TDomaineDynArray attendu = {Semaines({1, 2}), Semaines({5}), Semaines({7, 8}),
                                    Semaines({52})};
  EXPECT_EQ(runs, attendu);
  EXPECT_TRUE(EnIntervalles(TypeDomaine::Vide()).empty());
}

TEST(TypeDomaine, ComparerOrdersByTheLatestWeek) {
  TypeDomaine debut;
  debut.AjouterIntervalle(1, 51);
  // The highest week that differs decides, as when comparing the words: week 52 alone is 2^52,
  // above the 2^52 - 2 of weeks 1 to 51.
  EXPECT_EQ(ComparerDomaines(Semaines({52}), debut), 1);
  EXPECT_EQ(ComparerDomaines(debut, Semaines({52})), -1);
  EXPECT_EQ(ComparerDomaines(debut, debut), 0);
}

TEST(TypeDomaine, StoredAsEightLittleEndianBytes) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TypeDomaine domaine = Semaines({1, 9, 52});
  SerialiserDomaine(0, domaine, formateur);
  // Week 1 is bit 1 of byte 0, week 9 bit 1 of byte 1 and week 52 bit 4 of byte 6. The explicit
  // length 8 is needed because the literal holds zero bytes.
  EXPECT_EQ(flux.Octets(), std::string("\x02\x02\x00\x00\x00\x00\x10\x00", 8));
  // Mode 0 has written and left the position at the end, so the stream is rewound before mode 1
  // reads.
  flux.SetPosition(0);
  TypeDomaine relu;
  SerialiserDomaine(1, relu, formateur);
  EXPECT_EQ(relu, domaine);
  // Mode 2 adds nothing to the stream, which keeps its eight bytes.
  SerialiserDomaine(2, relu, formateur);
  EXPECT_EQ(flux.Size(), 8);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(TypeDomaine, CompanionSetsOfMonthsAndDays) {
  // Months 1..13 take the bytes of elements 0..15, days 1..31 four bytes.
  EXPECT_EQ(sizeof(TypeDomaineMensuel), 2u);
  EXPECT_EQ(sizeof(TypeDomaineJours), 4u);
  TypeDomaineMensuel mois{1, 13};
  EXPECT_EQ(mois.Octets()[0], 0x02);
  // Month 13 is bit 5 of byte 1. Month 14 would fit in the two bytes, but the declared range
  // refuses it.
  EXPECT_EQ(mois.Octets()[1], 0x20);
  EXPECT_THROW(mois.Inclure(14), ERangeError);
  // One entry for each week of the set's range.
  EXPECT_EQ(std::tuple_size_v<TypeDatesParSemaine>, 52u);
}

}  // namespace
}  // namespace calvane
