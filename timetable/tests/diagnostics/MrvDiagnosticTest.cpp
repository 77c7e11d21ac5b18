/*
 * Fixes the numbering, the trace text and the bit layout of the diagnostics, then checks the two
 * containers that record them. TDiagnostic is one table of places holding, per reason, its weeks,
 * subject pairs and linked parts. TDiagnostics collects several such tables, called entries: entry
 * 0 gathers the whole, entry 2 holds the course reasons, and resources get entries of their own,
 * opened by pages as they appear. A collector takes its context through Initialiser, which also
 * empties it, so a change of context counts only after another call.
 */
#include <gtest/gtest.h>

#include <string>

#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {
namespace {

// One row per diagnostic: the number it must keep, its enumerator and its text in the traces. The
// number is written out instead of being taken from the enumerator, so that reordering the
// enumeration makes a test fail.
struct CasDiagnostic {
  uint32_t Valeur;
  TypeDiagnostic Diagnostic;
  const char* Abreviation;
};

// Every value with its trace abbreviation, so that a value moved or renamed shows.
const CasDiagnostic kCasDiagnostics[] = {
    {0, DiagAucun, "Aucun"},
    {1, DiagVoeuCours, "VoeuCours"},
    {2, DiagVoeuRessource, "VoeuRessource"},
    {3, DiagRepartitionQuinzaine, "Répart15aine"},
    {4, DiagMaximumHoraireRessourceJourneeAB, "MaxHRessJh"},
    {5, DiagMaximumHoraireRessourceMatinAB, "MaxHRessMh"},
    {6, DiagMaximumHoraireRessourceSoirAB, "MaxHRessSh"},
    {7, DiagMaximumHoraireRessourceMatinOuSoirAB, "MaxHRessMSh"},
    {8, DiagMaximumHoraireRessourceJourneeQ, "MaxHRessJq"},
    {9, DiagMaximumHoraireRessourceMatinQ, "MaxHRessMq"},
    {10, DiagMaximumHoraireRessourceSoirQ, "MaxHRessSq"},
    {11, DiagMaximumHoraireRessourceMatinOuSoirQ, "MaxHRessMSq"},
    {12, DiagPlageHoraireGarantie, "PLG"},
    {13, DiagDemiJourneeTravaillee, "DJT"},
    {14, DiagSuccessionMatiere, "SuccMat"},
    {15, DiagMatieresIncompatiblesJournee, "IncompMatJ"},
    {16, DiagMatieresIncompatiblesMatin, "IncompMatM"},
    {17, DiagMatieresIncompatiblesSoir, "IncompMatS"},
    {18, DiagMatieresIncompatiblesMatinOuSoir, "IncompMatMS"},
    {19, DiagMatieresIncompatiblesDeuxJours, "IncompMat2J"},
    {20, DiagRecreation, "Récré"},
    {21, DiagMaximumHoraireMatiereJourneeAB, "MaxHMatJh"},
    {22, DiagMaximumHoraireMatiereMatinAB, "MaxHMatMh"},
    {23, DiagMaximumHoraireMatiereSoirAB, "MaxHMatSh"},
    {24, DiagMaximumHoraireMatiereMatinOuSoirAB, "MaxHMatMSh"},
    {25, DiagMaximumHoraireMatiereJourneeQ, "MaxHMatJq"},
    {26, DiagMaximumHoraireMatiereMatinQ, "MaxHMatMq"},
    {27, DiagMaximumHoraireMatiereSoirQ, "MaxHMatSq"},
    {28, DiagMaximumHoraireMatiereMatinOuSoirQ, "MaxHMatMSq"},
    {29, DiagIndisponibiliteSoupleClasse, "IndispoSoupleClasse"},
    {30, DiagIndisponibiliteSoupleProf, "IndispoSoupleProf"},
    {31, DiagIndisponibiliteSoupleSalle, "IndispoSoupleSalle"},
    {32, DiagIndisponibiliteSoupleCours, "IndispoSoupleCours"},
    {33, DiagPoidsPedagogiquesJournee, "PoidsPédagJ"},
    {34, DiagPoidsPedagogiquesMatin, "PoidsPédagM"},
    {35, DiagPoidsPedagogiquesSoir, "PoidsPédagS"},
    {36, DiagPoidsPedagogiquesMatinOuSoir, "PoidsPédagMS"},
    {37, DiagSitesIncompatiblesHeureTransition, "SitesHeureTransit"},
    {38, DiagSitesIncompatiblesDureeTrajet, "SitesDureeTrajet"},
    {39, DiagSitesIncompatiblesNbTransitionsJour, "SitesNbTransitsJour"},
    {40, DiagDemiPensionPasDeService, "DemiPensionPasService"},
    {41, DiagDemiPensionMaximaDepasses, "DemiPensionMaxima"},
    {42, DiagIndisponibiliteCours, "IndispoCours"},
    {43, DiagChoixSemaineCours, "ChoixSemaineCours"},
    {44, DiagIndisponibiliteDureRessource, "IndispoRessource"},
    {45, DiagPicOccupation, "PicOccupation"},
    {46, DiagOccupeCoursPrioritaire, "OccupéCoursPrioritaire"},
    {47, DiagOccupe, "Occupé"},
    {48, DiagOrdreHebdo, "OrdreHebdo"},
    {49, DiagOccupeVerrouilleDure, "VerrouRouge"},
    {50, DiagProblemeSurSalle, "ProblèmeSurSalle"},
    {51, DiagPeriodeCloturee, "Clôture"},
    {52, DiagIndisponibiliteEtablissement, ""},
    {53, DiagHorsGrille, "HorsGrille"},
    {54, DiagJoursEcourtesGarantis, "JEG"},
    {55, DiagAbsenceRessource, ""},
    {56, DiagRemplacementHorsTrou, ""},
    {57, DiagRemplacementHorsJourneePresence, ""},
    {58, DiagRemplacementHorsDemiJourneePresence, ""},
    {59, DiagRemplacementHorsPriorite1, ""},
    {60, DiagRemplacementHorsPriorite2, ""},
    {61, DiagJourFerie, ""},
    {62, DiagPresenceConseil, ""},
    {63, DiagEnchainementImposeJournee, ""},
    {64, DiagEnchainementImposeDemiJournee, ""},
    {65, DiagChangementSemaineGAEV, ""},
    {66, DiagSitesIncompatiblesNbTransitionsHebdo, "SitesNbTransitsHebdo"},
    {67, DiagRemplacementHorsMemeSitePresence, ""},
    {68, DiagConseilOccupeOO, ""},
    {69, DiagConseilOccupeOOVerrou, ""},
    {70, DiagConseilOccupeOF, ""},
    {71, DiagConseilOccupeFO, ""},
    {72, DiagConseilOccupeFF, ""},
};
// Ties the table to the enumeration: a diagnostic added without its row stops the build instead of
// going untested.
static_assert(std::size(kCasDiagnostics) == kNombreDiagnostics);

class ValeursDiagnostics : public ::testing::TestWithParam<CasDiagnostic> {};

// A value maps to bit value % 16 of word value / 16, and to bit value % 8 of byte value / 8. For
// DiagOccupe, 47, that is bit 15 of word 2 and bit 7 of byte 5, the high byte of that word. Value
// 0 has its own bit as well.
TEST_P(ValeursDiagnostics, KeepTheirValueAbbreviationAndSetBit) {
  const CasDiagnostic& cas = GetParam();
  EXPECT_EQ(static_cast<uint32_t>(cas.Diagnostic), cas.Valeur);
  EXPECT_EQ(TexteDiagnostic(cas.Valeur), cas.Abreviation);
  TypeDiagnostics ensemble;
  InclureDiagnostic(ensemble, cas.Valeur);
  const TypeMotsDiagnostics mots = EnMotsDiagnostics(ensemble);
  // Checks all the words and not just the expected one, so a stray bit elsewhere is also caught.
  for (size_t mot = 0; mot < mots.Mots.size(); ++mot)
    EXPECT_EQ(mots.Mots[mot], mot == cas.Valeur / 16 ? 1u << (cas.Valeur % 16) : 0u) << mot;
  // The bytes of the set are the little-endian words.
  EXPECT_EQ(ensemble.Octets()[cas.Valeur / 8], 1u << (cas.Valeur % 8));
  // Converting to words and back must give the same set.
  EXPECT_EQ(DepuisMotsDiagnostics(mots), ensemble);
}

INSTANTIATE_TEST_SUITE_P(Toutes, ValeursDiagnostics, ::testing::ValuesIn(kCasDiagnostics));

// Ten bytes offer 80 bits for 73 values, so 73 to 79 have room in storage but no meaning, and 80
// and above would fall past the end. Both kinds must be ignored without touching the set.
TEST(EnsembleDiagnostics, IsTenBytesAndIgnoresValuesAbove72) {
  EXPECT_EQ(sizeof(TypeDiagnostics), 10u);
  EXPECT_EQ(TypeDiagnostics::kTaille, 10u);
  TypeDiagnostics ensemble;
  for (uint32_t valeur : {73u, 79u, 80u, 255u}) InclureDiagnostic(ensemble, valeur);
  EXPECT_TRUE(ensemble.Vide());
  TypeMotsDiagnostics mots;
  mots.Mots = {0, 0, 0, 0, 0xFFFF};  // 64..79
  // The last word, fully set, covers 64 to 79. Only 64 to 72 are diagnostics, so nine remain and
  // the seven others are dropped on conversion.
  EXPECT_EQ(DepuisMotsDiagnostics(mots).Nombre(), 9);
  for (uint32_t valeur : {73u, 200u, 255u}) EXPECT_EQ(TexteDiagnostic(valeur), "") << valeur;
}

const TypeDomaine kAnnee = TypeDomaine::Plein();

// Builds a domain from separate week numbers, so that tests can name weeks that do not follow one
// another.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// A reason at a place keeps at most two subject pairs. The repeated pair 10 and 11 does not use up
// the second position, which goes to 12 and 13; the pair 14 and 15 then finds no room.
TEST(TableDiagnostic, KeepsTwoSubjectPairsAndDropsAThird) {
  TDiagnostic table(4, kAnnee);
  table.Ajouter(Semaines({1}), 2, DiagSuccessionMatiere, 10, 11, 0);
  table.Ajouter(Semaines({1}), 2, DiagSuccessionMatiere, 10, 11, 0);
  table.Ajouter(Semaines({2}), 2, DiagSuccessionMatiere, 12, 13, 0);
  table.Ajouter(Semaines({3}), 2, DiagSuccessionMatiere, 14, 15, 0);
  const TypeMatieresDuDiagnostic& matieres = table.GetMatieres(2)[DiagSuccessionMatiere];
  EXPECT_EQ(matieres.Mat1, 10u);
  EXPECT_EQ(matieres.Mat2, 11u);
  EXPECT_EQ(matieres.Mat1Bis, 12u);
  EXPECT_EQ(matieres.Mat2Bis, 13u);
  // Dropping the third pair loses its subjects but not its week: week 3 is still recorded for the
  // reason.
  EXPECT_EQ(table.Semaines(2, DiagSuccessionMatiere), Semaines({1, 2, 3}));
}

// The two lunch reasons are merged when read, not when stored. Over the whole year, with one on
// week 4 and the other on week 5, only DiagDemiPensionPasDeService is reported; asking for week 4
// alone still gives DiagDemiPensionMaximaDepasses.
TEST(TableDiagnostic, ReadsBothLunchReasonsAsNoServiceLeft) {
  TDiagnostic table(2, kAnnee);
  table.Ajouter(Semaines({4}), 1, DiagDemiPensionMaximaDepasses, 0, 0, 0);
  EXPECT_EQ(table.GetDiagnostics(kAnnee, 1), TypeDiagnostics{DiagDemiPensionMaximaDepasses});
  table.Ajouter(Semaines({5}), 1, DiagDemiPensionPasDeService, 0, 0, 0);
  EXPECT_EQ(table.GetDiagnostics(kAnnee, 1), TypeDiagnostics{DiagDemiPensionPasDeService});
  // Apart, on the weeks of one reason only.
  EXPECT_EQ(table.GetDiagnostics(Semaines({4}), 1), TypeDiagnostics{DiagDemiPensionMaximaDepasses});
}

// Setting replaces everything held at the place, not just the weeks given: a call for week 2 also
// removes the reason on weeks 1 and 9, with its subjects and its linked part.
TEST(TableDiagnostic, SetDiagnosticsClearsThePlaceOnEveryWeekFirst) {
  TDiagnostic table(2, kAnnee);
  table.Ajouter(Semaines({1, 9}), 0, DiagOccupe, 3, 4, 7);
  table.SetDiagnostics(Semaines({2}), 0, TypeDiagnostics{DiagVoeuCours});
  EXPECT_EQ(table.GetDiagnostics(kAnnee, 0), TypeDiagnostics{DiagVoeuCours});
  EXPECT_EQ(table.Semaines(0, DiagVoeuCours), Semaines({2}));
  EXPECT_EQ(table.GetMatieres(0)[DiagOccupe].Mat1, 0u);
  EXPECT_EQ(table.PartiesLiees(0, 9).Count(), 0);
  // Outside the filter nothing is cleared.
  TDiagnostic filtree(2, Semaines({1}));
  // The table keeps week 1 only, so the whole year given here is cut down to that week.
  filtree.Ajouter(kAnnee, 0, DiagOccupe, 0, 0, 0);
  // Week 2 has nothing in common with the filter, so the call has no effect at all and the earlier
  // reason survives.
  filtree.SetDiagnostics(Semaines({2}), 0, TypeDiagnostics{DiagVoeuCours});
  EXPECT_EQ(filtree.GetDiagnostics(kAnnee, 0), TypeDiagnostics{DiagOccupe});
}

// The filter given at construction bounds what is recorded: weeks 2 and 3 against a filter of 1
// and 2 leave week 2. DiagAucun, a value beyond the diagnostics and a place beyond the table are
// ignored without an error.
TEST(TableDiagnostic, RecordsOnlyFilteredWeeksAndNamedReasons) {
  TDiagnostic table(2, Semaines({1, 2}));
  table.Ajouter(Semaines({2, 3}), 0, DiagOccupe, 0, 0, 5);
  table.Ajouter(kAnnee, 0, DiagAucun, 0, 0, 0);
  table.Ajouter(kAnnee, 0, 200, 0, 0, 0);         // a stored byte past the values
  table.Ajouter(kAnnee, 9, DiagOccupe, 0, 0, 0);  // a place past the table
  EXPECT_EQ(table.Semaines(0, DiagOccupe), Semaines({2}));
  EXPECT_EQ(table.GetDiagnostics(kAnnee, 0), TypeDiagnostics{DiagOccupe});
  // The linked part follows the same filter as the reason, so it is found on week 2 and not on
  // week 3.
  EXPECT_TRUE(table.PartiesLiees(0, 2).IsEqual({5}));
  EXPECT_EQ(table.PartiesLiees(0, 3).Count(), 0);
  EXPECT_TRUE(table.GetDiagnostics(Semaines({3}), 0).Vide());
}

// A collector of a grid of 3 days of 8 places, over a base with a class and its part.
class CollecteurDiagnostics : public ::testing::Test {
 protected:
  CollecteurDiagnostics() {
    FClasse = Essai.Classe("6A");
    FPartie = Essai.Partie(FClasse, "6A1");
    // Day boundaries come from this field: 24 places at 8 a day make the three days. It reaches
    // the collector only when a test calls Initialiser.
    Contexte.PlacesParJour = 8;
  }
  // Essai comes before the collector because the collector is constructed from its base.
  essai::TBaseCalculEssai Essai;
  uint32_t FClasse = 0;
  uint32_t FPartie = 0;
  TypeContexteDiagnostics Contexte;
  TDiagnostics Collecteur{*Essai.Base, 24, kAnnee};
};

// A course length and the places from which such a course would run past the end of its day.
struct CasHorsGrille {
  int32_t Duree;
  std::vector<uint32_t> Places;
};

class HorsGrille : public CollecteurDiagnostics,
                   public ::testing::WithParamInterface<CasHorsGrille> {};

// A start is out of the grid when its position in the day plus the duration exceeds 8. With a
// duration of 3, position 5 still ends on the last place, while 6 and 7 overrun, giving 6, 7, 14,
// 15, 22 and 23. A duration of 1 always fits.
TEST_P(HorsGrille, MarksTheLastPlacesOfEachDayInTheWholeAndCourseEntries) {
  Contexte.DureeCours = GetParam().Duree;
  Collecteur.Initialiser(Contexte);
  for (uint32_t place = 0; place < 24; ++place) {
    const bool attendu = std::find(GetParam().Places.begin(), GetParam().Places.end(), place) !=
                         GetParam().Places.end();
    for (size_t entree : {size_t{0}, size_t{2}})
      EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, place, entree) == TypeDiagnostics{DiagHorsGrille},
                attendu)
          << "place " << place << " entrée " << entree;
    // Entry 1 must stay empty: the marks belong to the whole and to the course.
    EXPECT_TRUE(Collecteur.GetDiagnostics(kAnnee, place, 1).Vide());
    if (attendu) {
      // The overrun does not depend on the week, so the mark covers the full year.
      EXPECT_EQ(Collecteur.Entree(0)->Semaines(place, DiagHorsGrille), kAnnee);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Durees, HorsGrille,
                         ::testing::Values(CasHorsGrille{1, {}},
                                           CasHorsGrille{3, {6, 7, 14, 15, 22, 23}},
                                           CasHorsGrille{2, {7, 15, 23}}));

// The first page has 11 entries and takes eight resources beside the three general entries 0 to 2.
// The ninth resource opens a page of ten more, hence 21.
TEST_F(CollecteurDiagnostics, ANinthResourceOpensASecondPageThatInitialiserDrops) {
  Collecteur.Initialiser(Contexte);
  for (uint32_t professeur = 1; professeur <= 8; ++professeur)
    Collecteur.AjouterPourRessource(Professeur, professeur, kAnnee, 0, DiagOccupe,
                                    DiagnoPourRessource);
  EXPECT_EQ(Collecteur.NombrePages(), 1u);
  EXPECT_EQ(Collecteur.NombreEntrees(), 11u);
  // This room has the number of the first teacher but is a different resource, since the kind is
  // part of the key; it therefore needs an entry of its own.
  Collecteur.AjouterPourRessource(Salle, 1, kAnnee, 0, DiagOccupe, DiagnoPourRessource);
  EXPECT_EQ(Collecteur.NombrePages(), 2u);
  EXPECT_EQ(Collecteur.NombreEntrees(), 21u);
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Salle, 1, kAnnee, 0),
            TypeDiagnostics{DiagOccupe});
  // A resource from the first page must still be found once the second page exists.
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Professeur, 3, kAnnee, 0),
            TypeDiagnostics{DiagOccupe});
  EXPECT_EQ(Collecteur.DiagnosticsCumulRessourcesNonSalles(kAnnee, 0), TypeDiagnostics{DiagOccupe});
  Collecteur.Initialiser(Contexte);
  EXPECT_EQ(Collecteur.NombrePages(), 1u);
  EXPECT_EQ(Collecteur.NombreEntrees(), 11u);
  // With false as last argument, a resource without an entry gives a null pointer, which shows
  // that Initialiser forgot the teachers along with the extra page.
  EXPECT_EQ(Collecteur.DiagnosticRessource(Professeur, 3, false), nullptr);
  EXPECT_TRUE(Collecteur.GetDiagnostics(kAnnee, 0, 0).Vide());
}

