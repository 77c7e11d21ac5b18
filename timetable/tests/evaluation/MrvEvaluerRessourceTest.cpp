/*
 * Checks the cost of placing a course in a resource's day, first from the raw measures of a day,
 * then from the weighted evaluation. EvaluerJournee measures free blocks and gaps from sets of
 * places, and ToOptions turns them into the figures that weights multiply. The fixture sets up a
 * grid of eight-place days with weights at zero, and the evaluation tests set the weights they
 * study before building their evaluation. A cost is the weighted figure with the course minus the
 * one without it, so with a positive weight it is negative when the course lowers the figure.
 */
#include <gtest/gtest.h>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/evaluation/MrvEvaluerRessource.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

TypeEnsemblePlaces Places(std::initializer_list<uint32_t> APlaces) {
  TypeEnsemblePlaces ensemble;
  for (uint32_t place : APlaces) ensemble.Inclure(place);
  return ensemble;
}

// Eight places a day, two a sequence, lunch over [4, 6) with two services.
TypeGeometrieJournee Geometrie(bool AGrouper = false) {
  TypeGeometrieJournee geometrie;
  geometrie.PlacesParJour = 8;
  geometrie.PlacesParSequence = 2;
  geometrie.MaxDureeLibre = 4;
  // The lunch fields are filled in on request; the other cases keep their default values.
  if (AGrouper) {
    geometrie.RegrouperAutourDemiPension = true;
    geometrie.DebutDemiPension = 4;
    geometrie.FinDemiPension = 6;
    geometrie.LongueurDemiPension = 2;
    geometrie.PremierService = 1;
  }
  return geometrie;
}

TEST(MesureJournee, UneJourneeVideCompteUnBlocEntierEtUneJourneeLibre) {
  const TypeStatistiquesSurJournee stats = EvaluerJournee(Geometrie(), {}, {}, {}, {});
  EXPECT_EQ(stats.Regroupement, 64);
  EXPECT_EQ(stats.JourneeLibre, 1);
  const TypeOptions nombres = stats.ToOptions(Geometrie());
  // Raw blocks are squared places, 8 x 8 = 64. The conversion multiplies by 4 and divides by the
  // squared sequence length, 4 here, which gives 64 again, then adds 100 for the free day. The
  // single free day itself becomes 5.
  EXPECT_EQ(nombres[Regroupement], 4 * 8 * 8 / (2 * 2) + 100);
  EXPECT_EQ(nombres[JourneeLibre], 5);
}

struct CasJournee {
  const char* Nom;
  TypeEnsemblePlaces Occupees;
  TypeEnsemblePlaces Indisponibles;
  bool Grouper;
  TypeStatistiquesSurJournee Attendu;
};

class MesureJourneeCas : public ::testing::TestWithParam<CasJournee> {};

TEST_P(MesureJourneeCas, DonneLesMesuresAttendues) {
  const CasJournee& cas = GetParam();
  const TypeStatistiquesSurJournee stats =
      EvaluerJournee(Geometrie(cas.Grouper), cas.Occupees, {}, {}, cas.Indisponibles);
  const TypeStatistiquesSurJournee& a = cas.Attendu;
  EXPECT_EQ(stats.Regroupement, a.Regroupement);
  EXPECT_EQ(stats.DureeTrous, a.DureeTrous);
  EXPECT_EQ(stats.NombreTrous, a.NombreTrous);
  EXPECT_EQ(stats.JourneeLibre, a.JourneeLibre);
  EXPECT_EQ(stats.CoursImpair, a.CoursImpair);
  EXPECT_EQ(stats.TrousDemiH, a.TrousDemiH);
}

