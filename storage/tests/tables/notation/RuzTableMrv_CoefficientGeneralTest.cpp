#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_Competence.h"
#include "storage/tables/eleves/RuzTableMrv_ECTSEleve.h"
#include "storage/tables/notation/RuzTableMrv_CoefficientGeneral.h"
#include "storage/tables/notation/RuzTableMrv_CorrespondanceLivretScolaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageCoefficients(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("COEFFICIENTGENERAL"), InstanciateurTableMrv("COMPETENCE"),
       InstanciateurTableMrv("ELEMENTPILIERDECOMPETENCE"), InstanciateurTableMrv("ECTSELEVE"),
       InstanciateurTableMrv("CORRESPONDANCELIVRETSCOLAIRE")});
}

struct TCasTablesEvaluation {
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursTablesEvaluation : public testing::TestWithParam<TCasTablesEvaluation> {};

TEST_P(LecteursTablesEvaluation, SelonProduitEtVersion) {
  const TCasTablesEvaluation& cas = GetParam();
  TBaseEtImage image = ImageCoefficients(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr) << cas.Table;
  if (table) {
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursTablesEvaluation,
    testing::Values(
        TCasTablesEvaluation{"COEFFICIENTGENERAL", PQS_ZAV, {19, 0, 0, 0}, nullptr},
        TCasTablesEvaluation{
            "COEFFICIENTGENERAL", PQS_CALVANE, {9, 0, 0, 0}, "TRuzCoefficientGeneral"},
        TCasTablesEvaluation{"COMPETENCE", PQS_CALVANE, {9, 0, 0, 0}, nullptr},
        TCasTablesEvaluation{"COMPETENCE", PQS_CALVANE, {10, 0, 0, 0}, "TRuzCompetenceAvant21"},
        TCasTablesEvaluation{"COMPETENCE", PQS_ZAV, {15, 9, 0, 0}, nullptr},
        TCasTablesEvaluation{"COMPETENCE", PQS_ZAV, {20, 9, 0, 0}, "TRuzCompetenceAvant21"},
        TCasTablesEvaluation{"COMPETENCE", PQS_MORVEX, {21, 0, 0, 0}, "TRuzCompetence"},
        TCasTablesEvaluation{"ELEMENTPILIERDECOMPETENCE", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasTablesEvaluation{
            "ELEMENTPILIERDECOMPETENCE", PQS_ZAV, {16, 0, 0, 0}, "TRuzElementPilierDeCompetence"},
        TCasTablesEvaluation{"ECTSELEVE", PQS_CALVANE, {9, 0, 0, 0}, nullptr},
        TCasTablesEvaluation{"ECTSELEVE", PQS_CALVANE, {21, 0, 0, 0}, "TRuzECTSEleve"},
        TCasTablesEvaluation{"CORRESPONDANCELIVRETSCOLAIRE", PQS_MORVEX, {22, 9, 0, 0}, nullptr},
        TCasTablesEvaluation{"CORRESPONDANCELIVRETSCOLAIRE",
                             PQS_MORVEX,
                             {23, 0, 0, 0},
                             "TRuzCorrespondanceLivretScolaire"}));

// The class of a coefficient is mandatory outside a simulation only.
TEST(CoefficientsGenerauxStockes, ClasseObligatoireHorsSimulation) {
  TBaseEtImage image = ImageCoefficients({24, 0, 0, 0}, PQS_CALVANE);
  auto& simulations = image.Base->Table<TXiSimulation>();
  simulations.SetDernierIdent(30);
  ASSERT_EQ(simulations.Creer(simulations.NouvelArticle()), 1u);
  ASSERT_EQ(simulations.Donnees(1).Ident, 31u);
  auto* table =
      dynamic_cast<TRuzCoefficientGeneral*>(image.Ruz->GetRuzDonneeParNom("COEFFICIENTGENERAL"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t Simulation;
    uint32_t NumeroSimulation;
    bool ErreurDeClasse;
  } cas[] = {{31, 1, false}, {0, 0, true}};
  for (const auto& un : cas) {
    TypeRuzCoefficientGeneral ruz;
    ruz.IdentSimulation = un.Simulation;
    ruz.Coefficient = 4;
    TypeCoefficientGeneral article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroSimulation, un.NumeroSimulation);
    EXPECT_EQ(article.NumeroClasse, 0u);
    EXPECT_EQ(article.Coefficient, 4);
    EXPECT_EQ(Messages(erreur).find("TXiClasse") != std::string::npos, un.ErreurDeClasse)
        << Messages(erreur);
    // The subject and the period stay mandatory in both cases.
    EXPECT_NE(Messages(erreur).find("TXiMatiere - IDENT = 0"), std::string::npos)
        << Messages(erreur);
  }
}

const Octets kArTiCompetence{'A', 'r', 'T', 'i'};

// A competence of a base below 21 has no booklet identifier; from 21 on it is read.
TEST(CompetencesStockees, IdentifiantLPCSelonVersion) {
  const struct {
    TypeVersion Version;
    Octets Fin;
    const char* IdLPC;
  } cas[] = {{{20, 9, 0, 0}, Octets{1}, ""}, {{21, 0, 0, 0}, Octets{1} + Chaine("LPC-7"), "LPC-7"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageCoefficients(un.Version, PQS_CALVANE);
    const Octets bloc = Entier(5) + Entier(1) + kArTiCompetence + Entier(5) + Entier(0) +
                        Entier(3) + Chaine("C1") + Chaine("Lire") + Chaine("ID") + un.Fin;
    const TRef<IErreur> erreur =
        image.LireBloc("COMPETENCE", std::string(bloc.begin(), bloc.end()));
    EXPECT_FALSE(image.Exception) << Messages(erreur);
    auto& competences = image.Base->Table<TXiCompetence>();
    ASSERT_EQ(competences.NombreArticles(), 1u);
    const TypeCompetence& competence = competences.Donnees(1);
    EXPECT_EQ(competence.Ordre, 3);
    EXPECT_EQ(competence.CodeReference, "C1");
    EXPECT_EQ(competence.Libelle, "Lire");
    EXPECT_EQ(competence.IdCompetence, "ID");
    EXPECT_TRUE(competence.DepuisXML);
    EXPECT_EQ(competence.IdLPC, un.IdLPC);
  }
}

// The kind of teaching is one byte between the meta-subject and the service.
TEST(CorrespondancesLivretStockees, GenreEnseignementSurUnOctet) {
  TBaseEtImage image = ImageCoefficients({23, 0, 0, 0}, PQS_CALVANE);
  const Octets bloc = Entier(9) + Entier(1) + kArTiCompetence + Entier(9) + Entier(0) + Octets{3} +
                      Entier(0) + Entier(0);
  const TRef<IErreur> erreur =
      image.LireBloc("CORRESPONDANCELIVRETSCOLAIRE", std::string(bloc.begin(), bloc.end()));
  EXPECT_FALSE(image.Exception) << Messages(erreur);
  auto& correspondances = image.Base->Table<TXiCorrespondanceLivretScolaire>();
  ASSERT_EQ(correspondances.NombreArticles(), 1u);
  EXPECT_EQ(correspondances.Donnees(1).Ident, 9u);
  EXPECT_EQ(correspondances.Donnees(1).GenreEnseignement, EnsSpecialite);
  EXPECT_NE(Messages(erreur).find("TXiMetaMatiere - IDENT = 0"), std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
