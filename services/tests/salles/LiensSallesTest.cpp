// Room-group links keep a member's availabilities in step with its group and renumber their
// ranks; a teacher keeps one room per meeting session; stored violations take their links
// with them and fill in the father courses.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/salles/ImplServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/salles/ImplServiceMrv_Violation.h"
#include "services/tests/salles/SallesEssai.h"

namespace calvane {
namespace {

// Gives the array result behind a general one. A null or differently typed result raises an
// exception, so a test fails with a message instead of dereferencing null. The reference points
// into the object AResultat holds and must not outlive it.
TResultatOperationTableau& Partiel(const TRef<IResultat>& AResultat) {
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(AResultat.get());
  if (!partiel) throw Exception("Pas de résultat de tableau");
  return *partiel;
}

// Adds a group of three occurrences and readers for what a link changes: the starts of a room's
// availabilities and its rank in a group.
class LiensSalles : public essai::TSallesEssai {
 protected:
  void Indisponible(uint32_t ASalle, uint32_t ADebut, uint32_t AFin) {
    FDisponibilites->AjouterArticleNumero(GA_Salle, ASalle, GD_IndisponibiliteSouple, ADebut, AFin,
                                          essai::SemainesBaseXiMrv(1, 40));
  }
  // An empty list means that the room has no availability row of its own. The starts come in the
  // order the table lists the rows.
  std::vector<uint32_t> Debuts(uint32_t ASalle) {
    auto& table = FEssai.Table<TXiDisponibilite>();
    std::vector<uint32_t> debuts;
    for (const uint32_t numero : table.DisponibilitesDArticle(GA_Salle, ASalle))
      debuts.push_back(table.Donnees(numero).PlaceDebut);
    return debuts;
  }
  // Zero means that no link joins the room to the group, as the ranks the tests expect begin at 1.
  uint32_t Priorite(uint32_t AGroupe, uint32_t ASalle) {
    for (const uint32_t lien :
         Liens().RelationsDeGroupe(AGroupe, TXiRelationSalles::kSallesSimples))
      if (Liens().Donnees(lien).NumeroSalle == ASalle) return Liens().Donnees(lien).PrioriteSalle;
    return 0;
  }
  // This initialiser runs after the parent's constructor, so the base is ready when the group is
  // created.
  uint32_t FGroupe = Salle("Labos", 3);
};

TEST_F(LiensSalles, JoiningDropsTheRoomsAvailabilitiesAndLeavingCopiesTheGroups) {
  const uint32_t labo = Salle("Labo 1");
  // The room starts at place 3 and the group at place 10, so a start read later tells which of the
  // two it came from.
  Indisponible(labo, 3, 4);
  Indisponible(FGroupe, 10, 11);
  uint32_t lien = 0;
  FLiens->Creer(FGroupe, labo, 1, lien);
  EXPECT_TRUE(Debuts(labo).empty());
  EXPECT_EQ(Liens().GroupeDeSalle(labo), FGroupe);
  FLiens->Supprimer(lien);
  // Leaving gives the room the group's start, 10, and its own 3 does not come back. The group
  // keeps its row, so this is a copy and not a move.
  EXPECT_EQ(Debuts(labo), std::vector<uint32_t>{10});
  EXPECT_EQ(Debuts(FGroupe), std::vector<uint32_t>{10});
  EXPECT_EQ(Liens().GroupeDeSalle(labo), 0u);
  EXPECT_THROW(FLiens->Supprimer(lien), EExceptionArticleInexistant);
}

TEST_F(LiensSalles, RanksFollowTheArrayAndSkipAMissingLink) {
  const uint32_t a = Salle("A"), c = Salle("C");
  // The starting ranks, 7 and 3, run against the order of the array below, so ranks 1 and 2 can
  // come from the array alone.
  const uint32_t lienA = Membre(FGroupe, a, 7), lienC = Membre(FGroupe, c, 3);
  const TRef<IResultat> resultat =
      FLiens->MiseAJourPrioriteTableau({lienA, 4242, lienC}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Priorite(FGroupe, a), 1u);
  // The unknown link 4242 uses up no rank: the third entry of the array gets 2, not 3. It is
  // reported as an error while the two others count as successes.
  EXPECT_EQ(Priorite(FGroupe, c), 2u);
  EXPECT_EQ(Partiel(resultat).ArticlesEnErreur(), std::vector<uint32_t>{4242});
  EXPECT_EQ(Partiel(resultat).NombreSucces(), 2);
}

TEST_F(LiensSalles, ReattachedRoomsRankAfterTheGivenHighestPriority) {
  const uint32_t autre = Salle("Sciences", 4);
  const uint32_t a = Salle("A"), b = Salle("B");
  // A braced list is evaluated from left to right, so the link of A is created, and stands in the
  // array, before that of B.
  const std::vector<uint32_t> anciens = {Membre(FGroupe, a, 1), Membre(FGroupe, b, 2)};
  // The third argument is the highest rank already taken in the new group. Counting goes on from
  // there in array order: 4 + 1 = 5 for A and 4 + 2 = 6 for B.
  FLiens->RaccrochementGroupeTableau(anciens, autre, 4, OOT_AnnulerSiErreur);
  EXPECT_EQ(Priorite(autre, a), 5u);
  EXPECT_EQ(Priorite(autre, b), 6u);
  EXPECT_EQ(Liens().GroupeDeSalle(a), autre);
  EXPECT_EQ(Liens().GroupeDeSalle(b), autre);
  EXPECT_TRUE(Liens().SallesMembres(FGroupe).empty());
}

TEST_F(LiensSalles, ATeacherKeepsOneRoomPerMeetingSession) {
  const TRef<TServiceRelationSessionRencontreProfSalle> service =
      TServiceInvocable::CreerService<TServiceRelationSessionRencontreProfSalle>(
          FListe, *FImage.Ruz, *FEssai.FBase);
  auto& sessions = FEssai.Table<TXiSessionRencontre>();
  const uint32_t session = essai::CreerSansControle(sessions, sessions.NouvelArticle());
  const uint32_t professeur = Professeur("Morel");
  const uint32_t premiere = Salle("B12"), seconde = Salle("B14");
  uint32_t lien = 0, encore = 0;
  service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(professeur, session, premiere,
                                                                     lien);
  service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(professeur, session, seconde,
                                                                     encore);
  // The second assignment reuses the existing link and changes its room, so the pair of teacher
  // and session still has a single row.
  EXPECT_EQ(encore, lien);
  auto& liens = FEssai.Table<TXiRelationSessionRencontreProfSalle>();
  ASSERT_EQ(liens.NumerosDeProfesseurEtSession(professeur, session), std::vector<uint32_t>{lien});
  EXPECT_EQ(liens.Donnees(lien).NumeroSalle, seconde);
  // Room 0 does not exist, so this call cannot be used to clear the room of a link.
  EXPECT_THROW(service->ModifierSalle(lien, 0), EExceptionArticleInexistant);
}

// Prepares a father course, a son course attached to it and one stored violation on a room, to
// which the tests add links.
class Violations : public essai::TSallesEssai {
 protected:
  Violations() {
    FService =
        TServiceInvocable::CreerService<TServiceViolation>(FListe, *FImage.Ruz, *FEssai.FBase);
    FPere = FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 40));
    FFils = FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 40));
    TypeCours fils = FEssai.Table<TXiCours>().Donnees(FFils);
    // The father is set straight in the table, on a course first created without one. The service
    // has to find it from this row when it fills in a link.
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = FPere;
    FEssai.Table<TXiCours>().Modifier(FFils, fils);
    TypeViolation violation = FEssai.Table<TXiViolation>().NouvelArticle();
    violation.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
    violation.FIdentite.FNumeroRessource = Salle("B12");
    FService->CreerSurModele(violation, FViolation);
  }
  // Links a course to the fixture's violation through the service and returns the link's number.
  // An accomplice of 0 stands for none.
  uint32_t Lien(uint32_t ACours, uint32_t AComplice = 0) {
    TypeRelationViolationCours lien;
    lien.FNumeroCours = ACours;
    lien.FNumeroViolation = FViolation;
    lien.FContribution.FNumeroCompliceEsclave = AComplice;
    uint32_t numero = 0;
    FService->CreerRelationCoursSurModele(lien, numero);
    return numero;
  }
  TRef<TServiceViolation> FService;
  uint32_t FPere = 0, FFils = 0, FViolation = 0;
};