// A trial's collector holds an entry per candidate: each one keeps its own reasons however the
// resources come back, a teacher and a room of the same number apart, and a collector made
// again starts from none.
TEST_F(CollecteurDiagnostics, EachOfManyResourcesFindsItsOwnEntryAgain) {
  Collecteur.Initialiser(Contexte);
  // Enough teachers to spread the entries over several pages, given that the first one holds eight
  // resources.
  constexpr uint32_t kProfesseurs = 40;
  // Spreads the teachers over the 24 places so that neighbouring numbers differ: teacher 17 is at
  // place 17 and teacher 38 at place 14. An answer taken from another teacher's entry would then
  // usually show the wrong place.
  auto place = [](uint32_t AProfesseur) { return AProfesseur % 24; };
  for (uint32_t professeur = 1; professeur <= kProfesseurs; ++professeur)
    Collecteur.AjouterPourRessource(Professeur, professeur, kAnnee, place(professeur), DiagOccupe,
                                    DiagnoPourRessource);
  // Teacher 5 is recorded at place 5 and room 5 at place 7, so mixing the two kinds would show at
  // one place or the other.
  Collecteur.AjouterPourRessource(Salle, 5, kAnnee, 7, DiagOccupe, DiagnoPourRessource);
  // Back to earlier ones, out of order: their entries, not new ones.
  const size_t entrees = Collecteur.NombreEntrees();
  for (uint32_t professeur : {3u, 38u, 1u, 17u})
    Collecteur.AjouterPourRessource(Professeur, professeur, kAnnee, place(professeur),
                                    DiagAbsenceRessource, DiagnoPourRessource);
  // The count is unchanged, so the second round of reasons went into existing entries.
  EXPECT_EQ(Collecteur.NombreEntrees(), entrees);
  for (uint32_t professeur = 1; professeur <= kProfesseurs; ++professeur) {
    SCOPED_TRACE(professeur);
    const bool absent = professeur == 3 || professeur == 38 || professeur == 1 || professeur == 17;
    const TypeDiagnostics attendus =
        absent ? TypeDiagnostics{DiagOccupe, DiagAbsenceRessource} : TypeDiagnostics{DiagOccupe};
    EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Professeur, professeur, kAnnee,
                                                           place(professeur)),
              attendus);
    // The next place must be empty for the same teacher; the modulo brings place 23 back to 0
    // instead of leaving the grid.
    EXPECT_TRUE(Collecteur
                    .DiagnosticsRessourceNumeroDuGenre(Professeur, professeur, kAnnee,
                                                       (place(professeur) + 1) % 24)
                    .Vide());
  }
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Salle, 5, kAnnee, 7),
            TypeDiagnostics{DiagOccupe});
  EXPECT_TRUE(Collecteur.DiagnosticsRessourceNumeroDuGenre(Salle, 5, kAnnee, 5).Vide());
  // Teacher 6 has an entry but room 6 was never recorded, so a lookup by number alone would
  // wrongly find one.
  EXPECT_EQ(Collecteur.DiagnosticRessource(Salle, 6, false), nullptr);
  Collecteur.Initialiser(Contexte);
  EXPECT_EQ(Collecteur.DiagnosticRessource(Professeur, 17, false), nullptr);
  // Teacher 17 comes back at place 2 instead of 17. Finding anything at place 17 afterwards would
  // mean that reasons from before Initialiser had survived in a reused entry.
  Collecteur.AjouterPourRessource(Professeur, 17, kAnnee, 2, DiagOccupe, DiagnoPourRessource);
  // The count stays at 11 because the first page already includes the entries its resources will
  // use.
  EXPECT_EQ(Collecteur.NombreEntrees(), 11u);
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Professeur, 17, kAnnee, 2),
            TypeDiagnostics{DiagOccupe});
  EXPECT_TRUE(Collecteur.DiagnosticsRessourceNumeroDuGenre(Professeur, 17, kAnnee, 17).Vide());
}

