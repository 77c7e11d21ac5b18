// Infirmary visits: the setters, the medical acts and symptoms linked once, deletion with its
// links, and the purge of visits older than a year.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ActeMedical.h"
#include "services/viescolaire/ImplServiceMrv_IssueInterventionInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationActeMedicalPassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Runs the infirmary visit service against the tables of a test school, together with the services
// of the acts, outcomes and links that it works with. The fixture puts the services in one list,
// so a call on a visit or an act reaches the link tables, and the tests then read the rows back
// from those tables. A second fixture adds the hours of the day for grid entries, where the same
// entry may create, stretch, shorten, join or delete visits depending on what the pupil already
// has and on the course at that place.
class TPassageInfirmerieTest : public ::testing::Test {
 protected:
  // All the services go into the same list, which is how the visit service finds those of the
  // links. The one for the links to acts is not kept in a field, as no test calls it directly.
  TPassageInfirmerieTest() {
    FService = TServiceInvocable::CreerService<TServicePassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FActes = TServiceInvocable::CreerService<TServiceActeMedical>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                  FEcole.Base());
    TServiceInvocable::CreerService<TServiceRelationActeMedicalPassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FSymptomes = TServiceInvocable::CreerService<TServiceRelationSymptomeMedicalPassageInfirmerie>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FEleve = FEcole.Eleve("Léa");
  }

  TXiPassageInfirmerie& Passages() { return FEcole.FEssai.Table<TXiPassageInfirmerie>(); }
  TXiRelationActeMedicalPassageInfirmerie& Liens() {
    return FEcole.FEssai.Table<TXiRelationActeMedicalPassageInfirmerie>();
  }
  // Makes a visit of one hour for the fixture's pupil. Dates count in days, so 1.0 / 24 is an
  // hour: a departure at 9:00 returns at 10:00.
  uint32_t Passage(TDateTime ADepart) {
    TypePassageInfirmerie passage = Passages().NouvelArticle();
    passage.NumeroEleve = FEleve;
    passage.HeureDepart = ADepart;
    passage.HeureRetour = ADepart + 1.0 / 24;
    uint32_t numero = 0;
    FService->CreerSurModele(passage, numero);
    return numero;
  }
  uint32_t Acte(const char* ALibelle) {
    uint32_t numero = 0;
    FActes->Creer(ALibelle, numero);
    return numero;
  }

  TXiRelationSymptomeMedicalPassageInfirmerie& LiensSymptomes() {
    return FEcole.FEssai.Table<TXiRelationSymptomeMedicalPassageInfirmerie>();
  }
  // Symptoms are written straight into their table, with no service of their own in the fixture.
  uint32_t Symptome(const char* ALibelle) {
    TypeSymptomeMedical symptome;
    symptome.Libelle = ALibelle;
    return FEcole.FEssai.Table<TXiSymptomeMedical>().Creer(symptome);
  }

  // Declared first, so it is built before the service references below and destroyed after them.
  // They work on its list and its tables.
  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServicePassageInfirmerie> FService;
  TRef<TServiceRelationSymptomeMedicalPassageInfirmerie> FSymptomes;
  TRef<TServiceActeMedical> FActes;
  uint32_t FEleve = 0;
};

// 9.0 / 24 is 0.375 of a day, which makes this 9:00 on 6 October 2025. Adding or taking 1 moves it
// by a whole day.
const TDateTime kMatin = EncoderDate(2025, 10, 6) + 9.0 / 24;

