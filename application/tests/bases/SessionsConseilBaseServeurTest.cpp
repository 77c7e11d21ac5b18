// In a base the server makes, class-council sessions are checked, moved and resized through
// the service the base lists: the unavailabilities follow the start, the councils' courses
// follow the new day length, and a year change that leaves nothing of a session deletes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/ServicePeriodeNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/annee/RedatageAnneeScolaire.h"
#include "services/conseils/ImplServiceMrv_SessionConseil.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"
#include "services/tests/substituts/ServiceSubstitutDirectEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Monday 2 March 2026, in a year from 1 September 2025 to 3 July 2026.
const TDateTime kLundi = EncoderDate(2026, 3, 2);

// A record-level substitute service that notes each keeping asked and answers one new course.
class TMaintiensEssai final : public TObjetInterfacable,
                              public virtual essai::TServiceSubstitutDirectNeutre {
  CALVANE_CLASSE(TMaintiensEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitutDirect)

 public:
  // Holds copies of the arguments of one call, so a test can still read them once the service's
  // own vectors and domains are gone.
  struct TAppel {
    uint32_t Cours;
    TypeDomaine Semaines;
    std::vector<uint32_t> Sessions;
    uint32_t DureeMin;
  };
  // The call is noted before the number is worked out, so the numbers start at 7001: with one
  // entry in FAppels the answer is 7000 + 1. A test can thus tell from the number which call
  // produced a kept course.
  std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine,
                                                             const std::vector<uint32_t>& ASessions,
                                                             uint32_t ADureeMin) override {
    FAppels.push_back({ANumeroCours, ADomaine, ASessions, ADureeMin});
    return {static_cast<uint32_t>(7000 + FAppels.size())};
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours, TypeDomaine&, std::vector<uint32_t>&) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    // An empty reference is returned and nothing is noted, so a cancellation asked here leaves no
    // trace in FAppels.
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  std::vector<TAppel> FAppels;
};

// A substitute service that notes the courses whose keeping is given up.
class TMaintiensLiberesEssai final : public TObjetInterfacable,
                                     public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TMaintiensLiberesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  // Notes the course and answers true whatever the weeks or the last argument, so FLiberes holds
  // one entry per call, in call order, repeats included.
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ACours, const TypeDomaine&,
                                             uint32_t) override {
    FLiberes.push_back(ACours);
    return true;
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  std::vector<uint32_t> FLiberes;
};

