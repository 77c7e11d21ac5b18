// The resource-absence service over a base built in code: an absence added inside another of
// the same resource (head, new, tail, merged back under one motive), the courses it cancels,
// a class outing and the substitute that only loses the class, accompanying teachers kept or
// not, the refusals, and the timetable-change listener told after each change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/tests/ressources/AbsenceRessourceEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using ServiceAbsenceRessource = essai::TAbsenceRessourceEssai;

using essai::SemainesBaseXiMrv;

// The rows of the tables that a refused change must leave as they were.
struct TInstantane {
  // Rows are pushed in the order their table enumerates them, so two snapshots can be compared
  // index by index as long as a refused change neither adds, removes nor reorders rows.
  std::vector<TypeAbsenceRessource> Absences;
  std::vector<TypeRelationAbsenceRessourceProf> Liens;
  std::vector<TypeAnnulationCours> Annulations;
  // Courses are compared by their number of rows alone, so a change inside a course row would not
  // show up here.
  size_t Cours = 0;
};

// The long absence covers weeks 3 to 5 and the new one covers week 4 under another motive. The
// different motive is what keeps the three pieces apart; under the same motive they would be
// joined again, as the next test shows.
TEST_F(ServiceAbsenceRessource, AnAbsenceAddedInsideAnotherLeavesHeadNewAndTail) {
  const uint32_t cours = Normal(2, 1, {{Professeur, FProf}});
  const uint32_t longue = Ajouter(Professeur, FProf, FMotifPersonnel, 3, 5);
  EXPECT_EQ(Annule(cours, longue), SemainesBaseXiMrv(3, 5));
  const uint32_t milieu = Ajouter(Professeur, FProf, FMotifFormation, 4, 4);
  // The test relies on the list coming back in time order: index 0 is the head, 1 the new absence,
  // 2 the tail.
  const std::vector<uint32_t> absences = Absences().AbsencesDeRessource(Professeur, FProf);
  ASSERT_EQ(absences.size(), 3u);
  const TypeAbsenceRessource tete = Absences().Donnees(absences[0]);
  const TypeAbsenceRessource queue = Absences().Donnees(absences[2]);
  EXPECT_EQ(absences[1], milieu);
  EXPECT_EQ(tete.PlaceDebut, Annee(0, 3));
  // The head stops at the place just before the new absence, not at place 49 of week 3, so no gap
  // is left between the two. The tail likewise starts one place after place 49 of week 4.
  EXPECT_EQ(tete.PlaceFin, Annee(0, 4) - 1);
  EXPECT_EQ(tete.NumeroMotif, FMotifPersonnel);
  EXPECT_EQ(queue.PlaceDebut, Annee(49, 4) + 1);
  EXPECT_EQ(queue.PlaceFin, Annee(49, 5));
  // The number of the long absence may be reused for the head or for the tail, or may disappear.
  // What must not happen is that it survives as a row of its own beside the three pieces.
  EXPECT_FALSE(Absences().ArticleExiste(longue) && longue != absences[0] && longue != absences[2]);
  // Every week stays cancelled, each by the absence over it.
  EXPECT_EQ(Annule(cours, absences[0]), SemainesBaseXiMrv(3, 3));
  // The cancellation has to follow the split: week 4 now belongs to the new absence. If it stayed
  // attached to the old one, deleting the new absence would not give that week back.
  EXPECT_EQ(Annule(cours, milieu), SemainesBaseXiMrv(4, 4));
  EXPECT_EQ(Annule(cours, absences[2]), SemainesBaseXiMrv(5, 5));
}

// Same layout as above, weeks 3 to 5 with week 4 added inside, but with one motive. The pieces
// touch and agree on the motive, so they end as one absence with the bounds of the long one.
TEST_F(ServiceAbsenceRessource, AnAbsenceOfTheSameMotiveInsideAnotherIsMergedBackIntoOne) {
  const uint32_t cours = Normal(2, 1, {{Professeur, FProf}});
  Ajouter(Professeur, FProf, FMotifPersonnel, 3, 5);
  const uint32_t milieu = Ajouter(Professeur, FProf, FMotifPersonnel, 4, 4);
  const std::vector<uint32_t> absences = Absences().AbsencesDeRessource(Professeur, FProf);
  // The number returned for the added absence is the one that survives the merge, so a caller can
  // go on using it. The number of the longer, earlier absence is the one given up.
  ASSERT_EQ(absences, std::vector<uint32_t>{milieu});
  EXPECT_EQ(Absences().Donnees(milieu).PlaceDebut, Annee(0, 3));
  EXPECT_EQ(Absences().Donnees(milieu).PlaceFin, Annee(49, 5));
  EXPECT_EQ(Annule(cours, milieu), SemainesBaseXiMrv(3, 5));
  // The cancellations are merged with the absences: one row holds weeks 3, 4 and 5 together,
  // instead of one row for each former piece.
  EXPECT_EQ(Annulations().NombreArticles(), 1u);
}

