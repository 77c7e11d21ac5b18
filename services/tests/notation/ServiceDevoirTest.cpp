// Graded assessments: averages and deviations kept on each grade, the creation stamp, dates,
// the teacher's running statistics, the scale and masks, links to services and periods,
// duplication and deletion.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/tests/notation/ServicesNotationEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceFichierExterneEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Writes a grade as units and hundredths: N(12) is 12.00 and N(10, 1) is 10.01.
constexpr TypeNote N(uint32_t AUnites, uint32_t ACentiemes = 0) {
  return ComposerNote(AUnites, ACentiemes);
}

// External files kept as rows only, each call noted.
class TFichiersCorrigesEssai : public essai::TServiceFichierExterneNeutre {
 public:
  // The table is held by reference and belongs to the base, so the rows made here are those the
  // tests and the assessment service see.
  explicit TFichiersCorrigesEssai(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {}
  void CreerFichier(const std::string& ANom, uint32_t AGenre, const std::string& AOctets,
                    uint32_t& ANumeroCree) override {
    // The bytes themselves are not stored: the row keeps their number, and the noted call keeps
    // their text for comparison.
    TypeFichierExterne fichier = FFichiers.NouvelArticle();
    fichier.Genre = AGenre;
    fichier.CheminRelatif = ANom;
    fichier.Taille = static_cast<int64_t>(AOctets.size());
    ANumeroCree = FFichiers.Creer(fichier);
    FAppels.push_back("Creer " + ANom + " " + std::to_string(AGenre) + " " + AOctets);
  }
  void SupprimerFichier(uint32_t ANumero, bool AAccepteAbsent) override {
    // The row is removed whatever the flag says. The flag is only noted, so that a test can check
    // which form of deletion was asked for.
    FFichiers.Supprimer(ANumero);
    FAppels.push_back("Supprimer " + std::string(AAccepteAbsent ? "absent accepté" : "strict"));
  }
  std::vector<std::string> FAppels;

 private:
  TXiFichierExterne& FFichiers;
};

class ServiceDevoir : public testing::Test, protected essai::TServicesNotationEssai {
 protected:
  // A pupil of 3A all year.
  uint32_t Eleve3A(const std::string& ANom) {
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    FEssai.Membre(eleve, TypeGenreRessource::Classe, FEssai.F3A);
    return eleve;
  }
  // The numbers come back in the order of creation, and each call makes new pupils, so a test has
  // to keep the list it was given.
  std::vector<uint32_t> Eleves(size_t ANombre) {
    std::vector<uint32_t> eleves;
    for (size_t i = 0; i < ANombre; ++i) eleves.push_back(Eleve3A("E" + std::to_string(i)));
    return eleves;
  }
};

TEST_F(ServiceDevoir, AveragesAndDeviationsOfTheGrades) {
  const TypeNote abs = KNoteAbsent, disp = KNoteDispense, vide = KNoteNonRenseignee;
  // The average of 10, 12 and 17 is 39 / 3 = 13. Above it 17 is 4 away; below it 10 and 12 are 3
  // and 1 away, 2 on average. With 10 and 10.01 the average 10.005 is rounded to 10.01, so the
  // upper deviation is 0 and the lower one 0.01. Absences and blanks stay out of the division: 8,
  // absent and 12 give 20 / 2 = 10. Without a numeric grade, a shared special value becomes the
  // average and a mixture gives none.
  const struct {
    std::vector<TypeNote> Notes;
    TypeNote Moyenne, EcartSup, EcartInf;
  } cas[] = {
      {{}, KNoteSansValeur, 0, 0},
      {{disp}, disp, 0, 0},
      {{abs, abs, vide}, abs, 0, 0},
      {{abs, disp}, KNoteSansValeur, 0, 0},
      {{N(10), N(12), N(17)}, N(13), N(4), N(2)},
      {{N(10), N(10, 1)}, N(10, 1), 0, N(0, 1)},
      // 12 is the average: it counts in neither deviation.
      {{N(10), N(12), N(14)}, N(12), N(2), N(2)},
      {{N(8), abs, N(12)}, N(10), N(2), N(2)},
  };
  const std::vector<uint32_t> eleves = Eleves(3);
  for (const auto& c : cas) {
    // Each case has an assessment of its own, so the grades of one case do not enter the average
    // of the next, although the pupils are the same.
    const uint32_t devoir = Devoir();
    for (size_t i = 0; i < c.Notes.size(); ++i) Note(devoir, eleves[i], c.Notes[i]);
    SCOPED_TRACE(testing::Message()
                 << "grades " << c.Notes.size() << " first " << (c.Notes.empty() ? 0 : c.Notes[0]));
    EXPECT_EQ(Ligne(devoir).Moyenne, c.Moyenne);
    EXPECT_EQ(Ligne(devoir).EcartSup, c.EcartSup);
    EXPECT_EQ(Ligne(devoir).EcartInf, c.EcartInf);
  }
}

TEST_F(ServiceDevoir, TwoCreationsInOneMillisecondGetTwoStampsAndDatesLoseTheirTime) {
  const TDateTime instant = EncoderDate(2025, 10, 1) + 0.25;
  // The table's clock is held at one instant, so both creations see the same time and the stamps
  // can differ only if the creation itself moves one of them.
  Table<TXiDevoir>().SetMaintenant([instant] { return instant; });
  uint32_t premier = 0, second = 0;
  for (uint32_t* numero : {&premier, &second})
    FDevoirs->CreerSimple(FEssai.FServiceT, EncoderDate(2025, 10, 2) + 0.6, N(1), false, false,
                          false, "", N(20), false, EncoderDate(2025, 10, 2) + 0.6, false, *numero);
  EXPECT_NE(Ligne(premier).DateCreation, Ligne(second).DateCreation);
  // The time of day, 0.6 of a day, is dropped from the assessment's date but kept in its
  // publication date, which is a moment and not a day.
  EXPECT_EQ(Ligne(premier).DateDevoir, EncoderDate(2025, 10, 2));
  EXPECT_EQ(Ligne(premier).DatePublication, EncoderDate(2025, 10, 2) + 0.6);
  EXPECT_NE(Ligne(premier).IdentifiantGUID, Ligne(second).IdentifiantGUID);
  // No service has the number 4242: the creation is refused with an exception and not passed over.
  EXPECT_THROW(FDevoirs->CreerSimple(4242, 0, N(1), false, false, false, "", N(20), false, 0, false,
                                     premier),
               EExceptionArticleInexistant);
}

TEST_F(ServiceDevoir, CreationWithoutServicesMakesNoLinkAndNoAverage) {
  uint32_t devoir = 0;
  // The count 0 goes with three empty arrays, which is a valid call: the assessment is made, but
  // linked to nothing.
  FDevoirs->Creer(FEssai.FServiceT, EncoderDate(2025, 10, 1), N(1), false, false, false, "", N(20),
                  false, 0, false, 0, {}, {}, {}, devoir);
  EXPECT_TRUE(Table<TXiRelationDevoirService>().ListerRelationsDuDevoir(devoir).empty());
  EXPECT_EQ(Ligne(devoir).Moyenne, KNoteSansValeur);
  // A count beyond the arrays is refused before anything is made.
  const size_t avant = Vivants<TXiDevoir>().size();
  // The count announces two services while each array holds one element, so the second entry would
  // lie beyond their ends.
  EXPECT_THROW(FDevoirs->Creer(FEssai.FServiceT, 0, N(1), false, false, false, "", N(20), false, 0,
                               false, 2, {FEssai.FServiceT}, {T1()}, {0}, devoir),
               EArgumentInvalide);
  EXPECT_EQ(Vivants<TXiDevoir>().size(), avant);
}

TEST_F(ServiceDevoir, AntedatingKeepsTheFirstDateUntilTheDateIsChanged) {
  const uint32_t devoir = Devoir();
  FDevoirs->Antidate(devoir, EncoderDate(2025, 9, 20) + 0.5);
  // The second antedating moves the date again but must not overwrite the origin, which stays at 1
  // October and does not become 20 September.
  FDevoirs->Antidate(devoir, EncoderDate(2025, 9, 10));
  EXPECT_EQ(Ligne(devoir).DateOrigine, EncoderDate(2025, 10, 1));
  EXPECT_EQ(Ligne(devoir).DateDevoir, EncoderDate(2025, 9, 10));
  // A plain change of date ends the antedating: the origin goes back to 0. The day is stored
  // without its half day, while the publication date is pushed to the moment given.
  FDevoirs->ModifierDate(devoir, EncoderDate(2025, 11, 3) + 0.5);
  EXPECT_EQ(Ligne(devoir).DateOrigine, 0);
  EXPECT_EQ(Ligne(devoir).DateDevoir, EncoderDate(2025, 11, 3));
  EXPECT_EQ(Ligne(devoir).DatePublication, EncoderDate(2025, 11, 3) + 0.5)
      << "never published before its date";
}

TEST_F(ServiceDevoir, ALockedAssessmentOrAClosedPeriodKeepsItsCoefficientSilently) {
  const std::vector<uint32_t> eleves = Eleves(1);
  const uint32_t verrouille = Devoir(N(2), 0, true);
  Note(verrouille, eleves[0], N(12));
  // The refusal is silent: the call returns normally, and only the unchanged coefficient shows
  // that nothing was done.
  EXPECT_NO_THROW(FDevoirs->ModifierCoefficient(verrouille, N(3)));
  EXPECT_EQ(Ligne(verrouille).Coefficient, N(2));

  // This second assessment is not locked, so only the closing of the period can hold its
  // coefficient back.
  const uint32_t cloture = Devoir(N(2));
  Note(cloture, eleves[0], N(12));
  const uint32_t relation =
      Table<TXiRelationPeriodeNotationClasse>().ChercherParClasseEtPeriode(FEssai.F3A, T1());
  TypeRelationPeriodeNotationClasse ligne =
      Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
  // The class may or may not have a row for the period already. Zero means none, and then one is
  // created closed; otherwise the existing row is changed, so that no second row appears for the
  // same pair.
  if (relation == 0) {
    ligne.NumeroClasse = FEssai.F3A;
    ligne.NumeroPeriodeNotation = T1();
    ligne.NoteCloturee = true;
    Table<TXiRelationPeriodeNotationClasse>().Creer(ligne);
  } else {
    ligne = Table<TXiRelationPeriodeNotationClasse>().Donnees(relation);
    ligne.NoteCloturee = true;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(relation, ligne);
  }
  FEssai.Reglages(FEssai.FServiceT, T1(), true);
  // The teacher's row is copied by value. A reference could show the new sums after the call, and
  // the comparison would then prove nothing.
  const TypeRelationProfMetaMatiere avant =
      Table<TXiRelationProfMetaMatiere>().Donnees(Statistiques());
  EXPECT_NO_THROW(FDevoirs->ModifierCoefficient(cloture, N(3)));
  EXPECT_EQ(Ligne(cloture).Coefficient, N(2));
  EXPECT_EQ(Table<TXiRelationProfMetaMatiere>().Donnees(Statistiques()).Coefficients,
            avant.Coefficients);
}

TEST_F(ServiceDevoir, ACoefficientChangeMovesTheTeacherSums) {
  const std::vector<uint32_t> eleves = Eleves(2);
  const uint32_t seul = Devoir(N(2));
  Note(seul, eleves[0], N(10));
  Note(seul, eleves[1], N(14));
  // The number must not be 0 before the row is read below: the grades just entered have to have
  // given the teacher a statistics row.
  ASSERT_NE(Statistiques(), 0u);
  FDevoirs->ModifierCoefficient(seul, N(3));
  const TypeRelationProfMetaMatiere& ligne =
      Table<TXiRelationProfMetaMatiere>().Donnees(Statistiques());
  // Grades 10 and 14 average 12, with deviations of 2 on either side. After the change from 2 to 3
  // the sums must be 12 x 3 and 2 x 3, with nothing left of the former weight.
  EXPECT_EQ(ligne.Moyennes, MultiplierNotesReel(N(12), N(3)));
  EXPECT_EQ(ligne.EcartsSup, MultiplierNotesReel(N(2), N(3)));
  EXPECT_EQ(ligne.EcartsInf, MultiplierNotesReel(N(2), N(3)));
  EXPECT_EQ(ligne.Coefficients, N(3));

  const uint32_t autre = Devoir(N(1));
  // A single grade of 8 gives an average of 8 and no deviation. Once its coefficient is 2, the
  // sums are 12 x 3 + 8 x 2 = 52 for the averages and 3 + 2 = 5 for the coefficients.
  Note(autre, eleves[0], N(8));
  FDevoirs->ModifierCoefficient(autre, N(2));
  const TypeRelationProfMetaMatiere& deux =
      Table<TXiRelationProfMetaMatiere>().Donnees(Statistiques());
  EXPECT_EQ(deux.Moyennes,
            AjouterLongNotes(MultiplierNotesReel(N(12), N(3)), MultiplierNotesReel(N(8), N(2))));
  EXPECT_EQ(deux.Coefficients, N(5));
}

TEST_F(ServiceDevoir, UnlockingAndChangingTheCoefficientInOneCallKeepsTheOldCoefficient) {
  const uint32_t devoir = Devoir(N(2), 0, true);
  Note(devoir, Eleves(1)[0], N(12));
  // The lock as it stood before the call decides. The call removes it and asks for 4, yet the
  // coefficient stays at 2; the separate call that follows finds the assessment unlocked and can
  // change it.
  FDevoirs->ModifierParametrage(devoir, EncoderDate(2025, 10, 1), N(4), false, false, false,
                                "Contrôle", N(20), false, EncoderDate(2025, 10, 1), false,
                                {FEssai.FServiceT}, {T1()}, {0});
  EXPECT_EQ(Ligne(devoir).Coefficient, N(2));
  EXPECT_FALSE(Ligne(devoir).Verrouille);
  FDevoirs->ModifierCoefficient(devoir, N(4));
  EXPECT_EQ(Ligne(devoir).Coefficient, N(4));
}

// Any sequence of grade, coefficient, scale and deletion calls leaves the teacher's running
// sums equal to the sums of the assessments computed again from scratch.
TEST_F(ServiceDevoir, RunningSumsMatchSumsRecomputedFromScratch) {
  const std::vector<uint32_t> eleves = Eleves(4);
  std::vector<uint32_t> devoirs = {Devoir(N(1)), Devoir(N(2)), Devoir(N(3))};
  // The seed is fixed, so a failing step can be met again by running the test once more.
  std::mt19937 aleas(20251001);
  // Draws from 0 to AMax - 1. AMax must not be 0, as it is the divisor.
  auto tirage = [&](uint32_t AMax) { return static_cast<uint32_t>(aleas() % AMax); };
  // About one grade in six is not numeric, either absent or blank, so that averages also appear
  // and disappear during the run. The others lie between 0.00 and 20.99.
  auto note = [&]() -> TypeNote {
    if (tirage(6) == 0) return tirage(2) == 0 ? KNoteAbsent : KNoteNonRenseignee;
    return N(tirage(21), tirage(100));
  };
  // Adds up the stored averages and deviations of the remaining assessments, each weighted by its
  // coefficient, and compares the four totals with the teacher's row. The step number in the
  // message tells which operation broke the agreement.
  auto verifier = [&](int AEtape) {
    TypeLongNote moyennes = 0, ecartsSup = 0, ecartsInf = 0, coefficients = 0;
    for (const uint32_t devoir : Table<TXiDevoir>().ListeNumeros()) {
      if (!Table<TXiDevoir>().ArticleExiste(devoir)) continue;
      const TypeDevoir& ligne = Ligne(devoir);
      // An assessment without a numeric average counts for nothing, not even its coefficient.
      // Otherwise the sum of coefficients would be larger than the weights behind the averages.
      if (!EstNoteNumerique(ligne.Moyenne)) continue;
      moyennes = AjouterLongNotes(moyennes, MultiplierNotesReel(ligne.Moyenne, ligne.Coefficient));
      ecartsSup =
          AjouterLongNotes(ecartsSup, MultiplierNotesReel(ligne.EcartSup, ligne.Coefficient));
      ecartsInf =
          AjouterLongNotes(ecartsInf, MultiplierNotesReel(ligne.EcartInf, ligne.Coefficient));
      coefficients = AjouterLongNotes(coefficients, ligne.Coefficient);
    }
    // The row may not exist yet in the first steps, while no grade has been entered, so it is read
    // in the form that tolerates its absence, and the row declared here is compared with sums of
    // zero.
    TypeRelationProfMetaMatiere ligne;
    Table<TXiRelationProfMetaMatiere>().LireArticleSiExistant(Statistiques(), ligne);
    // In a lambda a failed ASSERT leaves the lambda only, so the loop has to ask HasFatalFailure()
    // after each step in order to stop.
    ASSERT_EQ(ligne.Moyennes, moyennes) << "step " << AEtape;
    ASSERT_EQ(ligne.EcartsSup, ecartsSup) << "step " << AEtape;
    ASSERT_EQ(ligne.EcartsInf, ecartsInf) << "step " << AEtape;
    ASSERT_EQ(ligne.Coefficients, coefficients) << "step " << AEtape;
  };
  for (int etape = 0; etape < 400; ++etape) {
    // Deletions can empty the list. It is refilled before the draw, since drawing among 0
    // assessments would divide by zero.
    if (devoirs.empty()) devoirs.push_back(Devoir(N(1 + tirage(4))));
    const uint32_t devoir = devoirs[tirage(static_cast<uint32_t>(devoirs.size()))];
    const uint32_t eleve = eleves[tirage(static_cast<uint32_t>(eleves.size()))];
    // Zero means that the pupil has no grade in this assessment. This decides below between
    // entering a grade and changing one, and whether there is anything to delete.
    const uint32_t existante = Table<TXiNoteDEleve>().ChercherNote(devoir, eleve);
    // Two of the seven values lead to a grade, so grades are the most frequent operation. An
    // assessment is deleted in one step out of 28 on average, 1/7 x 1/4, which leaves time for
    // sums to build up.
    switch (tirage(7)) {
      case 0:
      case 1:
        if (existante == 0)
          Note(devoir, eleve, note());
        else
          FNotes->ModifierValeur(existante, note(), TXiMasqueNote::kSansValeur, true);
        break;
      case 2:
        if (existante != 0) FNotes->Supprimer(existante, true);
        break;
      case 3:
        FDevoirs->ModifierCoefficient(devoir, N(1 + tirage(4)));
        break;
      case 4:
        // The scale is drawn between 10 and 20, so it often falls below grades already entered,
        // which are then brought down.
        FDevoirs->ModifierBareme(devoir, N(10 + tirage(11)));
        break;
      case 5:
        if (tirage(4) == 0) {
          FDevoirs->Supprimer(devoir);
          // The number leaves the list with its row, so later steps do not draw an assessment that
          // no longer exists.
          std::erase(devoirs, devoir);
        }
        break;
      default:
        // A recomputation on unchanged grades must leave the sums alone. An average added without
        // first taking the former one out would show here.
        FDevoirs->CalculerMoyenneEtEcartType(devoir);
    }
    verifier(etape);
    if (HasFatalFailure()) return;
  }
}

TEST_F(ServiceDevoir, ALowerScaleBringsGradesDownKeepingMasksAndTheAverage) {
  const std::vector<uint32_t> eleves = Eleves(2);
  const uint32_t devoir = Devoir();
  // The grade is above the coming scale and masked as absent, so the test sees that the value is
  // cut to 10 while the mask stays.
  const uint32_t haute = Note(devoir, eleves[0], N(15, 50), KNoteAbsent);
  const uint32_t basse = Note(devoir, eleves[1], N(8));
  const TypeNote moyenne = Ligne(devoir).Moyenne;
  FDevoirs->ModifierBareme(devoir, N(10));
  EXPECT_EQ(Table<TXiNoteDEleve>().Donnees(haute).Note, N(10));
  EXPECT_EQ(Table<TXiNoteDEleve>().Donnees(basse).Note, N(8));
  EXPECT_EQ(Table<TXiMasqueNote>().ValeurMasqueDeNote(haute), KNoteAbsent);
  // The average remains (15.50 + 8) / 2 = 11.75, although the grades now stored, 10 and 8, would
  // give 9: changing the scale does not recompute it.
  EXPECT_EQ(Ligne(devoir).Moyenne, moyenne);
  EXPECT_EQ(Ligne(devoir).Bareme, N(10));
}

TEST_F(ServiceDevoir, MaskMinusTwoMeansNoMask) {
  const std::vector<uint32_t> eleves = Eleves(2);
  const uint32_t devoir = Devoir();
  const uint32_t sans = Note(devoir, eleves[0], N(12));
  // Zero is the answer for a grade without a mask.
  EXPECT_EQ(Table<TXiMasqueNote>().MasqueDeNote(sans), 0u);
  // The mask replaces the grade on display only: 14 is shown, while 12 remains the value that
  // counts in the average.
  const uint32_t avec = Note(devoir, eleves[1], N(12), N(14));
  EXPECT_EQ(Table<TXiMasqueNote>().NoteAffichee(avec), N(14));
  FNotes->ModifierValeur(avec, N(13), N(15), false);
  EXPECT_EQ(Table<TXiMasqueNote>().NoteAffichee(avec), N(15));
  // Giving the no-mask value removes the existing mask row, so the display falls back to the grade
  // itself, 13.
  FNotes->ModifierValeur(avec, N(13), TXiMasqueNote::kSansValeur, false);
  EXPECT_EQ(Table<TXiMasqueNote>().MasqueDeNote(avec), 0u);
  EXPECT_EQ(Table<TXiMasqueNote>().NoteAffichee(avec), N(13));
  EXPECT_EQ(Ligne(devoir).Moyenne, N(12)) << "no recomputation asked";
  // The grade created without a mask receives one here, so the deletion that follows has a mask to
  // take with it.
  FNotes->ModifierValeur(sans, N(12), N(11), false);
  EXPECT_EQ(Table<TXiMasqueNote>().NoteAffichee(sans), N(11));
  FNotes->Supprimer(sans, true);
  EXPECT_EQ(Vivants<TXiMasqueNote>().size(), 0u);
  // The deletion asks for the recomputation that the changes above left out: the only remaining
  // grade is 13, hence the average.
  EXPECT_EQ(Ligne(devoir).Moyenne, N(13));
}

TEST_F(ServiceDevoir, LinkPeriods) {
  const uint32_t devoir = Devoir();
  uint32_t lien = 0;
  EXPECT_NO_THROW(FLiens->AffecterDevoirAuService(devoir, FEssai.FPart3A, T1(), 0, lien));
  // The exception is caught by hand because its text is checked too. The first link's number must
  // still be in lien afterwards, since the next steps work on that link.
  try {
    FLiens->AffecterDevoirAuService(devoir, FEssai.FPart3B, 0, 0, lien);
    FAIL() << "a principal period 0";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_STREQ(e.what(), "Article inexistant");
  }
  FLiens->ModifierPeriodeSecondaire(lien, T2());
  // The link already has T1 as its principal period, so this second change is ignored without an
  // error and T2 stays in place.
  FLiens->ModifierPeriodeSecondaire(lien, T1());
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationSecondaire, T2())
      << "the principal period is not also the secondary one";
  // The new principal period is the one that was secondary. The secondary one is therefore emptied
  // to 0, which keeps the two from being equal.
  FLiens->ModifierPeriodePrincipale(lien, T2());
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationPrincipale, T2());
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationSecondaire, 0u);
  // A service the assessment has no link to stays without one.
  FLiens->ModifierPeriodesDuDevoirNumeroPourTableau({FEssai.FPart3B}, devoir, {T2()}, {0},
                                                    OOT_ContinuerSiErreur);
  EXPECT_EQ(Table<TXiRelationDevoirService>().ChercherRelation(devoir, FEssai.FPart3B), 0u);
}