// GoogleTest builds a new fixture for each test, so the base, its rows and the row numbers start
// afresh and no test sees the sessions of another. The helpers load rows straight into the tables;
// the service is then called on that prepared state.
class SessionsConseilBaseServeur : public testing::Test {
 protected:
  // Runs once, before the first fixture of the suite is constructed, because the constructor
  // already builds a base and asks it for a service.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  SessionsConseilBaseServeur() {
    // Five working days, Monday to Friday. The session dates below count on this: a three-day
    // session starting on a Monday, Tuesday or Wednesday meets no weekend.
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(Base()).InitialiserDepuis(grille);
    // The year's first and last dates are what the year-change and redating tests measure sessions
    // against. They are set before any row is loaded.
    ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // Loaded ahead of the tests because Session() writes FPeriode and Indisponibilite() writes
    // FProfesseur into the rows they make.
    FPeriode = essai::LigneChargee<TXiPeriodeNotation>(Base(), FIdent++, TypePeriodeNotation{});
    FProfesseur = essai::LigneChargee<TXiProfesseur>(Base(), FIdent++, TypeProfesseur{});
    FService = FServeur.FLocale->GetProxyParInterface<IServiceSessionConseil>();
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  TXiSessionConseil& Sessions() { return TableDeBase<TXiSessionConseil>(Base()); }
  // Three working days of four places, from kLundi.
  uint32_t Session(uint32_t APlacesParSequence = 2, TDateTime ADebut = kLundi) {
    TypeSessionConseil session;
    // FIdent is read here and increased further down, so the label carries the same number as the
    // row and two sessions of a test get different labels.
    session.Libelle = "Session " + std::to_string(FIdent);
    session.NumeroPeriodeNotation = FPeriode;
    session.DateDebut = ADebut;
    // Plain calendar days are added, with no look at weekends or at the end of the year. From
    // Thursday 2 July 2026 this gives Saturday 4 July, which the redating test makes use of.
    session.DateFin = ADebut + 2;
    session.PlacesParSequence = APlacesParSequence;
    session.DureeParJour = 4;
    // The derived counts are filled in by hand since no service call computes them here: 3 days of
    // 4 places make 12. A change to one of these three values has to be carried to the others.
    session.JoursDansSession = 3;
    session.PlacesDansSession = 12;
    return essai::LigneChargee<TXiSessionConseil>(Base(), FIdent++, session);
  }
  // Both bounds are included and count from the session's first place, not from the week's. With
  // four places a day, 0 to 3 is the first day, 4 to 7 the second and 8 to 11 the third, so [4, 9]
  // is all of the second day and half of the third.
  uint32_t Indisponibilite(uint32_t ASession, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil ligne;
    ligne.NumeroSession = ASession;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.GenreParticipant = PC_Professeur;
    ligne.NumeroParticipant = FProfesseur;
    return essai::LigneChargee<TXiIndisponibiliteParticipantConseil>(Base(), FIdent++, ligne);
  }
  // A council of the session whose course is placed at APlace for ADuree places.
  uint32_t CoursDeConseil(uint32_t ASession, uint32_t APlace, uint32_t ADuree) {
    TypeCours cours;
    cours.StatutCours = ConseilDeClasse;
    cours.Etat = Pose;
    cours.Place = APlace;
    cours.Duree = ADuree;
    // The course is loaded first because the council row has to carry its number.
    const uint32_t numero = essai::LigneChargee<TXiCours>(Base(), FIdent++, cours);
    TypeConseilDeClasse conseil;
    conseil.NumeroSession = ASession;
    conseil.NumeroCours = numero;
    essai::LigneChargee<TXiConseilDeClasse>(Base(), FIdent++, conseil);
    return numero;
  }
  // Gives the refusal's message, or an empty text when the creation went through, in which case
  // the session really is in the base. Only EArgumentInvalide is caught: another exception leaves
  // the helper and fails the test.
  std::string Refus(TypeSessionConseil ASession) {
    uint32_t cree = 0;
    try {
      FService->CreerSurModele(ASession, cree);
    } catch (const EArgumentInvalide& e) {
      return e.what();
    }
    return "";
  }

  // Members are built in this order and destroyed in reverse: the base exists before the
  // constructor body uses it, and the service reference is released before the base goes.
  essai::TBaseRouteeEssai FServeur;
  TRef<IServiceSessionConseil> FService;
  // One counter serves the rows of all tables, so two rows loaded by a test do not share a number
  // even across tables. A mixed-up number then finds no row instead of a wrong one.
  uint32_t FIdent = essai::KIdentsCharges + 700;
  uint32_t FPeriode = 0;
  uint32_t FProfesseur = 0;
};

TEST_F(SessionsConseilBaseServeur, ANullDayLengthIsToldBeforeReversedDates) {
  // Checks that the reference obtained through the base leads to the real implementation, so that
  // the results below come from it.
  ASSERT_NE(dynamic_cast<TServiceSessionConseil*>(FService.get()), nullptr);
  TypeSessionConseil session;
  session.NumeroPeriodeNotation = FPeriode;
  session.DateDebut = kLundi + 1;
  session.DateFin = kLundi;
  // The session has both faults at once, no day length and an end before its start, so the message
  // received shows which check comes first.
  EXPECT_EQ(Refus(session), "La durée par jour ne peut être nulle.");
  session.DureeParJour = 1;
  EXPECT_EQ(Refus(session), "La date de fin ne peut être anterieure à la date de début");
  // Equal dates are accepted: a session may last a single day.
  session.DateFin = session.DateDebut;
  EXPECT_EQ(Refus(session), "");
  // Three calls were made and one row exists, so the two refusals left nothing behind.
  EXPECT_EQ(Sessions().NombreArticles(), 1u);
}