TEST_F(ServiceAbsenceRessource, ATeacherAbsentTwoWeeksLosesHisWeeklyCourseInBothWeeksOnly) {
  const uint32_t sien = Normal(2, 2, {{Professeur, FProf}, {TypeGenreRessource::Classe, FClasse}});
  // This course sits at the same place as the other one but has another teacher. It shows that a
  // course is cancelled through its resources and not merely because it lies under the absence in
  // time.
  const uint32_t autre = Normal(2, 2, {{Professeur, FAutreProf}});
  const uint32_t absence = Ajouter(Professeur, FProf, FMotifPersonnel, 7, 8);
  EXPECT_EQ(Annule(sien, absence), SemainesBaseXiMrv(7, 8));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(autre).empty());
  // Deleting it through the treatment gives the weeks back.
  FService->TraiterSuppression(absence, true, true, false);
  EXPECT_FALSE(Absences().ArticleExiste(absence));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(sien).empty());
}

TEST_F(ServiceAbsenceRessource,
       AClassOutingCancelsTheClassCoursesAndASharedSubstituteLosesTheClass) {
  const uint32_t classe = Normal(2, 1, {{TypeGenreRessource::Classe, FClasse}});
  const uint32_t avecProf =
      Normal(4, 1, {{Professeur, FAutreProf}, {TypeGenreRessource::Classe, FClasse}});
  const uint32_t autreClasse = FEssai.NouvelleClasse("4B");
  // Shared with another class: only the absent class goes.
  const uint32_t substitut = Ligne(EnseignementRemplacement, 6, 1, SemainesBaseXiMrv(3, 3),
                                   {{Professeur, FProf},
                                    {TypeGenreRessource::Classe, FClasse},
                                    {TypeGenreRessource::Classe, autreClasse}});
  // The class is its only class: it goes with the class.
  const uint32_t seul = Ligne(EnseignementRemplacement, 7, 1, SemainesBaseXiMrv(3, 3),
                              {{Professeur, FAutreProf}, {TypeGenreRessource::Classe, FClasse}});
  // Made without cancelling the exceptional courses too, as a repair makes the missing ones.
  uint32_t sortie = 0;
  // The model gives the bounds directly as places of the year: from place 0 of week 3 to place 49
  // of week 3, so the outing covers that week alone.
  TypeAbsenceRessource modele =
      Absence(TypeGenreRessource::Classe, FClasse, FMotifSortie, Annee(0, 3), Annee(49, 3));
  FService->CreerSurModele(modele, sortie);
  // Creating from a model writes the absence without cancelling any course, so this second call is
  // needed before the expectations below can hold. It is limited to the absences of this one
  // class.
  FService->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(FClasse,
                                                                       TypeGenreRessource::Classe);
  EXPECT_EQ(Annule(classe, sortie), SemainesBaseXiMrv(3, 3));
  EXPECT_EQ(Annule(avecProf, sortie), SemainesBaseXiMrv(3, 3));
  // The shared substitute is not cancelled at all, since its other class still needs it. The
  // absent class is taken out of it instead, which the loop below checks.
  EXPECT_TRUE(Annule(substitut, sortie).EstVide());
  // This fails in a single case: the substitute still exists, still runs in week 3 and is not
  // cancelled by the outing. Deleting the row, taking week 3 out of it or cancelling it are all
  // accepted.
  EXPECT_FALSE(Cours().ArticleExiste(seul) && Cours().Donnees(seul).DomaineCours.Contient(3) &&
               Annule(seul, sortie).EstVide());
  // The shared substitute's absent class is gone for the week; the rest still gives it.
  bool classeTrouvee = false;
  // The flags are gathered over the whole set of substitute courses, because taking the class out
  // for a week may leave the rest under another course number. Looking up the first number alone
  // could miss it.
  bool autreTrouvee = false;
  bool profTrouve = false;
  auto& liens = FEssai.Table<TXiRelationCoursRessource>();
  for (uint32_t numero : Cours().NumerosCoursDeStatut(EnseignementRemplacement))
    for (const TypeGenreRessourceEtNumero& ressource :
         liens.RessourcesDeCoursEnListe(numero, false, false, SemainesBaseXiMrv(3, 3))) {
      classeTrouvee |= ressource.Genre == TypeGenreRessource::Classe && ressource.Numero == FClasse;
      autreTrouvee |=
          ressource.Genre == TypeGenreRessource::Classe && ressource.Numero == autreClasse;
      profTrouve |= ressource.Genre == Professeur && ressource.Numero == FProf;
    }
  EXPECT_FALSE(classeTrouvee);
  EXPECT_TRUE(autreTrouvee);
  EXPECT_TRUE(profTrouve);
}

