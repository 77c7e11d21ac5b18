#include <gtest/gtest.h>

#include "schooldata/tests/eleves/RequetesEleveEssai.h"
#include "schooldata/viescolaire/Requetes_MemoEleve.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;

class MemosEleve : public ::testing::Test {
 protected:
  uint32_t Memo(uint32_t AEleve, TDateTime ADate, bool APublie = false) {
    TypeMemoEleve memo = FMemos.NouvelArticle();
    memo.NumeroEleve = AEleve;
    memo.Date = ADate;
    memo.PublicationEnseignant = APublie;
    return FMemos.Creer(memo);
  }

  essai::TRequetesEleveEssai B{{cCacheEnsemble}, 2};
  TXiMemoEleve& FMemos = B.FBase->Table<TXiMemoEleve>();
  TParametresAbsenceEleve& FAbsences = ParametresDeBase<TParametresAbsenceEleve>(*B.FBase);
  TRequetesMemoEleve FRequetes{FMemos, FAbsences, B.FAnnee};
};

TEST_F(MemosEleve, APupilsMemosNewestFirstWithinDates) {
  const uint32_t septembre = Memo(1, JourRequetesEleve(9, 10), true);
  const uint32_t octobre = Memo(1, JourRequetesEleve(10, 5));
  const uint32_t novembre = Memo(1, JourRequetesEleve(11, 20), true);
  Memo(2, JourRequetesEleve(10, 6), true);
  EXPECT_EQ(FMemos.MemosDEleve(1), (std::vector<uint32_t>{novembre, octobre, septembre}));
  EXPECT_EQ(
      FMemos.MemosDEleveEntreDates(1, false, JourRequetesEleve(9, 10), JourRequetesEleve(10, 5)),
      (std::vector<uint32_t>{octobre, septembre}));
  EXPECT_EQ(
      FMemos.MemosDEleveEntreDates(1, true, JourRequetesEleve(9, 1), JourRequetesEleve(12, 31)),
      (std::vector<uint32_t>{novembre, septembre}));
  EXPECT_TRUE(
      FMemos.MemosDEleveEntreDates(1, false, JourRequetesEleve(9, 11), JourRequetesEleve(10, 4))
          .empty());
  // Every memo names an existing pupil.
  EXPECT_ANY_THROW(Memo(0, JourRequetesEleve(9, 1)));
}

TEST_F(MemosEleve, AMemoOfExactlyTwelveMonthsIsNotOldADayMoreIs) {
  const TDateTime aujourdhui = EncoderDate(2026, 3, 15);
  Memo(1, EncoderDate(2025, 3, 15) + 0.75);
  const uint32_t ancien = Memo(1, EncoderDate(2025, 3, 14));
  // 29 February plus a year is 28 February.
  const uint32_t bissextile = Memo(2, EncoderDate(2024, 2, 29));
  Memo(2, EncoderDate(2026, 1, 1));
  TypeEnsembleCardinal attendus;
  attendus.Add({ancien, bissextile});
  EXPECT_TRUE(FMemos.MemosDePlusDUnAn(aujourdhui) == attendus);
  TypeEnsembleCardinal seul;
  seul.Add(bissextile);
  EXPECT_TRUE(FMemos.MemosDePlusDUnAn(EncoderDate(2025, 3, 1)) == seul);
}

TEST_F(MemosEleve, TheAlertNeverReachesBackBeforeTheYear) {
  FAbsences.SetDureeDAlerteMemoEleve(30);
  // The summer before the year.
  Memo(1, EncoderDate(2025, 8, 25));
  const uint32_t rentree = Memo(1, JourRequetesEleve(9, 1));
  const uint32_t octobre = Memo(1, JourRequetesEleve(10, 20), true);
  const uint32_t juin = Memo(1, JourRequetesEleve(6, 1));
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, false, JourRequetesEleve(9, 15)),
            (std::vector<uint32_t>{juin, octobre, rentree}));
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, false, JourRequetesEleve(11, 1)),
            (std::vector<uint32_t>{juin, octobre}));
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, true, JourRequetesEleve(11, 1)),
            std::vector<uint32_t>{octobre});
}

}  // namespace
}  // namespace calvane
