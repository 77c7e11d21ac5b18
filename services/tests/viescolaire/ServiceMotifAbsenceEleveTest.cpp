// The pupil-absence motives: the not-yet-known motive keeps what makes it so and stays, a
// deleted motive's absences move to it, a flag reaches the absences only when told to, and an
// exemption recounts the report card's half-days.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"
#include "services/viescolaire/ImplServiceMrv_MotifAbsenceEleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;

// The fixture gives one pupil two ordinary absences and one boarding absence, all under the family
// motive, so that a change to that motive can be followed into the rows that use it. Tests change
// motives through the service, then compare the motive row with the absence rows, which hold their
// own copies of some flags. The not-yet-known motive plays two parts: it is protected from most
// edits, and it receives the absences of a deleted motive.
class ServiceMotifAbsenceEleve : public ::testing::Test {
 protected:
  ServiceMotifAbsenceEleve() {
    FService = TServiceInvocable::CreerService<TServiceMotifAbsenceEleve>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // The boarding-absence service is created too, because deleting a motive must also move the
    // boarding absences that use it.
    TServiceInvocable::CreerService<TServiceAbsenceInternat>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                             FEcole.Base());
    FLea = FEcole.Eleve("Léa");
    for (uint32_t jour = 0; jour < 2; ++jour) {
      // The last argument is 1, then 3, on the same Monday, so the two absences neither overlap
      // nor touch.
      const uint32_t place = FEcole.Place(6, essai::Lundi, 1 + 2 * jour);
      FAbsences.push_back(FEcole.Absence(FLea, place, place, FEcole.FFamille));
    }
    TypeAbsenceInternat internat;
    internat.NumeroEleve = FLea;
    internat.NumeroMotif = FEcole.FFamille;
    // The boarding absence lasts half a day on the Tuesday, apart from the two Monday absences.
    internat.DateDebut = Ecole::Jour(6, essai::Mardi);
    internat.DateFin = Ecole::Jour(6, essai::Mardi) + 0.5;
    FInternat = FEcole.FEssai.Table<TXiAbsenceInternat>().Creer(internat);
  }
  TXiMotifAbsenceEleve& Motifs() { return FEcole.FEssai.Table<TXiMotifAbsenceEleve>(); }

  Ecole FEcole;
  TRef<TServiceMotifAbsenceEleve> FService;
  uint32_t FLea = 0;
  std::vector<uint32_t> FAbsences;
  uint32_t FInternat = 0;
};

TEST_F(ServiceMotifAbsenceEleve, TheNotYetKnownMotiveStaysAndKeepsWhatMakesItSo) {
  const TypeMotifAbsenceEleve avant = Motifs().Donnees(FEcole.FInconnu);
  // Edits of protected fields are dropped without an exception; one thrown here would fail the
  // test.
  FService->ModifierLibelle(FEcole.FInconnu, "Autre");
  FService->ModifierRecevable(FEcole.FInconnu, true, true);
  TypeMotifAbsenceEleve ligne = avant;
  ligne.Libelle = "Remplacé";
  // Inverted from the stored value, so a write that got through would show whatever the flag was
  // at the start.
  ligne.HorsEtablissement = !avant.HorsEtablissement;
  FService->Modifier(FEcole.FInconnu, ligne);
  // The colour is not protected, so this change must be stored. It comes after the full edit,
  // which also carries a colour and would otherwise be the last to write it.
  FService->ModifierCouleur(FEcole.FInconnu, 0x00336699);
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).Libelle, avant.Libelle);
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).Recevable, avant.Recevable);
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).HorsEtablissement, avant.HorsEtablissement);
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).Couleur, 0x00336699u);
  // Unlike the edits above, a deletion of this motive is refused aloud, so the caller learns that
  // it is still there.
  EXPECT_ANY_THROW(FService->Supprimer(FEcole.FInconnu));
  EXPECT_TRUE(Motifs().ArticleExiste(FEcole.FInconnu));
  // Forcing writes the protected fields too.
  ligne.Libelle = "Remplacé";
  FService->ForcerModifier(FEcole.FInconnu, ligne);
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).Libelle, "Remplacé");
  // Even a forced edit leaves the row under its own number.
  EXPECT_EQ(Motifs().Donnees(FEcole.FInconnu).Ident, avant.Ident);
}

