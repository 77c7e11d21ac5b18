// What every class starts from, on a server-made base through the services it lists: the
// classes take the standard class's availability rows, and the subject constraints are
// reinitialised to one same-day row per subject for every class.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"

namespace calvane {
namespace {

// The fixture adds a standard class to the rows inherited from the base. GoogleTest builds a new
// fixture for each test, so FStandard belongs to one test and what a test writes through the
// fixture starts from the constructor's state.
class StandardsClassesBase : public essai::TSuppressionRessourcesBase {
 protected:
  StandardsClassesBase() {
    FStandard = NouvelleClasse("Modèle");
    // The standard class is an ordinary class row; what singles it out is its number written here,
    // in NumeroClasseVide of the class table. The tests depend on this assignment having run
    // before they call a service.
    Table<TXiClasse>().NumeroClasseVide = FStandard;
  }
  uint32_t FStandard = 0;
};

// Gives the standard class a hard unavailability on places 40 to 44 and FClasse a wish on 2 to 3,
// then expects both ordinary classes to hold just the standard row: FClasse's own wish is
// replaced, not added to.
TEST_F(StandardsClassesBase, EveryClassTakesTheStandardClassesRows) {
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);
  // Creer writes the new row's number here. One variable is enough for both calls because the rows
  // are looked up by class afterwards, not by number.
  uint32_t ligne = 0;
  service->Creer(GA_Classe, FStandard, GD_IndisponibiliteDure, 40, 44, semaines, ligne);
  // FClasse starts with a row of its own while FAutreClasse is given none, so the test covers a
  // class that loses a row and one that merely receives one. If rows were added instead of
  // replaced, FClasse would end with two.
  service->Creer(GA_Classe, FClasse, GD_Voeu, 2, 3, semaines, ligne);

  service->AffecterStandardsATousLesArticles(GA_Classe);