TEST_F(ServiceDevoir, AChangeOfServiceMovesTheLinksWhenAsked) {
  const uint32_t devoir = Devoir();
  const uint32_t lien =
      Table<TXiRelationDevoirService>().ChercherRelation(devoir, FEssai.FServiceT);
  // Without the flag only the assessment changes service. Its link stays on the former one, so the
  // two can differ from here on.
  FDevoirs->ModifierService(devoir, FEssai.FServiceA, false);
  EXPECT_EQ(Ligne(devoir).NumeroService, FEssai.FServiceA);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroService, FEssai.FServiceT);
  // With the flag the link follows, even though it was still on the service before last and not on
  // the one the assessment is leaving.
  FDevoirs->ModifierService(devoir, FEssai.FServiceB, true);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroService, FEssai.FServiceB);
  // A group service's share in its class takes the link.
  FDevoirs->ModifierService(devoir, FEssai.FPart3A, true);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroService, FEssai.FPart3A);
  EXPECT_THROW(FDevoirs->ModifierService(devoir, 4242, true), EExceptionArticleInexistant);
  // The refused move leaves the assessment on the service it had.
  EXPECT_EQ(Ligne(devoir).NumeroService, FEssai.FPart3A);
}

TEST_F(ServiceDevoir, AnAssessmentIsAnAPSAOnlyInAServiceThatTakesThem) {
  const uint32_t devoir = Devoir();
  // The request is dropped without an exception, so a caller learns the outcome only by reading
  // the row.
  FDevoirs->ModifierAPSABrevet(devoir, true);
  EXPECT_FALSE(Ligne(devoir).APSABrevet) << "maths of 3A takes no APSA";
}

