#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_Devoir.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageDevoirs(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("DEVOIR")});
}

struct TCasLecteurDevoir {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursDevoirs : public testing::TestWithParam<TCasLecteurDevoir> {};

TEST_P(LecteursDevoirs, SelonProduitEtVersion) {
  const TCasLecteurDevoir& cas = GetParam();
  TBaseEtImage image = ImageDevoirs(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("DEVOIR");
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  if (table) {
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursDevoirs,
    testing::Values(
        TCasLecteurDevoir{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasLecteurDevoir{"Zav19", PQS_ZAV, {19, 9, 0, 0}, nullptr},
        TCasLecteurDevoir{"Zav20", PQS_ZAV, {20, 0, 0, 0}, "TRuzDevoirAvant23_0_0"},
        TCasLecteurDevoir{"Calvane9", PQS_CALVANE, {9, 0, 0, 0}, "TRuzDevoirAvant23_0_0"},
        TCasLecteurDevoir{"Calvane22_9", PQS_CALVANE, {22, 9, 9, 9}, "TRuzDevoirAvant23_0_0"},
        TCasLecteurDevoir{"Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzDevoirAvant24_0_0"},
        TCasLecteurDevoir{"Morvex23_9", PQS_MORVEX, {23, 9, 0, 0}, "TRuzDevoirAvant24_0_0"},
        TCasLecteurDevoir{"Morvex24", PQS_MORVEX, {24, 0, 0, 0}, "TRuzDevoir"}),
    [](const testing::TestParamInfo<TCasLecteurDevoir>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiDevoir{'A', 'r', 'T', 'i'};

Octets MotDevoir(uint16_t AValeur) {
  return {uint8_t(AValeur), uint8_t(AValeur >> 8)};
}

Octets DateDevoirStockee(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// The fields every stored form shares, up to DatePublication.
Octets DebutDevoir(uint32_t AIdent, std::string_view ANature, uint32_t AService = 0) {
  return Entier(static_cast<int32_t>(AIdent)) +
         Octets{0x78, 0x56, 0x34, 0x12, 0x34, 0x12, 0x78, 0x56, 1, 2, 3, 4, 5, 6, 7, 8} +
         Entier(static_cast<int32_t>(AService)) + DateDevoirStockee(45000.5) + MotDevoir(2) +
         Chaine(ANature) + MotDevoir(1200) + MotDevoir(1700) + MotDevoir(600) + Octets{1, 0, 1} +
         Chaine("c") + MotDevoir(20) + Octets{1, 0} + DateDevoirStockee(44990) +
         DateDevoirStockee(45001);
}

std::string TexteDevoir(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// One assessment block of the given version; the service is unknown here
// (reported) but every other field must be read.
TypeDevoir LireUnDevoir(const TypeVersion& AVersion, const Octets& ALigne) {
  TBaseEtImage image = ImageDevoirs(AVersion, PQS_CALVANE);
  const TRef<IErreur> erreur =
      image.LireBloc("DEVOIR", TexteDevoir(Entier(7) + Entier(1) + kArTiDevoir + ALigne));
  EXPECT_FALSE(image.Exception) << Messages(erreur);
  auto& devoirs = image.Base->Table<TXiDevoir>();
  EXPECT_EQ(devoirs.NombreArticles(), 1u);
  return devoirs.NombreArticles() == 1 ? devoirs.Donnees(1) : TypeDevoir{};
}

TEST(DevoirsStockes, LigneDUneBaseAvant23) {
  const TypeDevoir devoir = LireUnDevoir({22, 5, 0, 0}, DebutDevoir(7, "APSA"));
  EXPECT_EQ(devoir.Ident, 7u);
  EXPECT_EQ(devoir.IdentifiantGUID.D1, 0x12345678u);
  EXPECT_EQ(devoir.IdentifiantGUID.D2, 0x1234);
  EXPECT_EQ(devoir.IdentifiantGUID.D3, 0x5678);
  EXPECT_EQ(devoir.IdentifiantGUID.D4[7], 8);
  EXPECT_EQ(devoir.DateDevoir, 45000.5);
  EXPECT_EQ(devoir.Coefficient, 2);
  EXPECT_EQ(devoir.NatureDevoir, "APSA");
  EXPECT_EQ(devoir.Moyenne, 1200);
  EXPECT_EQ(devoir.EcartSup, 1700);
  EXPECT_EQ(devoir.EcartInf, 600);
  EXPECT_TRUE(devoir.Verrouille);
  EXPECT_FALSE(devoir.Facultatif);
  EXPECT_TRUE(devoir.Bonus);
  EXPECT_EQ(devoir.Commentaire, "c");
  EXPECT_EQ(devoir.Bareme, 20);
  EXPECT_TRUE(devoir.RamenerSur20);
  EXPECT_FALSE(devoir.ModificationClient);
  EXPECT_EQ(devoir.DateCreation, 44990);
  EXPECT_EQ(devoir.DatePublication, 45001);
  // Nothing older than 23 knew the origin date nor the sports exam flag.
  EXPECT_EQ(devoir.DateOrigine, 0);
  EXPECT_FALSE(devoir.APSABrevet);
  EXPECT_TRUE(devoir.EstExtraitListe);
  EXPECT_FALSE(devoir.EstExtraitPeriode);
}

// Below 24 the sports exam flag comes from the nature, spelt exactly.
TEST(DevoirsStockes, APSABrevetSelonLaNatureAvant24) {
  const struct {
    const char* Nature;
    bool APSABrevet;
  } cas[] = {{"APSA", true}, {"apsa", false}, {"APSA ", false}, {"", false}};
  for (const auto& un : cas) {
    const TypeDevoir devoir =
        LireUnDevoir({23, 1, 0, 0}, DebutDevoir(7, un.Nature) + DateDevoirStockee(44000.25));
    EXPECT_EQ(devoir.APSABrevet, un.APSABrevet) << un.Nature;
    EXPECT_EQ(devoir.DateOrigine, 44000.25);
    EXPECT_EQ(devoir.NumeroFichierExterneCorrige, 0u);
    EXPECT_TRUE(devoir.LibelleCorrige.empty());
    EXPECT_TRUE(devoir.EstExtraitListe);
    EXPECT_FALSE(devoir.EstExtraitPeriode);
  }
}

// One service of Ident 0x21 at number 1, created without the reference
// checks (which number but give no Ident).
void AjouterServiceDevoir(TBaseEtImage& AImage) {
  auto& services = AImage.Base->Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.Ident = 0x21;
  services.SetDernierIdent(0x21);
  ASSERT_EQ(services.TCustomXi::Creer(&service), 1u);
}

// The current form: written byte for byte, the flag stored as it is.
TEST(DevoirsStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageDevoirs({24, 0, 0, 0}, PQS_CALVANE);
  AjouterServiceDevoir(source);
  auto& devoirs = source.Base->Table<TXiDevoir>();
  devoirs.SetDernierIdent(6);
  TypeDevoir devoir = devoirs.NouvelArticle();
  devoir.IdentifiantGUID = TGUID::Depuis("{12345678-1234-5678-0102-030405060708}");
  devoir.NumeroService = 1;
  devoir.DateDevoir = 45000.5;
  devoir.Coefficient = 2;
  devoir.NatureDevoir = "Ecrit";
  devoir.Moyenne = 1200;
  devoir.EcartSup = 1700;
  devoir.EcartInf = 600;
  devoir.Verrouille = true;
  devoir.Bonus = true;
  devoir.Commentaire = "c";
  devoir.Bareme = 20;
  devoir.RamenerSur20 = true;
  devoir.DateCreation = 44990;
  devoir.DatePublication = 45001;
  devoir.DateOrigine = 44000.25;
  devoir.APSABrevet = true;
  devoir.LibelleCorrige = "corrige";
  ASSERT_EQ(devoirs.Creer(devoir), 1u);
  const Octets ligne = DebutDevoir(7, "Ecrit", 0x21) + DateDevoirStockee(44000.25) + Octets{1} +
                       Entier(0) + Chaine("corrige");
  const std::string bloc = source.EcrireBloc("DEVOIR");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(7) + Entier(1) + kArTiDevoir + ligne);

  TBaseEtImage cible = ImageDevoirs({24, 0, 0, 0}, PQS_CALVANE);
  AjouterServiceDevoir(cible);
  const TRef<IErreur> erreur = cible.LireBloc("DEVOIR", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  ASSERT_EQ(cible.Base->Table<TXiDevoir>().NombreArticles(), 1u);
  const TypeDevoir lu = cible.Base->Table<TXiDevoir>().Donnees(1);
  EXPECT_EQ(lu.NumeroService, 1u);
  EXPECT_TRUE(lu.APSABrevet);
  EXPECT_EQ(lu.NatureDevoir, "Ecrit");
  EXPECT_EQ(lu.LibelleCorrige, "corrige");
  EXPECT_EQ(lu.DateOrigine, 44000.25);
}

// A replayed modification leaves the extraction flags as the row holds them;
// a deletion converts nothing.
TEST(DevoirsStockes, IndicateursDExtractionSelonLeMode) {
  TBaseEtImage image = ImageDevoirs({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzDevoir*>(image.Ruz->GetRuzDonneeParNom("DEVOIR"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint8_t Mode;
    bool ListeAvant, PeriodeAvant;
    bool ListeApres, PeriodeApres;
    uint16_t Coefficient;
  } cas[] = {
      {TRuzXiMrv::kModeLecture, false, true, true, false, 3},
      {TRuzXiMrv::kModeModification, false, true, false, true, 3},
      {TRuzXiMrv::kModeModification, true, false, true, false, 3},
      {TRuzXiMrv::kModeSuppression, false, true, false, true, 9},
  };
  for (const auto& un : cas) {
    TypeRuzDevoir ruz;
    ruz.Coefficient = 3;
    TypeDevoir article;
    article.Coefficient = 9;
    article.EstExtraitListe = un.ListeAvant;
    article.EstExtraitPeriode = un.PeriodeAvant;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, un.Mode, erreur);
    EXPECT_EQ(article.EstExtraitListe, un.ListeApres) << int(un.Mode);
    EXPECT_EQ(article.EstExtraitPeriode, un.PeriodeApres) << int(un.Mode);
    EXPECT_EQ(article.Coefficient, un.Coefficient) << int(un.Mode);
  }
}

}  // namespace
}  // namespace calvane