// Here the absence goes through the full addition, unlike the test above, which creates the row
// and then repairs the cancellations. The substitute exists in week 3 alone, so losing that week
// removes the whole course.
TEST_F(ServiceAbsenceRessource, AnAddedAbsenceCancelsTheSubstitutesToo) {
  const uint32_t substitut = Ligne(EnseignementRemplacement, 6, 1, SemainesBaseXiMrv(3, 3),
                                   {{Professeur, FProf}, {TypeGenreRessource::Classe, FClasse}});
  Ajouter(TypeGenreRessource::Classe, FClasse, FMotifSortie, 3, 3);
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  EXPECT_TRUE(Cours().NumerosCoursDeStatut(EnseignementRemplacement).empty());
}

TEST_F(ServiceAbsenceRessource, AnOutingTakesItsTwoAccompanyingTeachersAlong) {
  const uint32_t coursProf = Normal(8, 1, {{Professeur, FProf}});
  const uint32_t coursAutre = Normal(9, 1, {{Professeur, FAutreProf}});
  const uint32_t sortie = Ajouter(TypeGenreRessource::Classe, FClasse, FMotifSortie, 3, 3);
  std::vector<uint32_t> modifies;
  // The teachers are passed in one order and reported in the other, so callers must not match the
  // reported numbers to their own list by position.
  FService->AffecterAccompagnateursANumero(sortie, {FAutreProf, FProf}, false, false, modifies);
  EXPECT_EQ(modifies, (std::vector<uint32_t>{FProf, FAutreProf}));
  for (uint32_t prof : {FProf, FAutreProf}) {
    SCOPED_TRACE(prof);
    const std::vector<uint32_t> siennes = Absences().AbsencesDeRessource(Professeur, prof);
    ASSERT_EQ(siennes.size(), 1u);
    EXPECT_EQ(Absences().Donnees(siennes[0]).PlaceDebut, Annee(0, 3));
    EXPECT_EQ(Absences().Donnees(siennes[0]).PlaceFin, Annee(49, 3));
    // A relation number of 0 means that no link exists between the outing and the teacher, so a
    // non-zero value proves that the link row was written.
    EXPECT_NE(Liens().NumeroRelation(sortie, prof), 0u);
    // Each teacher has a course at a different place, and each course must be cancelled by the
    // absence of its own teacher, not by the outing of the class.
    EXPECT_EQ(Annule(prof == FProf ? coursProf : coursAutre, siennes[0]), SemainesBaseXiMrv(3, 3));
  }
  // One teacher left out: his absence goes, the other's stays.
  FService->AffecterAccompagnateursANumero(sortie, {FProf}, true, false, modifies);
  // Both teachers are reported: the one removed and also the one who stays, although his absence
  // is kept. The list therefore covers the teachers handled, not just those who lost something.
  EXPECT_EQ(modifies, (std::vector<uint32_t>{FProf, FAutreProf}));
  EXPECT_TRUE(Absences().AbsencesDeRessource(Professeur, FAutreProf).empty());
  EXPECT_TRUE(Annulations().AnnulationsDeCours(coursAutre).empty());
  EXPECT_EQ(Absences().AbsencesDeRessource(Professeur, FProf).size(), 1u);
  EXPECT_EQ(Liens().RelationsDAbsence(sortie).size(), 1u);
}