// A reason recorded for a part is carried up to the class it belongs to, because a class is not
// free while one of its parts is busy. The linked part 77 is kept in the part's entry and in entry
// 0, but not in the class's.
TEST_F(CollecteurDiagnostics, APartsReasonIsAlsoItsClasssWithoutTheLinkedPart) {
  Contexte.GenreRessourceAEvaluer = PartieDivision;
  Contexte.NumeroRessourceAEvaluer = FPartie;
  // The part to evaluate must be in the context before this call, since the reasons added below
  // name no resource and go to the one given there.
  Collecteur.Initialiser(Contexte);
  Collecteur.Ajouter(4, 3, DiagOccupe, DiagnoPourRessource, 0, 0, 77);
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(PartieDivision, FPartie, kAnnee, 3),
            TypeDiagnostics{DiagOccupe});
  EXPECT_EQ(
      Collecteur.DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource::Classe, FClasse, kAnnee, 3),
      TypeDiagnostics{DiagOccupe});
  EXPECT_TRUE(Collecteur.DiagnosticRessource(PartieDivision, FPartie, false)
                  ->PartiesLiees(3, 4)
                  .IsEqual({77}));
  EXPECT_EQ(Collecteur.DiagnosticRessource(TypeGenreRessource::Classe, FClasse, false)
                ->PartiesLiees(3, 4)
                .Count(),
            0);
  EXPECT_TRUE(Collecteur.Entree(0)->PartiesLiees(3, 4).IsEqual({77}));
  // A course reason goes to entry 2, not to the resources.
  Collecteur.Ajouter(4, 5, DiagVoeuCours, DiagnoPourCours);
  EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, 5, 2), TypeDiagnostics{DiagVoeuCours});
  // The combined reasons of the resources stay empty at place 5, so the course reason has not
  // leaked into them.
  EXPECT_TRUE(Collecteur.DiagnosticsCumulRessources(kAnnee, 5).Vide());
}