TEST_F(ServiceDevoir, DeletingAClassLinkDeletesTheGradesOfThatClassOnTheAssessmentsDate) {
  const uint32_t devoir = Devoir();
  Note(devoir, FEssai.FEleve3A, N(10));
  Note(devoir, FPetit, N(12));  // in 3A on 1 October
  Note(devoir, FEssai.FEleve3B, N(16));
  const uint32_t lien =
      Table<TXiRelationDevoirService>().ChercherRelation(devoir, FEssai.FServiceT);
  // The link to the class service of 3A takes the grades 10 and 12 of the two pupils who were in
  // 3A on that day. The 3B pupil's 16 is left alone and becomes the average.
  FLiens->Supprimer(lien);
  EXPECT_EQ(Table<TXiNoteDEleve>().ListerElevesDuDevoir(devoir),
            std::vector<uint32_t>{FEssai.FEleve3B});
  EXPECT_EQ(Ligne(devoir).Moyenne, N(16));
  EXPECT_FALSE(Table<TXiRelationDevoirService>().ArticleExiste(lien));

  const uint32_t garde = Devoir();
  Note(garde, FEssai.FEleve3A, N(10));
  // Detruire removes the link alone: unlike Supprimer above, it leaves the grade where it is.
  FLiens->Detruire(Table<TXiRelationDevoirService>().ChercherRelation(garde, FEssai.FServiceT));
  EXPECT_EQ(Table<TXiNoteDEleve>().ListerNotesDuDevoir(garde).size(), 1u);
}