// Wednesday of week 3 to Tuesday of week 4: the teacher misses his Wednesday course in week 3
// and his Monday course in week 4, nothing else.
TEST_F(ServiceAbsenceRessource, AnOutingOverTwoWeeksTakesItsTeacherWeekByWeek) {
  // Place 2 is on Monday and place 22 on Wednesday, at ten places a day. The outing runs from
  // place 20 of week 3 to place 19 of week 4, so Monday of week 3 comes before it and Wednesday of
  // week 4 after it.
  const uint32_t lundi = Normal(2, 1, {{Professeur, FProf}});
  const uint32_t mercredi = Normal(22, 1, {{Professeur, FProf}});
  uint32_t sortie = 0;
  FService->Ajouter(
      Absence(TypeGenreRessource::Classe, FClasse, FMotifSortie, Annee(20, 3), Annee(19, 4)),
      sortie);
  std::vector<uint32_t> modifies;
  FService->AffecterAccompagnateursANumero(sortie, {FProf}, false, false, modifies);
  EXPECT_EQ(modifies, (std::vector<uint32_t>{FProf}));
  const std::vector<uint32_t> siennes = Absences().AbsencesDeRessource(Professeur, FProf);
  // The number of rows used for the teacher is left open. The test fixes where the first one
  // starts and where the last one ends, then adds up the weeks cancelled by each.
  ASSERT_FALSE(siennes.empty());
  EXPECT_EQ(Absences().Donnees(siennes.front()).PlaceDebut, Annee(20, 3));
  EXPECT_EQ(Absences().Donnees(siennes.back()).PlaceFin, Annee(19, 4));
  TypeDomaine lundis, mercredis;
  for (uint32_t sienne : siennes) {
    EXPECT_EQ(Absences().Donnees(sienne).NumeroMotif, FMotifSortie);
    lundis.AjouterDomaine(Annule(lundi, sienne));
    mercredis.AjouterDomaine(Annule(mercredi, sienne));
  }
  // The two courses must lose different weeks. Applying weeks 3 and 4 as a block to each course
  // would cancel both courses twice and fail here.
  EXPECT_EQ(lundis, SemainesBaseXiMrv(4, 4));
  EXPECT_EQ(mercredis, SemainesBaseXiMrv(3, 3));
  EXPECT_NE(Liens().NumeroRelation(sortie, FProf), 0u);
}

// A teacher who no longer goes along keeps, without the total deletion, what his absence held
// outside the outing; with it, the whole absence goes.
TEST_F(ServiceAbsenceRessource, ATeacherLeftOutKeepsHisAbsenceOutsideTheOutingUnlessAllGoes) {
  const uint32_t coursSemaine2 = Normal(8, 1, {{Professeur, FAutreProf}});
  // The same steps run twice, changing just the total deletion flag, so any difference in the
  // result comes from that flag.
  for (const bool total : {false, true}) {
    SCOPED_TRACE(total);
    const uint32_t sortie = Ajouter(TypeGenreRessource::Classe, FClasse, FMotifSortie, 3, 3);
    std::vector<uint32_t> modifies;
    FService->AffecterAccompagnateursANumero(sortie, {FAutreProf}, false, false, modifies);
    // The day before the outing under the same motive: one absence over both weeks.
    Ajouter(Professeur, FAutreProf, FMotifSortie, 2, 2);
    // The absence of week 2 touches the one made for the outing in week 3 and has the same motive,
    // so they become one row. Without this merge there would be nothing to cut when the teacher is
    // left out.
    ASSERT_EQ(Absences().AbsencesDeRessource(Professeur, FAutreProf).size(), 1u);
    // The list passed replaces the former one: the first teacher joins the outing and the second,
    // no longer named, is taken off it. Both are therefore reported as handled.
    FService->AffecterAccompagnateursANumero(sortie, {FProf}, total, false, modifies);
    EXPECT_EQ(modifies, (std::vector<uint32_t>{FProf, FAutreProf}));
    EXPECT_EQ(Liens().NumeroRelation(sortie, FAutreProf), 0u);
    const std::vector<uint32_t> restes = Absences().AbsencesDeRessource(Professeur, FAutreProf);
    if (total) {
      EXPECT_TRUE(restes.empty());
      EXPECT_TRUE(Annulations().AnnulationsDeCours(coursSemaine2).empty());
    } else {
      ASSERT_EQ(restes.size(), 1u);
      EXPECT_EQ(Absences().Donnees(restes[0]).PlaceDebut, Annee(0, 2));
      // Week 2 whole, its closed weekend included.
      EXPECT_GE(Absences().Donnees(restes[0]).PlaceFin, Annee(49, 2));
      // The end is checked as a range, at or after place 49 of week 2 and before place 0 of week
      // 3, because the cut is made where the outing starts and not at the last open place.
      EXPECT_LT(Absences().Donnees(restes[0]).PlaceFin, Annee(0, 3));
      EXPECT_EQ(Annule(coursSemaine2, restes[0]), SemainesBaseXiMrv(2, 2));
    }
    // The base is shared by both passes, so the absences must go before the second one. An absence
    // left over from the first would upset the row counts expected next.
    FService->SupprimerToutes(OOT_ContinuerSiErreur);
  }
}

