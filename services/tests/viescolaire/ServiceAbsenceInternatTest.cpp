// Boarding absences: the day entry around existing absences, the conversion to working days,
// the follow-ups that come and go with an absence, and the purge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;
using essai::Jeudi;
using essai::Lundi;
using essai::Mardi;
using essai::Mercredi;
using essai::Vendredi;

// A day of week 5 (6 to 10 October 2025), Saturday and Sunday as 5 and 6.
TDateTime J(int32_t AJour) {
  // Plain day arithmetic on the date, so offsets below 0 or above 6 reach the neighbouring weeks:
  // J(-3) is Friday 3 October and J(7) is Monday 13 October.
  return Ecole::Jour(5, Lundi) + AJour;
}

// Both ends belong to the interval: a one-day absence has Debut equal to Fin. The motive is kept
// as an index because the case tables are built without any school and cannot know the row numbers
// of its motives; the fixture's Motif turns the index into one.
struct TIntervalleEssai {
  TDateTime Debut;
  TDateTime Fin;
  // 0: illness, 1: family.
  int32_t Motif;
  friend bool operator==(const TIntervalleEssai&, const TIntervalleEssai&) = default;
};

class TAbsenceInternatTest : public ::testing::Test {
 protected:
  TAbsenceInternatTest() {
    FService = TServiceInvocable::CreerService<TServiceAbsenceInternat>(
        FEcole.FListe, *FEcole.FImage.Ruz, *FEcole.FEssai.FBase);
    FEleve = FEcole.Eleve("Léa");
  }

  TXiAbsenceInternat& Table() { return FEcole.FEssai.Table<TXiAbsenceInternat>(); }
  uint32_t Motif(int32_t AMotif) const { return AMotif == 0 ? FEcole.FMaladie : FEcole.FFamille; }
  // Goes through the service rather than the table, so the absence also gets its first follow-up,
  // on which the deletion and joining tests rely.
  uint32_t Creer(const TIntervalleEssai& AIntervalle) {
    uint32_t numero = 0;
    FService->Creer(FEleve, AIntervalle.Debut, AIntervalle.Fin, Motif(AIntervalle.Motif), numero);
    return numero;
  }
  // Reads the whole table back into the form of the case tables. It does not filter by pupil, so a
  // test that gave absences to a second pupil would see them mixed in, and any motive other than
  // illness reads as 1.
  std::vector<TIntervalleEssai> Intervalles() {
    std::vector<TIntervalleEssai> liste;
    for (const uint32_t numero : Table().ListeNumeros().Items()) {
      const TypeAbsenceInternat& absence = Table().Donnees(numero);
      liste.push_back(
          {absence.DateDebut, absence.DateFin, absence.NumeroMotif == FEcole.FMaladie ? 0 : 1});
    }
    // Expected lists are written in date order, while the table lists its rows in its own. No two
    // intervals may share a start here, as their order would then be unspecified.
    std::sort(liste.begin(), liste.end(), [](const auto& AGauche, const auto& ADroite) {
      return AGauche.Debut < ADroite.Debut;
    });
    return liste;
  }
  // A follow-up names its absence by number and kind together, since NumeroElement alone does not
  // say which table it refers to; the kind must go with the lookup.
  size_t Suivis(uint32_t AAbsence) {
    return FEcole.Suivis().NumerosDeSuivi(AAbsence, GAR_AbsenceInternat).size();
  }

  Ecole FEcole;
  TRef<TServiceAbsenceInternat> FService;
  uint32_t FEleve = 0;
};

struct TCasSaisieInternat {
  const char* Nom;
  std::vector<TIntervalleEssai> Avant;
  TDateTime Jour;
  int32_t Motif;
  std::vector<TIntervalleEssai> Apres;
};