TEST_F(ServiceMotifAbsenceEleve, ADeletedMotiveMovesItsAbsencesToTheNotYetKnownOne) {
  FService->Supprimer(FEcole.FFamille);
  EXPECT_FALSE(Motifs().ArticleExiste(FEcole.FFamille));
  for (const uint32_t absence : FAbsences)
    EXPECT_EQ(FEcole.Absences().Donnees(absence).NumeroMotif, FEcole.FInconnu);
  // The boarding absence sits in another table and has to follow in the same deletion, or it would
  // keep the number of a motive that is gone.
  EXPECT_EQ(FEcole.FEssai.Table<TXiAbsenceInternat>().Donnees(FInternat).NumeroMotif,
            FEcole.FInconnu);
  EXPECT_THROW(FService->Supprimer(FEcole.FFamille), EExceptionArticleInexistant);
}

TEST_F(ServiceMotifAbsenceEleve, AnAdmissibilityReachesTheAbsencesOnlyWhenPropagated) {
  // The first flag is the new value and the second asks for propagation. Without it the motive
  // says false while its absences still say true.
  FService->ModifierRecevable(FEcole.FFamille, false, false);
  EXPECT_FALSE(Motifs().Donnees(FEcole.FFamille).Recevable);
  for (const uint32_t absence : FAbsences)
    EXPECT_TRUE(FEcole.Absences().Donnees(absence).MotifRecevable) << absence;
  // The motive is already false, so only the propagation differs from the first call: it must
  // reach the absences even when the motive itself does not change.
  FService->ModifierRecevable(FEcole.FFamille, false, true);
  for (const uint32_t absence : FAbsences)
    EXPECT_FALSE(FEcole.Absences().Donnees(absence).MotifRecevable) << absence;
  FService->ModifierSante(FEcole.FFamille, true, true);
  for (const uint32_t absence : FAbsences)
    EXPECT_TRUE(FEcole.Absences().Donnees(absence).CauseSante) << absence;
}

TEST_F(ServiceMotifAbsenceEleve, AnExemptingMotiveRecountsItsAbsencesHalfDays) {
  // Without a count above zero at the start, the zeros expected below would prove nothing.
  ASSERT_GT(FEcole.Absences().Donnees(FAbsences[0]).DemiJourneesBulletin, 0);
  // No propagation flag here: an exemption recounts the absences of the motive at once.
  FService->ModifierDispense(FEcole.FFamille, true);
  EXPECT_TRUE(Motifs().Donnees(FEcole.FFamille).Dispense);
  for (const uint32_t absence : FAbsences)
    EXPECT_EQ(FEcole.Absences().Donnees(absence).DemiJourneesBulletin, 0) << absence;
  // Lifting the exemption has to bring a count back from the absence itself, since the stored one
  // is zero by now.
  FService->ModifierDispense(FEcole.FFamille, false);
  EXPECT_GT(FEcole.Absences().Donnees(FAbsences[0]).DemiJourneesBulletin, 0);
}

TEST_F(ServiceMotifAbsenceEleve, ALetterTemplateMustExistOrBeZero) {
  EXPECT_THROW(FService->ModifierLettreType(FEcole.FFamille, 999), EExceptionArticleInexistant);
  // Zero means no letter template, so it is accepted without looking for a row.
  FService->ModifierLettreType(FEcole.FFamille, 0);
  EXPECT_EQ(Motifs().Donnees(FEcole.FFamille).NumeroLettreType, 0u);
}

// A method can be invoked by its slot number instead of its name, so inserting, removing or moving
// one would send the calls for the later slots to the wrong method.
TEST(InterfaceMotifAbsenceEleve, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceMotifAbsenceEleve::Table(), "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}",
      {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "ModifierCode", "ModifierCouleur",
       "ModifierRecevable", "ModifierHorsEtablissement", "ModifierSante", "ModifierLettreType",
       "ModifierLettreTypeTableau", "ModifierDispense", "ModifierSMSType", "ModifierSMSTypeTableau",
       "ModifierDisponibiliteParentale", "Supprimer", "SupprimerTableau", "ForcerModifier"});
}

}  // namespace
}  // namespace calvane
