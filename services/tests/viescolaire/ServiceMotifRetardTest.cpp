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

TEST(ServiceMotifRetard, TheNotYetKnownMotiveStaysAndTakesTheLatenessOfADeletedOne) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifRetard>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  TServiceInvocable::CreerService<TServiceRetard>(ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  auto& motifs = ecole.FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard inconnu = motifs.NouvelArticle();
  inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  inconnu.Libelle = "Motif non encore connu";
  uint32_t numeroInconnu = 0;
  service->CreerSurModele(inconnu, numeroInconnu);
  ASSERT_EQ(motifs.GetMotifNonEncoreConnu(), numeroInconnu);

  service->ModifierLibelle(numeroInconnu, "Autre");
  service->ModifierCouleur(numeroInconnu, 0x00112233);
  EXPECT_EQ(motifs.Donnees(numeroInconnu).Libelle, "Motif non encore connu");
  EXPECT_EQ(motifs.Donnees(numeroInconnu).Couleur, 0x00112233u);
  EXPECT_ANY_THROW(service->Supprimer(numeroInconnu));

  const uint32_t lea = ecole.Eleve("Léa");
  const uint32_t retard = ecole.Retard(lea, ecole.Place(6, essai::Lundi, 1));
  // The parents' reason is another field, which the deletion leaves to its own reference.
  TypeRetard ligne = ecole.FEssai.Table<TXiRetard>().Donnees(retard);
  ligne.NumeroMotifParent = numeroInconnu;
  ecole.FEssai.Table<TXiRetard>().Modifier(retard, ligne);
  service->Supprimer(ecole.FMotifRetard);
  EXPECT_FALSE(motifs.ArticleExiste(ecole.FMotifRetard));
  EXPECT_EQ(ecole.FEssai.Table<TXiRetard>().Donnees(retard).NumeroMotif, numeroInconnu);
}

TEST(InterfaceMotifRetard, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceMotifRetard::Table(), "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}",
      {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "ModifierCode", "ModifierCouleur",
       "ModifierLettreType", "ModifierLettreTypeTableau", "ModifierSMSType",
       "ModifierSMSTypeTableau", "ModifierDispense", "ModifierDisponibiliteParentale", "Supprimer",
       "SupprimerTableau", "ForcerModifier"});
}

}  // namespace
}  // namespace calvane
