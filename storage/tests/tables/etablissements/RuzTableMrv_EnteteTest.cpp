/*
 * Checks how letterhead rows are offered, serialised, created and converted. Some tests build an
 * image for a version and a product and ask which tables or converters it offers; others fill the
 * letterhead table of a test base, run a manager or a converter on it and read the rows back. One
 * test compares a serialised row with bytes laid out by hand. The small bitmap built at the top
 * feeds both the logo conversion test and the last test, which calls the image conversion
 * directly.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/images/ConversionImageJPEG.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageEntetes(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ENTETE")});
}

// A 2 by 2 bitmap of 24 bits, rows padded to 4 bytes.
std::vector<uint8_t> BitmapEnteteEssai() {
  // The headers take 14 + 40 = 54 bytes, which is also the pixel offset written here. A row of two
  // pixels is 6 bytes padded to 8, so two rows give 16 bytes of pixels and a file of 54 + 16 = 70.
  const Octets entete = Octets{'B', 'M'} + Entier(70) + Entier(0) + Entier(54) + Entier(40) +
                        Entier(2) + Entier(2) + Octets{1, 0, 24, 0} + Entier(0) + Entier(16) +
                        Entier(2835) + Entier(2835) + Entier(0) + Entier(0);
  // Bitmap pixels are in blue, green, red order with the bottom row first: red and green, two
  // bytes of padding, then blue and white, and two more.
  const Octets pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  return entete + pixels;
}

TEST(EntetesStockes, PremiereVersionPourChaqueProduit) {
  for (uint8_t produit : {PQS_MORVEX, PQS_ZAV, PQS_CALVANE}) {
    // The image is a temporary that lives until the end of the statement, so the pointer is
    // compared here and not kept.
    EXPECT_EQ(ImageEntetes({19, 9, 0, 0}, produit).Ruz->GetRuzDonneeParNom("ENTETE"), nullptr);
    EXPECT_NE(ImageEntetes({20, 0, 0, 0}, produit).Ruz->GetRuzDonneeParNom("ENTETE"), nullptr);
  }
}

TEST(EntetesStockes, LigneOctetParOctet) {
  TypeRuzEnteteCP ruz;
  ruz.Ident = 3;
  ruz.OrigineCreation = OCE_Pre_Principal;
  ruz.Libelle = "P";
  ruz.AfficherLeLogo = true;
  ruz.TailleR = 84;
  ruz.TailleB = 2;
  ruz.Texte[4] = "L5";
  ruz.AutorisationTexte[0] = true;
  ruz.Police[1] = "Arial";
  ruz.Height[0] = 9;
  ruz.Style[4] = 1;
  ruz.Couleur[1] = -1;
  ruz.AlignementTexte = at_Droit;
  ruz.Logo = {0xFF, 0xD8};
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzEnteteCP>().Ecrire(formateur, &ruz);
  // The arrays are written element by element, with unset elements included: four empty texts come
  // before "L5". Height and Style take two bytes an element, so Style[4] = 1 lands at byte 8 of
  // its ten. The logo is preceded by its length.
  const Octets attendu = Entier(3) + Octets{1} + Chaine("P") + Octets{1} + Entier(84) + Entier(2) +
                         Octets{0, 0, 0, 0} + Entier(0) + Entier(0) + Entier(0) + Entier(0) +
                         Chaine("L5") + Octets{1, 0, 0, 0, 0} + Entier(0) + Chaine("Arial") +
                         Octets{9, 0, 0, 0, 0, 0, 0, 0, 0, 0} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0, 1, 0} + Entier(0) + Entier(-1) + Entier(0) +
                         Entier(0) + Entier(0) + Octets{2} + Entier(2) + Octets{0xFF, 0xD8};
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(EntetesStockes, EntetePrincipalCreeOuAdopte) {
  struct TCas {
    const char* Existant;  // label of a user letterhead, null for none
    bool Interdite;
    size_t Nombre;
  };
  // In order: an empty table gets the row; a user row labelled "Principal" is adopted, so the
  // count stays 1; another label is left alone and a second row is made; with creation forbidden
  // the table stays empty.
  for (const TCas& cas : {TCas{nullptr, false, 1}, TCas{"Principal", false, 1},
                          TCas{"Lycée", false, 2}, TCas{nullptr, true, 0}}) {
    auto base = CreerBaseXi<essai::TBaseMrvEssai>();
    auto& entetes = base->Table<TXiEntete>();
    uint32_t existant = 0;
    if (cas.Existant) {
      TypeEnteteCP entete = entetes.NouvelArticle();
      entete.Libelle = cas.Existant;
      existant = entetes.Creer(entete);
    }
    TGestionnaireArticlesInitiauxEntete gestionnaire(entetes);
    gestionnaire.CreerArticlesSysteme(cas.Interdite);
    EXPECT_EQ(entetes.NombreArticles(), cas.Nombre) << cas.Nombre;
    if (cas.Interdite) {
      EXPECT_EQ(entetes.EntetePrincipal(), 0u);
      continue;
    }
    const uint32_t principal = entetes.EntetePrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(entetes.Donnees(principal).OrigineCreation, OCE_Pre_Principal);
    EXPECT_EQ(entetes.Donnees(principal).Libelle, "Principal");
    // An adopted row keeps its number, so references to it stay valid. A created one starts from
    // the defaults of NouvelArticle.
    if (cas.Existant && std::string(cas.Existant) == "Principal")
      EXPECT_EQ(principal, existant);
    else
      EXPECT_EQ(entetes.Donnees(principal).TailleR, entetes.NouvelArticle().TailleR);
  }
}

TEST(EntetesStockes, ConvertisseurSeulementAvant22) {
  for (const auto& [version, attendu] :
       {std::pair{TypeVersion{21, 9, 9, 9}, true}, std::pair{TypeVersion{22, 0, 0, 0}, false}}) {
    TBaseEtImage image = ImageEntetes(version, PQS_CALVANE);
    ASSERT_NE(image.Ruz->Convertisseurs(), nullptr);
    EXPECT_EQ(image.Ruz->Convertisseurs()->ContainsKey("ConversionEnteteAvant22_0_0"), attendu);
  }
}

// An undecodable logo keeps its bytes and is reported; the logos after it
// are still converted; a letterhead without logo is not written.
TEST(EntetesStockes, LogosBitmapDeviennentJPEG) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& entetes = base->Table<TXiEntete>();
  const auto creer = [&](const char* ALibelle, std::vector<uint8_t> ALogo) {
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = ALibelle;
    entete.Logo = std::move(ALogo);
    return entetes.Creer(entete);
  };
  const uint32_t sansLogo = creer("Sans", {});
  // It has the "BM" signature but is far too short to hold the headers of a bitmap.
  const uint32_t illisible = creer("Illisible", {'B', 'M', 1, 2, 3});
  const uint32_t bitmap = creer("Bitmap", BitmapEnteteEssai());
  TConvertisseurEnteteAvant22 convertisseur(entetes);
  TRef<IErreur> erreur;
  convertisseur.Executer(erreur);
  ASSERT_TRUE(erreur);
  // The message names the letterhead by its label, so that the user can find the row.
  EXPECT_NE(essai::Messages(erreur).find("Illisible"), std::string::npos);
  EXPECT_EQ(entetes.Donnees(illisible).Logo, (std::vector<uint8_t>{'B', 'M', 1, 2, 3}));
  const std::vector<uint8_t>& jpeg = entetes.Donnees(bitmap).Logo;
  ASSERT_GE(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_TRUE(entetes.Donnees(sansLogo).Logo.empty());
  EXPECT_EQ(convertisseur.Journal().size(), 2u);
  // The last entry is the write of the bitmap's row, which was created after the undecodable one:
  // the error did not end the run.
  EXPECT_EQ(convertisseur.Journal().back(), "ModifierSurModele " + std::to_string(bitmap));
}

TEST(ConversionImageJPEG, SeulLeFormatDeLExtensionEstDecode) {
  EXPECT_EQ(ConvertirOctetsImageEnJPEGOuLever(BitmapEnteteEssai(), ".BMP")[0], 0xFF);
  // The try block lets the exact message be compared; without ADD_FAILURE a call that throws
  // nothing would pass unnoticed.
  try {
    ConvertirOctetsImageEnJPEGOuLever(BitmapEnteteEssai(), ".tif");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Extension non gérée");
  }
  EXPECT_THROW(ConvertirOctetsImageEnJPEGOuLever(BitmapEnteteEssai(), ".png"), Exception);
  // JPEG bytes named as a bitmap are refused, not decoded as JPEG.
  const std::vector<uint8_t> jpeg = ConvertirOctetsImageEnJPEGOuLever(BitmapEnteteEssai(), ".bmp");
  EXPECT_THROW(ConvertirOctetsImageEnJPEGOuLever(jpeg, ".bmp"), Exception);
}

}  // namespace
}  // namespace calvane