TEST_F(SessionsConseilBaseServeur, StartingAWorkingDayLaterShiftsTheUnavailabilities) {
  const uint32_t session = Session();
  const uint32_t longue = Indisponibilite(session, 4, 9);
  const uint32_t premierJour = Indisponibilite(session, 0, 3);
  // Monday to Wednesday becomes Tuesday to Thursday. Dropping Monday takes four places off the
  // front, so [4, 9] becomes [0, 5], while [0, 3] would lie wholly before the new start and its
  // row is deleted.
  FService->TraiterSurModificationPlageDates(session, kLundi + 1, kLundi + 3, false);
  auto& indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
  ASSERT_TRUE(indisponibilites.ArticleExiste(longue));
  EXPECT_EQ(indisponibilites.Donnees(longue).PlaceDebut, 0u);
  EXPECT_EQ(indisponibilites.Donnees(longue).PlaceFin, 5u);
  EXPECT_FALSE(indisponibilites.ArticleExiste(premierJour));
  EXPECT_EQ(Sessions().Donnees(session).DateDebut, kLundi + 1);
  // Three days remain, since one was lost at the front and one gained at the end; the total stays
  // at 3 × 4 = 12 places.
  EXPECT_EQ(Sessions().Donnees(session).JoursDansSession, 3u);
  EXPECT_EQ(Sessions().Donnees(session).PlacesDansSession, 12u);
}

TEST_F(SessionsConseilBaseServeur,
       HalvingThePlacesOfASequenceHalvesTheCouncilsAndPutsBackOverflows) {
  const uint32_t grille = ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSequence();
  ASSERT_GT(grille, 0u);
  const uint32_t session = Session(2);
  // Place 6 is the third place of the second day, so this two-place course ends exactly with that
  // day.
  const uint32_t tient = CoursDeConseil(session, 6, 2);
  // Place 7 is the last of the second day, so two places from there run past the day's end.
  const uint32_t deborde = CoursDeConseil(session, 7, 2);
  // The day goes from four places to two and the sequence from two places to one, so the hours
  // covered stay the same. Place 6 is day 1, offset 2: the offset halves to 1 and the new place is
  // 1 × 2 + 1 = 3, for a duration of 1.
  FService->TraiterSurModificationPlageHoraire(session, 0, 2, 1);
  auto& cours = TableDeBase<TXiCours>(Base());
  EXPECT_EQ(cours.Donnees(tient).Place, 3u) << "day 1, place 1";
  EXPECT_EQ(cours.Donnees(tient).Duree, 1u);
  EXPECT_EQ(cours.Donnees(tient).Etat, Pose);
  EXPECT_EQ(cours.Donnees(deborde).Etat, APoser);
  // An unplaced course must also lose its old place number, which would mean another moment in the
  // resized session.
  EXPECT_EQ(cours.Donnees(deborde).Place, TServiceSessionConseil::kSansPlace);
}

TEST_F(SessionsConseilBaseServeur, ACouncilOnADayLeftOutIsUnplacedUnlessImposed) {
  const uint32_t session = Session();
  const uint32_t lundi = CoursDeConseil(session, 1, 1);
  const uint32_t impose = CoursDeConseil(session, 2, 1);
  const uint32_t mardi = CoursDeConseil(session, 5, 1);
  auto& cours = TableDeBase<TXiCours>(Base());
  // The helper can only make courses in the state Pose, so the row is copied, changed and written
  // back to get an imposed one.
  TypeCours ligne = cours.Donnees(impose);
  ligne.Etat = Impose;
  cours.Modifier(impose, ligne);
  // The session now starts on Tuesday. Places 1 and 2 belonged to Monday and place 5 to Tuesday,
  // so two councils lose their day and one keeps it.
  FService->TraiterSurModificationPlageDates(session, kLundi + 1, kLundi + 3, false);
  EXPECT_NE(cours.Donnees(lundi).Etat, Pose) << "Monday is no longer in the session";
  // Being imposed outweighs the loss of the day: this course was on Monday as well, yet its state
  // is left alone.
  EXPECT_EQ(cours.Donnees(impose).Etat, Impose);
  EXPECT_EQ(cours.Donnees(mardi).Etat, Pose);
}