// With a single place set, reasons for places 4 and 6 are dropped, whether given by week number or
// by domain. The range from 0 to 10 is dropped as a whole, even though it contains place 5:
// DiagRecreation is missing there and entry 1 stays empty.
TEST_F(CollecteurDiagnostics, WithASinglePlaceRecordsThatPlaceOnlyAndNoRange) {
  Contexte.AvecPlaceUnique = true;
  Contexte.PlaceUnique = 5;
  Contexte.NumeroRessourceAEvaluer = 1;
  Collecteur.Initialiser(Contexte);
  Collecteur.Ajouter(1, 4, DiagOccupe, DiagnoPourRessource);
  Collecteur.Ajouter(Semaines({1}), 6, DiagOccupe, DiagnoPourRessource);
  Collecteur.Ajouter(1, 5, DiagVoeuRessource, DiagnoPourRessource);
  Collecteur.Ajouter(Semaines({2}), 5, DiagOccupe, DiagnoPourRessource);
  Collecteur.AjouterPourPlage(kAnnee, 0, 10, DiagRecreation, DiagnoPourCours);
  for (uint32_t place = 0; place < 24; ++place) {
    const TypeDiagnostics attendu =
        place == 5 ? TypeDiagnostics{DiagVoeuRessource, DiagOccupe} : TypeDiagnostics{};
    EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, place, 0), attendu) << place;
    EXPECT_TRUE(Collecteur.GetDiagnostics(kAnnee, place, 1).Vide()) << place;
  }
  // Without it the range is recorded from its first to its last place.
  Contexte.AvecPlaceUnique = false;
  // Initialiser is needed again both to apply the changed context and to clear what the first half
  // recorded.
  Collecteur.Initialiser(Contexte);
  // Both ends of a range are included, so 2 to 4 marks three places, and the reason is read from
  // entry 1.
  Collecteur.AjouterPourPlage(Semaines({3}), 2, 4, DiagRecreation, DiagnoPourCours);
  for (uint32_t place = 0; place < 24; ++place)
    EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, place, 1).Contient(DiagRecreation),
              place >= 2 && place <= 4)
        << place;
}

