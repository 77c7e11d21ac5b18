// The school-life rows of a base carried by a grid conversion: on a school of eight one-hour
// places from 08:00 converted to nine hours of two half-hour places from 07:00, every event keeps
// its clock time; what no longer fits the new day goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/conversion/ConversionVieScolaire.h"
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"
#include "services/structure/ImplServiceMrv_LibelleHoraire.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"

namespace calvane {
namespace {

using essai::Lundi;
using essai::Mardi;

// Checks the shift arithmetic alone on a table of day starts, then runs whole conversions on rows
// written in the old numbering. A test creates its rows for one pupil, calls LancerConversion with
// the grid from Cible, then reads the same tables back. Place numbers depend on the grid in force,
// so old ones are computed before the conversion and expected ones after it. The last two tests
// cover a failure thrown near the end and a lateness whose new place is still occupied.
struct TCasDelta {
  double AncienDebut;
  double NouveauDebut;
  uint32_t DureePlace;
  int32_t Attendu;
};

class DeltaPlace : public testing::TestWithParam<TCasDelta> {};

// The cases give hours, while DeltaPlace takes fractions of a day, hence the division by 24. The
// result is the old start minus the new one, in whole new places: from 8 to 7 with 30-minute
// places, 60 / 30 = 2.
TEST_P(DeltaPlace, CountsWholeNewPlacesOfTheStartShift) {
  const TCasDelta& cas = GetParam();
  EXPECT_EQ(TConversionVieScolaire::DeltaPlace(cas.AncienDebut / 24, cas.NouveauDebut / 24,
                                               cas.DureePlace),
            cas.Attendu);
}

// Each case reads old start, new start, minutes a place, expected shift. For 8 to 8.75 the shift
// is -45 / 30 = -1.5, which must give -1 and not -2. The last case has a zero divisor and must
// give 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, DeltaPlace,
    testing::Values(TCasDelta{8, 7, 30, 2},                // earlier: events move to later places
                    TCasDelta{8, 9, 30, -2},               // later: to earlier ones
                    TCasDelta{8, 8.75, 30, -1},            // 45 minutes, truncated toward zero
                    TCasDelta{8, 8, 30, 0},                //
                    TCasDelta{8 + 59.0 / 3600, 8, 60, 0},  // seconds do not count
                    TCasDelta{8, 7, 0, 0}));               // a grid without a place length

// Every test starts from a freshly built school still on its old grid, since LancerConversion
// changes the base itself.
class ConversionVieScolaire : public testing::Test {
 protected:
  ConversionVieScolaire() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    auto& base = *FEcole.FEssai.FBase;
    FService = TServiceInvocable::CreerService<TServiceGestionConversionBase>(liste, ruz, base);
    const auto libelles = TServiceInvocable::CreerService<TServiceLibelleHoraire>(liste, ruz, base);
    // Labels are reset before the start times are filled in from place 0 at 08:00, given as a
    // fraction of a day. This is the clock time from which the old places are counted: place 3 is
    // 11:00.
    libelles->InitialiserParDefaut(0);
    libelles->Remplir(TypePositionPlage::H_Debut, 0, false, false, 8.0 / 24);
    // These services are created for the conversion to find; the fixture keeps no reference to
    // them, only to the conversion service.
    TServiceInvocable::CreerService<TServiceRetard>(liste, ruz, base);
    TServiceInvocable::CreerService<TServicePunition>(liste, ruz, base);
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(liste, ruz, base);
    TServiceInvocable::CreerService<TServicePassageInfirmerie>(liste, ruz, base);
    FEleve = FEcole.Eleve("Durand");
  }