TEST_F(ServiceAbsenceRessource, DeletingAnOutingKeepsOrDeletesTheAccompanyingAbsences) {
  // The expected count of absences left for the teacher follows the last argument of the deletion:
  // 1 when his absence is kept, 0 when it goes with the outing.
  const struct {
    bool Conserver;
    size_t AbsencesProf;
  } cas[] = {{true, 1}, {false, 0}};
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Conserver);
    const uint32_t sortie = Ajouter(TypeGenreRessource::Classe, FClasse, FMotifSortie, 3, 3);
    std::vector<uint32_t> modifies;
    FService->AffecterAccompagnateursANumero(sortie, {FProf}, false, false, modifies);
    FService->TraiterSuppression(sortie, false, false, unCas.Conserver);
    EXPECT_FALSE(Absences().ArticleExiste(sortie));
    // The link row goes in both cases. A kept absence becomes an ordinary one, no longer tied to
    // an outing that has ceased to exist.
    EXPECT_EQ(Liens().NombreArticles(), 0u);
    EXPECT_EQ(Absences().AbsencesDeRessource(Professeur, FProf).size(), unCas.AbsencesProf);
    for (uint32_t reste : Absences().AbsencesDeRessource(Professeur, FProf))
      FService->Supprimer(reste);
  }
}

TEST_F(ServiceAbsenceRessource, AccompanyingTeachersOfANonOutingAreRefusedAndNothingChanges) {
  // This course gives the week 3 absence something to cancel, so the snapshot holds a real
  // cancellation row to compare and not just empty tables.
  Normal(2, 1, {{Professeur, FProf}});
  // Each of the two absences lacks one half of what an outing needs: this one has the outing
  // motive but belongs to a teacher, the next belongs to a class but has another motive.
  const uint32_t absence = Ajouter(Professeur, FProf, FMotifSortie, 3, 3);
  const uint32_t classe = Ajouter(TypeGenreRessource::Classe, FClasse, FMotifPersonnel, 4, 4);
  const auto instantane = [&] {
    TInstantane image;
    for (uint32_t numero : Absences()) image.Absences.push_back(Absences().Donnees(numero));
    for (uint32_t numero : Liens()) image.Liens.push_back(Liens().Donnees(numero));
    for (uint32_t numero : Annulations())
      image.Annulations.push_back(Annulations().Donnees(numero));
    image.Cours = Cours().NombreArticles();
    return image;
  };
  const TInstantane avant = instantane();
  for (uint32_t refusee : {absence, classe}) {
    // The list starts with a stray value so that the later check proves the refused call empties
    // it. A caller then cannot take old contents for modified teachers.
    std::vector<uint32_t> modifies{7};
    try {
      FService->AffecterAccompagnateursANumero(refusee, {FAutreProf}, true, false, modifies);
      ADD_FAILURE();
    } catch (const EResultat& e) {
      EXPECT_NE(std::string(e.what()).find("Modification impossible"), std::string::npos)
          << e.what();
    }
    EXPECT_TRUE(modifies.empty());
  }
  const TInstantane apres = instantane();
  // The sizes are asserted before the loop because it indexes both snapshots with the length of
  // the first. Continuing after a mismatch could read past the end of the second.
  ASSERT_EQ(apres.Absences.size(), avant.Absences.size());
  for (size_t indice = 0; indice < avant.Absences.size(); ++indice) {
    EXPECT_EQ(apres.Absences[indice].PlaceDebut, avant.Absences[indice].PlaceDebut);
    EXPECT_EQ(apres.Absences[indice].PlaceFin, avant.Absences[indice].PlaceFin);
  }
  EXPECT_EQ(apres.Liens.size(), avant.Liens.size());
  ASSERT_EQ(apres.Annulations.size(), avant.Annulations.size());
  for (size_t indice = 0; indice < avant.Annulations.size(); ++indice)
    EXPECT_EQ(apres.Annulations[indice].NumeroCauseAnnulation,
              avant.Annulations[indice].NumeroCauseAnnulation);
  EXPECT_EQ(apres.Cours, avant.Cours);
}

