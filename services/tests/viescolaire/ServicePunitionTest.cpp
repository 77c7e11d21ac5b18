// Punishments: what creation takes from the nature and the course, the setters, deletion with
// its programmations, the de-personalisation and the purge.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;

// Runs the punishment service on a test school whose tables the tests also read and write
// directly. The constructor puts the services for programmations and reports on the school's list,
// then the punishment service, and adds one pupil and two natures. A test creates its punishments
// through the service with Creer, or straight in the table when it needs an exact starting state,
// then calls the service and reads the tables back. The lateness service is left out on purpose:
// one test needs it absent and the next adds it itself.
class TPunitionTest : public ::testing::Test {
 protected:
  TPunitionTest() {
    // The returned references are dropped: what counts is that these services are created on the
    // same FListe as the punishment service below.
    TServiceInvocable::CreerService<TServiceProgrammationPunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceReportPunition>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                            FEcole.Base());
    FService = TServiceInvocable::CreerService<TServicePunition>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                 FEcole.Base());
    FEleve = FEcole.Eleve("Léa");
    // The grid entry gets no nature as an argument, and its test expects the exclusions it creates
    // to carry this one, with the origin OCNP_Pre_ExclusionCours.
    FExclusion = Nature(GP_ExclusionCours, false, OCNP_Pre_ExclusionCours);
    FRetenue = Nature(GP_Retenues, true);
  }

  TXiPunition& Punitions() { return FEcole.FEssai.Table<TXiPunition>(); }
  TXiProgrammationPunition& Programmations() {
    return FEcole.FEssai.Table<TXiProgrammationPunition>();
  }
  // Writes the nature straight to its table, without a service. The label takes the current row
  // count, so natures made one after the other get different names.
  uint32_t Nature(TypeGenrePunition AGenre, bool AProgrammable,
                  TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur,
                  uint32_t ALettre = 0) {
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Nature " + std::to_string(natures.NombreArticles());
    nature.OrigineCreation = AOrigine;
    nature.GenrePunition = AGenre;
    nature.Programmable = AProgrammable;
    nature.NumeroLettreType = ALettre;
    return natures.Creer(nature);
  }
  // Creates a punishment through the service for the fixture's pupil, asked for on Monday of week
  // 6, and returns the number the service writes into its last argument. The length of 60 counts
  // as minutes for a detention, whereas an exclusion counts its length in places. With APlace left
  // at 0 no place is asked for.
  uint32_t Creer(uint32_t ANature, bool ASelonCours = false, uint32_t APlace = 0) {
    TypePunition punition = Punitions().NouvelArticle();
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = Ecole::Jour(6, essai::Lundi);
    punition.PlaceDemandee = APlace;
    punition.DureePunition = 60;
    uint32_t numero = 0;
    FService->CreerSurModele(punition, ASelonCours, 0, numero);
    return numero;
  }

  // Must stay declared before FService: members are destroyed in reverse order, so the service
  // reference is released while the school it was built on still exists.
  Ecole FEcole;
  TRef<TServicePunition> FService;
  uint32_t FEleve = 0;
  uint32_t FExclusion = 0;
  uint32_t FRetenue = 0;
};

TEST_F(TPunitionTest, AProgrammableNatureGivesOneBlankProgrammation) {
  const uint32_t retenue = Creer(FRetenue);
  const std::vector<uint32_t> programmations = Programmations().NumerosDePunition(retenue);
  // ASSERT leaves the test on any other size, so the index 0 below is always valid.
  ASSERT_EQ(programmations.size(), 1u);
  EXPECT_EQ(Programmations().Donnees(programmations[0]).DateExecution, 0);
  // FExclusion was created with Programmable false, so its punishment gets no programmation at
  // all.
  EXPECT_TRUE(Programmations().NumerosDePunition(Creer(FExclusion)).empty());
}

TEST_F(TPunitionTest, AnExclusionWithoutCourseLastsOnePlaceAndLosesItsStaffRequester) {
  TypePunition punition = Punitions().NouvelArticle();
  punition.NumeroEleve = FEleve;
  punition.NumeroNaturePunition = FExclusion;
  // The test school has no course at this place, so ASelonCours finds nothing to take a length or
  // a subject from.
  punition.PlaceDemandee = FEcole.Place(6, essai::Lundi, 2);
  punition.DureePunition = 5;
  // No staff row with this number is created here, so the first call throws. The same template
  // then passes once the requester is 0.
  punition.NumeroPersonnelDemandeur = 4242;
  uint32_t numero = 0;
  // The requester is checked before anything is filled in.
  EXPECT_THROW(FService->CreerSurModele(punition, true, 0, numero), Exception);
  punition.NumeroPersonnelDemandeur = 0;
  FService->CreerSurModele(punition, true, 0, numero);
  // The template asked for 5 places; without a course the stored length is 1 and the subject stays
  // 0.
  EXPECT_EQ(Punitions().Donnees(numero).DureePunition, 1u);
  EXPECT_EQ(Punitions().Donnees(numero).NumeroMatiere, 0u);
  // Another nature keeps its minutes.
  EXPECT_EQ(Punitions().Donnees(Creer(FRetenue, true)).DureePunition, 60u);
}

