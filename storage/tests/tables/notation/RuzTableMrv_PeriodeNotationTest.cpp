#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_PeriodeNotation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImagePeriodesNotation(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PERIODENOTATION"), InstanciateurTableMrv("PERIODEPERSONNALISEE")});
}

struct TCasPeriodesNotationStockees {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool PeriodesNotation;
  bool Preselections;
};

class LecteursPeriodesNotation : public testing::TestWithParam<TCasPeriodesNotationStockees> {};

TEST_P(LecteursPeriodesNotation, SelonProduitEtVersion) {
  const TCasPeriodesNotationStockees& cas = GetParam();
  TBaseEtImage image = ImagePeriodesNotation(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PERIODENOTATION") != nullptr, cas.PeriodesNotation);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PERIODEPERSONNALISEE") != nullptr, cas.Preselections);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPeriodesNotation,
    testing::Values(
        TCasPeriodesNotationStockees{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false, false},
        TCasPeriodesNotationStockees{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, false},
        TCasPeriodesNotationStockees{"Morvex21", PQS_MORVEX, {21, 9, 9, 9}, true, false},
        TCasPeriodesNotationStockees{"Morvex22", PQS_MORVEX, {22, 0, 0, 0}, true, true},
        TCasPeriodesNotationStockees{"Calvane1", PQS_CALVANE, {1, 0, 0, 0}, true, true},
        TCasPeriodesNotationStockees{"Zav1", PQS_ZAV, {1, 0, 0, 0}, true, true}),
    [](const testing::TestParamInfo<TCasPeriodesNotationStockees>& AInfo) {
      return AInfo.param.Nom;
    });

TEST(PeriodesNotationStockees, LigneOctetParOctet) {
  TypeRuzPeriodeNotation ruz;
  ruz.Ident = 5;
  ruz.OrigineCreation = OCPN_Pre_Semestre2;
  ruz.Libelle = "S2";
  ruz.Abreviation = "s";
  ruz.InfosPeriodeNotation = {Semestrielle, Trimestre3, Semestre2};
  ruz.Modifiable = true;
  ruz.DateDebut = 2;
  ruz.DateFin = -1;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzPeriodeNotation>().Ecrire(formateur, &ruz);
  const Octets attendu = Entier(5) + Octets{5} + Chaine("S2") + Chaine("s") + Octets{2, 2, 1, 1} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + Octets{0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
  EXPECT_EQ(Contenu(flux), attendu);
}

// Weeks 1 and 52: bits 1 and 52 of seven little-endian bytes, then the empty flag.
TEST(PreselectionsSemaineStockees, LigneOctetParOctet) {
  TypePreselectionSemaine ruz;
  ruz.Ident = 9;
  ruz.Libelle = "AB";
  ruz.Domaine.AjouterSemaine(1);
  ruz.Domaine.AjouterSemaine(52);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypePreselectionSemaine>().Ecrire(formateur, &ruz);
  const Octets attendu =
      Entier(9) + Chaine("AB") + Octets{0x02, 0, 0, 0, 0, 0, 0x10} + Octets{ruz.Domaine.FEmpty};
  EXPECT_EQ(Contenu(flux), attendu);
}

class PeriodesNotationFixes : public testing::Test {
 protected:
  uint32_t Periode(const std::string& ALibelle,
                   TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur) {
    TypePeriodeNotation periode = FPeriodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.OrigineCreation = AOrigine;
    periode.Modifiable = true;
    return FPeriodes.Creer(periode);
  }

  TBaseEtImage FImage = ImagePeriodesNotation({24, 0, 0, 0}, PQS_CALVANE);
  TXiPeriodeNotation& FPeriodes = FImage.Base->Table<TXiPeriodeNotation>();
  TGestionnaireArticlesInitiauxPeriodeNotation FGestionnaire{FPeriodes};
};

TEST_F(PeriodesNotationFixes, NewBaseGetsSixPredefinedAndThreeExamPeriods) {
  FGestionnaire.CreerArticlesSysteme(false);
  FGestionnaire.CreerArticlesParDefaut(0);
  ASSERT_EQ(FPeriodes.NombreArticles(), 9u);
  struct {
    TypeOrigineCreationPeriodeNotation Origine;
    const char* Libelle;
    const char* Abreviation;
    TypePeriodeDeNotation Infos;
    bool Modifiable;
  } const attendues[] = {
      {OCPN_Pre_Trimestre1, "Trimestre 1", "T1", {Trimestrielle, Trimestre1, Semestre1}, false},
      {OCPN_Pre_Trimestre2, "Trimestre 2", "T2", {Trimestrielle, Trimestre2, Semestre1}, false},
      {OCPN_Pre_Trimestre3, "Trimestre 3", "T3", {Trimestrielle, Trimestre3, Semestre1}, false},
      {OCPN_Pre_Semestre1, "Semestre 1", "S1", {Semestrielle, Trimestre1, Semestre1}, false},
      {OCPN_Pre_Semestre2, "Semestre 2", "S2", {Semestrielle, Trimestre1, Semestre2}, false},
      {OCPN_Pre_Annuelle, "Année continue", "AC", {Annuelle, Trimestre1, Semestre1}, false},
      {OCPN_Expl_BacBlanc, "Bac blanc", "", {}, true},
      {OCPN_Expl_BrevetBlanc, "Brevet blanc", "", {}, true},
      {OCPN_Expl_HorsPeriode, "Hors période", "", {}, true},
  };
  int32_t position = 0;
  for (const auto& a : attendues) {
    SCOPED_TRACE(a.Libelle);
    const uint32_t numero = FPeriodes.ChercherParOrigine(a.Origine);
    ASSERT_NE(numero, 0u);
    const TypePeriodeNotation& periode = FPeriodes.Donnees(numero);
    EXPECT_EQ(periode.Libelle, a.Libelle);
    EXPECT_EQ(periode.Abreviation, a.Abreviation);
    EXPECT_EQ(periode.InfosPeriodeNotation, a.Infos);
    EXPECT_EQ(periode.Modifiable, a.Modifiable);
    if (position < 6) {
      EXPECT_EQ(
          FPeriodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(position)),
          numero);
      EXPECT_TRUE(FPeriodes.EstPeriodeOfficielle(numero));
      EXPECT_FALSE(FPeriodes.SuppressionAutorisee(numero));
    } else {
      EXPECT_FALSE(FPeriodes.EstUnePeriodePredefinie(numero));
      EXPECT_TRUE(FPeriodes.SuppressionAutorisee(numero));
    }
    ++position;
  }
}