TEST_F(Violations, ALinkGetsTheFathersOfItsCourseAndOfItsAccomplice) {
  TypeRelationViolationCours lien;
  lien.FNumeroCours = FFils;
  lien.FNumeroViolation = FViolation;
  lien.FContribution.FNumeroCompliceEsclave = FFils;
  uint32_t numero = 0;
  FService->CreerRelationCoursSurModele(lien, numero);
  EXPECT_EQ(lien.FNumeroCoursPere, FPere) << "the caller's row is filled in";
  const auto& stocke = FEssai.Table<TXiRelationViolationCours>().Donnees(numero);
  EXPECT_EQ(stocke.FNumeroCoursPere, FPere);
  EXPECT_EQ(stocke.FContribution.FNumeroPereDeCompliceEsclave, FPere);
  // For a course that is not a son, the link must carry whatever father number the course's own
  // row holds.
  const uint32_t simple = Lien(FPere);
  EXPECT_EQ(FEssai.Table<TXiRelationViolationCours>().Donnees(simple).FNumeroCoursPere,
            FEssai.Table<TXiCours>().Donnees(FPere).NumeroCoursPere);
  TypeRelationViolationCours perdu;
  // No course has this number, so its father cannot be looked up and the creation fails.
  perdu.FNumeroCours = 4242;
  perdu.FNumeroViolation = FViolation;
  EXPECT_ANY_THROW(FService->CreerRelationCoursSurModele(perdu, numero));
}

TEST_F(Violations, AViolationTakesItsLinksAndEmptyingTwiceRaisesNothing) {
  // The third link also has an accomplice, so links with and without one are both seen to go.
  const std::vector<uint32_t> liens = {Lien(FPere), Lien(FFils), Lien(FPere, FFils)};
  FService->Supprimer(FViolation);
  EXPECT_FALSE(FEssai.Table<TXiViolation>().ArticleExiste(FViolation));
  for (const uint32_t lien : liens)
    EXPECT_FALSE(FEssai.Table<TXiRelationViolationCours>().ArticleExiste(lien));
  // Deleting one violation twice raises an exception, unlike emptying a table that is already
  // empty, as tested below.
  EXPECT_THROW(FService->Supprimer(FViolation), EExceptionArticleInexistant);
  // The only violation is gone by now, so a new one gives ToutSupprimer a row to remove.
  TypeViolation autre = FEssai.Table<TXiViolation>().NouvelArticle();
  autre.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
  autre.FIdentite.FNumeroRessource = Salle("B14");
  uint32_t numero = 0;
  FService->CreerSurModele(autre, numero);
  FService->ToutSupprimer();
  EXPECT_EQ(FEssai.Table<TXiViolation>().NombreArticles(), 0u);
  EXPECT_NO_THROW(FService->ToutSupprimer());
}

}  // namespace
}  // namespace calvane