TEST_F(ServiceDevoir, DeletionTakesLinksGradesAndMasks) {
  const uint32_t devoir = Devoir();
  // This grade has a mask, so the check on the mask table below has something to find if the
  // deletion stops at the grades.
  Note(devoir, FEssai.FEleve3A, N(10), N(11));
  Note(devoir, FEssai.FEleve3B, N(16));
  FDevoirs->Supprimer(devoir);
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_TRUE(Table<TXiNoteDEleve>().ListerNotesDuDevoir(devoir).empty());
  EXPECT_TRUE(Table<TXiRelationDevoirService>().ListerRelationsDuDevoir(devoir).empty());
  EXPECT_TRUE(Vivants<TXiMasqueNote>().empty());
  EXPECT_THROW(FDevoirs->Supprimer(devoir), EExceptionArticleInexistant);
}

TEST_F(ServiceDevoir, DeletionTakesTheQuizRunsGivenAsTheAssessmentWithTheirRespondents) {
  // The deletion reaches quiz runs and respondents through their services, which this test adds to
  // the list before it deletes anything.
  TServiceInvocable::CreerService<TServiceExecutionQCM>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
  const uint32_t devoir = Devoir();
  Note(devoir, FEssai.FEleve3A, N(14));
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  // A quiz row written without the checks of its references.
  auto& quiz = Table<TXiQCM>();
  TypeQCM questionnaire = quiz.NouvelArticle();
  // The row is handed to the base class's creation further down, so its Ident is given here by
  // hand.
  questionnaire.Ident = quiz.NouvelIdent();
  execution.NumeroQCM = quiz.TCustomXi::Creer(&questionnaire);
  // The mode and the assessment's number together tie the run to the assessment: it is the quiz
  // given as that assessment.
  execution.ModeQuestionnaire = MQZ_NoteDevoir;
  execution.NumeroDevoir = devoir;
  const uint32_t run = Table<TXiExecutionQCM>().Creer(execution);
  TypeRelationExecutionQCMRepondant repondant =
      Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
  repondant.NumeroExecutionQCM = run;
  repondant.GenreRepondant = GRQ_Eleve;
  repondant.NumeroRepondant = FEssai.FEleve3A;
  Table<TXiRelationExecutionQCMRepondant>().Creer(repondant);
  FDevoirs->Supprimer(devoir);
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_TRUE(Vivants<TXiExecutionQCM>().empty());
  // The respondent hangs on the run and not on the assessment, so its removal shows that the
  // deletion went one level further down.
  EXPECT_TRUE(Vivants<TXiRelationExecutionQCMRepondant>().empty());
}