  // Nine one-hour sequences of two places, one added before the day.
  static TypeParametresGrilleConversion Cible() {
    TypeParametresGrilleConversion cible;
    cible.JoursOuvres = {true, true, true, true, true, false, false};
    cible.PremierJourSemaine = 2;
    cible.PlacesParSequence = 2;
    // One added sequence of an hour brings the start from 08:00 to 07:00. With two places an hour,
    // old place p becomes 2p + 2: 11:00 was place 3 and is now place 8.
    cible.SequencesDebut = 1;
    cible.DureeSequence = TypeDuree::Heures(1);
    return cible;
  }
  // Call it only once the conversion has run: it uses the same count as the old places, and the
  // day's length comes from the grid then in force. Monday of week 2 is day 7, so its place 8 is 7
  // * 18 + 8 = 134.
  uint32_t NouvellePlace(int32_t ASemaine, essai::TypeJourEssai AJour, uint32_t APlaceDuJour) {
    return FEcole.Place(ASemaine, AJour, APlaceDuJour);
  }
  uint32_t Punition(TypeGenrePunition AGenre, TDateTime ADate, uint32_t APlace, bool AHorsCours,
                    uint32_t ADuree) {
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    TypeNaturePunition nature = natures.NouvelArticle();
    // The counter gives each punishment a nature of its own with a distinct label, so that two
    // punishments in one test can have different kinds.
    nature.Libelle = "Nature " + std::to_string(++FNatures);
    nature.GenrePunition = AGenre;
    TypePunition punition = Punitions().NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = natures.Creer(nature);
    punition.DateDemande = ADate;
    punition.PlaceDemandee = APlace;
    punition.HorsCours = AHorsCours;
    punition.DureePunition = ADuree;
    return Punitions().Creer(punition);
  }
  // Hours are decimal, 16.5 being 16:30, and are stored as a date plus a fraction of a day. Visits
  // therefore carry no place number, and the conversion can only compare their times with the new
  // day's limits.
  uint32_t Passage(double ADepart, double ARetour) {
    auto& passages = FEcole.FEssai.Table<TXiPassageInfirmerie>();
    TypePassageInfirmerie passage = passages.NouvelArticle();
    passage.NumeroEleve = FEleve;
    passage.HeureDepart = Ecole::Jour(3, Lundi) + ADepart / 24;
    passage.HeureRetour = Ecole::Jour(3, Lundi) + ARetour / 24;
    return passages.Creer(passage);
  }
  TXiPunition& Punitions() { return FEcole.FEssai.Table<TXiPunition>(); }
  TXiRetard& Retards() { return FEcole.FEssai.Table<TXiRetard>(); }

  using Ecole = essai::TEcoleVieScolaireEssai;
  Ecole FEcole;
  TRef<TServiceGestionConversionBase> FService;
  uint32_t FEleve = 0;
  int32_t FNatures = 0;
};

TEST_F(ConversionVieScolaire, LatenessKeepsItsClockTimeAndGoesPastTheNewDay) {
  // 11:00 and 15:00, the old day's last hour.
  const uint32_t matin = FEcole.Retard(FEleve, FEcole.Place(2, Lundi, 3));
  // Place 7 is the last of the old day, the one most likely to be lost if the new day were counted
  // too short.
  const uint32_t apresMidi = FEcole.Retard(FEleve, FEcole.Place(2, Mardi, 7));
  FService->LancerConversion(Cible());
  // Stops here if the grid did not change, because the expected places below are counted with the
  // new day length.
  ASSERT_EQ(ParametresDeBase<TParametresGrille>(FEcole.Base()).GetPlacesParJour(), 18u);
  ASSERT_TRUE(Retards().ArticleExiste(matin));
  EXPECT_EQ(Retards().Donnees(matin).Place, NouvellePlace(2, Lundi, 8));
  ASSERT_TRUE(Retards().ArticleExiste(apresMidi));
  // 15:00 is eight hours after 07:00, hence half-hour place 16; the day ends with place 17.
  EXPECT_EQ(Retards().Donnees(apresMidi).Place, NouvellePlace(2, Mardi, 16));
}

