// The digital textbooks' keys (stored, moved between pupils, never taken from a teacher nor
// moved once validated, each change resetting the exchange state), their resource links, and
// the right precisions' operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/internet/ImplServiceMrv_IManuel.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

class Manuels : public essai::TServicesDecritsEssai {
 protected:
  Manuels() {
    FService = Service<TServiceIManuel>();
    FProfesseur = essai::NouveauProfesseurCours(FEssai, "Martin");
    FA = FEssai.NouvelEleve("Alice");
    FB = FEssai.NouvelEleve("Bruno");
    FService->Creer(FProfesseur, "PROF-1", FManuel);
  }
  TXiRelationIManuelProprietaire& Cles() { return FEssai.Table<TXiRelationIManuelProprietaire>(); }
  uint32_t CleDe(TypeGenreProprietaireIManuel AGenre, uint32_t AProprietaire) {
    return Cles().ChercherRelation(FManuel, AGenre, AProprietaire);
  }
  const TypeIManuel& Manuel() { return FEssai.Table<TXiIManuel>().Donnees(FManuel); }
  // Marks the textbook as sent, to see whether a call resets it.
  void Envoye() { FService->ModifierEtat(FManuel, 45000.5, 3); }
  void StatutDe(uint32_t ACle, int32_t AStatut) {
    TypeRelationIManuelProprietaire cle = Cles().Donnees(ACle);
    cle.Statut = AStatut;
    Cles().Modifier(ACle, cle);
  }

  TRef<TServiceIManuel> FService;
  uint32_t FProfesseur = 0;
  uint32_t FA = 0;
  uint32_t FB = 0;
  uint32_t FManuel = 0;
};

TEST_F(Manuels, ACreatedTextbookHoldsItsTeachersKeyAndANewState) {
  EXPECT_EQ(Manuel().NumeroProfesseur, FProfesseur);
  EXPECT_EQ(Manuel().DateDernierEnvoi, 0.0);
  EXPECT_EQ(Manuel().Statut, 0);
  const uint32_t cle = CleDe(PIM_Professeur, FProfesseur);
  ASSERT_NE(cle, 0u);
  EXPECT_EQ(Cles().Donnees(cle).CleActivation, "PROF-1");
  EXPECT_EQ(NombreLignes<TXiRelationIManuelProprietaire>(), 1u);
}

TEST_F(Manuels, APupilsKeyInState4MovesToAnotherPupil) {
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  ASSERT_EQ(Cles().Donnees(CleDe(PIM_Eleve, FB)).Statut, 4);
  Envoye();
  FService->GererCleActivation(FManuel, PIM_Eleve, FA, "ELEVE-1");
  EXPECT_EQ(CleDe(PIM_Eleve, FB), 0u);
  const uint32_t cleA = CleDe(PIM_Eleve, FA);
  ASSERT_NE(cleA, 0u);
  EXPECT_EQ(Cles().Donnees(cleA).CleActivation, "ELEVE-1");
  EXPECT_EQ(Cles().Donnees(cleA).Statut, 4);
  EXPECT_EQ(Manuel().Statut, 0) << "the textbook is sent again";
  EXPECT_EQ(Manuel().DateDernierEnvoi, 0.0);
}

TEST_F(Manuels, ATeachersKeyIsNeitherGivenToAPupilNorRemoved) {
  Envoye();
  EXPECT_THROW(FService->GererCleActivation(FManuel, PIM_Eleve, FA, "PROF-1"),
               ExceptionNathanSuppressionCleProfesseur);
  EXPECT_THROW(FService->GererCleActivation(FManuel, PIM_Professeur, FProfesseur, ""),
               ExceptionNathanSuppressionCleProfesseur);
  EXPECT_EQ(CleDe(PIM_Eleve, FA), 0u);
  EXPECT_EQ(Cles().Donnees(CleDe(PIM_Professeur, FProfesseur)).CleActivation, "PROF-1");
  EXPECT_EQ(Manuel().Statut, 3) << "rolled back with the refusal";
  try {
    FService->GererCleActivation(FManuel, PIM_Eleve, FA, "PROF-1");
  } catch (const ExceptionNathanSuppressionCleProfesseur& e) {
    EXPECT_STREQ(e.what(), "");
  }
}

