// The pupils' mutual insurers and reasons for paying no contribution: made from a label,
// renamed, and deleted after their pupils were cleared, the whole array undone by one failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_Mutuelle.h"
#include "services/viescolaire/ImplServiceMrv_RaisonNonCotisationMutuelle.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the insurers' and the non-contribution reasons' services over one test school, then reads
// the tables directly to see what each call left behind. The services share the school's list, Ruz
// and base, so a deletion made through one shows in the pupils' rows. A pupil points to an insurer
// or a reason by its number, and 0 means none. Tests therefore link a pupil in the table first,
// call the service, and check both the deleted row and the pupil.
class ServicesMutuelle : public ::testing::Test {
 protected:
  ServicesMutuelle() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    FEleves = TServiceInvocable::CreerService<TServiceEleve>(liste, ruz, FEcole.Base());
    FMutuelles = TServiceInvocable::CreerService<TServiceMutuelle>(liste, ruz, FEcole.Base());
    FRaisons = TServiceInvocable::CreerService<TServiceRaisonNonCotisationMutuelle>(liste, ruz,
                                                                                    FEcole.Base());
    FLea = FEcole.Eleve("Léa");
    FTom = FEcole.Eleve("Tom");
  }
  TXiEleve& Eleves() { return FEcole.FEssai.Table<TXiEleve>(); }
  // Writes to the pupils' table without going through a service. The whole record is read, changed
  // and written back, so its other fields survive. The contribution is set to TE_Oui so that a
  // deletion clearing more than the insurer's number would show.
  void Assurer(uint32_t AEleve, uint32_t AMutuelle) {
    TypeEleve eleve = Eleves().Donnees(AEleve);
    eleve.NumeroMutuelle = AMutuelle;
    eleve.CotisationMutuelle = TE_Oui;
    Eleves().Modifier(AEleve, eleve);
  }

  // Declared ahead of the service references: members are destroyed in reverse order, so these are
  // released while the school they were built on still stands.
  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceEleve> FEleves;
  TRef<TServiceMutuelle> FMutuelles;
  TRef<TServiceRaisonNonCotisationMutuelle> FRaisons;
  uint32_t FLea = 0, FTom = 0;
};

TEST_F(ServicesMutuelle, AnInsurersPupilsLoseItAndKeepTheirContribution) {
  uint32_t mutuelle = 0;
  FMutuelles->Creer("MGEN", mutuelle);
  FMutuelles->ModifierNom(mutuelle, "Mutuelle générale");
  EXPECT_EQ(FEcole.FEssai.Table<TXiMutuelle>().Donnees(mutuelle).Nom, "Mutuelle générale");
  Assurer(FLea, mutuelle);
  FMutuelles->Supprimer(mutuelle);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(mutuelle));
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroMutuelle, 0u);
  EXPECT_EQ(Eleves().Donnees(FLea).CotisationMutuelle, TE_Oui);
  // The row is gone, so a second deletion throws instead of passing as already done.
  EXPECT_THROW(FMutuelles->Supprimer(mutuelle), EExceptionArticleInexistant);
}

TEST_F(ServicesMutuelle, OneFailureUndoesTheWholeArrayWhenAsked) {
  uint32_t premiere = 0, seconde = 0;
  FMutuelles->Creer("A", premiere);
  FMutuelles->Creer("B", seconde);
  Assurer(FLea, premiere);
  Assurer(FTom, seconde);
  // An insurer already gone fails after the first one was deleted.
  try {
    // 4242 stands between two real insurers, so one deletion comes before the failure and one
    // would follow it. The catch accepts an exception without requiring one: only the state of the
    // tables decides.
    FMutuelles->SupprimerTableau({premiere, 4242, seconde}, OOT_AnnulerSiErreur);
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(premiere));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(seconde));
  // Restoring the insurer's row is not enough: Léa's link was part of the same deletion and must
  // come back too.
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroMutuelle, premiere);
  EXPECT_EQ(Eleves().Donnees(FTom).NumeroMutuelle, seconde);
  // Going on past the failure, the other insurer goes.
  FMutuelles->SupprimerTableau({premiere, 4242}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(premiere));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(seconde));
  // The error on 4242 no longer brings the first insurer back, so Léa is cleared. Tom keeps his
  // because the second insurer was not in this array.
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroMutuelle, 0u);
  EXPECT_EQ(Eleves().Donnees(FTom).NumeroMutuelle, seconde);
}

TEST_F(ServicesMutuelle, AReasonsPupilsLoseIt) {
  uint32_t raison = 0;
  FRaisons->Creer("Boursier", raison);
  TypeEleve eleve = Eleves().Donnees(FLea);
  eleve.NumeroRaisonNonCotisationMutuelle = raison;
  Eleves().Modifier(FLea, eleve);
  FRaisons->ModifierLibelle(raison, "Boursier national");
  EXPECT_EQ(FEcole.FEssai.Table<TXiRaisonNonCotisationMutuelle>().Donnees(raison).Libelle,
            "Boursier national");
  // An array of one must clear the pupil as well as delete the reason, leaving the table empty.
  FRaisons->SupprimerTableau({raison}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroRaisonNonCotisationMutuelle, 0u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiRaisonNonCotisationMutuelle>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
