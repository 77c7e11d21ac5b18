/*
 * Checks which minutes a meeting may start at in its session, what a start costs, and which one
 * the evaluator picks. The tests fill a TRencontresEssai base with sessions, meetings and
 * unavailable minutes, run the rule set or the evaluator on one meeting, then read the
 * TValeursPlaces grid, the returned minute or the meeting's NonUrgence. Times are minutes from
 * midnight, and 1440 stands for no place. A meeting takes its start up to, but not including,
 * start plus length, so two meetings that touch do not collide.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/calcul/Mathematique.h"
#include "foundation/xi/CustomXi.h"
#include "timetable/rencontres/MrvContrainteRencontre.h"
#include "timetable/rencontres/MrvEvalRencontre.h"
#include "timetable/tests/rencontres/RencontresEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using Plages = std::vector<std::pair<uint32_t, uint32_t>>;

// Another meeting of the same teacher in the case's session. It gets no guardian, so a refusal it
// causes cannot come through one.
struct TypeCousinCas {
  uint32_t Place;
  uint32_t Duree;
  TypeEtatCours Etat;
};

struct TypeCasContraintes {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* Nom;
  uint32_t Duree;
  uint32_t DebutSession;
  uint32_t DureeSession;
  // Minutes the teacher needs between two meetings. With 5, a cousin at 1060 lasting 15 refuses a
  // 15-minute meeting from 1041 to 1079, since 1040 + 15 + 5 = 1060 and 1060 + 15 + 5 = 1080.
  uint32_t EcartProfs;
  std::vector<uint32_t> MinutesMere;
  std::vector<uint32_t> MinutesSession;
  std::vector<TypeCousinCas> CousinsProf;
  // The starts of the session refused, as inclusive ranges.
  Plages Interdites;
};

// Both ends count, so {1061, 1079} gives 19 starts. The ranges must be ascending and disjoint,
// because the result is compared with a list gathered minute by minute.
std::vector<uint32_t> Deplier(const Plages& APlages) {
  std::vector<uint32_t> places;
  for (auto [debut, fin] : APlages)
    for (uint32_t p = debut; p <= fin; ++p) places.push_back(p);
  return places;
}

class ContraintesRencontre : public ::testing::TestWithParam<TypeCasContraintes> {
 protected:
  essai::TRencontresEssai FBase;
};

TEST_P(ContraintesRencontre, RefusentLesDebutsAttendus) {
  const TypeCasContraintes& cas = GetParam();
  const uint32_t session = FBase.Session(cas.DebutSession, cas.DureeSession, cas.EcartProfs);
  const uint32_t rencontre = FBase.Rencontre(cas.Duree, {FBase.Mere}, APoser, 1440, 0, session);
  auto placerMinutes = [&](TypeGenreRencontre AGenre, uint32_t AElement,
                           const std::vector<uint32_t>& AMinutes) {
    // No minutes means no row at all, rather than a row with an empty mask.
    if (AMinutes.empty()) return;
    TypeDisponibiliteRencontre ligne;
    ligne.Ident = FBase.NouvelIdent();
    ligne.NumeroSessionRencontre = session;
    ligne.GenreElement = AGenre;
    ligne.NumeroElement = AElement;
    // One bit per minute in words of 32: minute 1050 is bit 26 of word 32, as 32 x 32 + 26 = 1050.
    for (uint32_t minute : AMinutes) ligne.Indisponibilites[minute / 32] |= 1u << (minute % 32);
    FBase.Table<TXiDisponibiliteRencontre>().TCustomXi::Creer(&ligne);
  };
  placerMinutes(GR_Responsable, FBase.Mere, cas.MinutesMere);
  placerMinutes(GR_Session, session, cas.MinutesSession);
  // The 0 selects the base's default teacher, whom the studied meeting has too; that is what makes
  // these meetings cousins.
  for (const TypeCousinCas& cousin : cas.CousinsProf)
    FBase.Rencontre(cousin.Duree, {}, cousin.Etat, cousin.Place, 0, session);

  auto jeu = CreerJeuDeContraintesRencontres(*FBase.Base);
  TValeursPlaces valeurs(kGrilleRencontres);
  // The empty second argument supplies no callback to judge cousins, so a placed one forbids the
  // starts that overlap it.
  jeu->AppliquerContraintesRencontreNumero(rencontre, {}, nullptr, TypeDiagnostics(), valeurs);

  std::vector<uint32_t> interdites;
  // A session may run past midnight: 1380 + 120 = 1500 is cut to 1440, beyond which the day has no
  // minute to ask about.
  const uint32_t fin = std::min(cas.DebutSession + cas.DureeSession, 1440u);
  for (uint32_t p = cas.DebutSession; p < fin; ++p)
    if (!valeurs.Possible(1, p)) interdites.push_back(p);
  EXPECT_EQ(interdites, Deplier(cas.Interdites));
}

// Several causes add up in the expected ranges. A meeting must end by the session's end and may
// not run across minute 1080, which is 18:00: a 20-minute one fits at 1060 but not at 1061. An
// unavailable minute refuses the starts whose span covers it, so 15 minutes over 1050 give 1036 to
// 1050. A locked cousin at 1060 refuses from 1046 without a gap, and its range then merges with
// the one before 18:00, up to 1079. An unplaced cousin refuses nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ContraintesRencontre,
    ::testing::Values(
        TypeCasContraintes{"UneMinute", 1, 1020, 120, 0, {}, {}, {}, {}},
        TypeCasContraintes{
            "VingtMinutes", 20, 1020, 120, 0, {}, {}, {}, {{1061, 1079}, {1121, 1139}}},
        TypeCasContraintes{"MinuteDuResponsable",
                           15,
                           1020,
                           120,
                           0,
                           {1050},
                           {},
                           {},
                           {{1036, 1050}, {1066, 1079}, {1126, 1139}}},
        TypeCasContraintes{"MinuteDeLaSession",
                           10,
                           1020,
                           120,
                           0,
                           {},
                           {1100},
                           {},
                           {{1071, 1079}, {1091, 1100}, {1131, 1139}}},
        TypeCasContraintes{"EcartAvecUnCousinPlace",
                           15,
                           1020,
                           120,
                           5,
                           {},
                           {},
                           {{1060, 15, Pose}},
                           {{1041, 1079}, {1126, 1139}}},
        TypeCasContraintes{"CousinVerrouilleSansEcart",
                           15,
                           1020,
                           120,
                           0,
                           {},
                           {},
                           {{1060, 15, Impose}},
                           {{1046, 1079}, {1126, 1139}}},
        TypeCasContraintes{"CousinNonPlaceIgnore",
                           15,
                           1020,
                           120,
                           5,
                           {},
                           {},
                           {{1060, 15, APoser}},
                           {{1066, 1079}, {1126, 1139}}},
        // The session runs past the day: its last minute is 1439, the last bit of the last set.
        TypeCasContraintes{
            "SessionAuDelaDuJour", 10, 1380, 120, 0, {1439}, {}, {}, {{1430, 1439}}}),
    [](const ::testing::TestParamInfo<TypeCasContraintes>& AInfo) { return AInfo.param.Nom; });

TEST(ContraintesRencontreQualite, UnResponsableSansCousinNePaieRienUnCousinLaSeuleEtendue) {
  essai::TRencontresEssai base;
  const uint32_t rencontre = base.Rencontre(10, {base.Mere});
  auto jeu = CreerJeuDeContraintesRencontres(*base.Base);
  TValeursPlaces valeurs(kGrilleRencontres);
  jeu->AppliquerContraintesRencontreNumero(rencontre, {}, nullptr, TypeDiagnostics(), valeurs);
  // 1130 is the last start that lets ten minutes end at 1140.
  for (uint32_t p = 1020; p < 1131; ++p)
    if (valeurs.Possible(1, p)) EXPECT_EQ(valeurs.GetValeur(1, p), 0) << p;

  // Added after the rule set was created: the next call must take the new meeting into account.
  base.Rencontre(15, {}, Pose, 1060);
  jeu->AppliquerContraintesRencontreNumero(rencontre, {}, nullptr, TypeDiagnostics(), valeurs);
  // Five a minute by which the teacher's presence would grow.
  EXPECT_EQ(valeurs.GetValeur(1, 1030), -5 * 30);
  EXPECT_EQ(valeurs.GetValeur(1, 1050), -5 * 10);
  // The cousin holds 1060 to 1075. Starting at 1090 adds 15 minutes of waiting and 10 of meeting,
  // 25 in all, hence -125.
  EXPECT_EQ(valeurs.GetValeur(1, 1090), -5 * (10 + 1090 - 1075));
}

// The cousins leave 1030 to 1050 free inside the teacher's presence. No start there lengthens it,
// so the values show the cost of cutting the slot alone.
TEST(ContraintesRencontreQualite, UnDebutQuiCoupeUnCreneauLibreEntreDeuxCousinsCoute) {
  essai::TRencontresEssai base;
  const uint32_t rencontre = base.Rencontre(5, {});
  base.Rencontre(10, {}, Pose, 1020);
  base.Rencontre(10, {}, Pose, 1050);
  auto jeu = CreerJeuDeContraintesRencontres(*base.Base);
  TValeursPlaces valeurs(kGrilleRencontres);
  jeu->AppliquerContraintesRencontreNumero(rencontre, {}, nullptr, TypeDiagnostics(), valeurs);
  // Free starts 1030..1045: next to a cousin costs least.
  EXPECT_EQ(valeurs.GetValeur(1, 1030), -(2 * 1 + 16 - 3));
  EXPECT_EQ(valeurs.GetValeur(1, 1045), -(2 * 1 + 16 - 3));
  // The 16 free starts are ranked from both ends and the nearer rank counts double. 1037 is 8th
  // from the left and 9th from the right: 16 + 9 - 3 = 22, against 2 + 16 - 3 = 15 at either end.
  EXPECT_EQ(valeurs.GetValeur(1, 1037), -(2 * 8 + 9 - 3));
  EXPECT_LT(valeurs.GetValeur(1, 1037), valeurs.GetValeur(1, 1030));
}

// With a callback, a placed cousin is submitted to it instead of forbidding its minutes. Returning
// true leaves the cousin where it is and charges AIncrement to the starts that overlap it.
TEST(ContraintesRencontreEchec, UnCousinLaisseEnPlaceCouteAuLieuDInterdire) {
  essai::TRencontresEssai base;
  const uint32_t rencontre = base.Rencontre(15, {});
  const uint32_t cousin = base.Rencontre(15, {}, Pose, 1060);
  auto jeu = CreerJeuDeContraintesRencontres(*base.Base);
  TValeursPlaces valeurs(kGrilleRencontres);
  std::vector<std::pair<uint32_t, uint32_t>> appels;
  const TypeTestSolutionEchec laisser = [&](uint32_t ACandidat, uint32_t ADeposeePar,
                                            int32_t& AIncrement) {
    appels.emplace_back(ACandidat, ADeposeePar);
    AIncrement = -1000;
    return true;
  };
  jeu->AppliquerContraintesRencontreNumero(rencontre, laisser, nullptr, TypeDiagnostics(), valeurs);
  // One call is expected for the cousin, although many starts overlap it.
  EXPECT_EQ(appels, (std::vector<std::pair<uint32_t, uint32_t>>{{cousin, rencontre}}));
  EXPECT_TRUE(valeurs.Possible(1, 1050));
  // From 1050 to 1065 the meeting overlaps the cousin, and its value is the increment alone, with
  // no presence cost on top.
  EXPECT_EQ(valeurs.GetValeur(1, 1050), -1000);
}

TEST(ContraintesRencontre, UneRencontreSansSessionLeveAvantToutChangement) {
  essai::TRencontresEssai base;
  const uint32_t rencontre = base.Rencontre(10, {}, APoser, 1440, 0, 999);
  // Copied before the calls that throw, so that the last check can tell whether they wrote to the
  // row.
  const int32_t avant = base.Ligne(rencontre).NonUrgence;
  TEvaluateurRencontre evaluateur(*base.Base);
  EXPECT_THROW(evaluateur.Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false),
               EExceptionArticleInexistant);
  EXPECT_THROW(evaluateur.Evaluer(4242, 0, 1439, TypeDiagnostics(), false),
               EExceptionArticleInexistant);
  EXPECT_EQ(base.Ligne(rencontre).NonUrgence, avant);
}

class EvaluateurRencontre : public ::testing::Test {
 protected:
  essai::TRencontresEssai FBase;
  // Takes the base in its initialiser, so it must stay declared after FBase.
  TEvaluateurRencontre FEvaluateur{*FBase.Base};
};

// Ten minutes cannot fit in five, so 1440 comes back, yet NonUrgence is still written. Its base is
// 10 x (2 - 100) = -980, which the wishes shift to -5000980, leave alone, or raise to 1999020.
TEST_F(EvaluateurRencontre, UneSessionPlusCourteQueLaRencontreNeDonneAucunePlace) {
  const uint32_t session = FBase.Session(1020, 5);
  struct {
    TypeVoeuRencontre Prof;
    TypeVoeuRencontre Eleve;
    int32_t Increment;
  } const voeux[] = {{Indispensable, Indispensable, -5000000},
                     {Souhaite, Souhaite, 0},
                     {PasRencontre, Souhaite, 2000000}};
  for (const auto& voeu : voeux) {
    const uint32_t rencontre =
        FBase.Rencontre(10, {FBase.Mere, FBase.Pere}, APoser, 1440, 0, session);
    TypeRencontre ligne = FBase.Ligne(rencontre);
    ligne.VoeuProfesseur = voeu.Prof;
    ligne.VoeuEleve = voeu.Eleve;
    FBase.Table<TXiRencontre>().TCustomXi::Modifier(rencontre, &ligne);
    EXPECT_EQ(FEvaluateur.Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false), 1440u);
    EXPECT_EQ(FBase.Ligne(rencontre).NonUrgence, 10 * (2 - 10 * 10) + voeu.Increment);
  }
}

// Only 1020 lets ten minutes end by 1030. A lower NonUrgence means a more urgent meeting, and
// having no second choice gives the lowest.
TEST_F(EvaluateurRencontre, UnSeulDebutPossibleRendLaRencontreInfinimentUrgente) {
  const uint32_t session = FBase.Session(1020, 10);
  const uint32_t rencontre = FBase.Rencontre(10, {}, APoser, 1440, 0, session);
  EXPECT_EQ(FEvaluateur.Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false), 1020u);
  EXPECT_EQ(FBase.Ligne(rencontre).NonUrgence, kMoinsInfini);
}

TEST_F(EvaluateurRencontre, AValeursEgalesLePremierDebutGagne) {
  const uint32_t rencontre = FBase.Rencontre(10, {});
  EXPECT_EQ(FEvaluateur.Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false), 1020u);
  EXPECT_EQ(FEvaluateur.Evaluer(rencontre, 1033, 1439, TypeDiagnostics(), false), 1033u);
  // 0 between best and second, then 10 x 0 + N² with N the possible starts.
  const int32_t possibles = FBase.Ligne(rencontre).NonUrgence;
  EXPECT_GT(possibles, 0);
}

// 1070 and 1090 both touch the cousin and both lengthen the presence by 10 minutes; the tie goes
// to the earlier.
TEST_F(EvaluateurRencontre, LeMeilleurDebutColleAuCousinDuProfesseur) {
  const uint32_t rencontre = FBase.Rencontre(10, {});
  FBase.Rencontre(10, {}, Pose, 1080);
  EXPECT_EQ(FEvaluateur.Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false), 1070u);
}

TEST_F(EvaluateurRencontre, UnResponsableIndisponibleOuOccupeALaPlace) {
  const uint32_t rencontre = FBase.Rencontre(10, {FBase.Mere, FBase.Pere}, Pose, 1030);
  FBase.Indisponible(GR_Responsable, FBase.Mere, {1035});
  EXPECT_TRUE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(rencontre, FBase.Mere));
  EXPECT_FALSE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(rencontre, FBase.Pere));
  const uint32_t autre = FBase.Responsable("Tante");
  EXPECT_FALSE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(rencontre, autre));
  // An unknown guardian or meeting counts as impossible, whereas a known guardian who does not
  // attend is no obstacle.
  EXPECT_TRUE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(rencontre, 4242));
  EXPECT_TRUE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(4242, FBase.Mere));
  // The father's other meeting with another teacher overlaps this one.
  const uint32_t autreProf = FBase.Professeur("Durand");
  FBase.Rencontre(10, {FBase.Pere}, Pose, 1035, autreProf);
  EXPECT_TRUE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(rencontre, FBase.Pere));
  const uint32_t nonPlacee = FBase.Rencontre(10, {FBase.Mere});
  // The mother is still unavailable at 1035, but a meeting without a place has no span to hold
  // against it.
  EXPECT_FALSE(FEvaluateur.PlaceRencontreImpossiblePourResponsable(nonPlacee, FBase.Mere));
}

TEST_F(EvaluateurRencontre, UneIndisponibiliteDureSeulementDesRessources) {
  const uint32_t rencontre = FBase.Rencontre(10, {FBase.Mere});
  FBase.Indisponible(GR_Professeur, FBase.Prof, {1045});
  FBase.Indisponible(GR_Session, FBase.SessionSoir, {1065});
  EXPECT_TRUE(FEvaluateur.PresenceIndisponibiliteDure(rencontre, 1040));
  // The span from 1060 covers minute 1065, which is closed for the session and not for the
  // teacher, so it does not count as hard.
  EXPECT_FALSE(FEvaluateur.PresenceIndisponibiliteDure(rencontre, 1060));
  EXPECT_FALSE(FEvaluateur.PresenceIndisponibiliteDure(rencontre, 1020));
}

// Meetings are linked by a shared teacher, as libre is, or a shared guardian, as verrouillee is.
// The one named etrangere shares the pupil alone and stays out of both the list and the sets.
TEST_F(EvaluateurRencontre, CollisionsAvecLesRencontresLiees) {
  const uint32_t rencontre = FBase.Rencontre(15, {FBase.Mere});
  const uint32_t libre = FBase.Rencontre(10, {}, Pose, 1040);
  const uint32_t autreProf = FBase.Professeur("Durand");
  const uint32_t verrouillee = FBase.Rencontre(10, {FBase.Mere}, Impose, 1050, autreProf);
  const uint32_t etrangere = FBase.Rencontre(10, {FBase.Pere}, Pose, 1040, autreProf);
  EXPECT_EQ(TEvaluateurRencontre::RencontresLiees(*FBase.Base, rencontre, true),
            (std::vector<uint32_t>{rencontre, libre, verrouillee}));
  static_cast<void>(etrangere);

  // From 1040 the 15 minutes reach 1055 and meet both linked meetings. The locked one makes the
  // answer false unless the last argument forces it; then it is collected like the free one.
  TypeEnsembleCardinal refuses;
  EXPECT_FALSE(
      TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1040, refuses, false));
  TypeEnsembleCardinal forces;
  EXPECT_TRUE(
      TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1040, forces, true));
  EXPECT_TRUE(forces.IsEqual({libre, verrouillee}));
  // Ending where the next one starts is no collision.
  TypeEnsembleCardinal avant;
  EXPECT_TRUE(
      TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1025, avant, false));
  EXPECT_EQ(avant.Count(), 0);
  TypeEnsembleCardinal libres;
  EXPECT_TRUE(
      TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1030, libres, false));
  EXPECT_TRUE(libres.IsEqual({libre}));
  // Over the span it is about to take: a longer one reaches the locked meeting, a shorter one
  // ends where the free one starts.
  TypeEnsembleCardinal plusLongue;
  EXPECT_FALSE(TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1030, plusLongue,
                                                           false, 25));
  TypeEnsembleCardinal plusCourte;
  EXPECT_TRUE(TEvaluateurRencontre::RencontresEnCollision(*FBase.Base, rencontre, 1030, plusCourte,
                                                          false, 10));
  EXPECT_EQ(plusCourte.Count(), 0);
}

}  // namespace
}  // namespace calvane
