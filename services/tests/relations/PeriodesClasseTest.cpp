// Grading-period links of classes: the dates a new link takes from its period, the template kept
// under closed entries, the council date that a tied school-life closing follows.

#include <gtest/gtest.h>

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationClasse.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// These values are stored as the terms' ends and checked differently. A first-term link closes
// school life on 1 December and publishes on 30 November; a last-term link uses 30 June for both.
const TDateTime KFinT1 = EncoderDate(2025, 12, 1);
const TDateTime KFinT3 = EncoderDate(2026, 6, 30);

// Runs the real service over a prepared school and reads results straight from the link table.
// Calls go through FService, while Lien and Liens bypass it, so a check does not depend on the
// service's own reading.
class PeriodesClasse : public testing::Test {
 protected:
  PeriodesClasse() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEcole.FEssai.FBase);
    // The end dates must be in place before a test creates a link, because creation copies them
    // into the new row.
    annee.SetDateFinPeriodeNotation(PremierTrimestre, KFinT1);
    annee.SetDateFinPeriodeNotation(TroisiemeTrimestre, KFinT3);
    TServiceInvocable::CreerService<TServiceRelationPeriodeNotationClasse>(
        FEcole.FListe, *FEcole.FImage.Ruz, *FEcole.FEssai.FBase);
    FService = FEcole.FListe.GetProxyParInterface<IServiceRelationPeriodeNotationClasse>();
    TypeBulletin bulletin = FEcole.Table<TXiBulletin>().NouvelArticle();
    // A second template, distinct from the one links start with, so that a change of template can
    // be seen.
    FAutreBulletin = FEcole.Table<TXiBulletin>().Creer(bulletin);
  }
  TXiRelationPeriodeNotationClasse& Liens() {
    return FEcole.Table<TXiRelationPeriodeNotationClasse>();
  }
  const TypeRelationPeriodeNotationClasse& Lien(uint32_t ANumero) {
    return Liens().Donnees(ANumero);
  }
  // The class's one link for the period, made when missing.
  uint32_t LienDe(uint32_t AClasse, uint32_t APeriode) {
    // Searching first keeps one link per class and period: a second call with the same pair
    // returns the existing number instead of adding a row.
    uint32_t lien = Liens().ChercherParClasseEtPeriode(AClasse, APeriode);
    if (lien == 0) FService->Creer(APeriode, AClasse, lien);
    return lien;
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceRelationPeriodeNotationClasse> FService;
  uint32_t FAutreBulletin = 0;
};

