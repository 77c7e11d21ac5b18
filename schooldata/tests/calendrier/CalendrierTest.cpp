/*
 * Checks date and week-set arithmetic against fixed expected values, mostly on days of September
 * 2014, whose 1st is a Monday and serves as the first day of the school year. Dates become a
 * school week and weekday, weeks become sets, and lists of closed day intervals are merged,
 * subtracted, intersected and turned into week sets. The last tests cover the list class, with its
 * indexing, sorting and copying, and the value operations of a week set, including a round trip
 * through a binary stream. The tests share no mutable state, so each can run alone.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSElements.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/MethodesDomaineValeur.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"

namespace calvane {
namespace {

// Days from 1 to 30 keep the result inside September 2014. Sep(1) is a Monday, so Sep(n) lies in
// school week (n - 1) / 7 + 1 when that day opens the year.
TDateTime Sep(int32_t AJour) {
  return EncoderDate(2014, 9, AJour);
}

TEST(Dates, PlatformWeekdaysStartOnSunday) {
  // Day 0 is 30 December 1899, a Saturday. Weekdays run from 1 for Sunday to 7 for Saturday, hence
  // 7 for day 0.
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0);
  EXPECT_EQ(JourDeSemaine(0), 7);
  EXPECT_EQ(JourDeSemaine(Sep(1)), 2);  // a Monday
  // The 0.75 is 18:00 on Sunday the 7th: the time of day must not push the date to the next
  // weekday.
  EXPECT_EQ(JourDeSemaine(Sep(7) + 0.75), 1);
  EXPECT_EQ(SemaineCalendaire(Sep(1)), 36);
  // Calendar weeks belong to the year that holds their Thursday. Friday 1 January 2016 is still in
  // week 53 of 2015, while Monday 29 December 2014 already opens week 1 of 2015.
  EXPECT_EQ(SemaineCalendaire(EncoderDate(2016, 1, 1)), 53);
  EXPECT_EQ(SemaineCalendaire(EncoderDate(2014, 12, 29)), 1);
}

TEST(MethodesCalendrier, WeekAndDayAroundTheFirstDay) {
  struct Cas {
    int32_t decalage, semaine, jour;
  };
  // The week is the offset divided by 7, rounded down, plus 1, and the day is the remainder from 0
  // to 6. For -8, rounding down gives -2, so week -1 and day 6. Division that truncates toward
  // zero would put -1 in week 1 with a negative day.
  const Cas cas[] = {{0, 1, 0}, {-1, 0, 6}, {-7, 0, 0}, {-8, -1, 6}, {13, 2, 6}, {14, 3, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decalage);
    int32_t semaine, jour;
    // The time of day is dropped on both sides.
    TMethodesCalendrier::DateEnSemaineEtJour(Sep(1) + c.decalage + 0.9, Sep(1) + 0.2, semaine,
                                             jour);
    EXPECT_EQ(semaine, c.semaine);
    EXPECT_EQ(jour, c.jour);
  }
}

TEST(MethodesCalendrier, SentinelDatesGiveWeeksAfterOrBeforeEveryRealOne) {
  // The "no end" sentinel of pupils' memberships, and its opposite.
  constexpr TDateTime kSansFin = 9223372036854775808.0;
  const int32_t derniere = TMethodesCalendrier::NumeroSemaine(EncoderDate(9999, 12, 31), Sep(1));
  EXPECT_GT(TMethodesCalendrier::NumeroSemaine(kSansFin, Sep(1)), derniere);
  EXPECT_LT(TMethodesCalendrier::NumeroSemaine(-kSansFin, Sep(1)),
            TMethodesCalendrier::NumeroSemaine(EncoderDate(100, 1, 1), Sep(1)));
}

TEST(MethodesCalendrier, DateOfAWeekdayInsideASchoolWeek) {
  // Weekday 1 is Sunday, yet the school week starts on Monday, so Sunday closes week 1 instead of
  // opening it.
  EXPECT_EQ(TMethodesCalendrier::Date(1, 1, Sep(1)), Sep(7));  // Sunday six days later
  EXPECT_EQ(TMethodesCalendrier::Date(2, 2, Sep(1)), Sep(8));
  EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(EncoderDate(2013, 10, 2)), "2013-2014");
  // With true the text is the calendar week: school week 2 starts on 8 September 2014, in calendar
  // week 37. With false it is the school week itself.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(2, Sep(1), true), "37");
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(2, Sep(1), false), "2");
}

TEST(MethodesDomaine, WeekSetsFromDates) {
  const TDateTime premier = Sep(1);
  // Fifty-nine weeks after the first day is the start of week 60, beyond the 52 weeks a set can
  // hold. A set running up to that date is cut to the full year, while a set of that week alone is
  // empty.
  const TDateTime semaine60 = premier + 7 * 59;
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(semaine60, premier, true, true),
            TypeDomaine::Plein());
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(semaine60, premier, false, true).EstVide());
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(premier, premier, true, false).EstVide());
  // Day offset 15 gives 15 / 7 + 1 = week 3. The third argument chooses between weeks 1 to 3 and
  // week 3 alone.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(premier + 15, premier, true, true),
            DomaineSemaines(1, 3));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(premier + 15, premier, false, true),
            DomaineSemaines(3, 3));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(premier - 1, premier, true, true).EstVide());

  // The two dates may come in reverse order: offsets of 8 and 3 weeks give weeks 9 and 4, returned
  // as 4 to 9.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(premier + 7 * 8, premier + 7 * 3, premier),
            DomaineSemaines(4, 9));
  // The end falls in week 53. Here the whole range is refused, not cut at week 52 as with a single
  // date.
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDates(premier, premier + 7 * 52, premier).EstVide());

  TypeDomaine d = DomaineSemaines(3, 4);
  d.AjouterSemaine(7);
  // The text names the first and last weeks of the set, so weeks 3, 4 and 7 read as 3 - 7 and the
  // gap does not show.
  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(d, premier, false), "semaine 3 - 7");
  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(DomaineSemaines(5, 5), premier, false),
            "semaine 5");
}

using Liste = TTableauIntervalDateTime;

TEST(Intervalles, ListAlgorithms) {
  struct Cas {
    const char* nom;
    Liste resultat, attendu;
  };
  // Bounds are whole days and both belong to the interval. So [1, 10] and [11, 20] touch and
  // merge, and removing [10, 12] leaves pieces that end on the 9th and restart on the 13th. The
  // functions run while this table is built, before the loop sets its trace, so an exception from
  // one of them would not carry the case name.
  const Cas cas[] = {
      {"adjacent merged",
       NormaliserIntervalles({{Sep(11), Sep(20)}, {Sep(1), Sep(10)}}),
       {{Sep(1), Sep(20)}}},
      {"gap kept",
       NormaliserIntervalles({{Sep(1), Sep(10)}, {Sep(12), Sep(20)}}),
       {{Sep(1), Sep(10)}, {Sep(12), Sep(20)}}},
      {"minus inside",
       SoustraireListesIntervalles({{Sep(1), Sep(30)}}, {{Sep(10), Sep(12)}}),
       {{Sep(1), Sep(9)}, {Sep(13), Sep(30)}}},
      {"minus covering",
       SoustraireListesIntervalles({{Sep(10), Sep(20)}}, {{Sep(5), Sep(25)}}),
       {}},
      {"minus tail",
       SoustraireListesIntervalles({{Sep(1), Sep(30)}}, {{Sep(20), EncoderDate(2014, 10, 10)}}),
       {{Sep(1), Sep(19)}}},
      {"minus same start",
       SoustraireListesIntervalles({{Sep(1), Sep(30)}}, {{Sep(1), Sep(3)}}),
       {{Sep(4), Sep(30)}}},
      {"minus two",
       SoustraireListesIntervalles({{Sep(1), Sep(30)}}, {{Sep(5), Sep(6)}, {Sep(20), Sep(21)}}),
       {{Sep(1), Sep(4)}, {Sep(7), Sep(19)}, {Sep(22), Sep(30)}}},
      {"minus nothing", SoustraireListesIntervalles({{Sep(1), Sep(3)}}, {}), {{Sep(1), Sep(3)}}},
      {"intersect",
       IntersecterListesIntervalles({{Sep(1), Sep(10)}, {Sep(20), Sep(30)}}, {{Sep(5), Sep(25)}}),
       {{Sep(5), Sep(10)}, {Sep(20), Sep(25)}}},
      {"intersect empty", IntersecterListesIntervalles({}, {{Sep(5), Sep(25)}}), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.resultat, c.attendu);
  }
}

TEST(Intervalles, DaysAndWeeks) {
  // The count is the distance from the 1st to the 11th, 10, and not the 11 dates the interval
  // touches. The one-day interval adds nothing.
  EXPECT_EQ(NombreJoursIntervalles({{Sep(3), Sep(3)}, {Sep(1), Sep(11)}}), 10);
  // The 15th is offset 14, so week 3, and the 30th is offset 29, so week 5. Week 2 stays out
  // because neither interval reaches it.
  EXPECT_EQ(DomaineDepuisIntervalles({{Sep(1), Sep(2)}, {Sep(15), Sep(30)}}, Sep(1)),
            DomaineSemaines(1, 1) + DomaineSemaines(3, 5));
  EXPECT_TRUE(IntervalleChevaucheListe({Sep(10), Sep(10)}, {{Sep(1), Sep(2)}, {Sep(10), Sep(12)}}));
  EXPECT_FALSE(IntervalleChevaucheListe({Sep(9), Sep(9)}, {{Sep(1), Sep(2)}, {Sep(10), Sep(12)}}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(Intervalles, PairwiseIntersectionsAndLists) {
  auto sep = [](int32_t j) { return EncoderDate(2014, 9, j); };
  const TTableauIntervalDateTime a = {CreerIntervalle(sep(1), sep(10)),
                                      CreerIntervalle(sep(20), sep(30))};
  const TTableauIntervalDateTime b = {CreerIntervalle(sep(5), sep(25)),
                                      CreerIntervalle(sep(8), sep(9))};
  // a then b, not normalised: [5, 10], [8, 9], [20, 25].
  const TTableauIntervalDateTime attendu = {CreerIntervalle(sep(5), sep(10)),
                                            CreerIntervalle(sep(8), sep(9)),
                                            CreerIntervalle(sep(20), sep(25))};
  // Each interval of a is met with those of b in turn, and a pair without a common day, such as
  // [20, 30] with [8, 9], adds nothing. The comparison depends on order.
  EXPECT_TRUE(TableauxIntervallesEgaux(IntersectionsDeuxADeux(a, b), attendu));
  EXPECT_FALSE(TableauxIntervallesEgaux(a, b));
  EXPECT_FALSE(DateStrictementDansIntervalle(sep(1), sep(1), sep(10)));
  EXPECT_TRUE(DateStrictementDansIntervalle(sep(2), sep(1), sep(10)));

  TypeListeIntervalDatetime liste(b);
  liste.Append(a);
  liste.Append(CreerIntervalle(sep(3), sep(4)));
  EXPECT_EQ(liste.Count(), 5);
  // Negative indexes count from the end, so five elements accept -5 to 4, and the first index past
  // either side throws.
  EXPECT_EQ(liste[-1], CreerIntervalle(sep(3), sep(4)));
  EXPECT_THROW(liste[5], ERangeError);
  EXPECT_THROW(liste[-6], ERangeError);
  // Without a comparator the order is by start date: 1, 3, 5, 8, 20. The comparator below replaces
  // it with the latest end first.
  liste.SortInPlace();
  EXPECT_EQ(liste[0].DateDebut, sep(1));
  EXPECT_EQ(liste[4].DateDebut, sep(20));
  liste.SortInPlace([](const TypeIntervalDateTime& x, const TypeIntervalDateTime& y) {
    return x.DateFin > y.DateFin;
  });
  EXPECT_EQ(liste[0].DateFin, sep(30));
  // The copy must keep its five intervals when the source is cleared, otherwise the two would
  // compare equal.
  const TypeListeIntervalDatetime copie = liste;
  liste.Clear();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_FALSE(copie.IsEqual(liste));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(MethodesDomaineValeur, NullCompareWriteAndName) {
  TypeDomaine a, b;
  // Week n is bit n of a 64-bit word, so week 52 alone is 2^52 and weeks 1 to 51 add up to 2^52 -
  // 2. The single late week therefore compares greater than the 51 earlier ones.
  a.AjouterSemaine(52);
  b.AjouterIntervalle(1, 51);
  EXPECT_TRUE(TMethodesDomaine_::EstValeurNulle(TypeDomaine()));
  EXPECT_FALSE(TMethodesDomaine_::EstValeurNulle(a));
  // Mode 1 is the comparison of the words, any other mode its opposite.
  EXPECT_EQ(TMethodesDomaine_::Comparer(a, b, 1, nullptr), 1);
  EXPECT_EQ(TMethodesDomaine_::Comparer(a, b, 0, nullptr), -1);
  EXPECT_EQ(TMethodesDomaine_::Comparer(a, a, 0, nullptr), 0);
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  TypeDomaine semaines;
  semaines.AjouterSemaine(1);
  semaines.AjouterSemaine(9);
  TMethodesDomaine_::Serialiser(semaines, f, TFSElements::Format());
  // Weeks 1 and 9 set bit 1 of the first two bytes, as the word is written low byte first. The
  // explicit length 8 is needed because the literal contains zero bytes, where a plain C string
  // would stop.
  EXPECT_EQ(std::string(flux.Octets()), std::string("\x02\x02\x00\x00\x00\x00\x00\x00", 8));
  // Reading goes through the same stream, whose position is at the end after the write.
  flux.Seek(0, TypeOrigineFlux::Debut);
  EXPECT_EQ(TMethodesDomaine_::Deserialiser(f, TFSElements::Format()), semaines);
  TMethodesDomaine_::Vider(semaines, false);
  EXPECT_TRUE(semaines.EstVide());
  // Declared before meta and therefore destroyed after it, so it covers the declaration, the
  // lookups and the release of the reference.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> meta = TMethodesDomaine_::DeclarerMetaInfo();
  EXPECT_EQ(meta->GetNom(), "TypeDomaine");
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(meta.get()),
            TGUID::Depuis("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"));
}

}  // namespace
}  // namespace calvane