  auto& table = Table<TXiDisponibilite>();
  for (const uint32_t classe : {FClasse, FAutreClasse}) {
    const std::vector<uint32_t> lignes = table.DisponibilitesDArticle(GA_Classe, classe);
    // This must be an ASSERT: lignes[0] is read just below, and indexing an empty vector is
    // undefined behaviour.
    ASSERT_EQ(lignes.size(), 1u) << classe;
    EXPECT_EQ(table.Donnees(lignes[0]).GenreDisponibilite, GD_IndisponibiliteDure);
    EXPECT_EQ(table.Donnees(lignes[0]).PlaceDebut, 40u);
  }
  // The standard class is itself an article of GA_Classe, so this checks that spreading its rows
  // neither deletes its own nor doubles it.
  EXPECT_EQ(table.DisponibilitesDArticle(GA_Classe, FStandard).size(), 1u);
}

// A second subject, Latin, is added beside the inherited FMatiere so that the reset can be checked
// on an ordinary subject and on the one that must get no constraint.
TEST_F(StandardsClassesBase, TheConstraintsAreReinitialisedToOneSameDayRowPerSubject) {
  TypeMatiere article = Table<TXiMatiere>().NouvelArticle();
  // FIdent is the fixture's shared counter. Incrementing it before use gives the new row an Ident
  // different from those already drawn from it in this test.
  article.Ident = ++FIdent;
  article.Libelle = "Latin";
  // The qualified name calls TCustomXi's own Creer directly, whatever overload or override the
  // subject table may have, so the row is stored without going through a service.
  const uint32_t latin = Table<TXiMatiere>().TCustomXi::Creer(&article);
  const TRef<IServiceContrainteMatiereClasse> service =
      FLocale->GetProxyParInterface<IServiceContrainteMatiereClasse>();

  service->Reinitialiser();

  auto& contraintes = Table<TXiContrainteMatiereClasse>();
  // Class number 0 is checked beside the two real classes: a row is expected for it as well. The
  // subject is passed twice because the constraint sought sets a subject against itself, and a
  // result of 0 means that no such row was found.
  for (const uint32_t classe : {0u, FClasse, FAutreClasse}) {
    EXPECT_NE(contraintes.TrouverContrainte(classe, latin, latin, MemeJournee), 0u) << classe;
    EXPECT_EQ(contraintes.TrouverContrainte(classe, FMatiere, FMatiere, MemeJournee), 0u)
        << "the standard subject";
  }
  // The standard class is left out of the reset: unlike the classes in the loop, it must have no
  // constraint at all, not even the Latin one.
  EXPECT_TRUE(contraintes.ContraintesDeClasse(FStandard).empty());
}

// A calendar period moved right by two weeks from week 10: the rows lose weeks 10 to 12 but
// keep them on a frequency whose week before them they held.
TEST_F(StandardsClassesBase, AMovedPeriodGivesItsWeeksToTheRowsThatHeldTheWeekBefore) {
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The two rows differ by what they hold around week 10: avant has week 9, just before the move,
  // while apres begins at 13 and has neither the week before nor one of the weeks 10 to 12.
  TypeDomaine avant, apres;
  avant.AjouterIntervalle(1, 9);
  apres.AjouterIntervalle(13, 30);
  // Two separate numbers are kept because both rows are read again by number after the update.
  uint32_t tenante = 0, suivante = 0;
  service->Creer(GA_Classe, FClasse, GD_Voeu, 1, 2, avant, tenante);
  service->Creer(GA_Classe, FClasse, GD_Voeu, 3, 4, apres, suivante);
  TypeDomaine deplacees;
  // A start at week 10 moved by 2 touches weeks 10, 11 and 12, both ends included.
  deplacees.AjouterIntervalle(10, 12);
  // The expectation is worked out from the base's own frequencies rather than written down, so it
  // does not depend on which weeks are A or B.
  TypeDomaine attendues = avant;
  // A frequency that holds week 8 or 9, the fortnight before the move, brings its weeks among 10
  // to 12. If frequency 1 held the odd weeks and frequency 2 the even ones, 9 would bring 11 and 8
  // would bring 10 and 12, giving 1 to 12 in all.
  for (const int32_t frequence : {1, 2})
    if (annee.GetDomaineFrequence(frequence).Contient(9) ||
        annee.GetDomaineFrequence(frequence).Contient(8))
      attendues = attendues + deplacees * annee.GetDomaineFrequence(frequence);
  // Without this guard the expected weeks could be equal to avant, and the test would pass even if
  // no week had been given to the row.
  ASSERT_FALSE((attendues * deplacees).EstVide()) << "the base's frequencies meet the weeks";

  // The 10 and the 2 are the week and the shift from which the range 10 to 12 above was built;
  // changing one of them means changing deplacees too.
  service->MAJDomainesDisposRessourcesSurModificationPeriode(0, true, 10, 2);

  auto& table = Table<TXiDisponibilite>();
  EXPECT_EQ(table.Donnees(tenante).DomaineDisponibilite, attendues);
  EXPECT_EQ(table.Donnees(suivante).DomaineDisponibilite, apres) << "it held none of them";
}

// A substitution priority is not given where the teacher teaches; given anywhere else, it makes
// him a potential substitute.
TEST_F(StandardsClassesBase, APriorityLeavesOutTheTeachersCoursesAndMakesHimASubstitute) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DUPONT";
  const uint32_t dupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  // The inherited Cours puts the course at place 12, in the middle of the range 11 to 13 requested
  // below, so leaving it out has to cut the range in two.
  Cours({{TypeGenreRessource::Professeur, dupont}, {TypeGenreRessource::Classe, FClasse}});
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);

  service->AjouterArticleNumeroSaufSurCours(GA_Professeur, dupont, GD_Priorite1, 11, 13, semaines,
                                            false);

  auto& table = Table<TXiDisponibilite>();
  // The rows are reduced to their first and last places, both inclusive, which is all this test
  // compares.
  std::vector<std::pair<uint32_t, uint32_t>> intervalles;
  for (const uint32_t ligne : table.DisponibilitesDArticle(GA_Professeur, dupont))
    intervalles.emplace_back(table.Donnees(ligne).PlaceDebut, table.Donnees(ligne).PlaceFin);
  // The order in which the table lists the rows is not part of what is tested, so they are sorted
  // before the comparison.
  std::sort(intervalles.begin(), intervalles.end());
  // Place 12 is removed from 11 to 13, which leaves two rows of one place each, not one row with a
  // hole.
  EXPECT_EQ(intervalles, (std::vector<std::pair<uint32_t, uint32_t>>{{11, 11}, {13, 13}}))
      << "the course at place 12 stays out";
  // The flag is on the teacher's own row, in another table than the availabilities, and this test
  // does not set it itself, so it shows the second effect of the service call.
  EXPECT_TRUE(Table<TXiProfesseur>().Donnees(dupont).RemplacantPotentiel);
}

