// The lateness motives: the not-yet-known motive keeps its label and stays; a deleted motive's
// latenesses move to it.

#include <gtest/gtest.h>

#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_MotifRetard.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"

namespace calvane {
namespace {

// Checks the service of lateness motives on the tables of a test school, with the lateness service
// in the same list because a deletion has latenesses to move. The not-yet-known motive is
// recognised by its creation origin, so each behaviour test first makes one and has the table find
// it. The first test follows a deletion from the motive to the lateness, and the second compares
// what the protected motive and an ordinary one accept from the same changes. The last one fixes
// the order of the interface's operations.
TEST(ServiceMotifRetard, TheNotYetKnownMotiveStaysAndTakesTheLatenessOfADeletedOne) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifRetard>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  TServiceInvocable::CreerService<TServiceRetard>(ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  auto& motifs = ecole.FEssai.Table<TXiMotifRetard>();
  // The creation origin, not the label, marks this row as the not-yet-known motive. It has to
  // exist before the deletion below, which needs somewhere to move the lateness.
  TypeMotifRetard inconnu = motifs.NouvelArticle();
  inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  inconnu.Libelle = "Motif non encore connu";
  uint32_t numeroInconnu = 0;
  service->CreerSurModele(inconnu, numeroInconnu);
  // The test stops here if the table does not find the new motive, since all the later checks rest
  // on this number.
  ASSERT_EQ(motifs.GetMotifNonEncoreConnu(), numeroInconnu);

  // The change of label is ignored without an exception, while the change of colour on the next
  // line is taken.
  service->ModifierLibelle(numeroInconnu, "Autre");
  service->ModifierCouleur(numeroInconnu, 0x00112233);
  EXPECT_EQ(motifs.Donnees(numeroInconnu).Libelle, "Motif non encore connu");
  EXPECT_EQ(motifs.Donnees(numeroInconnu).Couleur, 0x00112233u);
  // Unlike the label change, deleting this motive is refused aloud. The type of the exception is
  // left open.
  EXPECT_ANY_THROW(service->Supprimer(numeroInconnu));

  const uint32_t lea = ecole.Eleve("Léa");
  const uint32_t retard = ecole.Retard(lea, ecole.Place(6, essai::Lundi, 1));
  // The parents' reason is another field, which the deletion leaves to its own reference.
  TypeRetard ligne = ecole.FEssai.Table<TXiRetard>().Donnees(retard);
  ligne.NumeroMotifParent = numeroInconnu;
  ecole.FEssai.Table<TXiRetard>().Modifier(retard, ligne);
  // This time the motive is an ordinary one, so it goes, and its lateness must name the
  // not-yet-known motive instead of a missing row.
  service->Supprimer(ecole.FMotifRetard);
  EXPECT_FALSE(motifs.ArticleExiste(ecole.FMotifRetard));
  EXPECT_EQ(ecole.FEssai.Table<TXiRetard>().Donnees(retard).NumeroMotif, numeroInconnu);
}

// Whole row or field by field, the not-yet-known motive keeps its code, label, exemption and
// parents' availability while its colour changes; an ordinary motive takes every field.
TEST(ServiceMotifRetard, OnlyTheNotYetKnownMotiveKeepsItsProtectedFields) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifRetard>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  auto& motifs = ecole.FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard modele = motifs.NouvelArticle();
  modele.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  modele.Code = "NEC";
  modele.Libelle = "Motif non encore connu";
  uint32_t inconnu = 0;
  service->CreerSurModele(modele, inconnu);
  ASSERT_EQ(motifs.GetMotifNonEncoreConnu(), inconnu);
  // The school's own lateness motive serves as the ordinary one. The check that the two numbers
  // differ keeps the comparison from being made on a single row.
  const uint32_t ordinaire = ecole.FMotifRetard;
  ASSERT_NE(ordinaire, inconnu);