TEST_F(SessionsConseilBaseServeur, HalvedDaysCutTheUnavailabilitiesIntoDayPieces) {
  const uint32_t session = Session(2);
  Indisponibilite(session, 4, 7);
  Indisponibilite(session, 1, 2);
  CoursDeConseil(session, 0, 1);
  // The helper returned the course, so the council is found from the session; front() is enough
  // because the session has just one.
  const uint32_t conseil =
      TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(session).front();
  essai::LigneChargee<TXiIndisponibiliteConseil>(Base(), FIdent++,
                                                 TypeIndisponibiliteConseil{0, conseil, 5, 6});
  // Days shrink from four places to two. [4, 7] fills day 1 and must still fill it, as [2, 3]. [1,
  // 2] straddles the middle of day 0: offset 1 halves to 0, rounded down, and its two places
  // become one, giving [0, 0].
  FService->TraiterSurModificationPlageHoraire(session, 0, 2, 1);
  auto& indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
  std::vector<std::pair<uint32_t, uint32_t>> places;
  for (const uint32_t indispo : indisponibilites.IndisponibilitesDeSession(session))
    places.emplace_back(indisponibilites.Donnees(indispo).PlaceDebut,
                        indisponibilites.Donnees(indispo).PlaceFin);
  // Sorted because the test is about the pieces obtained, not about the order in which the table
  // lists them.
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {2, 3}}));
  // [5, 6] is the middle of day 1: halved, place 2 of the new day 1.
  auto& duConseil = TableDeBase<TXiIndisponibiliteConseil>(Base());
  // Read again through the session and not by the number loaded above, so the check holds whether
  // the row was changed in place or replaced.
  const std::vector<uint32_t> restes = duConseil.NumerosDeSessionConseil(session);
  ASSERT_EQ(restes.size(), 1u);
  EXPECT_EQ(duConseil.Donnees(restes.front()).NumeroConseil, conseil);
  EXPECT_EQ(duConseil.Donnees(restes.front()).PlaceDebut, 2u);
  EXPECT_EQ(duConseil.Donnees(restes.front()).PlaceFin, 2u);
}

TEST_F(SessionsConseilBaseServeur, AWholeChangeMovesTheDatesThenWritesTheNewRow) {
  const uint32_t session = Session();
  Indisponibilite(session, 4, 9);
  // Starting from the stored row keeps the period, the day length and the counts as they were;
  // only the label and the dates differ.
  TypeSessionConseil nouvelle = Sessions().Donnees(session);
  nouvelle.Libelle = "Trimestre 2 bis";
  nouvelle.DateDebut = kLundi + 1;
  nouvelle.DateFin = kLundi + 3;
  // The last two arguments describe the same four-place day as before, yet the day-range step
  // still runs and splits what crosses a day boundary: [0, 5] becomes [0, 3] and [4, 5].
  FService->TraiterSurModification(session, nouvelle, 0, 4);
  EXPECT_EQ(Sessions().Donnees(session).Libelle, "Trimestre 2 bis");
  EXPECT_EQ(Sessions().Donnees(session).DateDebut, kLundi + 1);
  auto& indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
  // Shifted to [0, 5] by the new start, then cut into day pieces by the day-range step.
  std::vector<std::pair<uint32_t, uint32_t>> places;
  for (const uint32_t indispo : indisponibilites.IndisponibilitesDeSession(session))
    places.emplace_back(indisponibilites.Donnees(indispo).PlaceDebut,
                        indisponibilites.Donnees(indispo).PlaceFin);
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {4, 5}}));
  // The refusal has to come before any writing. The stored day length is read afterwards to show
  // that a failed change leaves the row usable.
  nouvelle.DureeParJour = 0;
  EXPECT_THROW(FService->TraiterSurModification(session, nouvelle, 0, 4), EArgumentInvalide);
  EXPECT_EQ(Sessions().Donnees(session).DureeParJour, 4u) << "nothing written";
}

TEST_F(SessionsConseilBaseServeur, AYearChangePastTheEndDeletesTheSessionAndItsCouncils) {
  const uint32_t session = Session();
  const uint32_t cours = CoursDeConseil(session, 1, 1);
  Indisponibilite(session, 0, 3);
  // The new year starts a year later; its last date comes before the shifted start.
  ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(EncoderDate(2026, 9, 1),
                                                                    EncoderDate(2027, 1, 15), true);
  // The call receives the old first day, while the new dates are read from the base, so the year
  // must be replaced beforehand. 2 March 2026 is 182 days after 1 September 2025; the same
  // distance from 1 September 2026 gives 2 March 2027, well after 15 January 2027.
  FService->TraiterSurChangementAnneeScolaire(session, true, false, EncoderDate(2025, 9, 1));
  EXPECT_FALSE(Sessions().ArticleExiste(session));
  EXPECT_TRUE(TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(session).empty());
  EXPECT_TRUE(TableDeBase<TXiIndisponibiliteParticipantConseil>(Base())
                  .IndisponibilitesDeSession(session)
                  .empty());
  // The course is a row of its own, tied to the session only through its council, so its removal
  // has to be checked apart.
  EXPECT_FALSE(TableDeBase<TXiCours>(Base()).ArticleExiste(cours)) << "the council's course";
}

