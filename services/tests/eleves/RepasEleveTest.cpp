// A pupil's meals by weekday: a day a peer names past the week is refused before anything is
// written, and a meal given up takes the forecast canteen absences of that weekday with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"
#include "services/viescolaire/ImplServiceMrv_ControleDemiPension.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Checks the weekly meal pattern, an array of meal sets indexed by weekday, and its effect on
// canteen absences. The constructor adds the absence and canteen-control services and fixes the
// pupil service's clock at 1 October 2025, so what counts as past does not depend on the day the
// tests run. Absences are written straight into their table, then the pattern is changed through
// FEleves and the remaining rows are examined.
class RepasEleve : public essai::TClassesEssai {
 protected:
  RepasEleve() {
    TServiceInvocable::CreerService<TServiceAbsenceRepas>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceControleDemiPension>(FListe, *FImage.Ruz,
                                                                 *FEssai.FBase);
    FEleves->SetMaintenant([] { return EncoderDate(2025, 10, 1); });
    FEleve = FEssai.NouvelEleve("Martin");
  }
  const TypeEleve& Ligne() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  // The lunch is always a forecast absence; ASoir adds a state for the evening, none by default.
  uint32_t AbsencePrevue(TDateTime ADate, TypeSetEtatAbsenceRepas ASoir = {}) {
    auto& absences = FEssai.Table<TXiAbsenceRepas>();
    TypeAbsenceRepas absence = absences.NouvelArticle();
    absence.NumeroEleve = FEleve;
    // The reason is created on the first call and its number kept in FMotif, so later absences
    // share one row.
    if (FMotif == 0) {
      auto& motifs = FEssai.Table<TXiMotifAbsenceEleve>();
      TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
      motif.Libelle = "Sortie";
      FMotif = motifs.Creer(motif);
    }
    absence.NumeroMotif = FMotif;
    absence.DateRepas = ADate;
    absence.GenreAbsenceRepas[RepasMidi] = {EAR_Prevue};
    absence.GenreAbsenceRepas[RepasSoir] = ASoir;
    return absences.Creer(absence);
  }
  uint32_t FEleve = 0;
  uint32_t FMotif = 0;
};

TEST_F(RepasEleve, ADayPastTheWeekIsRefusedAndNothingIsWritten) {
  const TypeRepasEleve deux = RepasDe(RepasMidi) | RepasDe(RepasSoir);
  // A copy, because Ligne() refers to the stored row and would follow a change instead of showing
  // it.
  const std::vector<uint8_t> avant(std::begin(Ligne().RegimeHebdomadaire),
                                   std::end(Ligne().RegimeHebdomadaire));
  // Valid days run from 0 to 6, so 7 is the first one refused. 0xFFFFFFFF would be -1 if read as
  // signed and could slip under a check of the upper bound alone.
  for (const uint32_t jour : {7u, 8u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(jour);
    EXPECT_THROW(FEleves->ModifierRegimeQuotidien(FEleve, deux, jour, false), EArgumentInvalide);
    EXPECT_THROW(FEleves->ModifierRepasDuJour(FEleve, jour, RepasSoir, true, false),
                 EArgumentInvalide);
    // Even with the option to continue on error the call throws: a bad day concerns the whole
    // request and not one pupil in the list.
    EXPECT_THROW(
        FEleves->ModifierRegimeQuotidienTableau({FEleve}, deux, jour, false, OOT_ContinuerSiErreur),
        EArgumentInvalide);
    EXPECT_THROW(FEleves->ModifierRepasDuJourTableau({FEleve}, jour, RepasMidi, true, false,
                                                     OOT_ContinuerSiErreur),
                 EArgumentInvalide);
  }
  EXPECT_EQ(std::vector<uint8_t>(std::begin(Ligne().RegimeHebdomadaire),
                                 std::end(Ligne().RegimeHebdomadaire)),
            avant);

  // The last valid day is accepted. It receives both meals, then loses lunch, which must leave the
  // evening untouched.
  FEleves->ModifierRegimeQuotidien(FEleve, deux, 6, false);
  FEleves->ModifierRepasDuJour(FEleve, 6, RepasMidi, false, false);
  EXPECT_EQ(Ligne().RegimeHebdomadaire[6], RepasDe(RepasSoir));
  FEleves->ModifierRepasDuJour(FEleve, 0, RepasMidi, true, false);
  EXPECT_EQ(Ligne().RegimeHebdomadaire[0], RepasDe(RepasMidi));
}

TEST_F(RepasEleve, AGivenUpLunchTakesTheForecastAbsencesOfItsWeekday) {
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
  const TDateTime lundi = EncoderDate(2025, 10, 6);
  // The index of Monday is asked of the grid's parameters instead of being assumed.
  const int32_t jour = grille.IndiceJourDeDate(lundi);
  auto& absences = FEssai.Table<TXiAbsenceRepas>();
  const uint32_t seule = AbsencePrevue(lundi);
  // A week later, on 13 October, with an effective absence in the evening: the row must survive
  // and lose just its lunch part.
  const uint32_t avecSoir = AbsencePrevue(lundi + 7, {EAR_Effective});
  const uint32_t mardi = AbsencePrevue(lundi + 1);
  // Also a Monday, but before the fixed date of 1 October, so the weekday matches and only the
  // date protects it.
  const uint32_t passee = AbsencePrevue(EncoderDate(2025, 9, 22));

  // The new pattern keeps the evening alone, so lunch is given up on that weekday.
  FEleves->ModifierRegimeQuotidien(FEleve, RepasDe(RepasSoir), static_cast<uint32_t>(jour), true);

  EXPECT_FALSE(absences.ArticleExiste(seule)) << "only forecast: it goes";
  ASSERT_TRUE(absences.ArticleExiste(avecSoir));
  EXPECT_TRUE(absences.Donnees(avecSoir).GenreAbsenceRepas[RepasMidi].Vide());
  EXPECT_TRUE(absences.ArticleExiste(mardi)) << "another weekday";
  EXPECT_TRUE(absences.ArticleExiste(passee)) << "before today";
}

}  // namespace
}  // namespace calvane