// Confidentiality acts on the publication in one direction. Setting it to false leaves a published
// visit published, setting it to true withdraws the publication, and going back to false does not
// restore it.
TEST_F(TPassageInfirmerieTest, ConfidentialityWithdrawsThePublicationOnlyWhenSet) {
  const uint32_t passage = Passage(kMatin);
  FService->ModifierPublicationWeb(passage, true);
  FService->ModifierConfidentialiteInfirmerie(passage, false);
  EXPECT_TRUE(Passages().Donnees(passage).PublicationWeb);
  FService->ModifierConfidentialiteInfirmerie(passage, true);
  EXPECT_TRUE(Passages().Donnees(passage).Confidentiel);
  EXPECT_FALSE(Passages().Donnees(passage).PublicationWeb);
  FService->ModifierConfidentialiteInfirmerie(passage, false);
  EXPECT_FALSE(Passages().Donnees(passage).PublicationWeb);
}

// The number 0 stands for nobody and is accepted, while 4242, which no pupil has, is refused. The
// same number is refused as a visit.
TEST_F(TPassageInfirmerieTest, TheCompanionMustBeNobodyOrAPupil) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t camarade = FEcole.Eleve("Hugo");
  EXPECT_THROW(FService->ModifierAccompagnateur(passage, 4242), EExceptionArticleInexistant);
  FService->ModifierAccompagnateur(passage, camarade);
  EXPECT_EQ(Passages().Donnees(passage).NumeroAccompagnateur, camarade);
  FService->ModifierAccompagnateur(passage, 0);
  EXPECT_EQ(Passages().Donnees(passage).NumeroAccompagnateur, 0u);
  EXPECT_THROW(FService->ModifierHeureRetour(4242, kMatin), EExceptionArticleInexistant);
}

TEST_F(TPassageInfirmerieTest, AnActAlreadyLinkedIsNotLinkedTwice) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t pansement = Acte("Pansement");
  const uint32_t glace = Acte("Poche de glace");
  FService->AjouterActesMedicaux(passage, {pansement});
  // The dressing is already linked, so only the ice pack is added and the visit has two links, not
  // three.
  FService->AjouterActesMedicaux(passage, {pansement, glace});
  EXPECT_EQ(Liens().NumerosDePassage(passage).size(), 2u);
  // The same act twice in the list is no error: its link goes once and the ice pack stays.
  FService->SupprimerActesMedicaux(passage, {pansement, pansement});
  EXPECT_EQ(Liens().ActesDePassage(passage), std::vector<uint32_t>{glace});
}

