/*
 * Builds a small school base and checks that the query objects it hands out read that base's own
 * tables and follow its emptying and its correction after a read. The fixture lays down one class,
 * one part and one Monday course; a test then adds its rows through Table<>() and puts its
 * question through Requetes<>(). Many expected figures are worked out from that one course, so
 * changing its place, its weeks or its two-place length shifts the results of several tests.
 * GoogleTest makes a new fixture object for each test, so the rows added by one test are not there
 * for the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/classes/Requetes_Classe.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Disponibilite.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/niveaux/Requetes_Niveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/ressources/Requetes_ModificationRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// Filter handed to both by-date lookups below, so that they are asked for normal teaching and for
// no other status.
const TypeEnsembleStatut kCoursNormauxBaseXiMrv{EnseignementNormal};

// Class 3A with part 3A-1, a Monday course of the class on weeks 1 to 30.
class RequetesBaseXiMrv : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Turns the course's Monday place in week ASemaine into a place counted over the year. Callers
  // step inside the same day by adding to the result: PlaceAnnee(5) + 2 is two places after the
  // start of the lesson of week 5.
  uint32_t PlaceAnnee(int32_t ASemaine) {
    return Requetes<TRequetesPlaces>().PlaceAnnee(kLundiBaseXiMrv, ASemaine);
  }

  // These members are initialised in the order they are declared, and later ones use the numbers
  // made by earlier ones: the part needs FClasse, the course needs FMaths, the link needs FCours
  // and FClasse. Moving one above what it uses would read a number not yet set.
  const uint32_t FClasse = NouvelleClasse("3A");
  const uint32_t FPartie = NouvellePartie(FClasse, "3A-1");
  const uint32_t FMaths = NouvelleMatiere("Maths");
  const uint32_t FCours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
  // Makes the course one of the class's courses. The part gets no link of its own, and the tests
  // on parts depend on that: what they find for FPartie has to come by way of the class.
  const uint32_t FLienClasse = Lien(FCours, Classe, FClasse);
};

TEST_F(RequetesBaseXiMrv, TheBaseMakesEachQueryObjectTheTimetableUses) {
  // Each row holds its query object as a TRequetesXi pointer, so one loop can test objects of
  // different types; the name is there to tell which row failed.
  const struct {
    const char* Nom;
    TRequetesXi* Requetes;
  } cas[] = {
      {"places", FBase->Requetes<TRequetesPlaces>()},
      {"week sets", FBase->Requetes<TRequetesDomaines>()},
      {"alternations", FBase->Requetes<TRequetesAlternance>()},
      {"courses", FBase->Requetes<TRequetesCours>()},
      {"resources", FBase->Requetes<TRequetesRessource>()},
      {"courses of a resource", FBase->Requetes<TRequetesCoursDeRessource>()},
      {"classes", FBase->Requetes<TRequetesClasse>()},
      {"substitutes", FBase->Requetes<TRequetesSubstituts>()},
      {"courses of a pupil", FBase->Requetes<TRequetesCoursDEleve>()},
      {"GAEV", FBase->Requetes<TRequetesGAEV>()},
      {"timetable", FBase->Requetes<TRequetesEmploiDuTemps>()},
      {"exemptions", FBase->Requetes<TRequetesDispense>()},
      {"infirmary visits", FBase->Requetes<TRequetesPassageInfirmerie>()},
      {"availability grids", FBase->Requetes<TRequetesCalculDisponibilite>()},
      {"constraints", FBase->Requetes<TRequetesContraintes>()},
      {"availability owner", FBase->Requetes<TRequetesDisponibilite>()},
      {"lunch-service cache", FBase->Requetes<TRequetesCacheOccupation>()},
      {"resource occupation cache", FBase->Requetes<TRequetesCacheRessourceOccupation>()},
      {"resource changes", FBase->Requetes<TRequetesModificationRessource>()},
      {"rights", FBase->Requetes<TRequetesAutorisation>()},
      {"modalities", FBase->Requetes<TRequetesModalite>()},
      {"levels", FBase->Requetes<TRequetesNiveau>()},
      {"pupils' absences", FBase->Requetes<TRequetesAbsenceEleve>()},
      {"lateness", FBase->Requetes<TRequetesRetard>()},
      {"file elements", FBase->Requetes<TRequetesElementDossier>()},
  };
  for (const auto& un : cas) EXPECT_NE(un.Requetes, nullptr) << un.Nom;
  // Compares pointers, not contents: both ways of asking must give the very same pupil query
  // object.
  EXPECT_EQ(FBase->Requetes<TRequetesEleve>(), FBase->RequetesEleve());
  // A query class the base does not make.
  EXPECT_EQ(FBase->Requetes<TRequetesXi>(), nullptr);
}

// The grid, the year and the bank holidays are the base's own.
TEST_F(RequetesBaseXiMrv, AClassesCoursesOnADateComeFromTheBasesTables) {
  TypeJourFerie ferie;
  // A holiday of one day, its first and last dates being the same Monday. Week 5 lies within the
  // course's weeks 1 to 30, so the empty list expected on that date is due to the holiday and not
  // to the course's own weeks.
  ferie.DateDebut = ferie.DateFin = LundiBaseXiMrv(5);
  ferie.Libelle = "Férié";
  Table<TXiJourFerie>().Creer(ferie);
  auto& coursDeRessource = Requetes<TRequetesCoursDeRessource>();
  // The first row finds the course. The next ones change the day, fall on the holiday, or go one
  // week past the last week, 30; the last keeps the good date but asks for the part, which has no
  // direct link.
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Numero;
    TDateTime Date;
    std::vector<uint32_t> Cours;
  } cas[] = {
      {"class, Monday of week 3", Classe, FClasse, LundiBaseXiMrv(3), {FCours}},
      {"class, Tuesday", Classe, FClasse, LundiBaseXiMrv(3) + 1, {}},
      {"class, bank holiday", Classe, FClasse, LundiBaseXiMrv(5), {}},
      {"class, after its weeks", Classe, FClasse, LundiBaseXiMrv(31), {}},
      {"part, no course of its own", PartieDivision, FPartie, LundiBaseXiMrv(3), {}},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(coursDeRessource.CoursDeRessourceALaDate(un.Genre, un.Numero, un.Date,
                                                       kCoursNormauxBaseXiMrv, {}),
              un.Cours)
        << un.Nom;
  }
  // Through the resources linked to the part.
  EXPECT_TRUE(coursDeRessource
                  .CoursDeRessourceEtLieesALaDate({}, PartieDivision, FPartie, LundiBaseXiMrv(3),
                                                  kCoursNormauxBaseXiMrv, {}, false, false)
                  .IsEqual({FCours}));
}

// A pupil of the class exempted from maths in weeks 3 and 4.
TEST_F(RequetesBaseXiMrv, APupilsExemptionReachesTheTimetableDurations) {
  const uint32_t eleve = NouvelEleve("Martin");
  // The pupil is never linked to the course directly: membership of the class is what brings the
  // course into the pupil's timetable.
  Membre(eleve, Classe, FClasse);
  TypeDispense dispense;
  dispense.NumeroEleve = eleve;
  dispense.NumeroMatiere = FMaths;
  dispense.DateDebut = LundiBaseXiMrv(3);
  // Monday plus 4 days is the Friday, so the exemption runs from the Monday of week 3 to the
  // Friday of week 4. The Monday lesson of week 5 is the first one outside it.
  dispense.DateFin = LundiBaseXiMrv(4) + 4;
  Table<TXiDispense>().Creer(dispense);

  auto& dispenses = Requetes<TRequetesDispense>();
  EXPECT_TRUE(dispenses.EstDispenseDuCoursEnSemaine(eleve, FCours, 3));
  EXPECT_TRUE(dispenses.EstDispenseDuCoursEnSemaine(eleve, FCours, 4));
  EXPECT_FALSE(dispenses.EstDispenseDuCoursEnSemaine(eleve, FCours, 5));

  // Weeks 2 to 5: four lessons, two of them exempted.
  auto& emploiDuTemps = Requetes<TRequetesEmploiDuTemps>();
  const TypeDuree lecon = Requetes<TRequetesCours>().DureeDeCours(FCours);
  // With a lesson of zero length, both duration checks below would compare 0 with 0 and pass
  // whatever the exemption did.
  ASSERT_GT(static_cast<double>(lecon), 0);
  const uint32_t debut = PlaceAnnee(2);
  // The lesson takes two places, so the end is set two places after its start, which brings the
  // whole lesson of week 5 into the range.
  const uint32_t fin = PlaceAnnee(5) + 2;
  EXPECT_DOUBLE_EQ(
      static_cast<double>(emploiDuTemps.DureeEleveEntrePlaces(eleve, debut, fin, false)),
      4 * static_cast<double>(lecon));
  // With the last argument true, the exempted lessons are taken off: the lessons of weeks 2, 3, 4
  // and 5, less those of weeks 3 and 4, leave 2.
  EXPECT_DOUBLE_EQ(
      static_cast<double>(emploiDuTemps.DureeEleveEntrePlaces(eleve, debut, fin, true)),
      2 * static_cast<double>(lecon));

  // The course the pupil attends at that place, and its places left.
  int32_t semaine = 0;
  // CoursALaPlace returns the course and fills these two through its parameters. Week 6 is asked
  // for because it lies after the exemption, so the exemption plays no part in the answer.
  int32_t restantes = 0;
  EXPECT_EQ(Requetes<TRequetesPassageInfirmerie>().CoursALaPlace(eleve, PlaceAnnee(6), semaine,
                                                                 restantes),
            FCours);
  EXPECT_EQ(semaine, 6);
  // The place asked for is the first of the lesson's two, so the current place is counted among
  // those left.
  EXPECT_EQ(restantes, 2);
}

// The part's grid shows its class's course through the linked resources; its
// availability and constraints are its class's.
TEST_F(RequetesBaseXiMrv, APartTakesItsClassesCoursesAvailabilityAndConstraints) {
  auto& grilles = Requetes<TRequetesCalculDisponibilite>();
  TypeGrillesDisponibilite partie;
  // The caller owns the grid structure. AllouerGrilles prepares it before CalculerGrilles fills
  // it, and only then are its cells read by place.
  grilles.AllouerGrilles(partie);
  grilles.CalculerGrilles({}, PartieDivision, FPartie, true, SemainesBaseXiMrv(1, 30), false,
                          partie);
  uint32_t valeur = 0, drapeaux = 0;
  // A cell packs a course number together with flags, so it has to be split before the number can
  // be compared. The course fills the Monday place and the next one; the third cell is free and
  // gives 0.
  DecomposerCellule(partie.SemaineA[kLundiBaseXiMrv], valeur, drapeaux);
  EXPECT_EQ(valeur, FCours);
  DecomposerCellule(partie.SemaineA[kLundiBaseXiMrv + 1], valeur, drapeaux);
  EXPECT_EQ(valeur, FCours);
  DecomposerCellule(partie.SemaineA[kLundiBaseXiMrv + 2], valeur, drapeaux);
  EXPECT_EQ(valeur, 0u);

  const TypeGenreRessourceEtNumero proprietaire =
      Requetes<TRequetesDisponibilite>().RessourceDesDisponibilites(PartieDivision, FPartie);
  // The part has no availability of its own, so both the kind and the number returned are those of
  // the class. A caller has to use this pair, not the one it asked with, to reach the data.
  EXPECT_EQ(proprietaire.Genre, Classe);
  EXPECT_EQ(proprietaire.Numero, FClasse);

  TypeContraintesRessource contraintes;
  Requetes<TRequetesContraintes>().ContraintesDeRessource(PartieDivision, FPartie, contraintes);
  EXPECT_EQ(contraintes.GenreRessource, Classe);
  EXPECT_EQ(contraintes.NumeroRessource, FPartie);
}

// A room of a weekly course over its own weeks is busy for one lesson a week;
// the figure is counted once, and dropped with its room.
TEST_F(RequetesBaseXiMrv, TheOccupationOfARoomCountsItsCoursesLessons) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t autreSalle = NouvelleSalle("S2");
  // Only the first room is linked to the course. The second has no course and must come out at 0
  // below.
  Lien(FCours, Salle, salle);
  auto& cache = Requetes<TRequetesCacheRessourceOccupation>();
  const TypeDomaine semaines = SemainesBaseXiMrv(1, 30);
  const double lecon = static_cast<double>(Requetes<TRequetesCours>().DureeDeCours(FCours));
  // The figure is an average per week over the weeks asked for, not a total: 30 lessons over 30
  // weeks make one lesson. Over weeks 21 to 40 the course runs in weeks 21 to 30, so 10 lessons
  // over 20 weeks make half a lesson.
  EXPECT_DOUBLE_EQ(static_cast<double>(cache.Occupation(Salle, salle, semaines)), lecon);
  EXPECT_DOUBLE_EQ(static_cast<double>(cache.OccupationPonderee(Salle, salle, semaines)), lecon);
  // Weeks 21 to 40: the course runs in half of them.
  EXPECT_DOUBLE_EQ(static_cast<double>(cache.Occupation(Salle, salle, SemainesBaseXiMrv(21, 40))),
                   lecon / 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(cache.Occupation(Salle, autreSalle, semaines)), 0);
  // This figure is a number of places in one week, not a duration: 2 while the course runs, 0 in
  // week 31, the first week after it.
  EXPECT_EQ(cache.DureePlaceeSemaine(Salle, salle, 3), 2u);
  EXPECT_EQ(cache.DureePlaceeSemaine(Salle, salle, 31), 0u);
}

// Emptying the base empties both occupation caches with it.
TEST_F(RequetesBaseXiMrv, AnEmptiedBaseForgetsItsOccupationFigures) {
  const uint32_t salle = NouvelleSalle("S1");
  Lien(FCours, Salle, salle);
  auto& cache = Requetes<TRequetesCacheRessourceOccupation>();
  auto& demiPension = Requetes<TRequetesCacheOccupation>();
  // The result is dropped on purpose: the call is there to put one entry in the cache. The two
  // ASSERT lines below confirm that both caches hold something, without which finding them empty
  // at the end would prove nothing.
  cache.Occupation(Salle, salle, SemainesBaseXiMrv(1, 30));
  demiPension.Recalculer(SemainesBaseXiMrv(1, 30));
  ASSERT_EQ(cache.NombreEntrees(), 1u);
  ASSERT_FALSE(demiPension.DomaineCalcule().EstVide());
  // The base is emptied first and set up again afterwards, and the caches are read after both
  // steps. The references taken above are still used then, so the query objects must outlive the
  // emptying and not be replaced by it.
  FBase->Vider();
  TSetupBaseXi::ReinitialiserApresVidage(*FBase);
  EXPECT_EQ(cache.NombreEntrees(), 0u);
  EXPECT_TRUE(demiPension.DomaineCalcule().EstVide());
}

// The staff getters read the staff profiles: the base gives the rights queries
// their sources.
TEST_F(RequetesBaseXiMrv, AStaffMembersRightComesFromHisProfile) {
  TypeAutorisationPersonnel profil = Table<TXiAutorisationPersonnel>().NouvelArticle();
  profil.Libelle = "Vie scolaire";
  profil.Autorisations[MCP_Trv].AutAbsence.ConsulterAbsence = true;
  // The profile is created before the staff member because the staff row stores the profile's
  // number, which is the path the rights query follows.
  const uint32_t numeroProfil = Table<TXiAutorisationPersonnel>().Creer(profil);
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  personnel.Nom = "Leroy";
  personnel.NumeroAutorisation = numeroProfil;
  personnel.NumeroAuthentifiant = FCompte;
  personnel.NumeroAuthentifiantENT = FCompte;
  const uint32_t leroy = Table<TXiPersonnel>().Creer(personnel);
  auto& droits = Requetes<TRequetesAutorisation>();
  EXPECT_TRUE(droits.PersConsulterAbsence(leroy));
  // No staff row was created with this number. The right is refused with a plain false, not an
  // exception.
  EXPECT_FALSE(droits.PersConsulterAbsence(leroy + 1));
}

// After a read, a normal course whose stored alternation is the one its
// weeks give is flagged automatic; another alternation is not.
TEST_F(RequetesBaseXiMrv, AfterAReadTheAlternationQueriesDecideTheAutomaticFlag) {
  auto& cours = Table<TXiCours>();
  // Placed four places after the first course, which takes two places, so the two do not overlap
  // on the Monday.
  const uint32_t autre = NouveauCours(kLundiBaseXiMrv + 4, SemainesBaseXiMrv(1, 30));
  auto& alternances = Table<TXiAlternance>();
  const uint32_t personnelle =
      alternances.Creer(TypeAlternance{0, OCA_Utilisateur, "Perso", 1, {}, {}});
  TypeCours article = cours.Donnees(autre);
  article.NumeroAlternance = personnelle;
  // Both flags are stored as the opposite of what is expected at the end: true here, false for
  // FCours. The test can then pass only if the correction rewrites the two of them.
  article.AlternanceAutomatique = true;
  cours.Modifier(autre, article);
  article = cours.Donnees(FCours);
  article.AlternanceAutomatique = false;
  cours.Modifier(FCours, article);
  // Precondition of the test: the alternation stored for FCours is already the one the query works
  // out from the course. If they differed, the flag expected below would have no ground.
  ASSERT_EQ(Requetes<TRequetesAlternance>().AlternanceDeCours(cours.Donnees(FCours)),
            cours.Donnees(FCours).NumeroAlternance);
  // Called directly, in place of a real read of a stored base, to run the correction that sets the
  // flags.
  FBase->CorrigerApresLecture();
  EXPECT_TRUE(cours.Donnees(FCours).AlternanceAutomatique);
  EXPECT_FALSE(cours.Donnees(autre).AlternanceAutomatique);
}

// A pupil's file counts of the base come from its absence and lateness
// queries: the year's rows only, whatever their reason.
TEST_F(RequetesBaseXiMrv, APupilsFileCountsGoThroughTheAbsenceAndLatenessQueries) {
  const uint32_t eleve = NouvelEleve("Martin");
  Membre(eleve, Classe, FClasse);
  auto& motifsAbsence = Table<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve maladie = motifsAbsence.NouvelArticle();
  maladie.Libelle = "Maladie";
  const uint32_t motifAbsence = motifsAbsence.Creer(maladie);
  auto& motifsRetard = Table<TXiMotifRetard>();
  TypeMotifRetard infirmerie = motifsRetard.NouvelArticle();
  infirmerie.Libelle = "Infirmerie";
  // The lateness reason is marked as Dispense, yet the file counts must still include its rows;
  // the class count further down is where a difference shows.
  infirmerie.Dispense = true;
  const uint32_t motifRetard = motifsRetard.Creer(infirmerie);
  // Places of the year: weeks 3 and 4, and a Monday after the year's end.
  const uint32_t apres = static_cast<uint32_t>(
      Requetes<TRequetesPlaces>().PremierePlaceDeDate(EncoderDate(2026, 7, 20)));
  // Three absences and three latenesses are created, but the third place falls after the year's
  // end, so the file counts must be 2 and not 3.
  for (uint32_t place : {PlaceAnnee(3), PlaceAnnee(4), apres}) {
    TypeAbsenceEleve absence = Table<TXiAbsenceEleve>().NouvelArticle();
    absence.NumeroEleve = eleve;
    absence.PlaceDebut = place;
    absence.PlaceFin = place + 1;
    absence.NumeroMotif = motifAbsence;
    // The reason is entered as its own parent, here and for the lateness below.
    absence.NumeroMotifParent = motifAbsence;
    // If the row after the year's end were refused, the counts would be 2 without the year having
    // filtered anything. Stopping at a zero number rules that out, here and for the lateness.
    ASSERT_NE(Table<TXiAbsenceEleve>().Creer(absence), 0u);
    TypeRetard retard = Table<TXiRetard>().NouvelArticle();
    retard.NumeroEleve = eleve;
    retard.Place = place;
    retard.NumeroMotif = motifRetard;
    retard.NumeroMotifParent = motifRetard;
    ASSERT_NE(Table<TXiRetard>().Creer(retard), 0u);
  }
  auto& elements = Requetes<TRequetesElementDossier>();
  EXPECT_EQ(elements.NombreEvenementsDEleve(GE_Absence, eleve), 2);
  EXPECT_EQ(elements.NombreEvenementsDEleve(GE_Retard, eleve), 2);
  // The pupil is reached through the class. The dates span weeks 3 and 4, and the reason in use is
  // marked Dispense: with the second argument true no lateness is counted, with false both are.
  EXPECT_EQ(Requetes<TRequetesRetard>().NombreRetardsDeRessource(FClasse, true, LundiBaseXiMrv(1),
                                                                 LundiBaseXiMrv(10)),
            0);
  EXPECT_EQ(Requetes<TRequetesRetard>().NombreRetardsDeRessource(FClasse, false, LundiBaseXiMrv(1),
                                                                 LundiBaseXiMrv(10)),
            2);
}

}  // namespace
}  // namespace calvane