TEST_F(PeriodesClasse, ANewLinkTakesItsDatesFromItsPeriod) {
  // A zero date means no date. The user period shows that the two dates are independent: it has a
  // publication date, 30 April 2026, but no school-life closing.
  const struct {
    const char* Nom;
    uint32_t Periode;
    TDateTime ClotureVS;
    TDateTime Publication;
  } cas[] = {
      {"no period", 0, 0, 0},
      // The year holds the first day of the next term; the report card is a day before it.
      {"first term", FEcole.FEssai.FPredefinies[PremierTrimestre], KFinT1, KFinT1 - 1},
      {"last term", FEcole.FEssai.FPredefinies[TroisiemeTrimestre], KFinT3, KFinT3},
      {"user period", FEcole.FEssai.FPeriodeUtilisateur, 0, EncoderDate(2026, 4, 30)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t numero = 0;
    FService->Creer(c.Periode, FEcole.F4C, numero);
    ASSERT_NE(numero, 0u);
    const TypeRelationPeriodeNotationClasse& lien = Lien(numero);
    EXPECT_EQ(lien.NumeroClasse, FEcole.F4C);
    EXPECT_EQ(lien.NumeroPeriodeNotation, c.Periode);
    EXPECT_EQ(lien.DateClotureVS, c.ClotureVS);
    EXPECT_EQ(lien.DatePublicationBulletin, c.Publication);
    EXPECT_EQ(lien.DatePublicationReleve, c.Publication);
    // Both publication flags follow from the date: a link without a period gets zero and stays
    // unpublished, the three others start as published.
    EXPECT_EQ(lien.BulletinPublie, c.Publication > 0);
    EXPECT_EQ(lien.RelevePublie, c.Publication > 0);
  }
}

TEST_F(PeriodesClasse, ALinkWithoutClassOrWithAMissingPeriodIsRefused) {
  // Counting before and after avoids assuming that the prepared school starts without links.
  const int32_t avant = Liens().ListeNumeros().Count();
  uint32_t numero = 0;
  // The period is valid here, so the refusal can come only from class zero. The next call reverses
  // this, with a valid class and an unknown period. Period zero is a different matter, since a
  // link without a period is accepted.
  EXPECT_THROW(FService->Creer(FEcole.FEssai.FPredefinies[0], 0, numero),
               EExceptionArticleInexistant);
  EXPECT_THROW(FService->Creer(999999, FEcole.F4C, numero), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().ListeNumeros().Count(), avant);
}

TEST_F(PeriodesClasse, ClosedEntriesKeepTheirTemplateWithoutError) {
  const uint32_t ouvert = LienDe(FEcole.F4B, FEcole.FEssai.FPredefinies[1]);
  const uint32_t clos = LienDe(FEcole.F4C, FEcole.FEssai.FPredefinies[1]);
  // Closing the entries of one link of the pair makes the batch below meet an open and a closed
  // link in a single call.
  FService->ModifierNoteCloture(clos, true);
  const uint32_t avant = Lien(clos).NumeroBulletin;
  ASSERT_NE(avant, FAutreBulletin);

  // The closed link is passed over rather than counted as a failure. The null result therefore
  // means that no element failed, not that each one was changed.
  const TRef<IResultat> resultat =
      FService->ModifierBulletinDuTableau({ouvert, clos}, FAutreBulletin, OOT_ContinuerSiErreur);
  EXPECT_EQ(Lien(ouvert).NumeroBulletin, FAutreBulletin);
  EXPECT_EQ(Lien(clos).NumeroBulletin, avant);
  EXPECT_EQ(resultat.get(), nullptr);

  // Template zero is refused before anything is written, so the open link keeps the template it
  // has just received.
  EXPECT_THROW(FService->ModifierBulletin(ouvert, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Lien(ouvert).NumeroBulletin, FAutreBulletin);
}

TEST_F(PeriodesClasse, TheSchoolLifeClosingFollowsTheCouncilOnlyWhenTiedToItsDay) {
  const uint32_t periode = FEcole.FEssai.FPredefinies[1];
  const TDateTime conseil = EncoderDate(2026, 2, 10);
  const TDateTime nouveau = EncoderDate(2026, 2, 17);
  // Adding 14.0 / 24 puts the closing at 14:00 on the council's day. It still counts as the same
  // day, and when it follows it becomes 17 February at midnight, losing its hour. A closing on 11
  // February stays there even when following is asked for.
  const struct {
    const char* Nom;
    uint32_t Classe;
    TDateTime Cloture;
    bool Suivre;
    TDateTime ClotureAttendue;
  } cas[] = {
      {"same day, asked", FEcole.F4A, conseil + 14.0 / 24, true, nouveau},
      {"another day", FEcole.F4B, conseil + 1, true, conseil + 1},
      {"same day, not asked", FEcole.F4C, conseil + 14.0 / 24, false, conseil + 14.0 / 24},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t lien = LienDe(c.Classe, periode);
    // The order builds the starting state: the old council date goes in without moving the
    // closing, then the closing is set to the case's value. Only the last call is under test.
    FService->ModifierDateConseilClasse(c.Classe, conseil, periode, false);
    FService->ModifierDateClotureVS(lien, c.Cloture);
    FService->ModifierDateConseilClasse(c.Classe, nouveau, periode, c.Suivre);
    EXPECT_EQ(Lien(lien).DateConseilSaisie, nouveau);
    EXPECT_DOUBLE_EQ(Lien(lien).DateClotureVS, c.ClotureAttendue);
  }
}

TEST_F(PeriodesClasse, ACouncilDateForAClassWithoutLinkChangesNothing) {
  const uint32_t periode = FEcole.FEssai.FPredefinies[2];
  // Removes a link the prepared school may already hold, so that the class exists but has none for
  // this period.
  for (uint32_t lien : Liens().ListerRelationsDeLaClasse(FEcole.F4C))
    if (Lien(lien).NumeroPeriodeNotation == periode) Liens().Supprimer(lien);
  const int32_t avant = Liens().ListeNumeros().Count();
  EXPECT_NO_THROW(
      FService->ModifierDateConseilClasse(FEcole.F4C, EncoderDate(2026, 5, 5), periode, true));
  EXPECT_EQ(Liens().ListeNumeros().Count(), avant);
  // An unknown class raises an exception, unlike a known class that merely has no link.
  EXPECT_THROW(FService->ModifierDateConseilClasse(999999, EncoderDate(2026, 5, 5), periode, true),
               EExceptionArticleInexistant);
}

TEST_F(PeriodesClasse, APublicationLoopStopsAtTheFirstMissingLink) {
  const uint32_t premier = LienDe(FEcole.F4A, FEcole.FEssai.FPredefinies[2]);
  const uint32_t dernier = LienDe(FEcole.F4B, FEcole.FEssai.FPredefinies[2]);
  FService->ModifierPublierReleve(premier, false);
  FService->ModifierPublierReleve(dernier, false);
  // The missing number stands between two valid ones to show where the loop stops. The exception
  // escapes despite OOT_ContinuerSiErreur; the first link keeps its change and the last is never
  // reached.
  EXPECT_THROW(FService->ModifierTableauPublierReleve({premier, 999999, dernier}, true,
                                                      OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Lien(premier).RelevePublie);
  EXPECT_FALSE(Lien(dernier).RelevePublie);
}

TEST_F(PeriodesClasse, TheClosingTakesTheCouncilDateOnlyWhenOneIsKnown) {
  const uint32_t periode = FEcole.FEssai.FPredefinies[1];
  const uint32_t lien = LienDe(FEcole.F4A, periode);
  const TDateTime cloture = EncoderDate(2026, 3, 1);
  FService->ModifierDateClotureVS(lien, cloture);
  // No council date has been entered for this link yet, so its closing stays on 1 March. That is
  // not an error, hence the null result.
  EXPECT_EQ(
      FService->ModifierDateClotureVSDuTableauParLaDateConseil({lien}, OOT_ContinuerSiErreur).get(),
      nullptr);
  EXPECT_EQ(Lien(lien).DateClotureVS, cloture);

  const TDateTime conseil = EncoderDate(2026, 3, 12);
  FService->ModifierDateConseilClasse(FEcole.F4A, conseil, periode, false);
  // The valid link moves to 12 March and the unknown number is reported in the result. This batch
  // does not throw, unlike the publication loop above.
  const TRef<IResultat> resultat = FService->ModifierDateClotureVSDuTableauParLaDateConseil(
      {lien, 999999}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Lien(lien).DateClotureVS, conseil);
  EXPECT_NE(resultat.get(), nullptr) << "the missing link is a failing element";
}

}  // namespace
}  // namespace calvane