// Where the teacher teaches in weeks A only, the priority stays on the weeks B at that place.
TEST_F(StandardsClassesBase, APriorityOverACourseOfWeeksAStaysOnTheWeeksB) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DURAND";
  const uint32_t durand = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t cours =
      Cours({{TypeGenreRessource::Professeur, durand}, {TypeGenreRessource::Classe, FClasse}});
  // This is a copy of the stored row: the changes below reach the table only through Modifier.
  TypeCours article = Table<TXiCours>().Donnees(cours);
  // Periode and ChoixSemaine are set together so that the course is described as a week-A course
  // in both fields.
  article.Periode = SemaineA;
  article.ChoixSemaine = {S1};
  Table<TXiCours>().TCustomXi::Modifier(cours, &article);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The product is an intersection: the weeks of 1 to 30 that belong to frequency 2. It is what
  // should remain of the request at place 12.
  const TypeDomaine semainesB = semaines * annee.GetDomaineFrequence(2);
  // Both halves must hold weeks. With no week B nothing could remain at place 12, and with no week
  // A the course would take nothing away from the request there.
  ASSERT_FALSE(semainesB.EstVide());
  ASSERT_FALSE((semaines * annee.GetDomaineFrequence(1)).EstVide());

  FLocale->GetProxyParInterface<IServiceDisponibilite>()->AjouterArticleNumeroSaufSurCours(
      GA_Professeur, durand, GD_Priorite1, 11, 13, semaines, false);

  auto& table = Table<TXiDisponibilite>();
  // The weeks are compared in their text form, which gives the tuples an order for the sort and
  // readable values when the comparison fails.
  std::vector<std::tuple<uint32_t, uint32_t, std::string>> lignes;
  for (const uint32_t ligne : table.DisponibilitesDArticle(GA_Professeur, durand))
    lignes.emplace_back(table.Donnees(ligne).PlaceDebut, table.Donnees(ligne).PlaceFin,
                        table.Donnees(ligne).DomaineDisponibilite.ToString());
  std::sort(lignes.begin(), lignes.end());
  // Three rows are expected rather than one: places 11 and 13 keep the whole of 1 to 30, and 12
  // has only the B weeks, so it cannot share a row with its neighbours.
  EXPECT_EQ(lignes, (std::vector<std::tuple<uint32_t, uint32_t, std::string>>{
                        {11, 11, semaines.ToString()},
                        {12, 12, semainesB.ToString()},
                        {13, 13, semaines.ToString()}}));
  EXPECT_TRUE(Table<TXiProfesseur>().Donnees(durand).RemplacantPotentiel);
}

// Before a calendar's periods go, the availability rows bound to them follow: a row on the
// weeks of one of the leaving periods goes, one on another calendar's period stays, one
// reaching past a leaving period keeps only its other weeks.
TEST_F(StandardsClassesBase, RowsBoundToTheLeavingPeriodsGoBeforeThem) {
  const auto semaines = [](int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  };
  // The lambda below captures this counter by reference, so the first calendar gets rank 1 and the
  // second rank 2.
  uint32_t rang = 0;
  // Creates a calendar, one period and the link between them, and returns the calendar's number.
  // The period row does not name its calendar; the link row alone joins the two.
  const auto calendrier = [&](const char* ALibelle, TypeModeleCalendrier AModele,
                              const TypeDomaine& APeriode) {
    TypeCalendrier ligne = Table<TXiCalendrier>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Libelle = ALibelle;
    ligne.ModeleCalendrier = AModele;
    ligne.Rang = ++rang;
    const uint32_t numero = Table<TXiCalendrier>().TCustomXi::Creer(&ligne);
    TypePeriodeCalendrier periode = Table<TXiPeriodeCalendrier>().NouvelArticle();
    periode.Ident = ++FIdent;
    periode.Libelle = ALibelle;
    periode.DomainePeriode = APeriode;
    TypeRelationAlternancePeriodeCalendrierCalendrier lien =
        Table<TXiRelationAlternancePeriodeCalendrierCalendrier>().NouvelArticle();
    lien.Ident = ++FIdent;
    // The period has to be created before the link is stored, because the link carries the number
    // that Creer returns.
    lien.NumeroPeriodeCalendrier = Table<TXiPeriodeCalendrier>().TCustomXi::Creer(&periode);
    lien.NumeroCalendrier = numero;
    Table<TXiRelationAlternancePeriodeCalendrierCalendrier>().TCustomXi::Creer(&lien);
    return numero;
  };
  const uint32_t trimestres = calendrier("Trimestres", Trimestriel, semaines(1, 10));
  // The returned number is not needed: this calendar is there for its period of weeks 1 to 15,
  // which covers the leaving period of 1 to 10 and goes on past it.
  calendrier("Semestres", Semestriel, semaines(1, 15));
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  // All the rows share class, kind and places 1 to 2, so their different fates can come only from
  // their weeks.
  const auto ligne = [&](const TypeDomaine& ASemaines) {
    uint32_t numero = 0;
    service->Creer(GA_Classe, FClasse, GD_Voeu, 1, 2, ASemaines, numero);
    return numero;
  };
  // The four rows are the four cases against the leaving weeks 1 to 10: the same weeks; the other
  // calendar's 1 to 15; those weeks plus 20 to 22, outside both periods; and 1 to 12, whose
  // remainder 11 to 12 lies inside the other calendar's period.
  const uint32_t trimestre = ligne(semaines(1, 10));
  const uint32_t semestre = ligne(semaines(1, 15));
  const uint32_t auDela = ligne(semaines(1, 10) + semaines(20, 22));
  const uint32_t chevauchante = ligne(semaines(1, 12));

  // The calendar is passed while its periods and links still exist. The test does not delete them
  // afterwards: it looks only at what happens to the rows.
  service->SupprimerAvantSuppressionPeriode(trimestres);

  auto& table = Table<TXiDisponibilite>();
  // The existence test must come before a read of the data, and for this row there is nothing left
  // to read.
  EXPECT_FALSE(table.ArticleExiste(trimestre));
  EXPECT_EQ(table.Donnees(semestre).DomaineDisponibilite, semaines(1, 15));
  // Weeks 20 to 22 are what is left of the row once 1 to 10 are taken out, and they touch neither
  // calendar's period.
  EXPECT_EQ(table.Donnees(auDela).DomaineDisponibilite, semaines(20, 22));
  EXPECT_EQ(table.Donnees(chevauchante).DomaineDisponibilite, semaines(1, 12))
      << "what it keeps beyond the period meets the other calendar's";
}