TEST_F(SessionsConseilBaseServeur, AYearChangeKeepsASessionThatStillFits) {
  const uint32_t session = Session();
  // The old first day given equals the one still in force, so the shift is zero and the session
  // keeps its Monday.
  FService->TraiterSurChangementAnneeScolaire(session, true, false, EncoderDate(2025, 9, 1));
  ASSERT_TRUE(Sessions().ArticleExiste(session));
  EXPECT_EQ(Sessions().Donnees(session).DateDebut, kLundi);
  // Same session and same dates, with just the first flag turned to false: the session is deleted
  // although it still fits in the year.
  FService->TraiterSurChangementAnneeScolaire(session, false, false, EncoderDate(2025, 9, 1));
  EXPECT_FALSE(Sessions().ArticleExiste(session));
}

TEST_F(SessionsConseilBaseServeur, ADeletedPeriodHandsItsSessionsToTheAnnualPeriod) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  TypePeriodeNotation ligne;
  ligne.Libelle = "Année";
  const uint32_t annuelle = essai::LigneChargee<TXiPeriodeNotation>(Base(), FIdent++, ligne);
  // The role of annual period comes from this declaration, not from the label. It must be in place
  // before the deletion, which needs a period to hand the sessions to.
  periodes.DefinirPeriodePredefinie(annuelle, PeriodeContinue);
  const uint32_t session = Session();
  // Deleted through the period service and not directly in the table, because the transfer of the
  // sessions is part of what the service does.
  FServeur.FLocale->GetProxyParInterface<IServicePeriodeNotation>()->Supprimer(FPeriode);
  EXPECT_FALSE(periodes.ArticleExiste(FPeriode));
  ASSERT_TRUE(Sessions().ArticleExiste(session));
  EXPECT_EQ(Sessions().Donnees(session).NumeroPeriodeNotation, annuelle);
}

TEST_F(SessionsConseilBaseServeur, ADeletedSessionTakesEverythingThatHangsOnIt) {
  const uint32_t session = Session();
  CoursDeConseil(session, 1, 1);
  // This course hinders the session but does not belong to it. The test checks that the link row
  // goes and makes no claim about the course itself.
  const uint32_t cours = essai::LigneChargee<TXiCours>(Base(), FIdent++, TypeCours{});
  const uint32_t genant = essai::LigneChargee<TXiCoursGenantSession>(
      Base(), FIdent++, TypeCoursGenantSession{0, session, cours, pcgObligatoire});
  TypeHoraireSession horaire;
  horaire.NumeroSession = session;
  const uint32_t ligneHoraire = essai::LigneChargee<TXiHoraireSession>(Base(), FIdent++, horaire);
  const uint32_t indispo = Indisponibilite(session, 0, 3);
  // One call must clear four kinds of rows: the council, the hindering link, the timetable row and
  // the unavailability. Each is looked for in its own table below.
  FService->Supprimer(session);
  EXPECT_FALSE(Sessions().ArticleExiste(session));
  EXPECT_TRUE(TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(session).empty());
  EXPECT_FALSE(TableDeBase<TXiCoursGenantSession>(Base()).ArticleExiste(genant));
  EXPECT_FALSE(TableDeBase<TXiHoraireSession>(Base()).ArticleExiste(ligneHoraire));
  EXPECT_FALSE(TableDeBase<TXiIndisponibiliteParticipantConseil>(Base()).ArticleExiste(indispo));
  // Deleting a session that no longer exists is reported by an exception, not passed over.
  EXPECT_THROW(FService->Supprimer(session), EExceptionArticleInexistant);
}