// Links are removed from both ends. Deleting the first visit takes its two links, and deleting the
// act then takes the one link left, that of the second visit.
TEST_F(TPassageInfirmerieTest, DeletingAVisitOrAnActTakesTheirLinks) {
  const uint32_t premier = Passage(kMatin);
  const uint32_t second = Passage(kMatin + 1);
  const uint32_t pansement = Acte("Pansement");
  const uint32_t glace = Acte("Poche de glace");
  FService->AjouterActesMedicaux(premier, {pansement, glace});
  FService->AjouterActesMedicaux(second, {pansement});
  FService->Supprimer(premier);
  EXPECT_FALSE(Passages().ArticleExiste(premier));
  EXPECT_TRUE(Liens().NumerosDePassage(premier).empty());
  // The second visit itself is not deleted, it only loses the act.
  FActes->Supprimer(pansement);
  EXPECT_TRUE(Liens().NumerosDePassage(second).empty());
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

// Follows the same rules as the acts, with a second visit that shares a symptom. Its link to the
// cough must survive the deletion of the first visit.
TEST_F(TPassageInfirmerieTest, ASymptomIsNotedOnceAndGoesWithTheVisit) {
  const uint32_t premier = Passage(kMatin);
  const uint32_t second = Passage(kMatin + 1);
  const uint32_t fievre = Symptome("Fièvre");
  const uint32_t toux = Symptome("Toux");
  FService->AjouterSymptomesMedicaux(premier, {fievre});
  FService->AjouterSymptomesMedicaux(premier, {fievre, toux});
  FService->AjouterSymptomesMedicaux(second, {toux});
  EXPECT_EQ(LiensSymptomes().NumerosDePassage(premier).size(), 2u);
  FService->SupprimerSymptomesMedicaux(premier, {fievre, fievre});
  EXPECT_EQ(LiensSymptomes().SymptomesDePassage(premier), std::vector<uint32_t>{toux});
  FService->Supprimer(premier);
  EXPECT_TRUE(LiensSymptomes().NumerosDePassage(premier).empty());
  EXPECT_EQ(LiensSymptomes().SymptomesDePassage(second), std::vector<uint32_t>{toux});
}

TEST_F(TPassageInfirmerieTest, TheSymptomLinksRefuseAMissingLink) {
  const uint32_t passage = Passage(kMatin);
  const uint32_t fievre = Symptome("Fièvre");
  const uint32_t toux = Symptome("Toux");
  uint32_t premier = 0, second = 0;
  // The number given back is that of the link, neither the visit's nor the symptom's, and it is by
  // this number that the link is deleted.
  FSymptomes->CreerSymptomeMedicalPassageInfirmerie(passage, fievre, premier);
  FSymptomes->CreerSymptomeMedicalPassageInfirmerie(passage, toux, second);
  EXPECT_THROW(FSymptomes->SupprimerSymptomeMedicalPassageInfirmerie(4242),
               EExceptionArticleInexistant);
  // Cancelling stops at the first failure.
  EXPECT_THROW(FSymptomes->SupprimerTableauPassageSymptomes({4242, premier}, OOT_AnnulerSiErreur),
               Exception);
  // The missing link 4242 comes first in the list, so the deletion ended before it reached this
  // one.
  EXPECT_TRUE(LiensSymptomes().ArticleExiste(premier));
  // With the other option the missing link in the middle is passed over: the links on both sides
  // of it are deleted and no exception leaves the call.
  FSymptomes->SupprimerTableauPassageSymptomes({premier, 4242, second}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(LiensSymptomes().NumerosDePassage(passage).empty());
}

// The limit is counted in days, not hours. At 18:00 on 6 October 2026, the visit of 9:00 on 6
// October 2025 is a year and nine hours old and is kept, while that of the day before is deleted.
TEST_F(TPassageInfirmerieTest, ThePurgeKeepsAVisitOfExactlyAYearAgo) {
  const uint32_t ancien = Passage(kMatin - 1);
  const uint32_t anniversaire = Passage(kMatin);
  // The clock is replaced so the result does not depend on the day the test runs. It must be set
  // before the purge, and 0.75 of a day is 18:00.
  FService->SetMaintenant([] { return EncoderDate(2026, 10, 6) + 0.75; });
  FService->SupprimerTousLesPassagesInfirmerieDePlusDUnAn();
  EXPECT_FALSE(Passages().ArticleExiste(ancien));
  EXPECT_TRUE(Passages().ArticleExiste(anniversaire));
}

// The outcomes: the school's own are made, renamed and deleted, a deleted one is cleared from
// the visits that named it; the predefined ones are neither changed nor deleted.
TEST_F(TPassageInfirmerieTest, AnOutcomeIsClearedFromItsVisitsAndThePredefinedOnesStay) {
  auto issues = TServiceInvocable::CreerService<TServiceIssueInterventionInfirmerie>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  auto& table = FEcole.FEssai.Table<TXiIssueInterventionInfirmerie>();
  TypeIssueInterventionInfirmerie predefinie = table.NouvelArticle();
  predefinie.OrigineCreation = OCIII_Pre_RetourEnClasse;
  predefinie.Libelle = "Retour en classe";
  // The predefined outcome is put directly in the table, because the service would turn it into
  // one of the school's own, as the next creation shows.
  const uint32_t retour = table.Creer(predefinie);
  // A model cannot make a predefined outcome.
  TypeIssueInterventionInfirmerie modele = predefinie;
  modele.Libelle = "Infirmerie";
  uint32_t repos = 0;
  issues->CreerSurModele(modele, repos);
  // The model carried the predefined origin, but the service replaced it, which is why this
  // outcome can be renamed and deleted below.
  EXPECT_EQ(table.Donnees(repos).OrigineCreation, OCIII_Utilisateur);
  issues->ModifierLibelle(repos, "Repos à l'infirmerie");
  EXPECT_EQ(table.Donnees(repos).Libelle, "Repos à l'infirmerie");
  // A refused change throws and leaves the row as it was, which the next line checks.
  EXPECT_THROW(issues->ModifierLibelle(retour, "Autre"), EResultat);
  EXPECT_EQ(table.Donnees(retour).Libelle, "Retour en classe");

  const uint32_t premier = Passage(kMatin);
  const uint32_t second = Passage(kMatin + 1);
  const uint32_t autre = Passage(kMatin + 2);
  FService->ModifierIssueIntervention(premier, repos);
  FService->ModifierIssueIntervention(second, repos);
  // This visit names the outcome that is not deleted, so it shows that only the visits of the
  // deleted one are cleared.
  FService->ModifierIssueIntervention(autre, retour);
  EXPECT_THROW(issues->Supprimer(retour), EResultat);
  issues->Supprimer(repos);
  EXPECT_FALSE(table.ArticleExiste(repos));
  EXPECT_EQ(Passages().Donnees(premier).NumeroIssueIntervention, 0u);
  EXPECT_EQ(Passages().Donnees(second).NumeroIssueIntervention, 0u);
  EXPECT_EQ(Passages().Donnees(autre).NumeroIssueIntervention, retour);
}

TEST(InterfaceIssueInterventionInfirmerie, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceIssueInterventionInfirmerie::Table(), "{8A2F3011-CB37-4A20-8AF7-302517E99F3E}",
      {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"});
}

// The grid entry of infirmary visits, one place at a time, over Monday of week 6 (8:00 the
// first place, one hour each). Without a course, a place gives a one-place visit, and an entry
// over a visit takes that place out of it.
class TSaisiePassageTest : public TPassageInfirmerieTest {
 protected:
  // Gives each place its starting hour, from 8:00 for place 0, so place 2 starts at 10:00 and
  // place 5 at 13:00. Only the last place also gets an end, 16:00, since no later start follows
  // it.
  TSaisiePassageTest() {
    auto& horaires = FEcole.FEssai.Table<TXiLibelleHoraire>();
    for (uint32_t place = 0; place < essai::TEcoleVieScolaireEssai::kPlacesParJour; ++place)
      horaires.Creer(TypeLibelleHoraire{0, place, TypePositionPlage::H_Debut, (8.0 + place) / 24,
                                        std::to_string(8 + place) + "h00", true, true});
    horaires.Creer(TypeLibelleHoraire{0, essai::TEcoleVieScolaireEssai::kPlacesParJour - 1,
                                      TypePositionPlage::H_Fin, 16.0 / 24, "16h00", true, true});
  }
  uint32_t P(uint32_t APlaceDuJour) { return FEcole.Place(6, essai::Lundi, APlaceDuJour); }
  // Turns an hour of that Monday into a date. Parts of an hour are allowed, so 11.25 is 11:15, and
  // hours past 24 fall on the next day.
  static TDateTime A(double AHeure) {
    return essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi) + AHeure / 24;
  }
  // The pupil's visits as (departure, return) hours, in departure order.
  std::vector<std::pair<double, double>> Visites(uint32_t AEleve) {
    std::vector<std::pair<double, double>> visites;
    for (const uint32_t numero : Passages().PassagesDEleve(AEleve)) {
      const TypePassageInfirmerie& ligne = Passages().Donnees(numero);
      const TDateTime jour = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
      // An hour is a fraction of a day that a double cannot always hold exactly. Rounding to the
      // minute before dividing by 60 lets the tests compare the pairs for equality: 11:30 comes
      // out as exactly 11.5.
      visites.emplace_back(std::round((ligne.HeureDepart - jour) * 24 * 60) / 60,
                           std::round((ligne.HeureRetour - jour) * 24 * 60) / 60);
    }
    // Pairs compare by departure and then by return, so the expected lists do not depend on the
    // order in which the table gives the visits.
    std::sort(visites.begin(), visites.end());
    return visites;
  }
  // Makes a visit with free hours, which need not fall on the limits of a place, so the tests can
  // start from visits that cover only part of one.
  uint32_t Visite(double ADepart, double ARetour) {
    TypePassageInfirmerie passage = Passages().NouvelArticle();
    passage.NumeroEleve = FEleve;
    passage.HeureDepart = A(ADepart);
    passage.HeureRetour = A(ARetour);
    uint32_t numero = 0;
    FService->CreerSurModele(passage, numero);
    return numero;
  }
};

// One situation for an entry: the visits the pupil has before it, the place of the day selected,
// and the visits expected after it, all in hours of the Monday.
struct TCasSaisiePassage {
  const char* Nom;
  std::vector<std::pair<double, double>> Avant;
  uint32_t Place;
  std::vector<std::pair<double, double>> Apres;
};

const TCasSaisiePassage kCasSaisiePassage[] = {
    {"none before", {}, 2, {{10, 11}}},
    {"its departure place deletes it", {{10, 11}}, 2, {}},
    {"a later place ends it there", {{9, 11}}, 2, {{9, 10}}},
    {"an earlier place moves its departure", {{10.5, 11.5}}, 2, {{10, 11.5}}},
    {"another day's visit is left", {{9 + 24, 10 + 24}}, 2, {{10, 11}, {9 + 24, 10 + 24}}},
};

TEST_F(TSaisiePassageTest, AnEntryWithoutCourseAddsOrTakesOutItsPlace) {
  for (const TCasSaisiePassage& cas : kCasSaisiePassage) {
    SCOPED_TRACE(cas.Nom);
    // The cases share one pupil and one set of tables, so the visits left by the case before are
    // deleted first.
    for (const uint32_t numero : Passages().PassagesDEleve(FEleve)) FService->Supprimer(numero);
    for (const auto& [depart, retour] : cas.Avant) Visite(depart, retour);
    // The pupil belongs to no class with a course here, and the last argument gives no theoretical
    // end, so the entry covers its single place.
    FService->GererSaisiePourLesEleves({FEleve}, P(cas.Place), 0);
    EXPECT_EQ(Visites(FEleve), cas.Apres);
  }
}

TEST_F(TSaisiePassageTest, SeveralPupilsEachGetTheirVisitAndOnlyTheCoveredOnesLoseThePlace) {
  const uint32_t hugo = FEcole.Eleve("Hugo");
  // Léa is named twice but gets one visit. Handling her twice would have added the visit and then
  // taken it out again.
  FService->GererSaisiePourLesEleves({FEleve, hugo, FEleve}, P(5), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{13, 14}}));
  EXPECT_EQ(Visites(hugo), (std::vector<std::pair<double, double>>{{13, 14}}));
  // A visit at the place makes the entry take the place out; a pupil without one is left.
  const uint32_t ines = FEcole.Eleve("Inès");
  // Léa's visit decides for the whole list: the entry removes instead of adding, so Inès, who has
  // none, does not receive one.
  FService->GererSaisiePourLesEleves({FEleve, ines}, P(5), 0);
  EXPECT_TRUE(Visites(FEleve).empty());
  EXPECT_TRUE(Visites(ines).empty());
  // Hugo has a visit at the same place but was not in the list, so his stays.
  EXPECT_EQ(Visites(hugo).size(), 1u);
}