TEST_F(TPunitionTest, APunishmentWithoutTemplateTakesTheNatures) {
  auto& lettres = FEcole.FEssai.Table<TXiLettreType>();
  auto modele = lettres.NouvelArticle();
  modele.Ident = 900001;
  modele.Libelle = "Avis de retenue";
  // The qualified name selects the Creer of the base TCustomXi, which takes the row by address.
  const uint32_t lettre = lettres.TCustomXi::Creer(&modele);
  const uint32_t nature = Nature(GP_Devoir, false, OCNP_Utilisateur, lettre);
  // Creer does not set a letter template on the punishment, so the number read back can come only
  // from the nature.
  EXPECT_EQ(Punitions().Donnees(Creer(nature)).NumeroLettreType, lettre);
}

TEST_F(TPunitionTest, MovingTheDayKeepsTheSlotOfTheDay) {
  const uint32_t punition = Creer(FRetenue, false, FEcole.Place(6, essai::Lundi, 3));
  // A place number holds the week and the day as well as the slot, so a new date must also change
  // the place: slot 3 of Monday in week 6 becomes slot 3 of Thursday in week 7.
  FService->ModifierDateDemande(punition, Ecole::Jour(7, essai::Jeudi));
  EXPECT_EQ(Punitions().Donnees(punition).DateDemande, Ecole::Jour(7, essai::Jeudi));
  EXPECT_EQ(Punitions().Donnees(punition).PlaceDemandee, FEcole.Place(7, essai::Jeudi, 3));
}

TEST_F(TPunitionTest, DeletionTakesTheProgrammationsAndMissingRowsAreRefused) {
  const uint32_t retenue = Creer(FRetenue);
  FService->Supprimer(retenue);
  EXPECT_FALSE(Punitions().ArticleExiste(retenue));
  EXPECT_TRUE(Programmations().NumerosDePunition(retenue).empty());
  // The number is now stale: a second deletion and the setters throw the same exception instead of
  // passing silently.
  EXPECT_THROW(FService->Supprimer(retenue), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierCirconstance(retenue, "Bavardage"), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierDuree(retenue, 30), EExceptionArticleInexistant);
}

TEST_F(TPunitionTest, APunishmentALatenessPointsToStaysWholeWithoutTheLatenessService) {
  const uint32_t retenue = Creer(FRetenue);
  const uint32_t retard = FEcole.Retard(FEleve, FEcole.Place(6, essai::Lundi, 1));
  TypeRetard ligne = FEcole.FEssai.Table<TXiRetard>().Donnees(retard);
  // The link is written directly in the lateness table, so that the punishment is referenced
  // without any lateness service taking part.
  ligne.NumeroPunition = retenue;
  FEcole.FEssai.Table<TXiRetard>().Modifier(retard, ligne);
  // Nothing on the list can clear the lateness's NumeroPunition, so the deletion throws. The
  // punishment and its programmation must both still be there, with no half-done deletion.
  EXPECT_THROW(FService->Supprimer(retenue), Exception);
  EXPECT_TRUE(Punitions().ArticleExiste(retenue));
  EXPECT_EQ(Programmations().NumerosDePunition(retenue).size(), 1u);
}

TEST_F(TPunitionTest, APunishmentALatenessPointsToGoesAndTheLatenessLosesIt) {
  // The one difference in set-up from the previous test. The service joins the list after FService
  // was created, and the deletion still reaches it.
  TServiceInvocable::CreerService<TServiceRetard>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const uint32_t retenue = Creer(FRetenue);
  const uint32_t retard = FEcole.Retard(FEleve, FEcole.Place(6, essai::Lundi, 1));
  TypeRetard ligne = FEcole.FEssai.Table<TXiRetard>().Donnees(retard);
  ligne.NumeroPunition = retenue;
  FEcole.FEssai.Table<TXiRetard>().Modifier(retard, ligne);
  FService->Supprimer(retenue);
  EXPECT_FALSE(Punitions().ArticleExiste(retenue));
  EXPECT_TRUE(Programmations().NumerosDePunition(retenue).empty());
  // The lateness itself must survive; only its link goes back to 0. ASSERT protects the read of
  // the row that follows.
  ASSERT_TRUE(FEcole.FEssai.Table<TXiRetard>().ArticleExiste(retard));
  EXPECT_EQ(FEcole.FEssai.Table<TXiRetard>().Donnees(retard).NumeroPunition, 0u);
}