// The entry works as a toggle. If the day already carries the same motive, it is taken out: the
// absence is shortened, cut in two or deleted. Otherwise the day takes the motive, is cut out of
// an absence with another motive, and joins neighbours of its own motive on the working day before
// or after. AutreMotifEntreDeuxDuMotif shows both at once: Wednesday leaves the family motive for
// illness, then links Monday-Tuesday and Thursday-Friday into one absence from Monday to Friday.
const TCasSaisieInternat kCasSaisieInternat[] = {
    {"JourSeul", {}, J(Mardi), 0, {{J(Mardi), J(Mardi), 0}}},
    {"Prolonge", {{J(Lundi), J(Mardi), 0}}, J(Mercredi), 0, {{J(Lundi), J(Mercredi), 0}}},
    {"AvanceLeDebut", {{J(Mercredi), J(Jeudi), 0}}, J(Mardi), 0, {{J(Mardi), J(Jeudi), 0}}},
    {"JointDeux",
     {{J(Lundi), J(Mardi), 0}, {J(Jeudi), J(Vendredi), 0}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Vendredi), 0}}},
    {"AutreMotifAPart",
     {{J(Lundi), J(Mardi), 1}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Mardi), 1}, {J(Mercredi), J(Mercredi), 0}}},
    // The previous working day of a Monday is the Friday before.
    {"LundiApresVendredi", {{J(-3), J(-3), 0}}, J(Lundi), 0, {{J(-3), J(Lundi), 0}}},
    {"MemeMotifCoupeEnDeux",
     {{J(Lundi), J(Vendredi), 0}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Mardi), 0}, {J(Jeudi), J(Vendredi), 0}}},
    {"MemeMotifDernierJour",
     {{J(Lundi), J(Mercredi), 0}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Mardi), 0}}},
    {"MemeMotifPremierJour",
     {{J(Lundi), J(Mercredi), 0}},
     J(Lundi),
     0,
     {{J(Mardi), J(Mercredi), 0}}},
    {"MemeMotifUnJourSupprime", {{J(Mardi), J(Mardi), 0}}, J(Mardi), 0, {}},
    {"AutreMotifUnJourChange", {{J(Mardi), J(Mardi), 1}}, J(Mardi), 0, {{J(Mardi), J(Mardi), 0}}},
    {"AutreMotifAuMilieuTrois",
     {{J(Lundi), J(Vendredi), 1}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Mardi), 1}, {J(Mercredi), J(Mercredi), 0}, {J(Jeudi), J(Vendredi), 1}}},
    {"AutreMotifDernierJour",
     {{J(Lundi), J(Mercredi), 1}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Mardi), 1}, {J(Mercredi), J(Mercredi), 0}}},
    {"AutreMotifPremierJour",
     {{J(Lundi), J(Mercredi), 1}},
     J(Lundi),
     0,
     {{J(Lundi), J(Lundi), 0}, {J(Mardi), J(Mercredi), 1}}},
    {"AutreMotifEntreDeuxDuMotif",
     {{J(Lundi), J(Mardi), 0}, {J(Mercredi), J(Mercredi), 1}, {J(Jeudi), J(Vendredi), 0}},
     J(Mercredi),
     0,
     {{J(Lundi), J(Vendredi), 0}}},
};

class TSaisieAbsenceInternatTest : public TAbsenceInternatTest,
                                   public ::testing::WithParamInterface<TCasSaisieInternat> {};

TEST_P(TSaisieAbsenceInternatTest, TheDayEntryLeavesTheAbsencesExpected) {
  const TCasSaisieInternat& cas = GetParam();
  for (const TIntervalleEssai& intervalle : cas.Avant) Creer(intervalle);
  FService->AjouterModifierOuSupprimerPourEleveALaDate(FEleve, cas.Jour, Motif(cas.Motif));
  EXPECT_EQ(Intervalles(), cas.Apres);
  // Every absence left has its follow-up, and none is left over.
  size_t suivis = 0;
  for (const uint32_t numero : Table().ListeNumeros().Items()) {
    EXPECT_GE(Suivis(numero), 1u);
    suivis += Suivis(numero);
  }
  // suivis counts only follow-ups reached through a remaining absence, so one still pointing at a
  // deleted absence makes the table larger than the sum. After JointDeux, for example, a forgotten
  // follow-up of the second absence would show.
  EXPECT_EQ(FEcole.Suivis().ListeNumeros().Items().size(), suivis);
}