TEST_F(ConversionVieScolaire, AbsencesKeepTheirHoursAndAnOpenOneStaysOpen) {
  const uint32_t journee =
      FEcole.Absence(FEleve, FEcole.Place(2, Lundi, 0), FEcole.Place(2, Lundi, 7), FEcole.FMaladie);
  // 10:00 to 12:00.
  const uint32_t matinee =
      FEcole.Absence(FEleve, FEcole.Place(2, Mardi, 2), FEcole.Place(2, Mardi, 3), FEcole.FMaladie);
  // The largest 32-bit value stands for an end not yet known. It is no place, so it must not go
  // through the place arithmetic.
  const uint32_t ouverte =
      FEcole.Absence(FEleve, FEcole.Place(4, Lundi, 2), 4294967295u, FEcole.FFamille);
  FService->LancerConversion(Cible());
  auto& absences = FEcole.Absences();
  ASSERT_TRUE(absences.ArticleExiste(journee));
  // An absence over the whole old day covers the whole new one: it starts at place 0, 07:00, and
  // not at place 2, where 08:00 now falls.
  EXPECT_EQ(absences.Donnees(journee).PlaceDebut, NouvellePlace(2, Lundi, 0));
  EXPECT_EQ(absences.Donnees(journee).PlaceFin, NouvellePlace(2, Lundi, 17));
  ASSERT_TRUE(absences.ArticleExiste(matinee));
  EXPECT_EQ(absences.Donnees(matinee).PlaceDebut, NouvellePlace(2, Mardi, 6));
  // An end place is inclusive, so it must become the last half hour of its old hour. Old place 3
  // covers 11:00 to 12:00, now places 8 and 9; stopping at 8 would lose thirty minutes.
  EXPECT_EQ(absences.Donnees(matinee).PlaceFin, NouvellePlace(2, Mardi, 9));
  ASSERT_TRUE(absences.ArticleExiste(ouverte));
  EXPECT_EQ(absences.Donnees(ouverte).PlaceDebut, NouvellePlace(4, Lundi, 6));
  EXPECT_EQ(absences.Donnees(ouverte).PlaceFin, 4294967295u);
}

TEST_F(ConversionVieScolaire, PunishmentsMoveOrGo) {
  // An exclusion at 10:00 for one hour; detentions outside the courses keep their values; one
  // asked on a Saturday, no longer a working day, goes.
  const uint32_t exclusion =
      Punition(GP_ExclusionCours, Ecole::Jour(2, Lundi), FEcole.Place(2, Lundi, 2), false, 1);
  const uint32_t placeHorsCours = FEcole.Place(2, Mardi, 5);
  // Same place and duration as the detention below, so that HorsCours alone explains the different
  // outcome.
  const uint32_t horsCours = Punition(GP_Retenues, Ecole::Jour(2, Mardi), placeHorsCours, true, 60);
  const uint32_t retenue =
      Punition(GP_Retenues, Ecole::Jour(2, Mardi), FEcole.Place(2, Mardi, 5), false, 60);
  // The date asked is Saturday but the place is on Monday, a day still worked: it is the date that
  // decides the deletion.
  const uint32_t samedi =
      Punition(GP_Devoir, Ecole::Jour(2, Lundi) + 5, FEcole.Place(2, Lundi, 2), false, 30);
  auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
  TypeProgrammationPunition programmation = programmations.NouvelArticle();
  programmation.NumeroPunition = retenue;
  programmation.PlaceExecution = 4;  // 11:00, stored as place + 1
  const uint32_t placee = programmations.Creer(programmation);
  // The same record is written a second time with 0, which means not placed. That is why real
  // places are stored with one added.
  programmation.PlaceExecution = 0;
  const uint32_t nonPlacee = programmations.Creer(programmation);

  FService->LancerConversion(Cible());
  ASSERT_TRUE(Punitions().ArticleExiste(exclusion));
  EXPECT_EQ(Punitions().Donnees(exclusion).PlaceDemandee, NouvellePlace(2, Lundi, 6));
  // An exclusion's duration is counted in places: one old hour becomes two half hours. The
  // detention's 60 further down is not, and stays 60.
  EXPECT_EQ(Punitions().Donnees(exclusion).DureePunition, 2u);
  // The number is compared as it was before the conversion, not recounted on the new grid.
  EXPECT_EQ(Punitions().Donnees(horsCours).PlaceDemandee, placeHorsCours);
  ASSERT_TRUE(Punitions().ArticleExiste(retenue));
  EXPECT_EQ(Punitions().Donnees(retenue).PlaceDemandee, NouvellePlace(2, Mardi, 12));
  EXPECT_EQ(Punitions().Donnees(retenue).DureePunition, 60u);
  EXPECT_FALSE(Punitions().ArticleExiste(samedi));
  // Stored 4 is old place 3, 11:00, which moves to place 8 and is stored as 9. Converting the
  // stored value directly would give 10.
  EXPECT_EQ(programmations.Donnees(placee).PlaceExecution, 9u);
  // Zero must stay zero; shifted like a place, it would turn an unplaced detention into a placed
  // one.
  EXPECT_EQ(programmations.Donnees(nonPlacee).PlaceExecution, 0u);
}