TEST_F(SessionsConseilBaseServeur, ACopyOnAnotherWeekdayNeverTakesTheUnavailabilities) {
  const uint32_t session = Session();
  Indisponibilite(session, 4, 9);
  TypeCours gene;
  gene.DomaineCours.AjouterIntervalle(1, 10);
  const uint32_t cours = essai::LigneChargee<TXiCours>(Base(), FIdent++, gene);
  essai::LigneChargee<TXiCoursGenantSession>(
      Base(), FIdent++, TypeCoursGenantSession{0, session, cours, pcgNonObligatoire});
  auto& indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
  auto& genants = TableDeBase<TXiCoursGenantSession>(Base());
  // One copy to make: its start date, whether the caller asks to drop the unavailabilities, and
  // how many the copy should then have.
  struct Cas {
    TDateTime Date;
    bool SupprimerIndispos;
    size_t Indisponibilites;
  };
  // The original starts on a Monday. Seven days later is a Monday too, so the flag decides: 1 kept
  // or 0. Eight days later is a Tuesday, and the copy has none even though dropping them was not
  // asked.
  for (const Cas& cas :
       {Cas{kLundi + 7, false, 1}, Cas{kLundi + 7, true, 0}, Cas{kLundi + 8, false, 0}}) {
    uint32_t copie = 0;
    // Each copy adds a row, so the count gives a new label at each turn: "Copie 1", then 2, then
    // 3.
    const std::string libelle = "Copie " + std::to_string(Sessions().NombreArticles());
    FService->Dupliquer(session, libelle, cas.Date, cas.SupprimerIndispos, false, copie);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Sessions().Donnees(copie).Libelle, libelle);
    EXPECT_EQ(Sessions().Donnees(copie).DateFin, cas.Date + 2) << "three working days";
    EXPECT_EQ(indisponibilites.IndisponibilitesDeSession(copie).size(), cas.Indisponibilites)
        << cas.Date << " " << cas.SupprimerIndispos;
    // The hindering courses follow the copy in all three cases, with their priority, unlike the
    // unavailabilities.
    ASSERT_EQ(genants.CoursGenantsDeSession(copie).size(), 1u);
    EXPECT_EQ(genants.Donnees(genants.CoursGenantsDeSession(copie).front()).Priorite,
              pcgNonObligatoire);
  }
}

TEST_F(SessionsConseilBaseServeur, AMovedYearCutsTheSessionsToItsDates) {
  const uint32_t dedans = Session();
  const uint32_t apres = Session(2, EncoderDate(2026, 8, 3));
  // Starts on Thursday 2 July, and the helper ends it on Saturday the 4th, one day past the end of
  // the year.
  const uint32_t aCheval = Session(2, EncoderDate(2026, 7, 2));
  // Works on the whole base, so one call settles the three sessions: the one starting after 3 July
  // goes, the one across the limit is shortened, and the one in March is untouched.
  RedaterSessionsConseilHorsAnnee(Base());
  EXPECT_FALSE(Sessions().ArticleExiste(apres));
  ASSERT_TRUE(Sessions().ArticleExiste(aCheval));
  EXPECT_EQ(Sessions().Donnees(aCheval).DateFin, EncoderDate(2026, 7, 3));
  // The helper had written 3, so the number of days is worked out again along with the new end.
  EXPECT_EQ(Sessions().Donnees(aCheval).JoursDansSession, 2u) << "Thursday and Friday";
  EXPECT_EQ(Sessions().Donnees(dedans).DateFin, kLundi + 2);
}