// googletest takes only letters, digits and underscores in a parameter name and wants each one
// unique, so Nom has no spaces or accents.
INSTANTIATE_TEST_SUITE_P(Cas, TSaisieAbsenceInternatTest, ::testing::ValuesIn(kCasSaisieInternat),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(TAbsenceInternatTest, JoiningTwoAbsencesKeepsTheFirstAndItsFollowUp) {
  const uint32_t premiere = Creer({J(Lundi), J(Mardi), 0});
  Creer({J(Jeudi), J(Vendredi), 0});
  const uint32_t suivi = FEcole.Suivis().NumerosDeSuivi(premiere, GAR_AbsenceInternat).front();
  FService->AjouterModifierOuSupprimerPourEleveALaDate(FEleve, J(Mercredi), FEcole.FMaladie);
  ASSERT_EQ(Table().ListeNumeros().Items(), std::vector<uint32_t>{premiere});
  EXPECT_EQ(FEcole.Suivis().NumerosDeSuivi(premiere, GAR_AbsenceInternat),
            std::vector<uint32_t>{suivi});
}

// The second absence's letter to the family is kept on the joined absence; its empty follow-up
// goes with it.
TEST_F(TAbsenceInternatTest, JoiningTwoAbsencesMovesTheSecondsNonEmptyFollowUps) {
  const uint32_t premiere = Creer({J(Lundi), J(Mardi), 0});
  const uint32_t seconde = Creer({J(Jeudi), J(Vendredi), 0});
  auto& medias = FEcole.FEssai.Table<TXiMedia>();
  TypeMedia media = medias.NouvelArticle();
  media.Libelle = "Courrier";
  // This makes three follow-ups in all: one from each Creer, and the letter. The join must bring
  // them down to two, moving the letter and deleting the one the second absence was created with.
  TypeSuiviAbsenceRetard suivi = FEcole.Suivis().NouvelArticle();
  suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
  suivi.NumeroElement = seconde;
  suivi.Envoi.NumeroMedia = medias.Creer(media);
  suivi.Commentaire = "Lettre aux parents";
  uint32_t envoye = 0;
  FEcole.FSuivis->Creer(suivi, envoye);
  FService->AjouterModifierOuSupprimerPourEleveALaDate(FEleve, J(Mercredi), FEcole.FMaladie);
  ASSERT_EQ(Table().ListeNumeros().Items(), std::vector<uint32_t>{premiere});
  const std::vector<uint32_t> suivis =
      FEcole.Suivis().NumerosDeSuivi(premiere, GAR_AbsenceInternat);
  ASSERT_EQ(suivis.size(), 2u) << "its own and the letter";
  EXPECT_EQ(FEcole.Suivis().NombreArticles(), 2u);
  // Two rows alone would not tell whether the letter or the empty follow-up was kept, so look for
  // its text.
  int32_t lettres = 0;
  for (const uint32_t numero : suivis)
    if (FEcole.Suivis().Donnees(numero).Commentaire == "Lettre aux parents") ++lettres;
  EXPECT_EQ(lettres, 1);
}

struct TCasConversionInternat {
  const char* Nom;
  TIntervalleEssai Avant;
  std::vector<TIntervalleEssai> Apres;
};

// Only the ends move: a closed day at the start moves it forward, one at the end moves it back,
// and closed days in the middle stay, as in VendrediAuLundi. DebutSamediAuLundi goes from Saturday
// J(5) to Monday J(7). For J(5) to J(6) the start would become J(7) and the end J(4), so nothing
// is left.
const TCasConversionInternat kCasConversionInternat[] = {
    {"OuvresGardes", {J(Lundi), J(Mercredi), 0}, {{J(Lundi), J(Mercredi), 0}}},
    {"VendrediAuLundi", {J(Vendredi), J(7), 0}, {{J(Vendredi), J(7), 0}}},
    {"DebutSamediAuLundi", {J(5), J(8), 0}, {{J(7), J(8), 0}}},
    {"FinDimancheAuVendredi", {J(Jeudi), J(6), 0}, {{J(Jeudi), J(Vendredi), 0}}},
    {"JourFerieSupprime", {EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), 0}, {}},
    {"SamediSupprime", {J(5), J(5), 0}, {}},
    // Every day closed: removed rather than left ending before it starts.
    {"WeekEndEntierSupprime", {J(5), J(6), 0}, {}},
};