TEST_F(ServiceDevoir, DuplicationCopiesGradedPupilsOfTheDestination) {
  const std::vector<uint32_t> eleves = Eleves(2);
  const uint32_t devoir = Devoir();
  // The grades are entered in the reverse order of the pupils, so that the list compared below
  // does not merely repeat the order of entry.
  Note(devoir, eleves[1], N(14), N(15));
  Note(devoir, eleves[0], N(10));
  const size_t avant = Vivants<TXiDevoir>().size();
  // Not one of its periods, then a service whose pupils have no grade in it.
  FDevoirs->DupliquerDevoirsVersServiceEtPeriode({devoir}, FEssai.FServiceT, T2());
  FDevoirs->DupliquerDevoirsVersServiceEtPeriode({devoir}, FEssai.FPart3B, T1());
  // Neither call may leave a trace: a copy without a usable period or without a graded pupil is
  // not made at all, and no error is raised.
  EXPECT_EQ(Vivants<TXiDevoir>().size(), avant);

  FEssai.Reglages(FEssai.FServiceT, T1(), true);
  FDevoirs->DupliquerDevoirsVersServiceEtPeriode({devoir}, FEssai.FServiceT, T1());
  ASSERT_EQ(Vivants<TXiDevoir>().size(), avant + 1);
  // The copy is the latest assessment made, so it is the last one in the list.
  const uint32_t copie = Vivants<TXiDevoir>().back();
  // The copy is an assessment in its own right and gets its own identifier, while grades and masks
  // are repeated.
  EXPECT_NE(Ligne(copie).IdentifiantGUID, Ligne(devoir).IdentifiantGUID);
  EXPECT_EQ(Table<TXiNoteDEleve>().ListerElevesDuDevoir(copie), eleves);
  EXPECT_EQ(Table<TXiMasqueNote>().ValeurMasqueDeNote(
                Table<TXiNoteDEleve>().ChercherNote(copie, eleves[1])),
            N(15));
  EXPECT_EQ(Ligne(copie).Moyenne, N(12));
  // The teacher's sums hold the source and the copy, each once.
  const TypeRelationProfMetaMatiere& sommes =
      Table<TXiRelationProfMetaMatiere>().Donnees(Statistiques());
  // Source and copy both average (10 + 14) / 2 = 12 with coefficient 1, so the sum is 12 + 12 and
  // the coefficients add up to 2. Grades counted once while being copied and again at the end
  // would give more.
  EXPECT_EQ(sommes.Moyennes,
            AjouterLongNotes(MultiplierNotesReel(N(12), N(1)), MultiplierNotesReel(N(12), N(1))));
  EXPECT_EQ(sommes.Coefficients, N(2));
}

