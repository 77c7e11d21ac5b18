// The pupils' mutual insurers and reasons for paying no contribution: made from a label,
// renamed, and deleted after their pupils were cleared, the whole array undone by one failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/people/ImplServiceMrv_Eleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_Mutuelle.h"
#include "services/viescolaire/ImplServiceMrv_RaisonNonCotisationMutuelle.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// The pupils' service does not clear these fields yet: this one writes them, and refuses the
// pupil named in FRefuse as a locked pupil would be.
class TServiceEleveMutuelleEssai : public TServiceEleve {
 public:
  using TServiceEleve::TServiceEleve;
  TRef<IResultat> ModifierMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroMutuelle,
                                          TypeOptionOperationTableau) override {
    return Ecrire(ATableauEleves,
                  [&](TypeEleve& AEleve) { AEleve.NumeroMutuelle = ANumeroMutuelle; });
  }
  TRef<IResultat> ModifierRaisonNonCotisationMutuelleTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRaison,
      TypeOptionOperationTableau) override {
    return Ecrire(ATableauEleves, [&](TypeEleve& AEleve) {
      AEleve.NumeroRaisonNonCotisationMutuelle = ANumeroRaison;
    });
  }
  uint32_t FRefuse = 0;

 private:
  template <class F>
  TRef<IResultat> Ecrire(const std::vector<uint32_t>& AEleves, F&& AChangement) {
    auto& eleves = TableDeBase<TXiEleve>(Base());
    for (uint32_t numero : AEleves) {
      if (numero == FRefuse) throw Exception("Élève verrouillé");
      TypeEleve eleve;
      eleves.LireArticle(numero, eleve);
      AChangement(eleve);
      eleves.Modifier(numero, eleve);
    }
    return {};
  }
};

class ServicesMutuelle : public ::testing::Test {
 protected:
  ServicesMutuelle() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    FEleves =
        TServiceInvocable::CreerService<TServiceEleveMutuelleEssai>(liste, ruz, FEcole.Base());
    FMutuelles = TServiceInvocable::CreerService<TServiceMutuelle>(liste, ruz, FEcole.Base());
    FRaisons = TServiceInvocable::CreerService<TServiceRaisonNonCotisationMutuelle>(liste, ruz,
                                                                                    FEcole.Base());
    FLea = FEcole.Eleve("Léa");
    FTom = FEcole.Eleve("Tom");
  }
  TXiEleve& Eleves() { return FEcole.FEssai.Table<TXiEleve>(); }
  void Assurer(uint32_t AEleve, uint32_t AMutuelle) {
    TypeEleve eleve = Eleves().Donnees(AEleve);
    eleve.NumeroMutuelle = AMutuelle;
    eleve.CotisationMutuelle = TE_Oui;
    Eleves().Modifier(AEleve, eleve);
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceEleveMutuelleEssai> FEleves;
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
  EXPECT_THROW(FMutuelles->Supprimer(mutuelle), EExceptionArticleInexistant);
}

TEST_F(ServicesMutuelle, OneFailureUndoesTheWholeArrayWhenAsked) {
  uint32_t premiere = 0, seconde = 0;
  FMutuelles->Creer("A", premiere);
  FMutuelles->Creer("B", seconde);
  Assurer(FLea, premiere);
  Assurer(FTom, seconde);
  FEleves->FRefuse = FTom;
  try {
    FMutuelles->SupprimerTableau({premiere, seconde}, OOT_AnnulerSiErreur);
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(premiere));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(seconde));
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroMutuelle, premiere);
  EXPECT_EQ(Eleves().Donnees(FTom).NumeroMutuelle, seconde);
  // Going on past the failure, the other insurer goes.
  FMutuelles->SupprimerTableau({premiere, seconde}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(premiere));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiMutuelle>().ArticleExiste(seconde));
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroMutuelle, 0u);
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
  FRaisons->SupprimerTableau({raison}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Eleves().Donnees(FLea).NumeroRaisonNonCotisationMutuelle, 0u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiRaisonNonCotisationMutuelle>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