TEST_F(ServiceAbsenceRessource, MissingAbsencesAndResourcesAreRefused) {
  EXPECT_THROW(FService->Supprimer(99), EExceptionArticleInexistant);
  EXPECT_THROW(FService->TraiterSuppression(99, false, false, false), EExceptionArticleInexistant);
  // The first argument is the number of the resource, not of an absence, so it is the unknown
  // teacher that is refused here.
  EXPECT_THROW(FService->RegrouperContinues(99, Professeur, 0), EExceptionArticleInexistant);
  EXPECT_THROW(FService->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(99, Salle),
               EExceptionArticleInexistant);
  // The array form deletes the existing rows and passes over the others.
  const uint32_t absence = Ajouter(Professeur, FProf, FMotifPersonnel, 3, 3);
  // The unknown number comes first on purpose: the real absence after it must still be deleted,
  // even with the option that cancels on error, so an unknown number does not count as an error in
  // this form.
  FService->SupprimerTableau({99, absence}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Absences().NombreArticles(), 0u);
}

TEST_F(ServiceAbsenceRessource, DeletingEveryAbsenceOfAnEmptyTableChangesNothing) {
  // No absence exists yet at this point. The call must simply return, without raising an exception
  // for having nothing to delete.
  FService->SupprimerToutes(OOT_ContinuerSiErreur);
  Ajouter(Professeur, FProf, FMotifPersonnel, 3, 3);
  Ajouter(Professeur, FAutreProf, FMotifPersonnel, 5, 5);
  FService->SupprimerToutes(OOT_AnnulerSiErreur);
  EXPECT_EQ(Absences().NombreArticles(), 0u);
}

TEST_F(ServiceAbsenceRessource, TheMissingCancellationsAreMadeAgain) {
  const uint32_t cours = Normal(2, 1, {{Professeur, FProf}});
  uint32_t absence = 0;
  TypeAbsenceRessource modele =
      Absence(Professeur, FProf, FMotifPersonnel, Annee(0, 3), Annee(49, 4));
  FService->CreerSurModele(modele, absence);
  // This confirms the starting point: the absence exists but cancels nothing. Without it, the
  // final check could pass even if the repair did no work.
  EXPECT_TRUE(Annule(cours, absence).EstVide());
  FService->CreerLesAnnulationsCoursManquantesDues();
  EXPECT_EQ(Annule(cours, absence), SemainesBaseXiMrv(3, 4));
}

TEST_F(ServiceAbsenceRessource, TheTimetableListenerIsToldOneAfterEachChange) {
  // The listener records each value it receives, in order, so the test can check both how many
  // notifications came and what each one carried.
  class TEcouteur : public TObjetInterfacable, public virtual INotificationChgtZAV {
    CALVANE_INTERFACES(TObjetInterfacable, INotificationChgtZAV)

   public:
    void Notifier(int32_t AGenre) override { Genres.push_back(AGenre); }
    std::vector<int32_t> Genres;
  };
  const TRef<TEcouteur> ecouteur = Creer<TEcouteur>();
  TSingletonDictionnaireExtensions::Ajouter<INotificationChgtZAV>(
      TRef<INotificationChgtZAV>(ecouteur));
  const uint32_t absence = Ajouter(Professeur, FProf, FMotifPersonnel, 3, 3);
  EXPECT_EQ(ecouteur->Genres, std::vector<int32_t>{1});
  FService->ModifierLesPlaces(absence, Annee(0, 3), Annee(9, 3));
  FService->Supprimer(absence);
  // The extension is registered in a singleton that outlives this test, so it has to be taken out
  // here, or later tests would go on notifying this listener.
  TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgtZAV::IID);
  // One value for each of the three operations: the addition, the change of places and the
  // deletion. The check comes after the unregistering, which is fine because the test holds its
  // own reference to the listener.
  EXPECT_EQ(ecouteur->Genres, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(ServiceAbsenceRessource, TestingOverlapsLeavesTheBaseUnchangedAndCorrectingCutsThem) {
  const uint32_t cours = Normal(2, 1, {{Professeur, FProf}});
  uint32_t premiere = 0;
  uint32_t seconde = 0;
  TypeAbsenceRessource modele =
      Absence(Professeur, FProf, FMotifPersonnel, Annee(0, 3), Annee(49, 4));
  // Creating from a model does not cut what is already there, which is how two absences of one
  // teacher can overlap. These two share week 4, the first covering weeks 3 and 4, the second
  // weeks 4 and 5.
  FService->CreerSurModele(modele, premiere);
  modele = Absence(Professeur, FProf, FMotifFormation, Annee(0, 4), Annee(49, 5));
  FService->CreerSurModele(modele, seconde);
  FService->CreerLesAnnulationsCoursManquantesDues();
  const auto bornes = [&] {
    std::vector<std::pair<uint32_t, uint32_t>> liste;
    for (uint32_t absence : Absences().AbsencesDeRessource(Professeur, FProf))
      liste.emplace_back(Absences().Donnees(absence).PlaceDebut,
                         Absences().Donnees(absence).PlaceFin);
    return liste;
  };
  const auto avant = bornes();
  const uint32_t annulationsAvant = Annulations().NombreArticles();
  // Both flags start at the opposite of the expected result, so the test fails if the call leaves
  // either of them unwritten.
  bool differents = false;
  bool memes = true;
  TRef<IErreur> erreur;
  EXPECT_TRUE(FService->TesterSuperpositions(Professeur, FProf, differents, memes, erreur));
  // The overlapping absences have different motives, so the first flag is raised and the one for
  // equal motives is lowered.
  EXPECT_TRUE(differents);
  EXPECT_FALSE(memes);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "**** SUPERPOSITION D'ABSENCES RESSOURCE");
  EXPECT_EQ(bornes(), avant);
  EXPECT_TRUE(Absences().ArticleExiste(premiere) && Absences().ArticleExiste(seconde));
  EXPECT_EQ(Annulations().NombreArticles(), annulationsAvant);
  bool corrige = false;
  FService->CorrigerSuperpositions(Professeur, FProf, corrige, false);
  EXPECT_TRUE(corrige);
  // The overlap is settled in favour of the later absence: it keeps weeks 4 and 5 whole, while the
  // earlier one is cut back to the place just before week 4.
  EXPECT_EQ(bornes(), (std::vector<std::pair<uint32_t, uint32_t>>{{Annee(0, 3), Annee(0, 4) - 1},
                                                                  {Annee(0, 4), Annee(49, 5)}}));
  // Every week stays cancelled once.
  TypeDomaine annule;
  for (uint32_t absence : Absences().AbsencesDeRessource(Professeur, FProf))
    annule.AjouterDomaine(Annule(cours, absence));
  EXPECT_EQ(annule, SemainesBaseXiMrv(3, 5));
  // Nothing left to find.
  erreur = nullptr;
  // The error was reset just before, so finding it still null afterwards shows that a search
  // without result reports none, and that the correction left no overlap behind.
  EXPECT_FALSE(FService->TesterSuperpositions(Professeur, FProf, differents, memes, erreur));
  EXPECT_FALSE(erreur);
}