TEST_F(ConversionVieScolaire, InfirmaryVisitsFitTheNewDayOrGo) {
  const uint32_t matin = Passage(9, 10);
  // After 16:00, the new day's end.
  const uint32_t soir = Passage(16.5, 17);
  // Leaves before the new day's end and returns after it, so the visit is kept and only its return
  // is cut to 16:00.
  const uint32_t tardif = Passage(15, 17);
  FService->LancerConversion(Cible());
  auto& passages = FEcole.FEssai.Table<TXiPassageInfirmerie>();
  ASSERT_TRUE(passages.ArticleExiste(matin));
  EXPECT_DOUBLE_EQ(passages.Donnees(matin).HeureDepart, Ecole::Jour(3, Lundi) + 9.0 / 24);
  EXPECT_FALSE(passages.ArticleExiste(soir));
  ASSERT_TRUE(passages.ArticleExiste(tardif));
  // The return is now a computed time, so it is compared within 1e-9 day, less than a tenth of a
  // millisecond.
  EXPECT_NEAR(passages.Donnees(tardif).HeureRetour, Ecole::Jour(3, Lundi) + 16.0 / 24, 1e-9);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A conversion that fails once every row has moved leaves the school-life rows as they were.
TEST_F(ConversionVieScolaire, AFailureAtTheEndPutsEveryRowBack) {
  const uint32_t retard = FEcole.Retard(FEleve, FEcole.Place(2, Lundi, 3));
  const uint32_t absence =
      FEcole.Absence(FEleve, FEcole.Place(2, Mardi, 2), FEcole.Place(2, Mardi, 3), FEcole.FMaladie);
  const uint32_t punition =
      Punition(GP_ExclusionCours, Ecole::Jour(2, Lundi), FEcole.Place(2, Lundi, 2), false, 1);
  // Its return is brought back to the new day's end, 16:00, midway.
  const uint32_t passage = Passage(15, 17);
  // Copies taken before the conversion, since the rows themselves are about to change.
  const TypeRetard retardAvant = Retards().Donnees(retard);
  const TypeAbsenceEleve absenceAvant = FEcole.Absences().Donnees(absence);
  const TypePunition punitionAvant = Punitions().Donnees(punition);
  auto& passages = FEcole.FEssai.Table<TXiPassageInfirmerie>();
  const TypePassageInfirmerie passageAvant = passages.Donnees(passage);
  bool appele = false;
  // The hook runs inside LancerConversion once the rows have moved. It first proves that there is
  // something to undo, then throws.
  FService->SetAvantFinConversion([&] {
    appele = true;
    // Midway the lateness has its new place.
    EXPECT_NE(Retards().Donnees(retard).Place, retardAvant.Place);
    throw Exception("panne");
  });
  EXPECT_THROW(FService->LancerConversion(Cible()), Exception);
  // Without this check, an exception thrown earlier in the conversion would let the test pass with
  // nothing moved.
  ASSERT_TRUE(appele);
  // The grid must come back with the rows: old place numbers read with 18 places a day would point
  // to other days.
  ASSERT_EQ(ParametresDeBase<TParametresGrille>(FEcole.Base()).GetPlacesParJour(), 8u);
  EXPECT_EQ(Retards().Donnees(retard).Place, retardAvant.Place);
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceDebut, absenceAvant.PlaceDebut);
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin, absenceAvant.PlaceFin);
  EXPECT_EQ(Punitions().Donnees(punition).PlaceDemandee, punitionAvant.PlaceDemandee);
  EXPECT_EQ(Punitions().Donnees(punition).DureePunition, punitionAvant.DureePunition);
  ASSERT_TRUE(passages.ArticleExiste(passage));
  // Exact equality is meant here: the 17:00 return has to be put back as saved, since it cannot be
  // worked out again from 16:00.
  EXPECT_EQ(passages.Donnees(passage).HeureRetour, passageAvant.HeureRetour);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Monday 11:00 of week 2 moves to a place that Wednesday 14:00 of week 3 still holds in the old
