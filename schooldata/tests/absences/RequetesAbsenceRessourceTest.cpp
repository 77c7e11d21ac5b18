/*
 * Runs the queries on resource absences against test tables and a test year: merging or cutting
 * two absences, linking class outings to their accompanying teachers, whole-day absence, overlap
 * with courses, dates and open places. The fixture builds the chain of query objects once per
 * test, and small helpers write rows and return their numbers. The tests then pass these numbers
 * to the queries and compare places, weeks or row numbers. Absences are spans of year places with
 * both ends included, so most expected values can be worked out as day times ten plus slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Places of the fixture's year: 10 a day, day 0 is Monday 1 Sep 2025, day 7
// the Monday of week 2.
constexpr uint32_t PlaceAbsence(uint32_t AJour, uint32_t ADansJour) {
  // Days count calendar days, weekends included: Friday of week 1 is day 4, so its last slot is
  // place 49, and the Monday after it starts at place 70. ADansJour must stay in 0..9 or the place
  // falls on another day.
  return AJour * 10 + ADansJour;
}

// gtest makes a new fixture object for each test, so rows, closed days and week frequencies set in
// one test do not reach the next.
class RequetesAbsenceRessource : public ::testing::Test {
 protected:
  // The body runs after the member initialisers below, so the tables are already bound here. The
  // account has to be stored before a test calls Enseignant, which puts its number in three fields
  // of the teacher.
  RequetesAbsenceRessource() {
    TypeAuthentifiant compte = FBase->Table<TXiAuthentifiant>().NouvelArticle();
    compte.Login.Creer("prof");
    FCompte = FBase->Table<TXiAuthentifiant>().Creer(compte);
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    FSortie = Motif("Sortie", Accompagnateur);
    FMaladie = Motif("Maladie", Personnel);
  }
  // One motive carries a status per kind of resource. The status given here applies to teachers,
  // while classes get AbsEleve whatever the argument, so the same "Sortie" row serves both the
  // class outing and the teacher who goes with it.
  uint32_t Motif(const char* ALibelle, TypeStatutMotif AStatutProfesseur) {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = ALibelle;
    motif.StatutMotif[Professeur] = AStatutProfesseur;
    motif.StatutMotif[TypeGenreRessource::Classe] = AbsEleve;
    return FBase->Table<TXiMotifAbsenceRessource>().Creer(motif);
  }
  // Writes a teacher through the table's own Creer, starting from NouvelArticle. The constraints
  // row is created first because the teacher row needs its number.
  uint32_t Enseignant(const std::string& ANom) {
    auto& professeurs = FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }
  // ADebut and AFin are year places, both part of the absence. The leading 0 stands where the row
  // number goes; the number to use afterwards is the one returned. ARessource may name a resource
  // with no row of its own, as the tests with teacher 101 or room 1 do.
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                   uint32_t AMotif, std::string AMemo = "") {
    return FAbsences.Creer({0, ADebut, AFin, AMotif, AGenre, ARessource, std::move(AMemo)});
  }
  // Records that teacher AProf goes with absence AAbsence. It writes the link and nothing else:
  // the teacher's own absence is a separate row that a test adds when it wants one.
  uint32_t Lien(uint32_t AAbsence, uint32_t AProf) {
    return FRelations.Creer({0, AAbsence, AProf});
  }

  // Members are initialised in the order they are declared, and each one below uses objects from
  // above it: the table references need FBase, FPlaces needs FGrille, and the query objects need
  // both. Moving a declaration up past what it uses would read an object not yet built.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAbsenceRessource& FAbsences = FBase->Table<TXiAbsenceRessource>();
  TXiRelationAbsenceRessourceProf& FRelations = FBase->Table<TXiRelationAbsenceRessourceProf>();
  essai::TGrilleEssai FGrille;
  std::unique_ptr<TRequetesPlaces> FPlaces = CreerPossede<TRequetesPlaces>(
      *FGrille.FFeries, *FGrille.FLibelles, *FGrille.FGrille, *FGrille.FAnnee);
  TRequetesDomaines FDomaines{FBase->Table<TXiCalendrier>(),
                              FBase->Table<TXiPeriodeCalendrier>(),
                              FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
                              *FGrille.FFeries,
                              *FGrille.FAnnee,
                              *FGrille.FGrille};
  TRequetesEleve FEleves{*FGrille.FAnnee,
                         FBase->Table<TXiClasse>(),
                         FBase->Table<TXiGroupe>(),
                         FBase->Table<TXiPartieDeClasse>(),
                         FBase->Table<TXiRelationGroupeComposante>(),
                         FBase->Table<TXiRelationPersonnelRessource>(),
                         FBase->Table<TXiRelationRessourceEleve>(),
                         FBase->Table<TXiHistorique>(),
                         FBase->Table<TXiEleve>(),
                         FBase->Table<TXiNiveau>(),
                         FBase->Table<TXiPeriodeNotation>()};
  // Takes FDomaines, FEleves and FPlaces, so it has to stay after those three and before
  // FRequetes, which takes it in turn.
  TRequetesRessource FRessources{FBase->Table<TXiProfesseur>(),
                                 FBase->Table<TXiGroupe>(),
                                 FBase->Table<TXiClasse>(),
                                 FBase->Table<TXiPartieDeClasse>(),
                                 FBase->Table<TXiSalle>(),
                                 FBase->Table<TXiRelationGroupeComposante>(),
                                 FBase->Table<TXiRelationPartiesDeClasse>(),
                                 FBase->Table<TXiRelationSalles>(),
                                 FBase->Table<TXiRelationRessourceEleve>(),
                                 FDomaines,
                                 FEleves,
                                 *FPlaces,
                                 *FGrille.FAnnee,
                                 *FGrille.FGrille};
  std::unique_ptr<TRequetesAbsenceRessource> FRequetes = CreerPossede<TRequetesAbsenceRessource>(
      FAbsences, FBase->Table<TXiMotifAbsenceRessource>(), FRelations, *FPlaces, *FGrille.FGrille,
      *FGrille.FAnnee, FRessources, FBase->Table<TXiCours>(),
      FBase->Table<TXiRelationCoursRessource>(), FBase->Table<TXiPartieDeClasse>());
  // These three start at zero and get their row numbers in the constructor body, which runs after
  // these initialisers.
  uint32_t FCompte = 0;
  uint32_t FSortie = 0;
  uint32_t FMaladie = 0;
};

// Each case on its own teacher, A1 starting no later than A2.
struct TCasFusionAbsences {
  // Printed when an expectation fails, since the cases share one loop.
  const char* Nom;
  uint32_t Debut1, Fin1;
  bool MotifSortie1;
  std::string Memo1;
  uint32_t Debut2, Fin2;
  bool MotifSortie2;
  std::string Memo2;
  bool Resultat;
  // Kind the call must report. FusionAucune goes with a false Resultat, and the expected span,
  // motive and memo below are then not read.
  TypeGenreFusionAbsences Genre;
  // Span of the first resulting absence. For a cut this is what remains of the first one, while
  // the second is expected to keep its own span.
  uint32_t DebutFusion, FinFusion;
  bool MotifSortieFusion;
  std::string MemoFusion;
};

// Absences merge when they touch or overlap in open places and share a motive. With different
// motives, touching is not enough, a partial overlap cuts the first one, and full inclusion merges
// under the containing absence.
TEST_F(RequetesAbsenceRessource, TwoAbsencesOfOneTeacherMergeOrCut) {
  // In the cut case the first absence covers 10..16 and the second 14..19. The first is shortened
  // to 10..13, just before the second starts, and the second stays 14..19. In the weekend case
  // 40..49 and 70..79 join into 40..79, since days 5 and 6 hold no open place. Memos are joined
  // with a line break when both have text; if one is empty the other is taken alone.
  const TCasFusionAbsences cas[] = {
      // The first open place after a Friday is the Monday.
      {"AcrossWeekend", PlaceAbsence(4, 0), PlaceAbsence(4, 9), true, "a", PlaceAbsence(7, 0),
       PlaceAbsence(7, 9), true, "b", true, FusionComplete, PlaceAbsence(4, 0), PlaceAbsence(7, 9),
       true, "a\r\nb"},
      {"GapOfOnePlace", PlaceAbsence(4, 0), PlaceAbsence(4, 9), true, "", PlaceAbsence(7, 1),
       PlaceAbsence(7, 9), true, "", false, FusionAucune, 0, 0, false, ""},
      {"AdjacentOtherMotive", PlaceAbsence(1, 0), PlaceAbsence(1, 4), true, "", PlaceAbsence(1, 5),
       PlaceAbsence(1, 9), false, "", false, FusionAucune, 0, 0, false, ""},
      {"OverlapOtherMotiveCut", PlaceAbsence(1, 0), PlaceAbsence(1, 6), true, "x",
       PlaceAbsence(1, 4), PlaceAbsence(1, 9), false, "y", true, FusionCoupure, PlaceAbsence(1, 0),
       PlaceAbsence(1, 3), true, "x"},
      // Inside: merged under the longer absence's motive.
      {"InsideOtherMotive", PlaceAbsence(1, 0), PlaceAbsence(1, 9), false, "", PlaceAbsence(1, 2),
       PlaceAbsence(1, 3), true, "b", true, FusionComplete, PlaceAbsence(1, 0), PlaceAbsence(1, 9),
       false, "b"},
      {"OverlapSameMotive", PlaceAbsence(1, 0), PlaceAbsence(1, 6), true, "", PlaceAbsence(1, 3),
       PlaceAbsence(1, 9), true, "b", true, FusionComplete, PlaceAbsence(1, 0), PlaceAbsence(1, 9),
       true, "b"},
  };
  uint32_t professeur = 100;
  for (const TCasFusionAbsences& c : cas) {
    // A new teacher number per case, from 101 on, keeps the absences of earlier cases away from
    // the pair under test.
    ++professeur;
    const uint32_t a1 = Absence(Professeur, professeur, c.Debut1, c.Fin1,
                                c.MotifSortie1 ? FSortie : FMaladie, c.Memo1);
    const uint32_t a2 = Absence(Professeur, professeur, c.Debut2, c.Fin2,
                                c.MotifSortie2 ? FSortie : FMaladie, c.Memo2);
    TypeAbsenceRessource fusion;
    TypeAbsenceRessource suite;
    // Starts on a value that the refused cases do not expect, so FusionAucune can be found there
    // only if the call writes it.
    TypeGenreFusionAbsences genre = FusionCoupure;
    EXPECT_EQ(FRequetes->FusionnerAbsences(a1, a2, false, fusion, suite, genre), c.Resultat)
        << c.Nom;
    EXPECT_EQ(genre, c.Genre) << c.Nom;
    // After a refusal the two result rows have no expected content, so the checks below are
    // skipped.
    if (!c.Resultat) continue;
    EXPECT_EQ(fusion.PlaceDebut, c.DebutFusion) << c.Nom;
    EXPECT_EQ(fusion.PlaceFin, c.FinFusion) << c.Nom;
    EXPECT_EQ(fusion.NumeroMotif, c.MotifSortieFusion ? FSortie : FMaladie) << c.Nom;
    EXPECT_EQ(fusion.MemoAbsence, c.MemoFusion) << c.Nom;
    EXPECT_EQ(fusion.NumeroRessource, professeur) << c.Nom;
    // The second row is compared only for a cut; a complete merge leaves a single absence.
    if (c.Genre == FusionCoupure) {
      EXPECT_EQ(suite.PlaceDebut, c.Debut2) << c.Nom;
      EXPECT_EQ(suite.PlaceFin, c.Fin2) << c.Nom;
    }
    // This query is stricter than the merge above, which was called with false for requiring the
    // same motive. The included absence with another motive merges there but is not mergeable
    // here, and a cut does not count as mergeable either.
    EXPECT_EQ(FRequetes->AbsencesFusionnables(a1, a2),
              c.Genre == FusionComplete && c.MotifSortie1 == c.MotifSortie2)
        << c.Nom;
  }
  // Another resource, or a motive required and different: nothing.
  const uint32_t autre = Absence(Salle, 1, PlaceAbsence(4, 0), PlaceAbsence(4, 9), FSortie);
  // Same motive and overlapping places (45..49 lies inside 40..49), so the different room is what
  // prevents the merge. Number 999 then stands for an absence that does not exist.
  const uint32_t salle = Absence(Salle, 2, PlaceAbsence(4, 5), PlaceAbsence(4, 9), FSortie);
  EXPECT_FALSE(FRequetes->AbsencesFusionnables(autre, salle));
  EXPECT_FALSE(FRequetes->AbsencesFusionnables(autre, 999));
}

// A teacher absence counts as brought about by an outing when the teacher is linked to the outing,
// the motive is the same and the teacher's span covers the outing's. Here p1 is away 20..29 for
// the outing's motive and the outing covers 20..24, so p1 qualifies; p2 has the same span under
// another motive and does not.
TEST_F(RequetesAbsenceRessource, TeachersGoingWithAClassGetAbsencesOfTheirOwn) {
  const uint32_t p1 = Enseignant("Un");
  const uint32_t p2 = Enseignant("Deux");
  const uint32_t sortie =
      Absence(TypeGenreRessource::Classe, 3, PlaceAbsence(2, 0), PlaceAbsence(2, 4), FSortie);
  Lien(sortie, p1);
  Lien(sortie, p2);
  const uint32_t induite = Absence(Professeur, p1, PlaceAbsence(2, 0), PlaceAbsence(2, 9), FSortie);
  // A teacher absence of another motive is not brought about by the outing.
  const uint32_t maladie =
      Absence(Professeur, p2, PlaceAbsence(2, 0), PlaceAbsence(2, 9), FMaladie);

  // The inner parentheses keep the comma of the braced list from being read by the preprocessor as
  // a separator between macro arguments.
  EXPECT_EQ(FRelations.ProfesseursAccompagnateurs(sortie), (std::vector<uint32_t>{p1, p2}));
  // A link's number is nonzero when the pair exists, and 0 is the answer when it does not.
  EXPECT_NE(FRelations.NumeroRelation(sortie, p2), 0u);
  EXPECT_EQ(FRelations.NumeroRelation(sortie, 999), 0u);
  EXPECT_TRUE(FRequetes->EstAbsenceInduite(induite, sortie));
  EXPECT_FALSE(FRequetes->EstAbsenceInduite(maladie, sortie));
  // Narrower than the list of accompanying teachers: p2 is linked but has no absence under the
  // outing's motive.
  EXPECT_EQ(FRequetes->ProfesseursAvecAbsenceInduite(sortie), std::vector<uint32_t>{p1});
  // The reverse search, from the teacher: at place 23 p2 accompanies the outing without an absence
  // brought about by it. Over 30..39 there is no outing, so the result is empty.
  EXPECT_EQ(
      FRequetes->AbsencesAccompagneesSansAbsenceInduite(PlaceAbsence(2, 3), PlaceAbsence(2, 3), p2),
      std::vector<uint32_t>{sortie});
  EXPECT_TRUE(
      FRequetes->AbsencesAccompagneesSansAbsenceInduite(PlaceAbsence(3, 0), PlaceAbsence(3, 9), p2)
          .empty());
  // The list names the teachers who still accompany the outing. With nobody kept, p1's absence is
  // to be deleted; with p1 kept, it stays.
  EXPECT_EQ(FRequetes->AbsencesInduitesASupprimer(sortie, {}), std::vector<uint32_t>{induite});
  EXPECT_TRUE(FRequetes->AbsencesInduitesASupprimer(sortie, {p1}).empty());

  // Links of a teacher absence name no accompanying teacher.
  Lien(induite, p2);
  EXPECT_TRUE(FRelations.ProfesseursAccompagnateurs(induite).empty());

  // A second outing that the same teacher absence covers: no longer the only cause.
  const uint32_t apresMidi =
      Absence(TypeGenreRessource::Classe, 3, PlaceAbsence(2, 5), PlaceAbsence(2, 9), FSortie);
  Lien(apresMidi, p1);
  // The teacher absence 20..29 covers both 20..24 and 25..29, so each outing brings it about.
  // Neither is its only cause, and taking p1 off the morning must not delete it while the
  // afternoon still needs it.
  EXPECT_TRUE(FRequetes->EstAbsenceInduite(induite, apresMidi));
  EXPECT_FALSE(FRequetes->EstAbsenceInduiteSeulementPar(induite, sortie));
  EXPECT_TRUE(FRequetes->AbsencesInduitesASupprimer(sortie, {}).empty());
  // Adjacent outings with the same accompanying teachers merge.
  EXPECT_TRUE(FRequetes->AbsencesFusionnables(sortie, apresMidi));
  // One more teacher on the morning without an absence of his own: still the same set.
  EXPECT_TRUE(FRequetes->AbsencesFusionnables(sortie, apresMidi));
  // p2 gets an outing absence of the morning only: the sets differ.
  Absence(Professeur, p2, PlaceAbsence(2, 0), PlaceAbsence(2, 4), FSortie);
  // The sets compared are those of teachers with an absence brought about by the outing. The
  // morning now has p1 and p2, the afternoon p1 alone, so the two adjacent outings no longer
  // merge.
  EXPECT_EQ(FRequetes->ProfesseursAvecAbsenceInduite(sortie), (std::vector<uint32_t>{p1, p2}));
  EXPECT_FALSE(FRequetes->AbsencesFusionnables(sortie, apresMidi));
}

// One room per case, with its absences on and around the Wednesday.
struct TCasJourAbsence {
  const char* Nom;
  std::vector<std::pair<uint32_t, uint32_t>> Absences;  // each with its own motive
  bool JourEntier;
};

// A day counts as fully absent when its ten places, here 20..29, are covered by the union of the
// absences. Adding up lengths would give wrong answers: the same morning twice makes 5 + 5 = 10
// places but covers five, and 25..39 is fifteen places long with only five on the Wednesday.
TEST_F(RequetesAbsenceRessource, WholeDayCountsOnlyTheDaysOwnPlaces) {
  const TDateTime mercredi = EncoderDate(2025, 9, 3);  // day 2
  const TCasJourAbsence cas[] = {
      {"MorningOnly", {{PlaceAbsence(2, 0), PlaceAbsence(2, 4)}}, false},
      {"MorningAndAfternoon",
       {{PlaceAbsence(2, 0), PlaceAbsence(2, 4)}, {PlaceAbsence(2, 5), PlaceAbsence(2, 9)}},
       true},
      {"FromTheDayBefore", {{PlaceAbsence(1, 3), PlaceAbsence(2, 9)}}, true},
      // The afternoon then the whole next day: the next day does not complete this one.
      {"AfternoonAndNextDay", {{PlaceAbsence(2, 5), PlaceAbsence(3, 9)}}, false},
      {"OverlappingHalves",
       {{PlaceAbsence(2, 0), PlaceAbsence(2, 6)}, {PlaceAbsence(2, 4), PlaceAbsence(2, 9)}},
       true},
      {"SameMorningTwice",
       {{PlaceAbsence(2, 0), PlaceAbsence(2, 4)}, {PlaceAbsence(2, 0), PlaceAbsence(2, 4)}},
       false},
  };
  uint32_t salle = 0;
  for (const TCasJourAbsence& c : cas) {
    // Rooms are numbered from 1 in the order of the cases, and the slot checks after the loop rely
    // on it: room 1 is the morning case, room 4 the afternoon one.
    ++salle;
    uint32_t motif = 0;
    // Labels combine room and rank, so the second absence of room 6 gets "m62" and no two motives
    // share a label. The temporary string behind c_str lives until the end of the whole call, long
    // enough for Motif to copy it.
    for (const auto& [debut, fin] : c.Absences)
      Absence(Salle, salle, debut, fin,
              Motif(("m" + std::to_string(salle * 10 + ++motif)).c_str(), SMAucun));
    EXPECT_EQ(FRequetes->EstAbsenteLeJour(Salle, salle, mercredi), c.JourEntier) << c.Nom;
  }
  // One slot of the day.
  EXPECT_TRUE(FRequetes->AbsentALaPlaceDuJour(1, Salle, 3, mercredi));
  // The first argument is the room and the third the slot. Room 1 is away 20..24, so slot 3 (place
  // 23) is inside and slot 6 (place 26) is not.
  EXPECT_FALSE(FRequetes->AbsentALaPlaceDuJour(1, Salle, 6, mercredi));
  // Room 4 is away from place 25 on: slot 4 is just before the absence and slot 5 is its first
  // place.
  EXPECT_FALSE(FRequetes->AbsentALaPlaceDuJour(4, Salle, 4, mercredi));
  EXPECT_TRUE(FRequetes->AbsentALaPlaceDuJour(4, Salle, 5, mercredi));
  // Before the year.
  EXPECT_FALSE(FRequetes->EstAbsenteLeJour(Salle, 3, EncoderDate(2025, 8, 20)));
}

// A course is laid out week by week over the weeks of its domain that its frequency keeps, and
// each weekly range is compared with the absences. A course of two slots from slot 1 takes places
// 71..72 in week 2, which meets the absence 72..73 in one place.
TEST_F(RequetesAbsenceRessource, AWeekACourseIgnoresAbsencesOfBWeeks) {
  TypeDomaine a;
  a.AjouterSemaine(1);
  a.AjouterSemaine(3);
  TypeDomaine b;
  b.AjouterSemaine(2);
  b.AjouterSemaine(4);
  // Weeks 1 and 3 become A weeks, 2 and 4 B weeks. This has to be set before the queries, since
  // the course's Periode is resolved through the year.
  FGrille.FAnnee->SetDomaineFrequence(QZ1, a);
  FGrille.FAnnee->SetDomaineFrequence(QZ2, b);
  // Monday of week 2, slots 2 and 3.
  const uint32_t absence = Absence(Salle, 1, PlaceAbsence(7, 2), PlaceAbsence(7, 3), FMaladie);
  // Ends just before the course of week 3: no overlap.
  Absence(Salle, 1, PlaceAbsence(14, 0), PlaceAbsence(14, 0), FSortie);
  TypePlaceEtDuree cours;
  cours.Place = 1;
  cours.Duree = 2;
  cours.Domaine.AjouterIntervalle(1, 4);
  cours.Periode = SemaineA;
  // The association is optional: with a null pointer the call just answers whether there is an
  // overlap.
  EXPECT_FALSE(FRequetes->AbsencesSurPlaces(Salle, 1, nullptr, cours));
  cours.Periode = SemaineB;
  EXPECT_TRUE(FRequetes->AbsencesSurPlaces(Salle, 1, nullptr, cours));
  cours.Periode = SemaineAB;
  auto association = Creer<TAssociationCardinalDomaine>();
  EXPECT_TRUE(FRequetes->AbsencesSurPlaces(Salle, 1, association.get(), cours));
  TypeDomaine semaine2;
  semaine2.AjouterSemaine(2);
  // The association gives the weeks of the overlap for each absence number, not the weeks of the
  // course: the course runs in weeks 1..4, the absence meets it in week 2.
  EXPECT_EQ(association->GetValeur(absence), semaine2);
  // In week 2 the course's range ends where the absence starts: no overlap.
  cours.Place = 0;
  cours.Domaine = semaine2;
  EXPECT_FALSE(FRequetes->AbsencesSurPlaces(Salle, 1, nullptr, cours));

  // A short absence after the range ends before a long one that covers it:
  // the long one is still found.
  Absence(Salle, 2, PlaceAbsence(7, 5), PlaceAbsence(7, 6), FMaladie);
  const uint32_t longue = Absence(Salle, 2, PlaceAbsence(3, 0), PlaceAbsence(9, 9), FSortie);
  auto couvertes = Creer<TAssociationCardinalDomaine>();
  EXPECT_TRUE(FRequetes->AbsencesSurPlaces(Salle, 2, couvertes.get(), cours));
  // The course range is 70..71. The short absence 75..76 starts after it, and the long one 30..99
  // covers it, in week 2 alone because the course's domain was cut down to that week.
  EXPECT_EQ(couvertes->GetValeur(longue), semaine2);
}

// The absence runs from place 42, Friday slot 2, to place 89, Tuesday slot 9 of the next week. Its
// start is the beginning of slot 2, 10:00, and its end is the end of slot 9, 17:55, not that
// slot's start.
TEST_F(RequetesAbsenceRessource, DatesWeeksAndStatusOfAnAbsence) {
  const uint32_t absence = Absence(Professeur, 1, PlaceAbsence(4, 2), PlaceAbsence(8, 9), FMaladie);
  TypeDomaine attendu;
  attendu.AjouterIntervalle(1, 2);
  EXPECT_EQ(FRequetes->DomaineAbsence(absence), attendu);
  EXPECT_EQ(FRequetes->DebutAbsence(absence),
            EncoderDate(2025, 9, 5) + TCustomTime::EncoderHeures(10, 0));
  EXPECT_EQ(FRequetes->FinAbsence(absence),
            EncoderDate(2025, 9, 9) + TCustomTime::EncoderHeures(17, 55));
  // The status read is the one for the absence's own kind of resource, here a teacher, and not the
  // AbsEleve that the same motive has for classes.
  EXPECT_EQ(FRequetes->StatutMotifAbsence(absence), Personnel);
  // A number with no absence gives neutral values: no weeks, date 0 and SMAucun.
  EXPECT_TRUE(FRequetes->DomaineAbsence(999).EstVide());
  EXPECT_EQ(FRequetes->DebutAbsence(999), 0);
  EXPECT_EQ(FRequetes->StatutMotifAbsence(999), SMAucun);
}

// The arguments are a place within the week and a week number from 1. Place 3 of week 2 is year
// place 73, on the closed Monday: the search forward stops at 80, Tuesday's first slot, and the
// search backward passes the weekend to 49. Place 13 is year place 83, already open, and is
// returned as it is.
TEST_F(RequetesAbsenceRessource, OpenPlacesStepOverClosedDays) {
  FGrille.AjouterFerie(EncoderDate(2025, 9, 8), EncoderDate(2025, 9, 8));  // Monday, week 2
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(3, 2), PlaceAbsence(8, 0));
  EXPECT_EQ(FRequetes->PlaceOuvreePrecedente(3, 2), PlaceAbsence(4, 9));
  EXPECT_EQ(FRequetes->PlaceOuvreeSuivante(13, 2), PlaceAbsence(8, 3));
}

// From a week place far past the year, as a call may carry, the previous open place is the
// year's last one (Friday 3 July 2026, in week 44), as from a week just after the year.
TEST_F(RequetesAbsenceRessource, ThePreviousOpenPlaceFromFarPastTheYearIsTheYearsLast) {
  const uint32_t attendue = FRequetes->PlaceOuvreePrecedente(3, 46);
  EXPECT_TRUE(FPlaces->PlaceOuvree(attendue, true));
  EXPECT_EQ(FPlaces->DateDePlace(attendue), EncoderDate(2026, 7, 3));
  // This value is above the largest signed 32-bit integer, so the search has to bound it before
  // any signed arithmetic or day-by-day walk back.
  EXPECT_EQ(FRequetes->PlaceOuvreePrecedente(0x8C8C0000u, 1), attendue);
}

}  // namespace
}  // namespace calvane