TEST_F(Manuels, AValidatedKeyIsNeitherChangedNorMoved) {
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  StatutDe(CleDe(PIM_Eleve, FB), 8);
  EXPECT_THROW(FService->GererCleActivation(FManuel, PIM_Eleve, FA, "ELEVE-1"),
               ExceptionNathanModificationCleValidee);
  StatutDe(CleDe(PIM_Eleve, FB), 5);
  EXPECT_THROW(FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-2"),
               ExceptionNathanModificationCleValidee);
  EXPECT_EQ(Cles().Donnees(CleDe(PIM_Eleve, FB)).CleActivation, "ELEVE-1");
  EXPECT_EQ(CleDe(PIM_Eleve, FA), 0u);
}

TEST_F(Manuels, TheSameKeyForItsOwnerOrAnEmptyKeyForNoOneChangesNothing) {
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  Envoye();
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  FService->GererCleActivation(FManuel, PIM_Eleve, FA, "");
  EXPECT_EQ(Manuel().Statut, 3);
  EXPECT_EQ(NombreLignes<TXiRelationIManuelProprietaire>(), 2u);
}

TEST_F(Manuels, ChangingOrRemovingAPupilsKeyResetsTheState) {
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  StatutDe(CleDe(PIM_Eleve, FB), 6);
  Envoye();
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-2");
  const TypeRelationIManuelProprietaire& cle = Cles().Donnees(CleDe(PIM_Eleve, FB));
  EXPECT_EQ(cle.CleActivation, "ELEVE-2");
  EXPECT_EQ(cle.Statut, 4);
  EXPECT_EQ(Manuel().Statut, 0);
  Envoye();
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "");
  EXPECT_EQ(CleDe(PIM_Eleve, FB), 0u);
  EXPECT_EQ(Manuel().Statut, 0);
}

TEST_F(Manuels, ResourceLinksAreAddedAndRemovedAndAMissingTextbookIsSkipped) {
  const uint32_t classe = FEssai.NouvelleClasse("6A");
  FService->GererStructureEleves(false, FManuel, Classe, classe);
  EXPECT_EQ(NombreLignes<TXiRelationIManuelRessource>(), 0u);
  FService->GererStructureElevesTableau(true, {FManuel, FManuel + 30}, Classe, classe,
                                        OOT_ContinuerSiErreur);
  auto& ressources = FEssai.Table<TXiRelationIManuelRessource>();
  EXPECT_NE(ressources.ChercherRelation(FManuel, Classe, classe), 0u);
  EXPECT_EQ(NombreLignes<TXiRelationIManuelRessource>(), 1u);
  EXPECT_ANY_THROW(FService->GererStructureElevesTableau(false, {FManuel, FManuel + 30}, Classe,
                                                         classe, OOT_AnnulerSiErreur));
  EXPECT_NE(ressources.ChercherRelation(FManuel, Classe, classe), 0u) << "rolled back";
  FService->GererStructureEleves(false, FManuel, Classe, classe);
  EXPECT_EQ(ressources.ChercherRelation(FManuel, Classe, classe), 0u);
  EXPECT_EQ(Message([&] { FService->GererStructureEleves(true, 0, Classe, classe); }),
            "Article inexistant");
}

TEST_F(Manuels, ADeletedTextbookTakesItsKeysAndLinks) {
  FService->GererCleActivation(FManuel, PIM_Eleve, FB, "ELEVE-1");
  FService->GererStructureEleves(true, FManuel, Classe, FEssai.NouvelleClasse("6A"));
  FService->Supprimer(FManuel);
  EXPECT_FALSE(FEssai.Table<TXiIManuel>().ArticleExiste(FManuel));
  EXPECT_EQ(NombreLignes<TXiRelationIManuelProprietaire>(), 0u);
  EXPECT_EQ(NombreLignes<TXiRelationIManuelRessource>(), 0u);
}

