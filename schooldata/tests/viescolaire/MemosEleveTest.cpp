/*
 * Tests the memos kept on pupils: the lists by pupil and dates, the memos over a year old, the
 * alert list and the check on a memo's author. The fixture builds the memo table, the absence
 * settings and the alert query on one test base, so that a duration set through FAbsences reaches
 * the query. The author test opens a base of its own and creates the teacher, staff and historical
 * teacher rows its memos point to.
 */
#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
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

  // The tests create no row for pupils 1 and 2, yet memos naming them are accepted: the pupils
  // come with FEssai. It must stay the first member, since those below are built from its base and
  // year.
  essai::TRequetesEleveEssai FEssai{{cCacheEnsemble}, 2};
  TXiMemoEleve& FMemos = FEssai.FBase->Table<TXiMemoEleve>();
  TParametresAbsenceEleve& FAbsences = ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase);
  TRequetesMemoEleve FRequetes{FMemos, FAbsences, FEssai.FAnnee};
};

TEST_F(MemosEleve, APupilsMemosNewestFirstWithinDates) {
  const uint32_t septembre = Memo(1, JourRequetesEleve(9, 10), true);
  const uint32_t octobre = Memo(1, JourRequetesEleve(10, 5));
  const uint32_t novembre = Memo(1, JourRequetesEleve(11, 20), true);
  Memo(2, JourRequetesEleve(10, 6), true);
  EXPECT_EQ(FMemos.MemosDEleve(1), (std::vector<uint32_t>{novembre, octobre, septembre}));
  // Both bounds are included: the memos of 10 September and 5 October are found, and moving each
  // bound one day inward leaves none.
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
  // A year before 15 March 2026 is 15 March 2025, and a memo of that day, here at 0.75, is not yet
  // old; the one of the 14th is.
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
  // Seen from 1 March 2025 the limit is 1 March 2024: the leap-day memo is already too old, while
  // the one of 14 March 2025 is not.
  EXPECT_TRUE(FMemos.MemosDePlusDUnAn(EncoderDate(2025, 3, 1)) == seul);
}

TEST_F(MemosEleve, TheAlertNeverReachesBackBeforeTheYear) {
  // Thirty days before 15 September is 16 August, so the August memo would be in range; the start
  // of the year cuts it off. Thirty days before 1 November is 2 October, which drops the memo of 1
  // September.
  FAbsences.SetDureeDAlerteMemoEleve(30);
  // The summer before the year.
  Memo(1, EncoderDate(2025, 8, 25));
  const uint32_t rentree = Memo(1, JourRequetesEleve(9, 1));
  const uint32_t octobre = Memo(1, JourRequetesEleve(10, 20), true);
  const uint32_t juin = Memo(1, JourRequetesEleve(6, 1));
  // The June memo comes first as the newest, though it lies after the day asked about: the alert
  // limits how far back it looks, not how far ahead.
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, false, JourRequetesEleve(9, 15)),
            (std::vector<uint32_t>{juin, octobre, rentree}));
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, false, JourRequetesEleve(11, 1)),
            (std::vector<uint32_t>{juin, octobre}));
  EXPECT_EQ(FRequetes.MemosEnAlerte(1, true, JourRequetesEleve(11, 1)),
            std::vector<uint32_t>{octobre});
}

// In the school base a memo's author is a row of the table of its kind: a
// teacher's number does not stand for a staff member, and a missing author
// is refused; 0 is no author.
TEST(AuteursMemosEleve, TheAuthorIsARowOfTheTableOfItsKind) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  TypeEleve eleve;
  eleve.Ident = 1;
  const uint32_t numeroEleve = TableDeBase<TXiEleve>(*base).TCustomXi::Creer(&eleve);
  TypeProfesseur professeur;
  professeur.Ident = 2;
  professeur.Nom = "Martin";
  const uint32_t prof = TableDeBase<TXiProfesseur>(*base).TCustomXi::Creer(&professeur);
  // A second teacher, so that the first staff row has a number no teacher has.
  professeur.Ident = 3;
  professeur.Nom = "Morel";
  const uint32_t autreProf = TableDeBase<TXiProfesseur>(*base).TCustomXi::Creer(&professeur);
  TypePersonnel personnel;
  personnel.Ident = 4;
  personnel.Nom = "Leroy";
  const uint32_t pers = TableDeBase<TXiPersonnel>(*base).TCustomXi::Creer(&personnel);
  TypeProfesseurHistorique ancien;
  ancien.Ident = 5;
  const uint32_t ancienProf = TableDeBase<TXiProfesseurHistorique>(*base).TCustomXi::Creer(&ancien);
  // Guards the case of GIA_Personnel with autreProf below: if a staff row had that number, the
  // case could not show that the kind chooses the table.
  ASSERT_FALSE(TableDeBase<TXiPersonnel>(*base).ArticleExiste(autreProf));
  auto& memos = TableDeBase<TXiMemoEleve>(*base);
  struct TCas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Individu;
    bool Accepte;
  };
  const TCas cas[] = {
      {GIA_Professeur, prof, true},
      {GIA_Personnel, pers, true},
      {GIA_ProfesseurHistorique, ancienProf, true},
      {GIA_Professeur, 0, true},
      {GIA_Professeur, 9, false},
      {GIA_Personnel, autreProf, false},
      {GIA_PersonnelHistorique, 1, false},
      {GIA_Inspecteur, 1, false},
  };
  for (const TCas& unCas : cas) {
    TypeMemoEleve memo = memos.NouvelArticle();
    memo.NumeroEleve = numeroEleve;
    memo.Date = EncoderDate(2025, 10, 1);
    memo.GenreIndividu = unCas.Genre;
    memo.NumeroIndividu = unCas.Individu;
    if (unCas.Accepte)
      EXPECT_NO_THROW(memos.Creer(memo)) << unCas.Genre << " " << unCas.Individu;
    else
      EXPECT_ANY_THROW(memos.Creer(memo)) << unCas.Genre << " " << unCas.Individu;
  }
}

}  // namespace
}  // namespace calvane