// With a single calendar only the rows on the whole school year stay.
TEST_F(StandardsClassesBase, WithOneCalendarOnlyTheRowsOfTheWholeYearStay) {
  // This calendar is created without a period or a link, so the outcome below cannot come from
  // comparing rows with a period's weeks.
  TypeCalendrier calendrier = Table<TXiCalendrier>().NouvelArticle();
  calendrier.Ident = ++FIdent;
  calendrier.Libelle = "Trimestres";
  calendrier.Rang = 1;
  const uint32_t trimestres = Table<TXiCalendrier>().TCustomXi::Creer(&calendrier);
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  // The school year's weeks: this base has no bank holiday closing one of them.
  TypeDomaine ouvertes;
  // The whole-year row is built from the base's own school year, limited to weeks 1 to 52, so that
  // it equals the year exactly whatever its first and last weeks are.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ParametresDeBase<TParametresAnnee>(*FBase).GetDomaineAnneeScolaire().Contient(semaine))
      ouvertes.AjouterSemaine(semaine);
  TypeDomaine debut;
  debut.AjouterIntervalle(1, 10);
  uint32_t annee = 0, partielle = 0;
  service->Creer(GA_Classe, FClasse, GD_Voeu, 1, 2, ouvertes, annee);
  // Weeks 1 to 10 are a part of the year, so this row overlaps it without filling it. Overlapping
  // is not enough for a row to stay.
  service->Creer(GA_Classe, FClasse, GD_Voeu, 3, 4, debut, partielle);

  service->SupprimerAvantSuppressionPeriode(trimestres);

  EXPECT_TRUE(Table<TXiDisponibilite>().ArticleExiste(annee));
  EXPECT_FALSE(Table<TXiDisponibilite>().ArticleExiste(partielle));
}