  // The function pointer is enough because the lambdas capture nothing. The row is passed by
  // value, so a case can edit it freely before sending it.
  struct Cas {
    const char* Nom;
    void (*Changer)(TServiceMotifRetard&, uint32_t, TypeMotifRetard);
  };
  // Both cases ask for the same five changes, once as a whole row and once field by field, so one
  // set of expectations serves for the two.
  const Cas cas[] = {
      {"Modifier",
       [](TServiceMotifRetard& AService, uint32_t AMotif, TypeMotifRetard ALigne) {
         ALigne.Code = "X";
         ALigne.Libelle = "Changé";
         ALigne.Dispense = true;
         ALigne.ADispositionParents = true;
         ALigne.Couleur = 0x00445566;
         AService.Modifier(AMotif, ALigne);
       }},
      {"setters",
       [](TServiceMotifRetard& AService, uint32_t AMotif, TypeMotifRetard) {
         AService.ModifierCode(AMotif, "X");
         AService.ModifierLibelle(AMotif, "Changé");
         AService.ModifierDispense(AMotif, true);
         AService.ModifierDisponibiliteParentale(AMotif, true);
         AService.ModifierCouleur(AMotif, 0x00445566);
       }},
  };
  // The second case runs on the rows the first one changed, so both motives are reset at the start
  // of each turn.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const uint32_t motif : {inconnu, ordinaire}) {
      TypeMotifRetard remis = motifs.Donnees(motif);
      // The two motives are given different codes and labels, so a value read from the wrong row
      // would show.
      remis.Code = motif == inconnu ? "C" : "D";
      remis.Libelle = motif == inconnu ? "L" : "M";
      remis.Dispense = false;
      remis.ADispositionParents = false;
      remis.Couleur = 0;
      // ForcerModifier is used because Modifier would keep the protected fields of the
      // not-yet-known motive. Colour goes back to 0, otherwise the second case would find
      // 0x00445566 already there and prove nothing.
      service->ForcerModifier(motif, remis);
    }
    // Read after the reset and before the change, so that the comparison below covers the change
    // alone.
    const uint32_t identInconnu = motifs.Donnees(inconnu).Ident;
    c.Changer(*service, inconnu, motifs.Donnees(inconnu));
    c.Changer(*service, ordinaire, motifs.Donnees(ordinaire));
    // Of the five changes only the colour got through: the code stays C, the label L and both
    // flags false, where the ordinary motive ends with X, Changé and true.
    const TypeMotifRetard garde = motifs.Donnees(inconnu);
    EXPECT_EQ(garde.Code, "C");
    EXPECT_EQ(garde.Libelle, "L");
    EXPECT_FALSE(garde.Dispense);
    EXPECT_FALSE(garde.ADispositionParents);
    EXPECT_EQ(garde.Couleur, 0x00445566u);
    EXPECT_EQ(garde.Ident, identInconnu);
    EXPECT_EQ(garde.OrigineCreation, TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
    const TypeMotifRetard change = motifs.Donnees(ordinaire);
    EXPECT_EQ(change.Code, "X");
    EXPECT_EQ(change.Libelle, "Changé");
    EXPECT_TRUE(change.Dispense);
    EXPECT_TRUE(change.ADispositionParents);
    EXPECT_EQ(change.Couleur, 0x00445566u);
  }
}

TEST(InterfaceMotifRetard, SlotsAreInTheirOrder) {
  // The list follows the interface's own sequence, ForcerModifier last, so a new operation in the
  // middle would shift those after it and fail here.
  essai::VerifierEmplacements(
      IServiceMotifRetard::Table(), "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}",
      {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "ModifierCode", "ModifierCouleur",
       "ModifierLettreType", "ModifierLettreTypeTableau", "ModifierSMSType",
       "ModifierSMSTypeTableau", "ModifierDispense", "ModifierDisponibiliteParentale", "Supprimer",
       "SupprimerTableau", "ForcerModifier"});
}

}  // namespace
}  // namespace calvane