TEST_F(TPunitionTest, DepersonalisingKeepsThePunishmentsWithoutPupil) {
  const uint32_t premiere = Creer(FRetenue);
  const uint32_t seconde = Creer(FExclusion);
  FService->DepersonnaliserTableau({premiere, seconde}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Punitions().Donnees(premiere).NumeroEleve, 0u);
  EXPECT_EQ(Punitions().Donnees(seconde).NumeroEleve, 0u);
  // One missing punishment abandons the whole array.
  const uint32_t troisieme = Creer(FRetenue);
  EXPECT_THROW(FService->DepersonnaliserTableau({troisieme, 4242}, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  // This punishment stands before the missing 4242 in the array and still has its pupil, even
  // though the option says to continue on error.
  EXPECT_EQ(Punitions().Donnees(troisieme).NumeroEleve, FEleve);
}

TEST_F(TPunitionTest, ThePurgeDeletesPunishmentsAskedForMoreThanAYearAndADayAgo) {
  // Asked for on Monday 6 October 2025.
  const uint32_t ancienne = Creer(FRetenue);
  // Replaces the service's clock; the added 0.5 is half a day, so noon. From 6 October 2025 to
  // this moment 365.5 days have passed and the row stays; one day later it is 366.5 and the row
  // goes.
  FService->SetMaintenant([] { return EncoderDate(2026, 10, 6) + 0.5; });
  FService->SupprimerToutesLesPunitionsDePlusDUnAn();
  EXPECT_TRUE(Punitions().ArticleExiste(ancienne));
  FService->SetMaintenant([] { return EncoderDate(2026, 10, 7) + 0.5; });
  FService->SupprimerToutesLesPunitionsDePlusDUnAn();
  EXPECT_FALSE(Punitions().ArticleExiste(ancienne));
  EXPECT_TRUE(Programmations().NumerosDePunition(ancienne).empty());
}

// The grid entry of course exclusions for one pupil without courses, over what she had on
// Monday of week 6: places of the day, length in places, motive (1 or 2).
struct TCasExclusion {
  const char* Nom;
  std::vector<std::array<uint32_t, 3>> Avant;
  uint32_t Place;
  // As 0 stands for no end, slot 0 itself cannot be given as an end.
  uint32_t FinTheorique;  // a place of the day, 0 for none
  uint32_t Motif;
  // When true, entering any place of an exclusion removes all of it instead of shortening it.
  bool PourToute;
  std::vector<std::array<uint32_t, 3>> Apres;  // sorted by place
};

// A row {a, n, m} covers slots a to a+n-1. In "both sides join", {0, 2, 1} covers 0 and 1, {3, 1,
// 1} covers 3, and entering 2 fills the gap, giving {0, 4, 1}. An end of 5 from slot 2 gives 5 - 2
// = 3 places, so the end slot is not covered. Joining a neighbour of another motive keeps the
// entered motive. Shortening drops the entered place and everything after it: {2, 3, 1} entered at
// 3 leaves slot 2 alone.
const TCasExclusion kCasExclusion[] = {
    {"none before", {}, 2, 0, 1, false, {{2, 1, 1}}},
    {"with a theoretical end", {}, 2, 5, 1, false, {{2, 3, 1}}},
    {"the place before has one", {{1, 1, 1}}, 2, 0, 1, false, {{1, 2, 1}}},
    {"the place after has one", {{3, 2, 2}}, 2, 0, 1, false, {{2, 3, 1}}},
    {"both sides join", {{0, 2, 1}, {3, 1, 1}}, 2, 0, 1, false, {{0, 4, 1}}},
    {"its first place with its motive", {{2, 3, 1}}, 2, 0, 1, false, {}},
    {"a middle place shortens it", {{2, 3, 1}}, 3, 0, 1, false, {{2, 1, 1}}},
    {"its last place shortens it", {{2, 3, 1}}, 4, 0, 1, false, {{2, 2, 1}}},
    {"another motive changes only the motive", {{2, 3, 1}}, 3, 0, 2, false, {{2, 3, 2}}},
    {"the whole exclusion", {{2, 3, 1}}, 3, 0, 1, true, {}},
    // The first place of the morning has no place before it in the day.
    {"nothing before the day's first place", {}, 0, 0, 1, false, {{0, 1, 1}}},
    {"a one-place exclusion entered again goes", {{7, 1, 1}}, 7, 0, 1, false, {}},
};

TEST_F(TPunitionTest, TheGridEntryCreatesJoinsShortensOrRemovesExclusions) {
  auto& objets = FEcole.FEssai.Table<TXiObjetDossier>();
  // Index 0 stays 0, so the motives 1 and 2 of the cases index the array directly.
  uint32_t motifs[3] = {};
  for (uint32_t i = 1; i <= 2; ++i) {
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Motif " + std::to_string(i);
    motifs[i] = objets.Creer(objet);
  }
  for (const TCasExclusion& cas : kCasExclusion) {
    SCOPED_TRACE(cas.Nom);
    // Empties the table between cases, since they all use the same pupil and day. The existence
    // check skips numbers whose row is already gone.
    for (const uint32_t numero : Punitions().ListeNumeros())
      if (Punitions().ArticleExiste(numero)) FService->Supprimer(numero);
    for (const auto& [place, duree, motif] : cas.Avant) {
      TypePunition punition = Punitions().NouvelArticle();
      punition.NumeroEleve = FEleve;
      punition.NumeroNaturePunition = FExclusion;
      punition.DateDemande = Ecole::Jour(6, essai::Lundi);
      punition.PlaceDemandee = FEcole.Place(6, essai::Lundi, place);
      punition.DureePunition = duree;
      punition.NumeroObjetDossier = motifs[motif];
      // Goes to the table rather than the service, so the starting lengths and motives are exactly
      // those the case lists.
      Punitions().Creer(punition);
    }
    const uint32_t fin =
        cas.FinTheorique == 0 ? 0 : FEcole.Place(6, essai::Lundi, cas.FinTheorique);
    FService->GererExclusionDeCoursPourLesEleves({FEleve}, FEcole.Place(6, essai::Lundi, cas.Place),
                                                 fin, motifs[cas.Motif], 0, cas.PourToute, true);
    std::vector<std::array<uint32_t, 3>> apres;
    for (const uint32_t numero : Punitions().ListeNumeros()) {
      if (!Punitions().ArticleExiste(numero)) continue;
      const TypePunition& ligne = Punitions().Donnees(numero);
      EXPECT_EQ(ligne.NumeroNaturePunition, FExclusion);
      EXPECT_EQ(ligne.DateDemande, Ecole::Jour(6, essai::Lundi));
      // Subtracting the number of the day's slot 0 turns the full place back into a slot of the
      // day, comparable with the case.
      apres.push_back({ligne.PlaceDemandee - FEcole.Place(6, essai::Lundi, 0), ligne.DureePunition,
                       ligne.NumeroObjetDossier == motifs[2] ? 2u : 1u});
    }
    // Arrays compare element by element, so this sorts by slot and the result does not depend on
    // the order of the rows in the table.
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(apres, cas.Apres);
  }
}

TEST_F(TPunitionTest, TheGridEntryChecksItsMotiveAndPublishesANewExclusion) {
  const uint32_t place = FEcole.Place(6, essai::Mardi, 5);
  // The motive 4242 does not exist: the call throws, and the count below shows that no exclusion
  // was left behind.
  EXPECT_THROW(
      FService->GererExclusionDeCoursPourLesEleves({FEleve}, place, 0, 4242, 0, false, false),
      Exception);
  EXPECT_EQ(Punitions().NombreArticles(), 0u);
  // The pupil is listed twice on purpose. Handled as two entries, the second would remove the
  // one-place exclusion made by the first, as in the last grid case; one row must remain. A motive
  // of 0 is accepted.
  FService->GererExclusionDeCoursPourLesEleves({FEleve, FEleve}, place, 0, 0, 0, false, true);
  ASSERT_EQ(Punitions().NombreArticles(), 1u);
  const TypePunition& ligne = Punitions().Donnees(*Punitions().ListeNumeros().begin());
  EXPECT_EQ(ligne.NumeroEleve, FEleve);
  EXPECT_EQ(ligne.PlaceDemandee, place);
  // The call receives no date, so the day is derived from the place.
  EXPECT_EQ(ligne.DateDemande, Ecole::Jour(6, essai::Mardi));
  EXPECT_TRUE(ligne.PublicationWeb);
}

}  // namespace
}  // namespace calvane