TEST_F(PeriodesNotationFixes, PeriodOfTheSameLabelIsAdopted) {
  const uint32_t existante = Periode("Trimestre 1");
  FGestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(FPeriodes.NombreArticles(), 6u);
  EXPECT_EQ(FPeriodes.Donnees(existante).OrigineCreation, OCPN_Pre_Trimestre1);
  EXPECT_EQ(FPeriodes.GetPeriodePredefinie(PremierTrimestre), existante);
  // A second run finds every period by its origin.
  FGestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(FPeriodes.NombreArticles(), 6u);
}

TEST_F(PeriodesNotationFixes, CreationForbiddenOnlyLooksUp) {
  const uint32_t parOrigine = Periode("Renommé", OCPN_Pre_Semestre1);
  const uint32_t parLibelle = Periode("Trimestre 2");
  FGestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(FPeriodes.NombreArticles(), 2u);
  EXPECT_EQ(FPeriodes.GetPeriodePredefinie(PremierSemestre), parOrigine);
  // Found by label but left as it is.
  EXPECT_EQ(FPeriodes.GetPeriodePredefinie(SecondTrimestre), parLibelle);
  EXPECT_EQ(FPeriodes.Donnees(parLibelle).OrigineCreation, OCPN_Utilisateur);
  EXPECT_EQ(FPeriodes.GetPeriodePredefinie(PremierTrimestre), 0u);
  EXPECT_EQ(FPeriodes.GetPeriodePredefinie(PeriodeContinue), 0u);
}

TEST_F(PeriodesNotationFixes, TableWithRowsGetsNoExamPeriod) {
  Periode("Mine");
  FGestionnaire.CreerArticlesParDefaut(1);
  EXPECT_EQ(FPeriodes.NombreArticles(), 1u);
  EXPECT_EQ(FPeriodes.ChercherParOrigine(OCPN_Expl_BacBlanc), 0u);
}

TEST_F(PeriodesNotationFixes, RowsReadBackAsWritten) {
  const uint32_t numero = Periode("P");
  TypePeriodeNotation periode = FPeriodes.Donnees(numero);
  periode.Abreviation = "p";
  periode.InfosPeriodeNotation = {Semestrielle, Trimestre2, Semestre2};
  periode.DateDebut = 41000;
  periode.DateFin = 41100.5;
  FPeriodes.Modifier(numero, periode);
  const std::string bloc = FImage.EcrireBloc("PERIODENOTATION");
  FPeriodes.Vider();
  TRef<IErreur> erreur = FImage.LireBloc("PERIODENOTATION", bloc);
  // Reading the table also brings the predefined periods.
  const uint32_t relue = FPeriodes.ChercherParLibelle("P");
  ASSERT_NE(relue, 0u);
  const TypePeriodeNotation& lue = FPeriodes.Donnees(relue);
  EXPECT_EQ(lue.Libelle, "P");
  EXPECT_EQ(lue.Abreviation, "p");
  EXPECT_EQ(lue.InfosPeriodeNotation, periode.InfosPeriodeNotation);
  EXPECT_TRUE(lue.Modifiable);
  EXPECT_EQ(lue.DateDebut, 41000);
  EXPECT_EQ(lue.DateFin, 41100.5);
}

}  // namespace
}  // namespace calvane