TEST_F(ServiceAbsenceRessource, MemosAreWrittenAndMergedWithALineBreak) {
  const uint32_t premiere = Ajouter(Professeur, FProf, FMotifPersonnel, 3, 3);
  FService->ModifierMemo(premiere, "Stage");
  uint32_t seconde = 0;
  TypeAbsenceRessource modele =
      Absence(Professeur, FProf, FMotifPersonnel, Annee(0, 4), Annee(49, 4));
  // The full addition would join the two adjacent absences at once. Creating from the model leaves
  // them as separate rows, so each can receive its own memo before the merge.
  FService->CreerSurModele(modele, seconde);
  FService->ModifierMemoTableau({seconde}, "Jury", OOT_AnnulerSiErreur);
  // The last argument names the absence to go on with: its number survives and its end moves from
  // week 3 to place 49 of week 4.
  FService->RegrouperContinues(FProf, Professeur, premiere);
  const std::vector<uint32_t> absences = Absences().AbsencesDeRessource(Professeur, FProf);
  ASSERT_EQ(absences, std::vector<uint32_t>{premiere});
  // The memos are joined in time order, the earlier absence first, with a carriage return and a
  // line feed between them.
  EXPECT_EQ(Absences().Donnees(premiere).MemoAbsence, "Stage\r\nJury");
  EXPECT_EQ(Absences().Donnees(premiere).PlaceFin, Annee(49, 4));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

class SaisieAbsenceRessource : public essai::TAbsenceRessourceEssai {
 protected:
  // The start and end are places within a week, from 0, and are applied to each week of the given
  // domain. They are not places of the year, unlike the bounds of the absences that result.
  void Saisir(uint32_t AProf, uint32_t AMotif, uint32_t ADebut, uint32_t AFin,
              const TypeDomaine& ASemaines, bool ASuppression) {
    FService->TraiterSaisieDeRessourceNumeroDuGenre(AProf, Professeur, AMotif, ADebut, AFin,
                                                    ASemaines, ASuppression, false, false);
  }
  // Both ends of each pair are included, as places of the year: places 2 to 3 of week 3 give the
  // pair of Annee(2, 3) and Annee(3, 3).
  std::vector<std::pair<uint32_t, uint32_t>> Bornes(uint32_t AProf) {
    std::vector<std::pair<uint32_t, uint32_t>> bornes;
    for (uint32_t absence : Absences().AbsencesDeRessource(Professeur, AProf))
      bornes.emplace_back(Absences().Donnees(absence).PlaceDebut,
                          Absences().Donnees(absence).PlaceFin);
    return bornes;
  }
};

TEST_F(SaisieAbsenceRessource, TheGridEntryMakesOneAbsencePerWeekAndCancelsTheCoursesUnder) {
  const uint32_t lundi = Normal(2, 2, {{Professeur, FProf}});
  const uint32_t mardi = Normal(12, 1, {{Professeur, FProf}});
  Saisir(FProf, FMotifPersonnel, 2, 3, essai::SemainesBaseXiMrv(3, 4), false);
  // The two absences have the same motive but do not touch, as the rest of week 3 lies between
  // them, so they stay separate rows.
  EXPECT_EQ(Bornes(FProf), (std::vector<std::pair<uint32_t, uint32_t>>{
                               {Annee(2, 3), Annee(3, 3)}, {Annee(2, 4), Annee(3, 4)}}));
  TypeDomaine annule;
  for (uint32_t absence : Absences().AbsencesDeRessource(Professeur, FProf))
    annule.AjouterDomaine(Annule(lundi, absence));
  EXPECT_EQ(annule, essai::SemainesBaseXiMrv(3, 4));
  // Place 12 lies outside the places entered, 2 to 3, so the Tuesday course of the same teacher
  // stays untouched in the same weeks.
  EXPECT_TRUE(Annulations().AnnulationsDeCours(mardi).empty());
  // Entered again as a deletion, the places go and the courses come back.
  Saisir(FProf, FMotifPersonnel, 2, 3, essai::SemainesBaseXiMrv(3, 4), true);
  EXPECT_TRUE(Bornes(FProf).empty());
  EXPECT_TRUE(Annulations().AnnulationsDeCours(lundi).empty());
}

TEST_F(SaisieAbsenceRessource, AZeroMotiveOnlyTakesThePlacesOut) {
  const uint32_t lundi = Normal(2, 2, {{Professeur, FProf}});
  const uint32_t mardi = Normal(12, 1, {{Professeur, FProf}});
  const uint32_t semaine = Ajouter(Professeur, FProf, FMotifPersonnel, 3, 3);
  EXPECT_EQ(Annule(lundi, semaine), essai::SemainesBaseXiMrv(3, 3));
  // A motive of 0 creates no absence. Taking places 2 to 3 out of an absence over places 0 to 49
  // leaves 0 to 1 and 4 to 49, both with the original motive.
  Saisir(FProf, 0, 2, 3, essai::SemainesBaseXiMrv(3, 3), false);
  EXPECT_EQ(Bornes(FProf), (std::vector<std::pair<uint32_t, uint32_t>>{
                               {Annee(0, 3), Annee(1, 3)}, {Annee(4, 3), Annee(49, 3)}}));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(lundi).empty());
  // The Tuesday course at place 12 is still under the second piece, so its cancellation must
  // survive the cut, while the Monday course at places 2 to 3 gets its week back.
  ASSERT_EQ(Annulations().AnnulationsDeCours(mardi).size(), 1u);
  for (uint32_t absence : Absences().AbsencesDeRessource(Professeur, FProf))
    EXPECT_EQ(Absences().Donnees(absence).NumeroMotif, FMotifPersonnel);
  // Outside the absence's weeks nothing changes.
  Saisir(FProf, 0, 2, 3, essai::SemainesBaseXiMrv(5, 6), false);
  // The two pieces left in week 3 are still there, since the entry for weeks 5 and 6 meets no
  // absence to cut.
  EXPECT_EQ(Bornes(FProf).size(), 2u);
}

TEST_F(SaisieAbsenceRessource, SeveralTeachersAreEnteredInTurn) {
  FService->TraiterSaisieDeRessourcesNumerosDuGenre(
      {FProf, FAutreProf}, Professeur, FMotifFormation, 20, 29, essai::SemainesBaseXiMrv(6, 6),
      false, false, {FAutreProf});
  EXPECT_EQ(Bornes(FProf),
            (std::vector<std::pair<uint32_t, uint32_t>>{{Annee(20, 6), Annee(29, 6)}}));
  // The same entry is applied to each teacher in turn, so both end with one absence over places 20
  // to 29 of week 6.
  EXPECT_EQ(Bornes(FAutreProf), Bornes(FProf));
  EXPECT_THROW(FService->TraiterSaisieDeRessourceNumeroDuGenre(99, Professeur, FMotifFormation, 0,
                                                               1, essai::SemainesBaseXiMrv(6, 6),
                                                               false, false, false),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