// Regroupement adds the squares of the free blocks. TrouLong contributes 4 squared, 16, for its
// six free places, not 36. In IndispoSousTrou places 5 to 7 give 9, and places 1, 2 and 3 give 1
// each, for 12. In Dejeuner the lunch of two places less one service gives 1, and places 6 and 7
// give 4, for 5.
INSTANTIATE_TEST_SUITE_P(
    Journees, MesureJourneeCas,
    ::testing::Values(
        // Courses at 0 and 7: the gap of six places counts the longer half-day only.
        CasJournee{"TrouLong", Places({0, 7}), {}, false, {16, 4, 1, 0, 0, 0, 0, 0}},
        // One course at [2, 4): a morning block of 2 and an evening block of 4.
        CasJournee{"UnCours", Places({2, 3}), {}, false, {4 + 16, 0, 0, 0, 0, 0, 0, 0}},
        // A gap of one place: an odd block shorter than a sequence.
        CasJournee{
            "TrouImpair", Places({0, 1, 3, 4, 5, 6, 7}), {}, false, {1, 1, 1, 0, 0, 1, 1, 0}},
        // An unavailable place ends a gap; the gap above it counts it as a block
        // of its own that is never odd.
        CasJournee{"IndispoSousTrou",
                   Places({0, 4}),
                   Places({2}),
                   false,
                   {9 + 1 + 1 + 1, 2, 2, 0, 0, 3, 3, 0}},
        // Right above a course, an unavailable place is no gap and no block.
        CasJournee{"IndispoContreCours",
                   Places({0, 3}),
                   Places({2}),
                   false,
                   {16 + 1, 1, 1, 0, 0, 1, 1, 0}},
        // Grouping around lunch: a free afternoon from 4 counts the lunch less the
        // first service (1) apart from the two places after lunch.
        CasJournee{"Dejeuner", Places({0, 1, 2, 3}), {}, true, {1 + 4, 0, 0, 0, 0, 1, 1, 0}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The fixture school: five days of eight places, two a sequence, lunch [4, 6).
class EvaluationRessource : public ::testing::Test {
 protected:
  EvaluationRessource() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 4;
    grille.PlacesParSequence = 2;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    parametres.SetDebutDemiPension(4);
    parametres.SetFinDemiPension(6);
    FInfo = parametres.GetInfoGrilleCalcul();
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(*FEssai.Base);
    // Zero weights let a test attribute a cost to the one or two it sets.
    for (int32_t genre = 0; genre < 11; ++genre) calculateur.SetOptionsCalcul(genre, 0);
    FCours = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(FCours);
    ligne.Duree = 2;
    cours.Modifier(FCours, ligne);
  }
  void Poids(TypeGenreOption AGenre, int32_t APoids) {
    ParametresDeBase<TParametresCalculateur>(*FEssai.Base).SetOptionsCalcul(AGenre, APoids);
  }
  // Covers ADuree places from 0, each holding FCours on week 1, the week the evaluations are asked
  // about. The default of 2 matches the duration given to FCours.
  TMasqueCours Masque(uint32_t ADuree = 2) {
    TMasqueCours masque(ADuree, TypeDomaine::Plein());
    for (uint32_t k = 0; k < ADuree; ++k) masque.Ajouter(DomaineDe({1}), k, FCours, 0);
    return masque;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  uint32_t FCours = 0;
};

TEST_F(EvaluationRessource, SurUneJourneeVideLeRegroupementEtLaJourneeLibreFontLeCout) {
  Poids(Regroupement, 100);
  TEvaluationRessource evaluation(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0,
                                  false, 0);
  const TMasqueCours masque = Masque();
  // Without the course 8x8x4/4 + 100 = 164; with it at [0, 2) one block of 6: 36.
  EXPECT_EQ(evaluation.EvaluerPlace(FCours, 1, 1, 0, &masque), 36 - 164);
  Poids(Regroupement, 0);
  Poids(JourneeLibre, 7);
  // The weights have changed, so a second evaluation is built. The free day counts 5 without the
  // course and 0 with it, hence 7 x (0 - 5) = -35.
  TEvaluationRessource libre(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0, false,
                             0);
  EXPECT_EQ(libre.EvaluerPlace(FCours, 1, 1, 0, &masque), 7 * (0 - 5));
}

TEST_F(EvaluationRessource, UnCoursDeDeuxPlacesSurUnePlaceImpaireEstUneDemiHeureMalPlacee) {
  Poids(DemiHeureStupide, -200);
  TEvaluationRessource evaluation(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0,
                                  false, 0);
  const TMasqueCours masque = Masque();
  // Place 1 is the second half of a two-place sequence, so the course straddles two sequences and
  // the weight applies once: -200. Place 2 opens a sequence and costs nothing.
  EXPECT_EQ(evaluation.EvaluerPlace(FCours, 1, 1, 1, &masque), -200);
  EXPECT_EQ(evaluation.EvaluerPlace(FCours, 1, 1, 2, &masque), 0);
}

TEST_F(EvaluationRessource, LeCoutDUneRessourceSurTroisNeDepasseJamaisLeTiers) {
  Poids(Regroupement, 2000000000);
  Poids(JourneeLibre, 2000000000);
  TEvaluationRessource evaluation(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0,
                                  false, 3);
  // The last constructor argument, 3, divides the range: 2147483647 / 3 = 715827882, and three
  // such costs add up to 2147483646, which still fits in an int32_t.
  EXPECT_EQ(evaluation.MaxValeur(), 2147483647 / 3);
  EXPECT_EQ(evaluation.MinValeur(), -2147483647 / 3);
  const TMasqueCours masque = Masque();
  const int32_t cout = evaluation.EvaluerPlace(FCours, 1, 1, 0, &masque);
  // Unbounded, the cost would be 2000000000 x (36 - 164) plus 2000000000 x (0 - 5), about -266
  // billion, far beyond 32 bits, so the lower bound is returned.
  EXPECT_EQ(cout, -2147483647 / 3);
}

TEST_F(EvaluationRessource, LaJourneeSansLeCoursNEstMesureeQuUneFoisParJour) {
  Poids(Regroupement, 100);
  TContexteContraintes contexte(FInfo);
  contexte.CoursAEvaluer.Numero = FCours;
  contexte.CoursAEvaluer.Duree = 2;
  TValeursPlaces grille(FInfo);
  grille.Initialiser(&contexte, nullptr, nullptr, DomaineDe({1}), false);
  TEvaluationRessource evaluation(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0,
                                  false, 0);
  const TMasqueCours masque = Masque();
  evaluation.Appliquer(grille, contexte, &masque, nullptr, DomaineDe({1}), 2, false);
  // Several starting places are tried per day, but the day without the course is the same for all
  // of them, so one measure per day is enough.
  EXPECT_EQ(evaluation.NombreMesuresDepart(), FInfo.JoursParSemaine);
  // At 0 and at 6 the course leaves one block of 6; at 2 blocks of 2 and 4.
  EXPECT_EQ(grille.GetValeur(1, 0), 36 - 164);
  EXPECT_EQ(grille.GetValeur(1, 2), 4 + 16 - 164);
  // Place 14 is place 6 of the second day; it repeats the value of place 0 because the block left
  // free is again six long.
  EXPECT_EQ(grille.GetValeur(1, 8 + 6), 36 - 164);
}

TEST_F(EvaluationRessource, EnPlaceUniqueSeuleLaPlaceDuContexteRecoitUnCout) {
  Poids(Regroupement, 100);
  TContexteContraintes contexte(FInfo);
  contexte.CoursAEvaluer.Numero = FCours;
  contexte.CoursAEvaluer.PlaceUnique = 10;
  // This option goes with PlaceUnique and restricts Appliquer to that place. Place 10 is place 2
  // of the second day, so one day is measured and place 0 stays at 0.
  contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
  TValeursPlaces grille(FInfo);
  grille.Initialiser(&contexte, nullptr, nullptr, DomaineDe({1}), false);
  grille.CoursEvalue.Domaine = DomaineDe({1});
  TEvaluationRessource evaluation(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}), Groupe, 0,
                                  false, 0);
  const TMasqueCours masque = Masque();
  evaluation.Appliquer(grille, contexte, &masque, nullptr, DomaineDe({1}), 2, false);
  EXPECT_NE(grille.GetValeur(1, 10), 0);
  EXPECT_EQ(grille.GetValeur(1, 0), 0);
  EXPECT_EQ(evaluation.NombreMesuresDepart(), 1U);
}

TEST_F(EvaluationRessource, DixPourCentDeCoursImpairsOtentLeurPoidsAuxBlocsImpairs) {
  // The fixture's one course has an even length, so the default weight from the country settings
  // stands.
  EXPECT_EQ(TEvaluationRessource::PoidsCoursImpairsParDefaut(*FEssai.Base),
            RemplirParametresSelonPays().OptionsCalculDef[CoursImpair]);
  auto& cours = FEssai.Table<TXiCours>();
  // With the fixture's course of 2 places, eight of 4 and one of 3, the base holds ten courses,
  // one of them not a whole number of two-place sequences.
  for (int32_t i = 0; i < 8; ++i) {
    const uint32_t numero = FEssai.Cours();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = 4;
    cours.Modifier(numero, ligne);
  }
  const uint32_t impair = FEssai.Cours();
  TypeCours ligne = cours.Donnees(impair);
  ligne.Duree = 3;
  cours.Modifier(impair, ligne);
  // One in ten.
  EXPECT_EQ(TEvaluationRessource::PoidsCoursImpairsParDefaut(*FEssai.Base), 0);
}

}  // namespace
}  // namespace calvane