TEST_F(CollecteurDiagnostics, CopiesOnePlaceOfAnotherCollectorEntryByEntry) {
  // Only the number is set; the kind keeps its default, and the reasons are read back below under
  // Professeur.
  Contexte.NumeroRessourceAEvaluer = 4;
  Collecteur.Initialiser(Contexte);
  Collecteur.Ajouter(1, 2, DiagVoeuRessource, DiagnoPourRessource);
  // The source has the same number of places, the same weeks and the same context as the target,
  // so their entries correspond one to one.
  TDiagnostics source(*Essai.Base, 24, kAnnee);
  source.Initialiser(Contexte);
  source.Ajouter(1, 2, DiagOccupe, DiagnoPourRessource);
  source.Ajouter(1, 2, DiagVoeuCours, DiagnoPourCours);
  Collecteur.RecopierDiagnosticsALaPlace(source, kAnnee, 2);
  // The copy replaces the place instead of adding to it: the DiagVoeuRessource recorded beforehand
  // is gone. The parentheses are needed because braces do not protect the comma from the macro.
  EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, 2, 0), (TypeDiagnostics{DiagOccupe, DiagVoeuCours}));
  EXPECT_EQ(Collecteur.GetDiagnostics(kAnnee, 2, 2), TypeDiagnostics{DiagVoeuCours});
  // The resource entry receives the busy reason without the course one, so the copy keeps the
  // entries separate and does not spread the whole over them.
  EXPECT_EQ(Collecteur.DiagnosticsRessourceNumeroDuGenre(Professeur, 4, kAnnee, 2),
            TypeDiagnostics{DiagOccupe});
}

}  // namespace
}  // namespace calvane
