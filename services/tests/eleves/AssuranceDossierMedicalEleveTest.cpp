// A pupil's medical file and health insurance as the pupils' service sets them: the file must
// exist (0 detaches), a reason for paying nothing makes the pupil a non-contributor, and the
// array forms either stop the whole array at a missing pupil or go past it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Sets a pupil's medical file, insurer and reason for paying nothing through the pupils' service,
// then reads the row back from the pupils' table to see what was stored. The constructor fills the
// base with two pupils, one medical file, one insurer and one reason, and the tests use the row
// numbers it keeps. A starting contribution is written straight into the table, so a later change
// to it comes from the service call being tested. The array tests run the same list of pupils
// under both error options and compare what each leaves behind.
class AssuranceDossierMedicalEleve : public essai::TClassesEssai {
 protected:
  AssuranceDossierMedicalEleve() {
    FLea = FEssai.NouvelEleve("Martin");
    FTom = FEssai.NouvelEleve("Durand");
    auto& dossiers = FEssai.Table<TXiDossierMedical>();
    FDossier = dossiers.Creer(dossiers.NouvelArticle());
    auto& mutuelles = FEssai.Table<TXiMutuelle>();
    TypeMutuelle mutuelle = mutuelles.NouvelArticle();
    mutuelle.Nom = "MGEN";
    FMutuelle = mutuelles.Creer(mutuelle);
    auto& raisons = FEssai.Table<TXiRaisonNonCotisationMutuelle>();
    TypeRaisonNonCotisationMutuelle raison = raisons.NouvelArticle();
    raison.Libelle = "Boursier";
    FRaison = raisons.Creer(raison);
  }
  const TypeEleve& Eleve(uint32_t AEleve) { return FEssai.Table<TXiEleve>().Donnees(AEleve); }
  // Copies the whole row, changes one field and writes it back past the service, so a reason set
  // earlier on the same pupil stays in place.
  void Cotiser(uint32_t AEleve, Type3Etats ACotisation) {
    TypeEleve eleve = Eleve(AEleve);
    eleve.CotisationMutuelle = ACotisation;
    FEssai.Table<TXiEleve>().Modifier(AEleve, eleve);
  }
  uint32_t FLea = 0, FTom = 0, FDossier = 0, FMutuelle = 0, FRaison = 0;
};

TEST_F(AssuranceDossierMedicalEleve, TheMedicalFileMustExistAndZeroDetaches) {
  FEleves->ModifierDossierMedical(FLea, FDossier);
  EXPECT_EQ(Eleve(FLea).NumeroDossierMedical, FDossier);
  // The fixture makes a single medical file, so its number plus 100 names no row; the file set
  // just before must survive the refusal.
  EXPECT_THROW(FEleves->ModifierDossierMedical(FLea, FDossier + 100), EExceptionArticleInexistant);
  EXPECT_EQ(Eleve(FLea).NumeroDossierMedical, FDossier);
  // Here the file exists and the pupil does not, so the refusal comes from the pupil's number.
  EXPECT_THROW(FEleves->ModifierDossierMedical(4242, FDossier), EExceptionArticleInexistant);
  FEleves->ModifierDossierMedical(FLea, 0);
  EXPECT_EQ(Eleve(FLea).NumeroDossierMedical, 0u);
}

TEST_F(AssuranceDossierMedicalEleve, AReasonForPayingNothingStopsTheContribution) {
  const struct {
    const char* Nom;
    uint32_t Raison;
    Type3Etats Avant, Apres;
  } cas[] = {
      {"a reason while contributing", 1, TE_Oui, TE_Non},
      {"a reason while unknown", 1, TE_Inconnu, TE_Non},
      {"no reason keeps the contribution", 0, TE_Oui, TE_Oui},
      {"no reason keeps it unknown", 0, TE_Inconnu, TE_Inconnu},
  };
  // The cases share one pupil and run in order: the third starts with the reason the second left,
  // so passing 0 there clears a real reason while TE_Oui stays TE_Oui.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Cotiser(FLea, c.Avant);
    // Raison in the table is a yes-or-no flag; the row number itself comes from the fixture.
    const uint32_t raison = c.Raison ? FRaison : 0;
    FEleves->ModifierRaisonNonCotisationMutuelle(FLea, raison);
    EXPECT_EQ(Eleve(FLea).NumeroRaisonNonCotisationMutuelle, raison);
    EXPECT_EQ(Eleve(FLea).CotisationMutuelle, c.Apres);
  }
}

TEST_F(AssuranceDossierMedicalEleve, AnInsurerLeavesTheContributionAsItWas) {
  // Starting from TE_Non shows up a setter that would turn the contribution on along with the
  // insurer.
  Cotiser(FLea, TE_Non);
  FEleves->ModifierMutuelleTableau({FLea}, FMutuelle, OOT_AnnulerSiErreur);
  EXPECT_EQ(Eleve(FLea).NumeroMutuelle, FMutuelle);
  EXPECT_EQ(Eleve(FLea).CotisationMutuelle, TE_Non);
}

TEST_F(AssuranceDossierMedicalEleve, AMissingPupilStopsTheArrayOrIsPassedOver) {
  using Tableau = std::function<TRef<IResultat>(TServiceEleve&, const std::vector<uint32_t>&,
                                                uint32_t, TypeOptionOperationTableau)>;
  const struct {
    const char* Nom;
    Tableau Operation;
    uint32_t Valeur;
    // A pointer to member lets one loop body check a different field of the row for each
    // operation.
    uint32_t TypeEleve::*Champ;
  } cas[] = {
      {"insurer",
       [](TServiceEleve& AService, const std::vector<uint32_t>& AEleves, uint32_t AValeur,
          TypeOptionOperationTableau AOption) {
         return AService.ModifierMutuelleTableau(AEleves, AValeur, AOption);
       },
       FMutuelle, &TypeEleve::NumeroMutuelle},
      {"reason",
       [](TServiceEleve& AService, const std::vector<uint32_t>& AEleves, uint32_t AValeur,
          TypeOptionOperationTableau AOption) {
         return AService.ModifierRaisonNonCotisationMutuelleTableau(AEleves, AValeur, AOption);
       },
       FRaison, &TypeEleve::NumeroRaisonNonCotisationMutuelle},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The missing pupil sits between two real ones: FLea comes before the failure and must be
    // undone, FTom comes after it and must end up without the value too.
    EXPECT_THROW(c.Operation(*FEleves, {FLea, 4242, FTom}, c.Valeur, OOT_AnnulerSiErreur),
                 std::exception);
    EXPECT_EQ(Eleve(FLea).*c.Champ, 0u) << "undone with the array";
    EXPECT_EQ(Eleve(FTom).*c.Champ, 0u);

    // Going past the missing pupil still reports it: the result is an error although both real
    // pupils carry the value.
    const TRef<IResultat> resultat =
        c.Operation(*FEleves, {FLea, 4242, FTom}, c.Valeur, OOT_ContinuerSiErreur);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(Eleve(FLea).*c.Champ, c.Valeur);
    EXPECT_EQ(Eleve(FTom).*c.Champ, c.Valeur);
  }
}

}  // namespace
}  // namespace calvane
