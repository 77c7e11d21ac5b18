/*
 * Checks which reader INSPECTEURPEDAGOGIQUE gets for a product and version, then loads one
 * inspector in the current form and in the one before 23. RemplirReferencesInspecteur creates the
 * accounts and the civility first, because the load turns their Idents into row numbers.
 * LigneInspecteur builds the row for either form, and the test puts the block header before it.
 * Where the current row is complete, it is also written back and compared byte for byte.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_InspecteurPedagogique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageInspecteurs(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("INSPECTEURPEDAGOGIQUE")});
}

// The accounts 31 (product login) and 32 (workspace), the civility 41, each
// at number 1 and 2, 1.
void RemplirReferencesInspecteur(TBaseEtImage& AImage) {
  // The numbers 1 and 2 hold only in tables that are still empty, so this must run once, before
  // the block is read. The qualified TCustomXi::Creer bypasses the table's own Creer. A failed
  // ASSERT leaves this helper but not the test that called it.
  auto& comptes = AImage.Base->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Ident = 31;
  ASSERT_EQ(comptes.TCustomXi::Creer(&compte), 1u);
  // The same variable is used again: only the Ident and the kind change, so the second account
  // shares the other fields of the first.
  compte.Ident = 32;
  compte.GenreAuthentifiant = GAut_ENT;
  ASSERT_EQ(comptes.TCustomXi::Creer(&compte), 2u);
  auto& civilites = AImage.Base->Table<TXiCivilite>();
  TypeCivilite civilite = civilites.NouvelArticle();
  civilite.Ident = 41;
  ASSERT_EQ(civilites.TCustomXi::Creer(&civilite), 1u);
}

// Ident, civility, names, the three accounts; the current form then has the
// imported account; both end with the contact details.
Octets LigneInspecteur(uint32_t AENT, bool AAvecImport) {
  Octets ligne = Entier(0x61) + Entier(41) + Chaine("Durand") + Chaine("Anne") + Entier(31) +
                 Entier(static_cast<int32_t>(AENT)) + Entier(0);
  // The extra integer sits between the third account and the contact details; given to the wrong
  // reader, the row would be one integer too long or too short.
  if (AAvecImport) ligne = ligne + Entier(0);
  return ligne + Entier(0);
}

TEST(InspecteursStockes, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Classe;  // null: no stored table
  } cas[] = {{PQS_CALVANE, {11, 9, 0, 0}, nullptr},
             {PQS_CALVANE, {12, 0, 0, 0}, "TRuzInspecteurPedagogiqueAvant23"},
             {PQS_CALVANE, {22, 9, 9, 9}, "TRuzInspecteurPedagogiqueAvant23"},
             {PQS_CALVANE, {23, 0, 0, 0}, "TRuzInspecteurPedagogique"},
             {PQS_ZAV, {15, 0, 0, 0}, nullptr},
             {PQS_ZAV, {16, 0, 0, 0}, "TRuzInspecteurPedagogiqueAvant23"},
             {PQS_MORVEX, {19, 0, 0, 0}, nullptr},
             {0, {1, 0, 0, 0}, "TRuzInspecteurPedagogiqueAvant23"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInspecteurs(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("INSPECTEURPEDAGOGIQUE");
    // Both sides must agree on whether there is a table; past this point a table that was found
    // implies a class name that is not null, which string_view requires.
    ASSERT_EQ(table != nullptr, un.Classe != nullptr) << int(un.Produit);
    if (table) {
      EXPECT_EQ(table->Classe().Nom, std::string_view(un.Classe));
    }
  }
}

// Without a workspace account the row is kept with the error of a required
// reference; without contact details nothing is reported.
TEST(InspecteursStockes, ComptesObligatoires) {
  const struct {
    TypeVersion Version;
    uint32_t ENT;
    uint32_t NumeroENT;
    bool Erreur;
  } cas[] = {{{24, 0, 0, 0}, 32, 2, false},
             {{24, 0, 0, 0}, 0, 0, true},
             {{22, 0, 0, 0}, 32, 2, false},
             {{22, 0, 0, 0}, 0, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInspecteurs(un.Version);
    RemplirReferencesInspecteur(image);
    const bool courant = !VersionAvant(un.Version, TypeVersion{23});
    const Octets bloc =
        Entier(0x61) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + LigneInspecteur(un.ENT, courant);
    const TRef<IErreur> erreur = image.LireBloc("INSPECTEURPEDAGOGIQUE", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    if (un.Erreur) {
      // The message must name the account table, so that an error about another reference does not
      // pass for the expected one. The third account and the contact details are 0 in each case
      // and must stay silent.
      EXPECT_NE(Messages(erreur).find("TXiAuthentifiant - IDENT = 0"), std::string::npos)
          << Messages(erreur);
    }
    auto& inspecteurs = image.Base->Table<TXiInspecteurPedagogique>();
    ASSERT_EQ(inspecteurs.NombreArticles(), 1u);
    const TypeInspecteurPedagogique& lu = inspecteurs.Donnees(inspecteurs.NumeroDIdent(0x61));
    // Idents have become numbers: account 31 is row 1, account 32 is row 2 and civility 41 is row
    // 1.
    EXPECT_EQ(lu.NumeroAuthentifiant, 1u);
    EXPECT_EQ(lu.NumeroAuthentifiantENT, un.NumeroENT);
    EXPECT_EQ(lu.NumeroCivilite, 1u);
    EXPECT_EQ(lu.NumeroCoordonnees, 0u);
    EXPECT_EQ(lu.NumeroAuthentifiantImportENT, 0u);
    EXPECT_EQ(lu.Prenom, "Anne");
    // The comparison of bytes is limited to the current form with its workspace account, where the
    // row holds no missing required reference.
    if (courant && !un.Erreur) {
      const std::string ecrit = image.EcrireBloc("INSPECTEURPEDAGOGIQUE");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

}  // namespace
}  // namespace calvane