// With a two-place course at places 2 and 3: a visit covers the course, the next place of the
// course extends a shortened visit, and its first place deletes it.
TEST_F(TSaisiePassageTest, ACourseGivesItsLengthAndItsNextPlaceExtendsTheVisit) {
  auto& essai = FEcole.FEssai;
  const uint32_t classe = essai.NouvelleClasse("6A");
  // The pupil has to be in the class and the class linked to the course, otherwise the entry would
  // find no course and cover one place.
  essai.Membre(FEleve, Classe, classe);
  // Monday's places are the first of the week.
  const uint32_t cours = essai.NouveauCours(2, DomaineSemaines(1, 40));
  essai.Lien(cours, Classe, classe);
  // The course lasts from 10 to 12, so selecting its first place gives a visit of two hours.
  FService->GererSaisiePourLesEleves({FEleve}, P(2), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 12}}));
  // Place 3 starts at 11, inside the visit, and so cuts its end back to 11.
  FService->GererSaisiePourLesEleves({FEleve}, P(3), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 11}}));
  // The same place is now outside the visit but touches its end within the same course, so the
  // visit is extended to 12 and no second one is made.
  FService->GererSaisiePourLesEleves({FEleve}, P(3), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 12}}));
  // Place 2 is where the visit starts, so this entry deletes it whole.
  FService->GererSaisiePourLesEleves({FEleve}, P(2), 0);
  EXPECT_TRUE(Visites(FEleve).empty());
  // A visit on the course's next place starts earlier instead of a new one being made.
  Visite(11.25, 11.5);
  // The new visit would run from 10 to 12 and overlap the short one. That one is kept with its
  // return at 11.5, and only its departure moves to 10.
  FService->GererSaisiePourLesEleves({FEleve}, P(2), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 11.5}}));
}