// numbering: that lateness is deleted, then made again at its new place once the other has
// moved, with its follow-up.
TEST_F(ConversionVieScolaire, ALatenessMeetingOneNotYetMovedIsMadeAgainWithItsFollowUp) {
  // A new lateness starts with the predefined reason not yet known.
  auto& motifs = FEcole.FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard inconnu = motifs.NouvelArticle();
  inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  inconnu.Libelle = "Motif non encore connu";
  motifs.Creer(inconnu);
  const uint32_t lundi = FEcole.Retard(FEleve, FEcole.Place(2, Lundi, 3));
  // 11:00 on Monday of week 2 in the new numbering, 7 * 18 + 8 = 134. In the old one, 134 is 16 *
  // 8 + 6, Wednesday of week 3 at 14:00.
  const uint32_t nouvelle = 7 * 18 + 8;
  ASSERT_EQ(FEcole.Place(2, Lundi, 3), 7u * 8 + 3);
  const uint32_t mercredi = FEcole.Retard(FEleve, nouvelle);
  // Guards the premise: if the two numbers stopped meeting, the test would no longer exercise the
  // collision.
  ASSERT_EQ(nouvelle, FEcole.Place(3, essai::Mercredi, 6));
  TypeSuiviAbsenceRetard suivi = FEcole.Suivis().NouvelArticle();
  // A follow-up is tied to its lateness by number and kind, so it has to be attached again when
  // the lateness gets a new number.
  suivi.NumeroElement = lundi;
  suivi.GenreAbsenceRetard = GAR_Retard;
  suivi.Commentaire = "Appel aux parents";
  uint32_t numeroSuivi = 0;
  FEcole.FSuivis->Creer(suivi, numeroSuivi);
  ASSERT_NE(numeroSuivi, 0u);

  FService->LancerConversion(Cible());
  ASSERT_TRUE(Retards().ArticleExiste(mercredi));
  // Wednesday of week 3 is day 16, and 14:00 is fourteen half hours after 07:00. This lateness
  // moves in place and keeps its number.
  EXPECT_EQ(Retards().Donnees(mercredi).Place, 16u * 18 + 14);
  uint32_t refait = 0;
  // The lateness made again may have another number, so it is looked for by its place, which the
  // Wednesday one has left by now.
  for (const uint32_t numero : Retards().ListeNumeros())
    if (Retards().ArticleExiste(numero) && Retards().Donnees(numero).Place == nouvelle)
      refait = numero;
  ASSERT_NE(refait, 0u);
  EXPECT_EQ(Retards().Donnees(refait).NumeroEleve, FEleve);
  // The saved follow-up beside the one every new lateness gets.
  std::vector<std::string> commentaires;
  for (const uint32_t numero : FEcole.Suivis().NumerosDeSuivi(refait, GAR_Retard))
    commentaires.push_back(FEcole.Suivis().Donnees(numero).Commentaire);
  // Searches for the comment instead of comparing the whole list, because the automatic follow-up
  // is there too.
  EXPECT_NE(std::find(commentaires.begin(), commentaires.end(), "Appel aux parents"),
            commentaires.end());
}

}  // namespace
}  // namespace calvane
