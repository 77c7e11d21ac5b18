/*
 * Checks the table of closed half days, the query that reads it within the school year, and the
 * ordered set of date and half-day pairs. The table takes rows for dates outside the year; it is
 * EstDemiJourneeFermee that leaves them out. The fixture wires a query object to the table, a test
 * year and the parameters, and tests fill the table through Fermer.
 */
#include <gtest/gtest.h>

#include "schooldata/dep/Requetes_DEP.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using namespace essai;

class DemiJourneesFermeesDEP : public ::testing::Test {
 protected:
  // Returns the new row's number, and lets the table's exception through when the day and half day
  // are already taken.
  uint32_t Fermer(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    return FTable->Creer(TypeDemiJourneeFermeeDEP{0, ADate, ADemiJournee});
  }
  TGrilleEssai FGrille;
  std::unique_ptr<TXiDemiJourneeFermeeDEP> FTable = CreerPossede<TXiDemiJourneeFermeeDEP>();
  std::unique_ptr<TParametresDEP> FParametresDEP = CreerPossede<TParametresDEP>();
  // Built from references to the members above, so it must stay declared after them: members are
  // initialised in declaration order.
  std::unique_ptr<TRequetesDEP> FRequetes =
      CreerPossede<TRequetesDEP>(*FTable, *FGrille.FAnnee, *FParametresDEP);
};

TEST_F(DemiJourneesFermeesDEP, AHalfDayIsClosedOnItsDayInsideTheYearOnly) {
  const TDateTime premiere = EncoderDate(2025, 9, 1);
  const TDateTime derniere = EncoderDate(2026, 7, 3);
  const TDateTime veille = EncoderDate(2025, 8, 31);
  Fermer(premiere, Matin);
  Fermer(derniere, ApresMidi);
  Fermer(veille, Matin);
  Fermer(EncoderDate(2025, 10, 8), ApresMidi);
  struct {
    TDateTime Date;
    TypeDemiJournee DemiJournee;
    bool Fermee;
  } const cas[] = {
      {premiere, Matin, true},
      {premiere, ApresMidi, false},
      {derniere, ApresMidi, true},
      {derniere + 0.6, ApresMidi, true},  // a time on the year's last day
      {veille, Matin, false},             // a row exists, but before the year
      {EncoderDate(2025, 10, 8) + 0.6, ApresMidi, true},
      {EncoderDate(2025, 10, 8) + 0.3, Matin, false},
  };
  // The half day asked for decides, not the time within the date. On 8 October only the afternoon
  // is closed, so date + 0.3 with Matin is open and date + 0.6 with ApresMidi is closed.
  for (const auto& c : cas)
    EXPECT_EQ(FRequetes->EstDemiJourneeFermee(c.DemiJournee, c.Date), c.Fermee)
        << c.Date << " " << static_cast<int>(c.DemiJournee);
}

TEST_F(DemiJourneesFermeesDEP, ADayAndHalfDayIsClosedOnce) {
  Fermer(EncoderDate(2025, 10, 8), Matin);
  EXPECT_THROW(Fermer(EncoderDate(2025, 10, 8), Matin), EExceptionCreationImpossible);
  EXPECT_EQ(FTable->NombreArticles(), 1u);
}

TEST_F(DemiJourneesFermeesDEP, RowsBetweenTwoDatesComeByRowNumber) {
  // The afternoon, the next day and the morning are created in that order, so row order differs
  // from date order and the expected lists can tell them apart.
  const uint32_t apresMidi = Fermer(EncoderDate(2025, 10, 8), ApresMidi);
  const uint32_t lendemain = Fermer(EncoderDate(2025, 10, 9), Matin);
  const uint32_t matin = Fermer(EncoderDate(2025, 10, 8), Matin);
  Fermer(EncoderDate(2025, 10, 7), ApresMidi);
  // Equal bounds still find that day's rows, so both ends are included.
  EXPECT_EQ(FTable->DemiJourneesFermeesEntre(EncoderDate(2025, 10, 8), EncoderDate(2025, 10, 8)),
            (std::vector<uint32_t>{apresMidi, matin}));
  EXPECT_EQ(FTable->DemiJourneesFermeesEntre(EncoderDate(2025, 10, 8), EncoderDate(2025, 10, 30)),
            (std::vector<uint32_t>{apresMidi, lendemain, matin}));
  EXPECT_EQ(FTable->DemiJourneeFermee(Matin, EncoderDate(2025, 10, 9)), lendemain);
  // Zero means no row: the 9th is closed in the morning only.
  EXPECT_EQ(FTable->DemiJourneeFermee(ApresMidi, EncoderDate(2025, 10, 9)), 0u);
}

TEST(EnsembleDateEtDemiJournee, KeepsPairsByDateThenMorningFirstWithoutRepeats) {
  TypeEnsembleDateEtDemiJournee ensemble;
  // Four pairs go in, but (10, ApresMidi) appears twice, which leaves three.
  ensemble.Assign(
      {TypeDateEtDemiJournee::Init(10, ApresMidi), TypeDateEtDemiJournee::Init(10, Matin),
       TypeDateEtDemiJournee::Init(9, ApresMidi), TypeDateEtDemiJournee::Init(10, ApresMidi)});
  ASSERT_EQ(ensemble.Count(), 3);
  EXPECT_EQ(ensemble.Item(0), TypeDateEtDemiJournee::Init(9, ApresMidi));
  EXPECT_EQ(ensemble.Item(1), TypeDateEtDemiJournee::Init(10, Matin));
  EXPECT_EQ(ensemble.Item(2), TypeDateEtDemiJournee::Init(10, ApresMidi));
  EXPECT_TRUE(ensemble.Contains(TypeDateEtDemiJournee::Init(10, Matin)));
  EXPECT_FALSE(ensemble.Contains(TypeDateEtDemiJournee::Init(9, Matin)));
  const TypeEnsembleDateEtDemiJournee copie = ensemble;
  // Changing the original after the copy must not show through the copy, which keeps its three
  // pairs.
  ensemble.Assign({TypeDateEtDemiJournee::Init(1, Matin)});
  ensemble.Add(TypeDateEtDemiJournee::Init(2, Matin));
  EXPECT_EQ(copie.Count(), 3);
  EXPECT_EQ(copie.Item(0), TypeDateEtDemiJournee::Init(9, ApresMidi));
}

}  // namespace
}  // namespace calvane