// Of the session's hindering courses, only the one sharing a resource with a council is kept:
// once per week it meets the session, for the session alone, with the minimum duration given.
TEST_F(SessionsConseilBaseServeur, AHinderingCourseMeetingACouncilIsKeptOncePerWeekOfTheSession) {
  const TRef<TMaintiensEssai> maintiens = Creer<TMaintiensEssai>();
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID);
  proxy->SetImplementation(maintiens);
  // Replaces the substitute service listed by the base. FService was fetched earlier, in the
  // constructor, so the test relies on the session service looking this interface up when it runs.
  FServeur.FLocale->SetProxy(IServiceSubstitutDirect::IID, proxy);
  const uint32_t session = Session();
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 44);
  // Ties a course to a teacher for the whole range of weeks, so that a shared teacher, and not a
  // gap in the weeks, decides whether two courses meet.
  const auto lier = [&](uint32_t ACours, uint32_t AProfesseur) {
    TypeRelationCoursRessource lien;
    lien.NumeroCours = ACours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = AProfesseur;
    lien.DomaineRelation = annee;
    essai::LigneChargee<TXiRelationCoursRessource>(Base(), FIdent++, lien);
  };
  // Monday's first council place, with the teacher.
  lier(CoursDeConseil(session, 0, 2), FProfesseur);
  // Makes a course on the first place of Monday, the time the council occupies, and lists it as
  // hindering the session. The two made below differ only by their teacher, which makes the shared
  // resource the one thing that can separate them.
  const auto genant = [&](uint32_t AProfesseur) {
    TypeCours cours;
    cours.Etat = Pose;
    cours.Place = 0;
    cours.Duree = 1;
    cours.DomaineCours = cours.DomainePotentiel = annee;
    const uint32_t numero = essai::LigneChargee<TXiCours>(Base(), FIdent++, cours);
    lier(numero, AProfesseur);
    essai::LigneChargee<TXiCoursGenantSession>(
        Base(), FIdent++, TypeCoursGenantSession{0, session, numero, pcgAnnule});
    return numero;
  };
  const uint32_t autre = essai::LigneChargee<TXiProfesseur>(Base(), FIdent++, TypeProfesseur{});
  const uint32_t libre = genant(autre);
  const uint32_t partage = genant(FProfesseur);

  std::vector<uint32_t> maintenus;
  FService->MaintenirCoursAnnulesPartiels(false, session, 1, maintenus);

  ASSERT_EQ(maintiens->FAppels.size(), 1u) << "the course of another teacher is not kept";
  const TMaintiensEssai::TAppel& appel = maintiens->FAppels.front();
  EXPECT_EQ(appel.Cours, partage);
  EXPECT_NE(appel.Cours, libre);
  // The course runs for 44 weeks but the session's three days lie in a single one, hence one call
  // and a domain limited to the week of kLundi.
  EXPECT_EQ(appel.Semaines,
            TMethodesDomaine::CreerDepuisDate(
                kLundi, ParametresDeBase<TParametresAnnee>(Base()).GetDateDebutPremiereSemaine(),
                false, true));
  EXPECT_EQ(appel.Sessions, std::vector<uint32_t>{session});
  EXPECT_EQ(appel.DureeMin, 1u);
  // The number answered by the recording service comes back to the caller through the output list.
  EXPECT_EQ(maintenus, std::vector<uint32_t>{7001});
}

TEST_F(SessionsConseilBaseServeur, NoHinderingCourseKeepsNothing) {
  const uint32_t session = Session();
  // Filled beforehand to show that the list is emptied by the call and not merely added to.
  std::vector<uint32_t> maintenus{42};
  FService->MaintenirCoursAnnulesPartiels(false, session, 1, maintenus);
  EXPECT_TRUE(maintenus.empty());
  // An unknown session raises an exception, which sets it apart from a known session with nothing
  // to keep.
  EXPECT_THROW(FService->MaintenirCoursAnnulesPartiels(false, 4242, 1, maintenus),
               EExceptionArticleInexistant);
}

// A council course taken off the grid no longer keeps the courses kept under its council.
TEST_F(SessionsConseilBaseServeur, AnUnplacedCouncilGivesUpTheCoursesKeptUnderIt) {
  const TRef<TMaintiensLiberesEssai> substituts = Creer<TMaintiensLiberesEssai>();
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  proxy->SetImplementation(substituts);
  // This is IServiceSubstitut, another interface than the one replaced in the test on hindering
  // courses. It is put in place before the council-course service is fetched and called.
  FServeur.FLocale->SetProxy(IServiceSubstitut::IID, proxy);
  const uint32_t session = Session();
  const uint32_t coursConseil = CoursDeConseil(session, 0, 2);
  // The link loaded below names the council, so its number has to be found from that of the
  // course.
  const uint32_t conseil = TableDeBase<TXiConseilDeClasse>(Base()).ConseilDeCours(coursConseil);
  const uint32_t maintenu = essai::LigneChargee<TXiCours>(Base(), FIdent++, TypeCours{});
  essai::LigneChargee<TXiRelationConseilCoursMaintenu>(
      Base(), FIdent++, TypeRelationConseilCoursMaintenu{0, conseil, maintenu});
  const TRef<IServiceCoursConseilDeClasse> cours =
      FServeur.FLocale->GetProxyParInterface<IServiceCoursConseilDeClasse>();
  // Taking the council's course off the grid must reach the kept course by way of the council:
  // course, then council, then the link row, then the course to release.
  cours->Depositionner(coursConseil, false);
  // Comparing the whole list shows that the kept course is released exactly once and that the
  // council's own course is not released with it.
  EXPECT_EQ(substituts->FLiberes, std::vector<uint32_t>{maintenu});
  EXPECT_EQ(TableDeBase<TXiCours>(Base()).Donnees(coursConseil).Etat, APoser);
}

}  // namespace
}  // namespace calvane