TEST_F(ServiceDevoir, TheCorrectionDocumentIsAFileOfKindFourteenNamedByTheAssessment) {
  const TRef<TFichiersCorrigesEssai> fichiers =
      Creer<TFichiersCorrigesEssai>(Table<TXiFichierExterne>());
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
  // The double is put in the list under the file service's identifier before the first call, so
  // the assessment service finds it there.
  proxy->SetImplementation(fichiers);
  FListe.SetProxy(IServiceFichierExterne::IID, proxy);
  const uint32_t devoir = Devoir();
  FDevoirs->SupprimerCorrige(devoir);
  FDevoirs->AffecterCorrige(devoir, "Corrigé", {});
  // An unknown assessment is passed over silently here, whereas deleting one raises an exception.
  FDevoirs->AffecterCorrige(4242, "Corrigé", {'x'});
  EXPECT_TRUE(fichiers->FAppels.empty()) << "nothing to remove, no stream, no assessment";

  FDevoirs->AffecterCorrige(devoir, "Corrigé", {'a', 'b'});
  const std::string nom = Ligne(devoir).IdentifiantGUID.Texte();
  // The text of a GUID has 36 characters, and the two braces around it make 38.
  EXPECT_EQ(nom.size(), 38u);
  EXPECT_EQ(nom.front(), '{');
  ASSERT_EQ(fichiers->FAppels, std::vector<std::string>{"Creer " + nom + " 14 ab"});
  EXPECT_EQ(Ligne(devoir).LibelleCorrige, "Corrigé");
  // The number of the file's row is kept on the assessment, so that the deletion further down can
  // find the file.
  EXPECT_NE(Ligne(devoir).NumeroFichierExterneCorrige, 0u);

  // A copy does not share the file, which the source's deletion takes.
  Note(devoir, FEssai.FEleve3A, N(12));
  FEssai.Reglages(FEssai.FServiceT, T1(), true);
  FDevoirs->DupliquerDevoirsVersServiceEtPeriode({devoir}, FEssai.FServiceT, T1());
  ASSERT_EQ(Vivants<TXiDevoir>().size(), 2u);
  const uint32_t copie = Vivants<TXiDevoir>().back();
  EXPECT_EQ(Ligne(copie).NumeroFichierExterneCorrige, 0u);

  FDevoirs->Supprimer(devoir);
  // The deletion of the assessment tolerates a file that is already gone, so a missing document
  // cannot keep the assessment from being deleted.
  EXPECT_EQ(fichiers->FAppels.back(), "Supprimer absent accepté");
  EXPECT_TRUE(Vivants<TXiFichierExterne>().empty());
  // The copy outlives its source, which is why it must not refer to the file that has just been
  // removed.
  EXPECT_TRUE(Table<TXiDevoir>().ArticleExiste(copie));
}

}  // namespace
}  // namespace calvane
