/*
 * Checks the stored symptoms and infirmary intervention types, two tables that mix users' rows
 * with predefined ones recognised by their OrigineCreation. Besides the first versions that store
 * them and the bytes of a symptom, the tests run the managers that make sure the predefined rows
 * exist. The two managers follow different rules: symptoms keep a renamed label and adopt a user's
 * row of the same label, while intervention types restore the label and adopt nothing. Each
 * manager keeps a journal of its changes, which the tests use to see whether a pass did anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_SymptomeMedical.h"
#include "storage/tables/eleves/RuzTableMrv_TypeInterventionInfirmerie.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiInfirmerie{'A', 'r', 'T', 'i'};

// Both tables are registered for every version, so a missing one in the first test is due to the
// product and version.
TBaseEtImage ImageInfirmerie(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("SYMPTOMEMEDICAL"),
                       InstanciateurTableMrv("TYPEINTERVENTIONINFIRMERIE")});
}

TEST(InfirmerieStockee, PremieresVersions) {
  // The start depends on the product as well as the version: at 19 Calvane stores symptoms and
  // Morvex does not. Intervention types are found only in the last case, Morvex 24.0.0.0.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Symptome;
    bool TypeIntervention;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false, false},
             {PQS_CALVANE, {19, 0, 0, 0}, true, false},
             {PQS_ZAV, {23, 9, 0, 0}, true, false},
             {PQS_CALVANE, {24}, true, false},
             {PQS_MORVEX, {24, 0, 0, 0}, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfirmerie(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SYMPTOMEMEDICAL") != nullptr, un.Symptome)
        << int(un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("TYPEINTERVENTIONINFIRMERIE") != nullptr,
              un.TypeIntervention)
        << int(un.Produit);
  }
}

TEST(InfirmerieStockee, SymptomeLuEtReecrit) {
  TBaseEtImage image = ImageInfirmerie({24, 0, 0, 0});
  // A symptom row is its ident, one byte for the origin and the label.
  const Octets ligne = Entier(0x41) + Octets{OCSM_Pre_Fievre} + Chaine("Fièvre");
  const Octets bloc = Entier(0x41) + Entier(1) + kArTiInfirmerie + ligne;
  const TRef<IErreur> erreur = image.LireBloc("SYMPTOMEMEDICAL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& symptomes = image.Base->Table<TXiSymptomeMedical>();
  const uint32_t numero = symptomes.NumeroDIdent(0x41);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(symptomes.Donnees(numero).OrigineCreation, OCSM_Pre_Fievre);
  // The load completed the six other predefined symptoms.
  EXPECT_EQ(symptomes.NombreArticles(), 7u);
  const std::string ecrit = image.EcrireBloc("SYMPTOMEMEDICAL");
  // Only the marker and the row that was read are compared. The head cannot be the same as before,
  // since the count has gone from 1 to 7.
  const Octets attendu = kArTiInfirmerie + ligne;
  // The eight bytes skipped are the head, two integers of four bytes. The size is checked first so
  // that the iterators below stay inside the string.
  ASSERT_GE(ecrit.size(), 8 + attendu.size());
  EXPECT_EQ(
      Octets(ecrit.begin() + 8, ecrit.begin() + 8 + static_cast<std::ptrdiff_t>(attendu.size())),
      attendu);
}

// A row of the label is adopted, one of the origin kept, the others created in
// the order of their origins.
TEST(InfirmerieStockee, SymptomesPredefinisAssures) {
  TBaseEtImage image = ImageInfirmerie({24, 0, 0, 0});
  auto& symptomes = image.Base->Table<TXiSymptomeMedical>();
  TypeSymptomeMedical utilisateur = symptomes.NouvelArticle();
  // The origin is left as NouvelArticle sets it, which makes this a user's row, as the check after
  // the first manager confirms.
  utilisateur.Libelle = "Coupure";
  const uint32_t coupure = symptomes.Creer(utilisateur);
  TypeSymptomeMedical renomme = symptomes.NouvelArticle();
  renomme.Libelle = "Chaud";
  // This row has the predefined origin under another label, so it can be recognised by its origin
  // alone.
  renomme.OrigineCreation = OCSM_Pre_Fievre;
  const uint32_t fievre = symptomes.Creer(renomme);

  TGestionnaireArticlesInitiauxSymptomeMedical interdit(symptomes);
  // Forbidding creation also forbids adoption: the row Coupure keeps its user origin and the
  // journal stays empty.
  interdit.InitialiserArticlesObligatoires(true);
  EXPECT_TRUE(interdit.Journal().empty());
  EXPECT_EQ(symptomes.Donnees(coupure).OrigineCreation, OCSM_Utilisateur);

  TGestionnaireArticlesInitiauxSymptomeMedical gestionnaire(symptomes);
  gestionnaire.InitialiserArticlesObligatoires(false);
  // The two existing rows each cover one predefined symptom, so five are created: 2 + 5 = 7.
  EXPECT_EQ(symptomes.NombreArticles(), 7u);
  EXPECT_EQ(symptomes.Donnees(coupure).OrigineCreation, OCSM_Pre_Coupure);
  EXPECT_EQ(symptomes.Donnees(fievre).Libelle, "Chaud");
  const struct {
    TypeOrigineCreationSymptomeMedical Origine;
    const char* Libelle;
  } attendus[] = {{OCSM_Pre_Brulure, "Brûlure"},
                  {OCSM_Pre_Foulure, "Foulure"},
                  {OCSM_Pre_MauxDeTete, "Maux de tête"},
                  {OCSM_Pre_MauxDeVentre, "Maux de ventre"},
                  {OCSM_Pre_MembreCasse, "Membre cassé"}};
  for (const auto& un : attendus) {
    // The row is searched by origin over the whole table; 0 remains if none has it, and the
    // assertion then stops before reading it.
    uint32_t trouve = 0;
    for (uint32_t numero : symptomes.ListeNumeros())
      if (symptomes.Donnees(numero).OrigineCreation == un.Origine) trouve = numero;
    ASSERT_NE(trouve, 0u) << un.Libelle;
    EXPECT_EQ(symptomes.Donnees(trouve).Libelle, un.Libelle);
  }
  // A second pass changes nothing.
  TGestionnaireArticlesInitiauxSymptomeMedical encore(symptomes);
  // The manager is new, so its empty journal speaks for this pass alone.
  encore.InitialiserArticlesObligatoires(false);
  EXPECT_TRUE(encore.Journal().empty());
}

TEST(InfirmerieStockee, TypesInterventionReprennentLeurLibelle) {
  TBaseEtImage image = ImageInfirmerie({24, 0, 0, 0});
  auto& types = image.Base->Table<TXiTypeInterventionInfirmerie>();
  TypeTypeInterventionInfirmerie type = types.NouvelArticle();
  type.Libelle = "Courte";
  type.OrigineCreation = OCTIII_Pre_Brev;
  const uint32_t breve = types.Creer(type);
  // The variable is refilled from NouvelArticle so that the predefined origin given to the first
  // row does not carry over to the user's row.
  type = types.NouvelArticle();
  type.Libelle = "Prolongée";
  const uint32_t utilisateur = types.Creer(type);

  TGestionnaireArticlesInitiauxTypeInterventionInfirmerie interdit(types);
  // With creation forbidden even the label of an existing predefined row is left alone.
  interdit.InitialiserArticlesObligatoires(true);
  EXPECT_EQ(types.Donnees(breve).Libelle, "Courte");
  EXPECT_EQ(types.NombreArticles(), 2u);

  TGestionnaireArticlesInitiauxTypeInterventionInfirmerie gestionnaire(types);
  gestionnaire.InitialiserArticlesObligatoires(false);
  // The row is found by its origin and its label put back, Courte becoming Brève, where a symptom
  // would have kept the user's wording.
  EXPECT_EQ(types.Donnees(breve).Libelle, "Brève");
  // A user's row of the same label is not adopted: the predefined one is added.
  EXPECT_EQ(types.Donnees(utilisateur).OrigineCreation, OCTIII_Utilisateur);
  EXPECT_EQ(types.NombreArticles(), 4u);
  // One modification and two creations make three entries, and the modification comes first.
  ASSERT_EQ(gestionnaire.Journal().size(), 3u);
  EXPECT_EQ(gestionnaire.Journal()[0], "Modifier " + std::to_string(breve));
  int trouves = 0;
  for (uint32_t numero : types.ListeNumeros()) {
    const TypeTypeInterventionInfirmerie& un = types.Donnees(numero);
    if (un.OrigineCreation == OCTIII_Pre_Temporaire) {
      EXPECT_EQ(un.Libelle, "Temporaire");
      ++trouves;
    }
    if (un.OrigineCreation == OCTIII_Pre_Prolongee) {
      EXPECT_EQ(un.Libelle, "Prolongée");
      // Two rows now share the label Prolongée, so the predefined one must be a different row from
      // the user's.
      EXPECT_NE(numero, utilisateur);
      ++trouves;
    }
  }
  // The checks in the loop run only for rows that are found; without this count a missing
  // predefined row would go unnoticed.
  EXPECT_EQ(trouves, 2);
}

}  // namespace
}  // namespace calvane