// A three-place course at places 2 to 4 with a visit on its first and on its last place: an
// entry on the middle place makes the two one visit over the course; visits overlapping a new
// one of the same course become that one.
TEST_F(TSaisiePassageTest, AnEntryBetweenTwoVisitsOfTheCourseJoinsThem) {
  auto& essai = FEcole.FEssai;
  const uint32_t classe = essai.NouvelleClasse("6A");
  essai.Membre(FEleve, Classe, classe);
  const uint32_t cours = essai.NouveauCours(2, DomaineSemaines(1, 40));
  // The course is made with two places, so its length is raised to three in the table before any
  // entry is made.
  TypeCours ligne = essai.Table<TXiCours>().Donnees(cours);
  ligne.Duree = 3;
  essai.Table<TXiCours>().Modifier(cours, ligne);
  essai.Lien(cours, Classe, classe);
  Visite(10, 11);
  Visite(12, 13);
  // Place 3 runs from 11 to 12, which is just the gap between the two visits. One touches its
  // start and the other its end, so a single visit from 10 to 13 remains.
  FService->GererSaisiePourLesEleves({FEleve}, P(3), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 13}}));
  // Two short visits on the course's last place, none next to the entry: the first of them is
  // stretched over the course, the other goes.
  for (const uint32_t numero : Passages().PassagesDEleve(FEleve)) FService->Supprimer(numero);
  Visite(12.25, 12.5);
  Visite(12.75, 12.9);
  // Both short visits lie within place 4, from 12 to 13. The entry at place 2 covers the course
  // from 10 to 13 and so overlaps both, and one visit must remain.
  FService->GererSaisiePourLesEleves({FEleve}, P(2), 0);
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{10, 13}}));
}

// A theoretical end before the place, or none, is the place itself.
TEST_F(TSaisiePassageTest, AnEndBeforeThePlaceIsThePlace) {
  // The end given, place 2 at 10:00, is earlier than place 5 at 13:00. It is disregarded and the
  // visit lasts one place.
  FService->GererSaisiePourLesEleves({FEleve}, P(5), P(2));
  EXPECT_EQ(Visites(FEleve), (std::vector<std::pair<double, double>>{{13, 14}}));
  // The same entry again finds the visit and deletes it, so the early end does no harm in that
  // direction either.
  FService->GererSaisiePourLesEleves({FEleve}, P(5), P(2));
  EXPECT_TRUE(Visites(FEleve).empty());
}

}  // namespace
}  // namespace calvane