class TConversionAbsenceInternatTest
    : public TAbsenceInternatTest,
      public ::testing::WithParamInterface<TCasConversionInternat> {};

TEST_P(TConversionAbsenceInternatTest, AbsencesKeepToOpenDays) {
  const TCasConversionInternat& cas = GetParam();
  Creer(cas.Avant);
  FService->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_EQ(Intervalles(), cas.Apres);
  for (const uint32_t numero : Table().ListeNumeros().Items())
    EXPECT_LE(Table().Donnees(numero).DateDebut, Table().Donnees(numero).DateFin);
  if (cas.Apres.empty()) EXPECT_TRUE(FEcole.Suivis().ListeNumeros().Items().empty());
}

INSTANTIATE_TEST_SUITE_P(Cas, TConversionAbsenceInternatTest,
                         ::testing::ValuesIn(kCasConversionInternat),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(TAbsenceInternatTest, DeletionTakesTheFollowUpsAndMissingRowsAreRefused) {
  const uint32_t absence = Creer({J(Lundi), J(Mardi), 0});
  ASSERT_EQ(Suivis(absence), 1u);
  FService->Supprimer(absence);
  EXPECT_TRUE(Table().ListeNumeros().Items().empty());
  EXPECT_TRUE(FEcole.Suivis().ListeNumeros().Items().empty());
  EXPECT_THROW(FService->Supprimer(absence), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierDateFin(absence, J(Jeudi)), EExceptionArticleInexistant);
}

TEST_F(TAbsenceInternatTest, AMotiveMustExist) {
  const uint32_t absence = Creer({J(Lundi), J(Mardi), 0});
  EXPECT_THROW(FService->ModifierMotif(absence, 0), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierMotif(absence, 4242), EExceptionArticleInexistant);
  FService->ModifierMotif(absence, FEcole.FFamille);
  EXPECT_EQ(Table().Donnees(absence).NumeroMotif, FEcole.FFamille);
}

TEST_F(TAbsenceInternatTest, TheTableSettersSkipMissingRowsWhenAskedToGoOn) {
  const uint32_t absence = Creer({J(Lundi), J(Mardi), 0});
  // The call must neither throw for 4242 nor undo what it wrote for the row that exists.
  FService->ModifierReglementTableau({absence, 4242}, true, OOT_ContinuerSiErreur);
  EXPECT_TRUE(Table().Donnees(absence).Reglee);
  FService->ModifierEnvoyerSMSTableau({absence}, true, OOT_ContinuerSiErreur);
  EXPECT_TRUE(Table().Donnees(absence).EnvoyerSMS);
}

TEST_F(TAbsenceInternatTest, ThePurgeDeletesAbsencesStartingMoreThanAYearAndADayAgo) {
  const TDateTime aujourdHui = EncoderDate(2026, 10, 10);
  // The table may hold the function until the fixture is destroyed, after this local is gone,
  // hence the capture by value.
  Table().SetMaintenant([aujourdHui] { return aujourdHui; });
  // A year and a day before 10 October 2026 is 9 October 2025.
  Creer({EncoderDate(2025, 10, 9), EncoderDate(2025, 10, 20), 0});
  const uint32_t recente = Creer({EncoderDate(2025, 10, 10), EncoderDate(2025, 10, 10), 0});
  // The limit is on the start, and the limit day itself goes: the absence from the 9th is deleted
  // though it ends on the 20th, while the one starting a day later stays.
  FService->SupprimerToutesLesAbsencesInternatDePlusDUnAn();
  EXPECT_EQ(Table().ListeNumeros().Items(), std::vector<uint32_t>{recente});
}

}  // namespace
}  // namespace calvane