// The current year starts a week earlier, with a new bank-holiday week: the class's row moves
// down one week on the base's own frequencies and loses that week.
TEST_F(StandardsClassesBase, AYearMovedByAWeekMovesTheRowsWithIt) {
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The service takes the frequencies as an array indexed by frequency number, here 0, 1 and 2.
  // They are copied unchanged from the base, so the shift is the one thing that moves the row.
  TypeDomainesFrequences frequences;
  for (const int32_t frequence : {0, 1, 2})
    frequences[static_cast<size_t>(frequence)] = annee.GetDomaineFrequence(frequence);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(5, 20);
  uint32_t ligne = 0;
  service->Creer(GA_Classe, FClasse, GD_Voeu, 1, 2, semaines, ligne);
  TypeDomaine feriee;
  // Week 7 is numbered in the new year. It corresponds to old week 8, since each week moves down
  // by one.
  feriee.AjouterSemaine(7);
  TypeDomaine attendues;
  // Old week 5 becomes 4 and old week 20 becomes 19, while old week 8 would become 7 and is
  // dropped. The frequencies are asked about the old number, before the shift. If they hold all of
  // 5 to 20, the result is 4 to 6 and 8 to 19.
  for (int32_t semaine = 5; semaine <= 20; ++semaine)
    if (semaine - 1 != 7 && (frequences[1] + frequences[2]).Contient(semaine))
      attendues.AjouterSemaine(semaine - 1);
  // Both ends of the moved row must be present, otherwise the frequencies would have cut the
  // expectation and the shift would not be visible at its limits.
  ASSERT_TRUE(attendues.Contient(4) && attendues.Contient(19)) << "the base's frequencies";

  service->MAJDisposRessourcesSurModifAnneeScolaireEnCours(1, feriee, frequences);

  EXPECT_EQ(Table<TXiDisponibilite>().Donnees(ligne).DomaineDisponibilite, attendues);
}

// A new year that keeps no period: each teacher's rows are rebuilt from his timetable, a course
// becoming a hard unavailability and his own unavailabilities staying of their kind, on the
// new year's A and B weeks; a priority alone is no unavailability, and what lies outside the
// reference weeks is lost.
TEST_F(StandardsClassesBase, ANewYearWithoutPeriodsRebuildsTheRowsFromTheTimetable) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DUPONT";
  const uint32_t dupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  // The course, at place 12, has no availability row of its own: the row expected at 12 can come
  // only from the timetable.
  Cours({{TypeGenreRessource::Professeur, dupont}, {TypeGenreRessource::Classe, FClasse}});
  const TRef<IServiceDisponibilite> service =
      FLocale->GetProxyParInterface<IServiceDisponibilite>();
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);
  uint32_t ligne = 0;
  // Three rows are given for three outcomes: a soft unavailability that stays soft, a priority
  // that disappears, and a hard unavailability whose weeks 40 to 44 lie outside the reference
  // weeks 1 to 30.
  service->Creer(GA_Professeur, dupont, GD_IndisponibiliteSouple, 20, 21, semaines, ligne);
  service->Creer(GA_Professeur, dupont, GD_Priorite1, 30, 30, semaines, ligne);
  TypeDomaine horsReference;
  horsReference.AjouterIntervalle(40, 44);
  service->Creer(GA_Professeur, dupont, GD_IndisponibiliteDure, 8, 9, horsReference, ligne);
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  TypeDomainesFrequences frequences;
  for (const int32_t frequence : {0, 1, 2})
    frequences[static_cast<size_t>(frequence)] = annee.GetDomaineFrequence(frequence);
  // The expected weeks are the union of the new year's A and B weeks, not the original 1 to 30 of
  // the rows.
  const TypeDomaine nouvelles = frequences[1] + frequences[2];
  ASSERT_FALSE(nouvelles.EstVide()) << "the base's frequencies";

  service->MAJDisposRessourcesSurChangementAnneeScolaire(false, semaines, {}, 44, 40, frequences);

  auto& table = Table<TXiDisponibilite>();
  std::vector<std::tuple<uint32_t, uint32_t, TypeGenreDisponibilite>> lignes;
  for (const uint32_t numero : table.DisponibilitesDArticle(GA_Professeur, dupont)) {
    const TypeDisponibilite& donnees = table.Donnees(numero);
    // The weeks are checked here for whichever rows exist. An empty list would skip this loop, and
    // the full comparison after it is what catches that case.
    EXPECT_EQ(donnees.DomaineDisponibilite, nouvelles) << donnees.PlaceDebut;
    lignes.emplace_back(donnees.PlaceDebut, donnees.PlaceFin, donnees.GenreDisponibilite);
  }
  std::sort(lignes.begin(), lignes.end());
  // Place 12 comes from the course, and 20 to 21 keeps its soft kind. Nothing remains at 30, which
  // held a mere priority, nor at 8 to 9, whose weeks were outside the reference.
  EXPECT_EQ(lignes, (std::vector<std::tuple<uint32_t, uint32_t, TypeGenreDisponibilite>>{
                        {12, 12, GD_IndisponibiliteDure}, {20, 21, GD_IndisponibiliteSouple}}));
}

}  // namespace
}  // namespace calvane
