/*
 * Checks the stored alternations: from which version each product has the table, the bytes of a
 * row, and the predefined rows that TGestionnaireArticlesInitiauxAlternance adds. A row read from
 * a block or created by hand is found again through its origin, and this is how the manager knows
 * which predefined rows are absent. The numerators of new rows come from the number of weeks in
 * the year, so that parameter is set before the manager runs.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_Alternance.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Registers the ALTERNANCE table alone. The product defaults to PQS_CALVANE, which the tests on
// rows use.
TBaseEtImage ImageAlternances(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ALTERNANCE")});
}

TEST(AlternancesStockees, PremiereVersionSelonProduit) {
  // Morvex gains the table at 20 and Calvane at 12, each checked just below and at the limit. Zav
  // has it from version 1.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_CALVANE, {11, 9, 0, 0}, false},
             {PQS_CALVANE, {12, 0, 0, 0}, true},
             {PQS_ZAV, {1, 0, 0, 0}, true}};
  for (const auto& un : cas)
    EXPECT_EQ(
        ImageAlternances(un.Version, un.Produit).Ruz->GetRuzDonneeParNom("ALTERNANCE") != nullptr,
        un.Present)
        << int(un.Produit);
}

// Ident, origin, code, numerator, frequencies {QZ1, QZ2}, weeks 1 and 2.
TEST(AlternancesStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageAlternances({24, 0, 0, 0});
  // 0x06 has bits 1 and 2 set. It appears twice: once for the two frequencies and once in the
  // first byte of the week set, for weeks 1 and 2.
  const Octets ligne = Entier(0x15) + Octets{OCA_Pre_Q} + Chaine("Q") + Entier(18) + Octets{0x06} +
                       Octets{0x06, 0, 0, 0, 0, 0, 0, 0};
  const Octets bloc = Entier(0x15) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("ALTERNANCE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& alternances = image.Base->Table<TXiAlternance>();
  const uint32_t numero = alternances.NumeroDIdent(0x15);
  ASSERT_NE(numero, 0u);
  const TypeAlternance& lue = alternances.Donnees(numero);
  EXPECT_EQ(lue.Numerateur, 18u);
  EXPECT_EQ(lue.ChoixFrequence, (TypeChoixFrequencePlace{QZ1, QZ2}));
  EXPECT_TRUE(lue.DomaineAlternance.Contient(2));
  // Reading the row is enough to record it as the predefined alternation of its origin, as no
  // manager runs in this test.
  EXPECT_EQ(alternances.AlternancePredefinie(OCA_Pre_Q), numero);
  const std::string ecrit = image.EcrireBloc("ALTERNANCE");
  // The row starts after 12 bytes: last Ident, row count and mark, 4 bytes each. The size is
  // checked first so that the iterators below stay inside the block.
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

// A weekly alternation counts each week of the year and a fortnightly one half of them, rounded
// up: 35 weeks give 18, as 36 do, and 1 week gives 1.
TEST(AlternancesStockees, NumerateursSelonLesSemainesDeLAnnee) {
  const struct {
    uint32_t Semaines;
    uint32_t Annuel;
    uint32_t Quinzaine;
  } cas[] = {{35, 35, 18}, {36, 36, 18}, {1, 1, 1}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAlternances({24, 0, 0, 0});
    // Has to come before CreerArticlesSysteme, which works out the numerators from this value.
    ParametresDeBase<TParametresAnnee>(*image.Base).SetNombreSemaines(un.Semaines);
    auto& alternances = image.Base->Table<TXiAlternance>();
    TGestionnaireArticlesInitiauxAlternance gestionnaire(alternances, *image.Base);
    gestionnaire.CreerArticlesSysteme(false);
    ASSERT_EQ(alternances.NombreArticles(), 5u);
    // Returns a copy of the row, as the lambda's deduced return type drops the reference.
    const auto predefinie = [&](TypeOrigineCreationAlternance AOrigine) {
      return alternances.Donnees(alternances.AlternancePredefinie(AOrigine));
    };
    EXPECT_EQ(predefinie(OCA_Pre_H).Numerateur, un.Annuel);
    EXPECT_EQ(predefinie(OCA_Pre_H).Code, "H");
    EXPECT_EQ(predefinie(OCA_Pre_Q).Numerateur, un.Quinzaine) << un.Semaines;
    EXPECT_EQ(predefinie(OCA_Pre_Q1).Numerateur, un.Quinzaine);
    EXPECT_EQ(predefinie(OCA_Pre_Q2).Numerateur, un.Quinzaine);
    EXPECT_EQ(predefinie(OCA_Pre_Q1).ChoixFrequence, TypeChoixFrequencePlace{QZ1});
    EXPECT_EQ(predefinie(OCA_Pre_Q).ChoixFrequence, (TypeChoixFrequencePlace{QZ1, QZ2}));
    // Week 52 belongs to the alternation even when the year has 1 week, so the year's length
    // changes the numerators and not the week set.
    EXPECT_TRUE(predefinie(OCA_Pre_Q2).DomaineAlternance.Contient(52));
    EXPECT_EQ(predefinie(OCA_Vide).Code, "");
    EXPECT_EQ(predefinie(OCA_Vide).Numerateur, 0u);
    EXPECT_FALSE(predefinie(OCA_Vide).DomaineAlternance.Contient(1));
  }
}

// An alternation found by its origin is kept; with creation forbidden the
// missing ones stay missing and are recorded as none.
TEST(AlternancesStockees, CreationInterditeEtLigneExistante) {
  // The existing fortnightly row counts as one of the five. If creation is allowed, four rows are
  // added and the journal has four entries; otherwise the table keeps its single row and the
  // journal is empty.
  for (const bool interdite : {false, true}) {
    TBaseEtImage image = ImageAlternances({24, 0, 0, 0});
    auto& alternances = image.Base->Table<TXiAlternance>();
    TypeAlternance q = alternances.NouvelArticle();
    q.OrigineCreation = OCA_Pre_Q;
    q.Code = "Quinzaine";
    // 7 is a numerator the manager would not compute for a normal year, so finding it afterwards
    // proves the row was not rewritten.
    q.Numerateur = 7;
    const uint32_t numero = alternances.Creer(q);
    TGestionnaireArticlesInitiauxAlternance gestionnaire(alternances, *image.Base);
    gestionnaire.CreerArticlesSysteme(interdite);
    EXPECT_EQ(alternances.NombreArticles(), interdite ? 1u : 5u);
    EXPECT_EQ(gestionnaire.Journal().size(), interdite ? 0u : 4u);
    EXPECT_EQ(alternances.AlternancePredefinie(OCA_Pre_Q), numero);
    EXPECT_EQ(alternances.Donnees(numero).Numerateur, 7u);
    EXPECT_EQ(alternances.AlternancePredefinie(OCA_Pre_H) != 0, !interdite);
  }
}

}  // namespace
}  // namespace calvane