TEST_F(Manuels, TheInfosAndTitleAreSet) {
  FService->ModifierInfos(FManuel, "9782091234567", "Maths 6e", "https://couv.test/m6.png", true);
  FService->ModifierTitre(FManuel, "Mathématiques 6e");
  EXPECT_EQ(Manuel().EAN, "9782091234567");
  EXPECT_EQ(Manuel().Titre, "Mathématiques 6e");
  EXPECT_EQ(Manuel().UrlCouverture, "https://couv.test/m6.png");
  EXPECT_TRUE(Manuel().ExistePourEleves);
  EXPECT_EQ(Message([&] { FService->ModifierTitre(FManuel + 9, "x"); }), "Article inexistant");
}

class PrecisionsDroit : public essai::TServicesDecritsEssai {
 protected:
  PrecisionsDroit() {
    FService = Service<TServicePrecisionDroit>();
    FProfesseur = essai::NouveauProfesseurCours(FEssai, "Martin");
    FAutre = essai::NouveauProfesseurCours(FEssai, "Durand");
    FSalle = FEssai.NouvelleSalle("B12");
  }
  uint32_t Nouvelle(TypeGenrePrecisionDroit AGenre = GPD_ReservationSalleHebdo) {
    uint32_t numero = 0;
    FService->Creer(AGenre, {GPDP_Professeur, FProfesseur}, {GPDS_Salle, FSalle}, numero);
    return numero;
  }
  TXiPrecisionDroit& Precisions() { return FEssai.Table<TXiPrecisionDroit>(); }

  TRef<TServicePrecisionDroit> FService;
  uint32_t FProfesseur = 0;
  uint32_t FAutre = 0;
  uint32_t FSalle = 0;
};

TEST_F(PrecisionsDroit, APrecisionIsMadeGivenToAnotherAndDeleted) {
  const uint32_t precision = Nouvelle();
  EXPECT_EQ(Precisions().Donnees(precision).Sur.NumeroSur, FSalle);
  FService->ModifierPour(precision, {GPDP_Professeur, FAutre});
  EXPECT_EQ(Precisions().Donnees(precision).Pour.NumeroPour, FAutre);
  EXPECT_FALSE(FService->Supprimer(precision));
  EXPECT_FALSE(Precisions().ArticleExiste(precision));
}

TEST_F(PrecisionsDroit, TheArraysKeepTheirFailures) {
  const uint32_t premiere = Nouvelle();
  const uint32_t seconde = Nouvelle(GPD_SuppressionCours);
  const uint32_t manquante = seconde + 20;
  const TRef<IResultat> modifies = FService->ModifierTableauPour(
      {premiere, manquante}, {GPDP_Professeur, FAutre}, OOT_ContinuerSiErreurRetourSucces);
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(modifies.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreSucces(), 1);
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{manquante});
  EXPECT_EQ(Precisions().Donnees(premiere).Pour.NumeroPour, FAutre);
  const TRef<IResultat> supprimes =
      FService->SupprimerTableau({premiere, manquante}, OOT_ContinuerSiErreurRetourSucces);
  auto* suppression = dynamic_cast<TResultatOperationTableau*>(supprimes.get());
  ASSERT_NE(suppression, nullptr);
  EXPECT_EQ(suppression->ArticlesEnErreur(), std::vector<uint32_t>{manquante});
  EXPECT_FALSE(Precisions().ArticleExiste(premiere));
  EXPECT_TRUE(Precisions().ArticleExiste(seconde));
}

TEST_F(PrecisionsDroit, ABeneficiaryThatIsNoRowIsRefusedByTheTable) {
  uint32_t numero = 0;
  EXPECT_ANY_THROW(FService->Creer(GPD_SuppressionCours, {GPDP_Professeur, FAutre + 50},
                                   {GPDS_Salle, FSalle}, numero));
  EXPECT_EQ(NombreLignes<TXiPrecisionDroit>(), 0u);
}

}  // namespace
}  // namespace calvane
