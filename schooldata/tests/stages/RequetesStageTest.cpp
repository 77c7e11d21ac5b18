/*
 * Tests the queries on internships: their state on a date, their periods cut to a school year, and
 * their links with pupils, classes, sessions, tutors, teachers and grading periods. The fixture
 * inherits a school base and adds a previous year, an internship type, a session, a class and two
 * pupils, of whom Martin alone is put in the class. Tests create an internship with Stage, then
 * give it dates with Periode; having no period is a case of its own. The current date is read from
 * a field through a function handed to the queries, so results do not follow the clock. Lists of
 * numbers are compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncoderDate(AAnnee, AMois, AJour);
}

// The base's year runs from 1 September 2025 to 3 July 2026; the year
// before from 2 September 2024 to 4 July 2025.
class RequetesStageTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesStageTest() {
    TypeAnneePrecedente precedente = Table<TXiAnneePrecedente>().NouvelArticle();
    precedente.Libelle = "2024-2025";
    precedente.PremiereDate = J(2024, 9, 2);
    precedente.DerniereDate = J(2025, 7, 4);
    // The bounds of the earlier year differ by a day from those of the base's year, so a test can
    // tell which of the two a query used.
    Table<TXiAnneePrecedente>().Creer(precedente);
    TypeTypeDeStage type = Table<TXiTypeDeStage>().NouvelArticle();
    type.Libelle = "Observation";
    FType = Table<TXiTypeDeStage>().Creer(type);
    // Session copies FType into its row, so the type has to be created first.
    FSession = Session("Stage de seconde");
    F2A = NouvelleClasse("2A");
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    // Durand is left without a class on purpose; tests that need him in one add the membership
    // themselves.
    Membre(FMartin, TypeGenreRessource::Classe, F2A);
    // The function captures this and reads the field at each call, so a date changed later by a
    // test would be seen. The field already holds 8 October 2025, as members are initialised
    // before this body.
    Q().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesStage& Q() { return Requetes<TRequetesStage>(); }

  uint32_t Session(const char* ALibelle) {
    TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
    session.Libelle = ALibelle;
    session.NumeroTypeDeStage = FType;
    return Table<TXiSessionDeStage>().Creer(session);
  }
  // An interruption of 0 means not interrupted, a session of 0 an internship outside any session,
  // and a history number of 0 no session of an earlier year. No period is created here.
  uint32_t Stage(uint32_t AEleve, uint32_t ASession, TDateTime AInterruption = 0,
                 uint32_t AHistorique = 0) {
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = ASession;
    stage.DateInterruption = AInterruption;
    stage.NumeroSessionStageHistorique = AHistorique;
    return Table<TXiStage>().Creer(stage);
  }
  // Adds one period, whose first and last days both belong to it. It may be called several times
  // for one internship, in any order of dates.
  void Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage dates = Table<TXiDatesStage>().NouvelArticle();
    dates.NumeroStage = AStage;
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    Table<TXiDatesStage>().Creer(dates);
  }

  // AAnnee is the year in which the school year begins: a session of June 2023 is entered under
  // 2022.
  uint32_t Historique(const char* ALibelle, int32_t AAnnee) {
    TypeSessionDeStageHistorique historique = Table<TXiSessionDeStageHistorique>().NouvelArticle();
    historique.Libelle = ALibelle;
    historique.Annee = AAnnee;
    historique.NumeroTypeDeStage = FType;
    return Table<TXiSessionDeStageHistorique>().Creer(historique);
  }

  uint32_t FType = 0;
  uint32_t FSession = 0;
  uint32_t F2A = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  TDateTime FMaintenant = J(2025, 10, 8);
};

TEST_F(RequetesStageTest, StateOnADateFollowsThePeriodsAndTheGapsBetweenThem) {
  // The later period is written first: the order of the rows does not count.
  const uint32_t deuxPeriodes = Stage(FMartin, FSession);
  Periode(deuxPeriodes, J(2026, 3, 2), J(2026, 3, 6));
  Periode(deuxPeriodes, J(2025, 10, 6), J(2025, 10, 10));
  const uint32_t unePeriode = Stage(FDurand, FSession);
  Periode(unePeriode, J(2026, 1, 5), J(2026, 1, 9));
  // Neither a session nor a period: this internship is reported as still to come whatever the date
  // asked, here one in January 2026.
  const uint32_t sansPeriode = Stage(FDurand, 0);
  // The interruption, on 1 December, comes before the period has even begun.
  const uint32_t interrompu = Stage(FMartin, 0, J(2025, 12, 1));
  Periode(interrompu, J(2026, 1, 5), J(2026, 1, 9));
  struct TCas {
    const char* Nom;
    uint32_t Stage;
    TDateTime Date;
    TypeEtatStage Etat;
  };
  // The earliest start and the latest end decide what is before and after, and the gap between two
  // periods counts as in progress. So 15 December is ST_EnCours for the internship with periods in
  // October and March, but ST_AVenir for the one that starts in January. Adding 0.75 gives 18:00
  // on the last day, which still belongs to it. An interruption outweighs the dates, even on a day
  // before it.
  const TCas cas[] = {
      {"before the first period", deuxPeriodes, J(2025, 10, 3), ST_AVenir},
      {"on the first day", deuxPeriodes, J(2025, 10, 6), ST_EnCours},
      {"on the last day, with a time", deuxPeriodes, J(2025, 10, 10) + 0.75, ST_EnCours},
      {"between the two periods", deuxPeriodes, J(2025, 12, 15), ST_EnCours},
      {"after the last period", deuxPeriodes, J(2026, 3, 7), ST_Termine},
      {"before a single period", unePeriode, J(2025, 12, 15), ST_AVenir},
      {"after a single period", unePeriode, J(2026, 1, 10), ST_Termine},
      {"without a period", sansPeriode, J(2026, 1, 10), ST_AVenir},
      {"interrupted, before its interruption", interrompu, J(2025, 11, 1), ST_Interrompu},
  };
  for (const TCas& un : cas) EXPECT_EQ(Q().EtatStage(un.Stage, un.Date), un.Etat) << un.Nom;

  // Today is 8 October 2025.
  EXPECT_EQ(Q().StagesDeSessionSelonEtats(FSession, EtatStageDansEnsemble(ST_EnCours)),
            (Numeros{deuxPeriodes}));
  // Durand's internship starts on 5 January 2026, still ahead on the current date of the fixture.
  EXPECT_EQ(Q().StagesDeSessionSelonEtats(FSession, EtatStageDansEnsemble(ST_AVenir)),
            (Numeros{unePeriode}));
  // A third internship of the session, interrupted and without a period. It is absent from the
  // list of those not interrupted and alone under ST_Interrompu: the other interrupted one has no
  // session.
  const uint32_t interrompuDeSession = Stage(FDurand, FSession, J(2025, 9, 15));
  EXPECT_EQ(Q().StagesNonInterrompusDeSession(FSession), (Numeros{deuxPeriodes, unePeriode}));
  EXPECT_EQ(Q().StagesDeSessionSelonEtats(FSession, EtatStageDansEnsemble(ST_Interrompu)),
            (Numeros{interrompuDeSession}));
  // Martin is in 2A, Durand in no class.
  EXPECT_EQ(Q().ElevesDeClasseEnStageDansSession(FSession, F2A), (Numeros{FMartin}));
}

TEST_F(RequetesStageTest, PeriodsAreGivenByEndAndClippedToTheirSchoolYear) {
  const uint32_t stage = Stage(FMartin, FSession);
  // The periods are entered latest first, so the expected lists also show that the query sorts
  // them.
  Periode(stage, J(2026, 5, 4), J(2026, 7, 10));
  Periode(stage, J(2025, 8, 20), J(2025, 9, 10));
  Periode(stage, J(2025, 5, 12), J(2025, 5, 23));
  EXPECT_EQ(Q().PeriodeValiditeStage(stage),
            (TTableauIntervalDateTime{{J(2025, 5, 12), J(2025, 5, 23)},
                                      {J(2025, 8, 20), J(2025, 9, 10)},
                                      {J(2026, 5, 4), J(2026, 7, 10)}}));
  // The overall span runs from the first start to the last end and takes no account of the gaps
  // between periods.
  EXPECT_EQ(Q().PeriodeValiditeGlobaleStage(stage),
            (TypeIntervalDateTime{J(2025, 5, 12), J(2026, 7, 10)}));
  // In the year of 2025 the August period starts on 1 September; the one
  // ending after 3 July 2026 is left out.
  EXPECT_EQ(Q().PeriodeValiditeStageDansLAnneeScolaire(stage, 2025),
            (TTableauIntervalDateTime{{J(2025, 9, 1), J(2025, 9, 10)}}));
  // The year before comes from the previous years' table.
  EXPECT_EQ(Q().PeriodeValiditeStageDansLAnneeScolaire(stage, 2024),
            (TTableauIntervalDateTime{{J(2025, 5, 12), J(2025, 5, 23)}}));
  // A school year is named by the year it starts in: May 2025 belongs to 2024, while the periods
  // of August 2025 and May 2026 give 2025.
  EXPECT_EQ(Q().AnneesDuStage(stage), (std::vector<int32_t>{2024, 2025}));
  // The base's year comes first here and the earlier year after it, the reverse of the order in
  // AnneesDuStage. The period ending on 10 July 2026 is again missing.
  EXPECT_EQ(Q().PeriodesValiditeStageParAnnee(stage),
            (TTableauIntervalDateTime{{J(2025, 9, 1), J(2025, 9, 10)},
                                      {J(2025, 5, 12), J(2025, 5, 23)}}));
  // A year with neither a previous-year row nor the base's year.
  TDateTime debut = 0;
  TDateTime fin = 0;
  // The day and month of the base's year are carried over to the year asked, which gives 1
  // September 2027 and 3 July 2028.
  Q().BornesAnneeScolaire(2027, debut, fin);
  EXPECT_EQ(debut, J(2027, 9, 1));
  EXPECT_EQ(fin, J(2028, 7, 3));

  const uint32_t sansPeriode = Stage(FDurand, 0);
  // Without periods the list is empty and the overall span is a default interval.
  EXPECT_TRUE(Q().PeriodeValiditeStage(sansPeriode).empty());
  EXPECT_EQ(Q().PeriodeValiditeGlobaleStage(sansPeriode), TypeIntervalDateTime{});
  // With no period and no session to go by, the year falls back to that of the base.
  EXPECT_EQ(Q().AnneesDuStage(sansPeriode), (std::vector<int32_t>{2025}));
}

TEST_F(RequetesStageTest, YearsOfAnInternshipWithoutPeriodComeFromItsSessions) {
  const uint32_t session = Session("Stage de juin");
  TypeDatesSession dates = Table<TXiDatesSession>().NouvelArticle();
  // The dates go on the session itself, not on an internship, which is what the query turns to
  // when an internship has no period.
  dates.NumeroSession = session;
  dates.DateDebut = J(2025, 6, 2);
  dates.DateFin = J(2025, 6, 13);
  Table<TXiDatesSession>().Creer(dates);
  const uint32_t ancienne = Historique("Juin 2023", 2022);
  // The session of June 2025 falls in the school year begun in 2024, and the historical one gives
  // its own year, 2022. Both are kept, earliest first.
  EXPECT_EQ(Q().AnneesDuStage(Stage(FMartin, session, 0, ancienne)),
            (std::vector<int32_t>{2022, 2024}));
  // With a historical session alone there is no fallback to the base's year.
  EXPECT_EQ(Q().AnneesDuStage(Stage(FMartin, 0, 0, ancienne)), (std::vector<int32_t>{2022}));
}

TEST_F(RequetesStageTest, PupilsTutorsAndTeachersOfInternships) {
  const uint32_t deSession = Stage(FMartin, FSession);
  Periode(deSession, J(2026, 1, 5), J(2026, 1, 9));
  // Outside any session, this internship shows what the flags of the later queries leave out.
  const uint32_t libre = Stage(FDurand, 0);
  Periode(libre, J(2026, 2, 2), J(2026, 2, 6));
  // Tied to a session of an earlier year through its history number, with 0 as its current
  // session.
  const uint32_t historique = Stage(FMartin, 0, 0, Historique("Juin 2025", 2024));
  Periode(historique, J(2025, 6, 2), J(2025, 6, 6));

  EXPECT_TRUE(Q().EleveEnStageALaDate(FMartin, J(2026, 1, 5)));
  // The last day still counts, and the day after does not.
  EXPECT_TRUE(Q().EleveEnStageALaDate(FMartin, J(2026, 1, 9)));
  EXPECT_FALSE(Q().EleveEnStageALaDate(FMartin, J(2026, 1, 10)));
  // Historical internships count too.
  EXPECT_TRUE(Q().EleveEnStageALaDate(FMartin, J(2025, 6, 4)));
  // The interval asked touches the June period on its last day and the January one on its first:
  // one common day is enough. The list follows the internship numbers and not the dates, as the
  // January one was created first.
  EXPECT_EQ(Q().StagesDEleveSurPeriode(FMartin, J(2025, 6, 6), J(2026, 1, 5)),
            (Numeros{deSession, historique}));
  EXPECT_FALSE(Q().EleveEnStageSurPeriode(FMartin, J(2026, 1, 10), J(2026, 1, 31)));
  // Durand's internship has no session: it counts when the flag is true and is ignored when it is
  // false.
  EXPECT_TRUE(Q().EleveAUnStage(FDurand, true));
  EXPECT_FALSE(Q().EleveAUnStage(FDurand, false));
  EXPECT_EQ(Q().ClasseDEleveDuStage(deSession), F2A);
  // An unknown internship gives class 0 instead of an error.
  EXPECT_EQ(Q().ClasseDEleveDuStage(9999), 0u);

  const uint32_t trimestre =
      Table<TXiPeriodeNotation>().Creer(Table<TXiPeriodeNotation>().NouvelArticle());
  auto& periodes = Table<TXiRelationStagePeriodeNotation>();
  // Both of Martin's internships are linked to the same grading period, so the check below turns
  // on their sessions alone.
  for (uint32_t stage : {deSession, historique}) {
    TypeRelationStagePeriodeNotation lien = periodes.NouvelArticle();
    lien.NumeroStage = stage;
    lien.NumeroPeriodeNotation = trimestre;
    periodes.Creer(lien);
  }
  // The historical internship is left out although its link to the period exists.
  EXPECT_EQ(Q().StagesDEleveDePeriodeNotation(FMartin, trimestre), (Numeros{deSession}));
  EXPECT_TRUE(Q().StagesDEleveDePeriodeNotation(FMartin, trimestre + 1).empty());

  auto& professeurs = Table<TXiRelationStageProfesseur>();
  TypeRelationStageProfesseur referent = professeurs.NouvelArticle();
  referent.NumeroStage = libre;
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "DUPONT";
  professeur.NumeroAutorisation = 1;
  // The base class Creer is called by name, with the address of the row, in place of the one the
  // teacher table declares.
  const uint32_t dupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  referent.NumeroProfesseur = dupont;
  professeurs.Creer(referent);
  // Dupont follows an internship without a session, so the last flag decides here too: true finds
  // it, false does not.
  EXPECT_TRUE(Q().ProfesseurReferentDEleve(FDurand, dupont, true));
  EXPECT_FALSE(Q().ProfesseurReferentDEleve(FDurand, dupont, false));
  EXPECT_FALSE(Q().ProfesseurReferentDEleve(FMartin, dupont, true));
  // A teacher is linked at most once to an internship.
  EXPECT_ANY_THROW(professeurs.Creer(referent));

  auto& maitres = Table<TXiRelationStageMaitreDeStage>();
  for (uint32_t stage : {libre, historique, deSession}) {
    TypeRelationStageMaitreDeStage lien = maitres.NouvelArticle();
    lien.NumeroStage = stage;
    // Tutor 3 is a bare number: his row is not what the queries read.
    lien.NumeroMaitreDeStage = 3;
    // The identifier is set by hand; adding the internship number gives each of the three links a
    // different one.
    lien.Ident = 900 + stage;
    maitres.TCustomXi::Creer(&lien);
  }
  EXPECT_EQ(Q().StagesDeMaitreDeStagePourEleve(3, FMartin), (Numeros{deSession, historique}));
  // Martin has two internships with this tutor but is listed once. He comes before Durand although
  // the first link created was for Durand's internship.
  EXPECT_EQ(Q().ElevesDeMaitreDeStage(3), (Numeros{FMartin, FDurand}));
  EXPECT_TRUE(Q().ElevesDeMaitreDeStage(4).empty());
}

// Each link table answers from both its ends: an internship's links by rank (tutors and
// referents) or by period, the other end's links, and the one link of a pair.
TEST_F(RequetesStageTest, TheLinksOfAnInternshipFromBothEnds) {
  const uint32_t premier = Stage(FMartin, FSession);
  const uint32_t second = Stage(FDurand, FSession);
  auto& referents = Table<TXiRelationStageProfesseur>();
  uint32_t professeurs[2] = {};
  for (uint32_t& numero : professeurs) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = Table<TXiProfesseur>().NouvelIdent();
    // The loop variable is a reference into the array, so subtracting the start of the array gives
    // its index: PROF0, then PROF1.
    professeur.Nom = "PROF" + std::to_string(&numero - professeurs);
    professeur.NumeroAutorisation = 1;
    numero = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Creates a teacher's link and repeats the rank in the comment text, so that reading "Suivi 1"
  // back proves which link was found.
  auto referent = [&](uint32_t AStage, uint32_t AProfesseur, uint32_t AOrdre) {
    TypeRelationStageProfesseur lien = referents.NouvelArticle();
    lien.NumeroStage = AStage;
    lien.NumeroProfesseur = AProfesseur;
    lien.OrdreHierarchique = AOrdre;
    lien.Appreciation = "Suivi " + std::to_string(AOrdre);
    return referents.Creer(lien);
  };
  // Created out of rank and out of internship order.
  const uint32_t secondRang2 = referent(second, professeurs[0], 2);
  const uint32_t premierRang2 = referent(premier, professeurs[0], 2);
  const uint32_t premierRang1 = referent(premier, professeurs[1], 1);
  auto& maitres = Table<TXiRelationStageMaitreDeStage>();
  // Creates a tutor's link. The identifier is asked from the table beforehand, as the row is
  // stored through the base class Creer.
  auto tuteur = [&](uint32_t AStage, uint32_t AMaitre, uint32_t AOrdre) {
    TypeRelationStageMaitreDeStage lien = maitres.NouvelArticle();
    lien.NumeroStage = AStage;
    lien.NumeroMaitreDeStage = AMaitre;
    lien.OrdreHierarchique = AOrdre;
    lien.Ident = maitres.NouvelIdent();
    return maitres.TCustomXi::Creer(&lien);
  };
  // Tutors 3 and 4 are bare numbers.
  const uint32_t tuteur4 = tuteur(premier, 4, 2);
  // Tutor 3 has the better rank but is linked after tutor 4, so a list in order of creation would
  // fail the check by rank.
  const uint32_t tuteur3 = tuteur(premier, 3, 1);
  const uint32_t tuteur3Second = tuteur(second, 3, 1);
  auto periode = [&](const char* ANom) {
    TypePeriodeNotation ligne = Table<TXiPeriodeNotation>().NouvelArticle();
    ligne.Libelle = ANom;
    return Table<TXiPeriodeNotation>().Creer(ligne);
  };
  const uint32_t trimestre = periode("Trimestre");
  const uint32_t semestre = periode("Semestre");
  auto& periodes = Table<TXiRelationStagePeriodeNotation>();
  auto dansPeriode = [&](uint32_t AStage, uint32_t APeriode) {
    TypeRelationStagePeriodeNotation lien = periodes.NouvelArticle();
    lien.NumeroStage = AStage;
    lien.NumeroPeriodeNotation = APeriode;
    return periodes.Creer(lien);
  };
  // The semester is linked first although it was created second. The expected list starts with the
  // term, so the periods do not come in the order of their links.
  const uint32_t premierSemestre = dansPeriode(premier, semestre);
  const uint32_t premierTrimestre = dansPeriode(premier, trimestre);
  const uint32_t secondTrimestre = dansPeriode(second, trimestre);

  // The queries run while this table is being filled, before the loop, so the name in each row is
  // what tells a failing query apart. The links of a teacher follow the internships: the one for
  // premier comes first although the one for second was created before it.
  const struct {
    const char* Nom;
    Numeros Obtenus;
    Numeros Attendus;
  } cas[] = {
      {"referents by rank", referents.RelationsDeStage(premier), {premierRang1, premierRang2}},
      {"a teacher's links",
       referents.RelationsDeProfesseur(professeurs[0]),
       {premierRang2, secondRang2}},
      {"a teacher's internships", referents.StagesDeProfesseur(professeurs[0]), {premier, second}},
      {"tutors by rank", maitres.RelationsDeStage(premier), {tuteur3, tuteur4}},
      {"a tutor's links", maitres.RelationsDeMaitreDeStage(3), {tuteur3, tuteur3Second}},
      {"periods of an internship",
       periodes.PeriodesNotationDeStage(premier),
       {trimestre, semestre}},
      {"links of a period",
       periodes.RelationsDePeriodeNotation(trimestre),
       {premierTrimestre, secondTrimestre}},
      {"links of an internship", periodes.RelationsDeStage(second), {secondTrimestre}},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Obtenus, c.Attendus) << c.Nom;
  EXPECT_EQ(referents.RelationStageProfesseur(premier, professeurs[1]), premierRang1);
  // A pair without a link gives 0, and its comment is an empty text.
  EXPECT_EQ(referents.RelationStageProfesseur(second, professeurs[1]), 0u);
  EXPECT_EQ(referents.AppreciationProfesseur(premier, professeurs[1]), "Suivi 1");
  EXPECT_EQ(referents.AppreciationProfesseur(second, professeurs[1]), "");
  EXPECT_EQ(maitres.RelationStageMaitreDeStage(second, 3), tuteur3Second);
  // Tutor 4 exists in the table through the first internship, but the pair asked here has no link.
  EXPECT_EQ(maitres.RelationStageMaitreDeStage(second, 4), 0u);
  EXPECT_EQ(periodes.RelationStagePeriodeNotation(premier, semestre), premierSemestre);
  EXPECT_EQ(periodes.RelationStagePeriodeNotation(second, semestre), 0u);
}

TEST_F(RequetesStageTest, InternshipsThatANewFirstOrLastDateWouldCut) {
  // Starts in August and ends on 5 September, so it lies across the first day of the base's year.
  const uint32_t avant = Stage(FMartin, 0);
  Periode(avant, J(2025, 8, 25), J(2025, 9, 5));
  // Lies wholly before the base's year. It also starts before both dates tried below, yet appears
  // in neither list, as a new first date would not cut it.
  const uint32_t ancien = Stage(FMartin, 0);
  Periode(ancien, J(2025, 6, 2), J(2025, 6, 6));
  const uint32_t octobre = Stage(FDurand, 0);
  Periode(octobre, J(2025, 10, 6), J(2025, 10, 10));
  // Ends on 10 July 2026, a week after the last day of the base's year.
  const uint32_t juillet = Stage(FDurand, 0);
  Periode(juillet, J(2026, 6, 29), J(2026, 7, 10));
  EXPECT_EQ(Q().StagesCommencantAvant(J(2025, 9, 8)), (Numeros{avant}));
  // 7 October falls inside the period of 6 to 10 October, so that internship would now lose its
  // first day.
  EXPECT_EQ(Q().StagesCommencantAvant(J(2025, 10, 7)), (Numeros{avant, octobre}));
  EXPECT_EQ(Q().StagesFinissantApres(J(2026, 7, 1)), (Numeros{juillet}));
  // With the last date brought back to 1 October, both later internships run past it, while the
  // one that ended on 5 September does not.
  EXPECT_EQ(Q().StagesFinissantApres(J(2025, 10, 1)), (Numeros{octobre, juillet}));
}

TEST_F(RequetesStageTest, TheBasesAbsenceQueriesSeeTheDaysOfAnInternship) {
  // The interruption of 20 November comes after the period has ended, and the days from 3 to 7
  // November still count as spent on the internship.
  Periode(Stage(FMartin, FSession, J(2025, 11, 20)), J(2025, 11, 3), J(2025, 11, 7));
  const struct {
    const char* Nom;
    uint32_t Eleve;
    TDateTime Date;
    bool EnStage;
  } cas[] = {
      {"first day", FMartin, J(2025, 11, 3), true},
      {"last day", FMartin, J(2025, 11, 7), true},
      {"the day after", FMartin, J(2025, 11, 8), false},
      {"the day before", FMartin, J(2025, 11, 2), false},
      {"another pupil", FDurand, J(2025, 11, 5), false},
  };
  for (const auto& c : cas) {
    // Both flags start at the opposite of what is expected, so a query that left either one
    // untouched would fail the check.
    bool matin = !c.EnStage, apresMidi = !c.EnStage;
    Requetes<TRequetesAbsenceEleve>().DemiJourneesEnStage(c.Eleve, c.Date, matin, apresMidi);
    EXPECT_EQ(matin, c.EnStage) << c.Nom;
    EXPECT_EQ(apresMidi, c.EnStage) << c.Nom;
  }
}

// A session is listed when it is linked to one of the resources given and the pupil has an
// internship in it that touches one of the intervals.
TEST_F(RequetesStageTest, SessionsLinkedToAPupilsClassesOverIntervals) {
  const uint32_t seconde = FSession;
  const uint32_t autreSession = Session("Stage de premiere");
  const uint32_t lien = Table<TXiRelationSessionDeStageRessource>().Creer(
      TypeRelationSessionDeStageRessource{0, seconde, TypeGenreRessource::Classe, F2A});
  // Martin is not made a member of this class. His internship in the session linked to it is
  // enough for that session to be listed below.
  const uint32_t premiere = NouvelleClasse("1A");
  Table<TXiRelationSessionDeStageRessource>().Creer(
      TypeRelationSessionDeStageRessource{0, autreSession, TypeGenreRessource::Classe, premiere});
  Periode(Stage(FMartin, seconde), J(2025, 11, 3), J(2025, 11, 7));
  Periode(Stage(FMartin, autreSession), J(2026, 1, 5), J(2026, 1, 9));
  // Without a session an internship is never listed.
  Periode(Stage(FMartin, 0), J(2025, 11, 3), J(2025, 11, 7));
  // Wraps one interval into the list that the query takes.
  auto intervalles = [](TDateTime ADebut, TDateTime AFin) {
    return TTableauIntervalDateTime{TypeIntervalDateTime{ADebut, AFin}};
  };
  // In the first row the interval starts on 7 November, the last day of the period, and that
  // single day is enough. In the second it stops on 2 November, the eve of the first day. The
  // number premiere + 1 is that of no class linked to a session here, so the third row finds
  // nothing even over the whole year.
  const struct {
    const char* Nom;
    std::vector<uint32_t> Ressources;
    TTableauIntervalDateTime Intervalles;
    Numeros Attendues;
  } cas[] = {
      {"the period's last day", {F2A}, intervalles(J(2025, 11, 7), J(2025, 11, 20)), {seconde}},
      {"before the period", {F2A}, intervalles(J(2025, 10, 1), J(2025, 11, 2)), {}},
      {"another class", {premiere + 1}, intervalles(J(2025, 9, 1), J(2026, 6, 30)), {}},
      {"both sessions' classes",
       {premiere, F2A},
       intervalles(J(2025, 9, 1), J(2026, 6, 30)),
       {seconde, autreSession}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().SessionsDEleveLieesAuxRessources(FMartin, TypeGenreRessource::Classe,
                                                   un.Ressources, un.Intervalles),
              un.Attendues)
        << un.Nom;
  auto& liens = Table<TXiRelationSessionDeStageRessource>();
  // The link is found from its three parts: session, kind and number.
  EXPECT_EQ(liens.RelationSessionRessource(seconde, TypeGenreRessource::Classe, F2A), lien);
  EXPECT_TRUE(liens.SessionsDeRessource(TypeGenreRessource::Classe, F2A).IsEqual({seconde}));
  // The same session cannot be linked twice to the same class.
  EXPECT_ANY_THROW(liens.Creer(
      TypeRelationSessionDeStageRessource{0, seconde, TypeGenreRessource::Classe, F2A}));
}

TEST_F(RequetesStageTest, ASessionsLinkIsUsedWhileAPupilOfItsInternshipsIsInTheClass) {
  const uint32_t lien2A = Table<TXiRelationSessionDeStageRessource>().Creer(
      TypeRelationSessionDeStageRessource{0, FSession, TypeGenreRessource::Classe, F2A});
  // The same session is linked to two classes, so the answers below depend on the pupils and their
  // dates, not on the session.
  const uint32_t f2B = NouvelleClasse("2B");
  const uint32_t lien2B = Table<TXiRelationSessionDeStageRessource>().Creer(
      TypeRelationSessionDeStageRessource{0, FSession, TypeGenreRessource::Classe, f2B});
  // Durand is in 2B from January only; his internship is in November.
  auto& relations = Table<TXiRelationRessourceEleve>();
  TypeRelationRessourceEleve relation = relations.NouvelArticle();
  relation.NumeroEleve = FDurand;
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = f2B;
  // The dates are written out because the membership must begin after the internship has ended.
  relation.DateDebut = J(2026, 1, 5);
  relation.DateFin = J(2026, 7, 3);
  relations.Creer(relation);
  // The two internships cover the same days; what separates the pupils is when they are in their
  // class.
  Periode(Stage(FMartin, FSession), J(2025, 11, 3), J(2025, 11, 7));
  Periode(Stage(FDurand, FSession), J(2025, 11, 3), J(2025, 11, 7));
  EXPECT_TRUE(Q().RelationSessionRessourceUtilisee(lien2A));
  // Durand has an internship in the session and is a pupil of 2B, but he joins on 5 January, after
  // the internship ended on 7 November. The two never overlap, so the link is not in use.
  EXPECT_FALSE(Q().RelationSessionRessourceUtilisee(lien2B));
  // An unknown link number answers false and does not throw.
  EXPECT_FALSE(Q().RelationSessionRessourceUtilisee(9999));
}

TEST_F(RequetesStageTest, TheInternshipsOfAReportCardTemplatesPupils) {
  TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
  periode.Libelle = "Semestre";
  periode.DateDebut = J(2025, 9, 1);
  periode.DateFin = J(2026, 1, 31);
  const uint32_t semestre = Table<TXiPeriodeNotation>().Creer(periode);
  // A bare number: the test creates no row for this template, and the link below is what gives it
  // a meaning.
  constexpr uint32_t kBulletin = 7;
  // This row ties the template to a class for one grading period. The query goes from template and
  // period to the class, then to its pupils and their internships.
  TypeRelationPeriodeNotationClasse relation;
  relation.Ident = 9001;
  relation.NumeroClasse = F2A;
  relation.NumeroPeriodeNotation = semestre;
  relation.NumeroBulletin = kBulletin;
  Table<TXiRelationPeriodeNotationClasse>().TCustomXi::Creer(&relation);
  // Durand joins the class here, so that the list has to gather the internships of two pupils.
  Membre(FDurand, TypeGenreRessource::Classe, F2A);
  const uint32_t enCours = Stage(FMartin, FSession);
  // Interrupted, so it must be missing from the list; its number is not kept for that reason.
  Stage(FMartin, FSession, J(2025, 11, 20));
  const uint32_t deDurand = Stage(FDurand, FSession);
  // Attached to a historical session and no current one, it must be missing too.
  Stage(FDurand, 0, 0, Historique("2024", 2024));
  EXPECT_EQ(Q().StagesDesElevesDuBulletin(kBulletin, semestre), (Numeros{enCours, deDurand}));
  EXPECT_TRUE(Q().StagesDesElevesDuBulletin(kBulletin + 1, semestre).empty());
  // The same path the other way: from the internship to its pupil, his class and the template used
  // for the period. An unknown internship gives 0.
  EXPECT_EQ(Q().BulletinDuStagePourPeriode(deDurand, semestre), kBulletin);
  EXPECT_EQ(Q().BulletinDuStagePourPeriode(9999, semestre), 0u);
}

TEST_F(RequetesStageTest, ATeacherSeesTheInternshipsOfAClassByHisRightsTeamOrReferents) {
  auto& profils = Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Stages";
  profil.AutInternet.AutStage.LimiterConsultEleves = true;
  const uint32_t limite = profils.Creer(profil);
  // The record is reused: with another label and the limit lifted, it is stored again as a second
  // profile.
  profil.Libelle = "Tous les stages";
  profil.AutInternet.AutStage.LimiterConsultEleves = false;
  const uint32_t nonLimite = profils.Creer(profil);
  // Creates a teacher with a given profile and an identifier chosen by the caller, which must
  // differ from one teacher to the next.
  auto professeur = [this](uint32_t AProfil, uint32_t AIdent) {
    TypeProfesseur ligne = Table<TXiProfesseur>().NouvelArticle();
    ligne.Ident = AIdent;
    ligne.Nom = "P" + std::to_string(AIdent);
    ligne.NumeroAutorisation = AProfil;
    return Table<TXiProfesseur>().TCustomXi::Creer(&ligne);
  };
  const uint32_t libre = professeur(nonLimite, 801);
  // With the limited profile and no link to the class, this teacher shows that the limit works.
  // The next two have the same profile and differ by a single link each.
  const uint32_t etranger = professeur(limite, 802);
  const uint32_t referent = professeur(limite, 803);
  const uint32_t deLEquipe = professeur(limite, 804);
  const uint32_t stage = Stage(FMartin, FSession);
  // Being referent of Martin's internship is what opens the class to this teacher, although he
  // teaches no course there.
  TypeRelationStageProfesseur lien = Table<TXiRelationStageProfesseur>().NouvelArticle();
  lien.NumeroStage = stage;
  lien.NumeroProfesseur = referent;
  Table<TXiRelationStageProfesseur>().Creer(lien);
  // One course linked to both the class and the teacher puts him in the teaching team.
  const uint32_t cours = NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 40));
  Lien(cours, TypeGenreRessource::Classe, F2A);
  Lien(cours, TypeGenreRessource::Professeur, deLEquipe);
  const uint32_t sansStage = NouvelleClasse("2C");
  // Without the limit it is enough that the class has an internship; with it, the teacher must
  // also be a referent or teach the class. The class without internships is refused even to the
  // teacher without limits. So is the room, although it is asked under the same number as the
  // class.
  const struct {
    const char* Nom;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    uint32_t Professeur;
    bool Voit;
  } cas[] = {
      {"rights not limited", F2A, TypeGenreRessource::Classe, libre, true},
      {"limited, outside the class", F2A, TypeGenreRessource::Classe, etranger, false},
      {"limited, a referent", F2A, TypeGenreRessource::Classe, referent, true},
      {"limited, of the teaching team", F2A, TypeGenreRessource::Classe, deLEquipe, true},
      {"a class without internships", sansStage, TypeGenreRessource::Classe, libre, false},
      {"a room", F2A, TypeGenreRessource::Salle, libre, false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().ProfesseurVoitStagesDeRessource(un.Ressource, un.Genre, un.Professeur), un.Voit)
        << un.Nom;
}

}  // namespace
}  // namespace calvane
