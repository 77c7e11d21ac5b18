/*
 * Checks which reader the MAITREDESTAGE table gets for a product and version, and what that reader
 * does with a row. Blocks are built byte by byte and read into a base, then the result is compared
 * field by field or against the bytes written back. The company and the accounts must be in the
 * base before the read, because a row refers to them by ident and the conversion turns idents into
 * row numbers. The last test skips the bytes and calls the conversion directly, so that it can
 * vary the mode.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/entreprises/RuzTableMrv_MaitreDeStage.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Four-byte marker that stands between the two header integers and the row in the blocks below.
const Octets kArTiMaitreDeStage{'A', 'r', 'T', 'i'};

TBaseEtImage ImageMaitreDeStage(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MAITREDESTAGE")});
}

// A company of ident 0x91 and accounts of idents 0x92 and 0x93.
void PeuplerMaitreDeStage(TBaseEtImage& AImage) {
  TypeEntreprise entreprise;
  entreprise.Ident = 0x91;
  entreprise.RaisonSociale = "GARAGE";
  // The qualified call runs the TCustomXi version of Creer, not an override in the table. The
  // idents are set by hand because the test rows refer to exactly these values.
  AImage.Base->Table<TXiEntreprise>().TCustomXi::Creer(&entreprise);
  for (const uint32_t ident : {0x92u, 0x93u}) {
    TypeAuthentifiant compte;
    compte.Ident = ident;
    // The kinds differ because a row holds two separate account references: 0x92 serves the first
    // and 0x93 the ENT one.
    compte.GenreAuthentifiant = ident == 0x92 ? GAut_Morvex : GAut_ENT;
    AImage.Base->Table<TXiAuthentifiant>().TCustomXi::Creer(&compte);
  }
}

struct TCasLecteurMaitreDeStage {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;  // empty: no table
};

class LecteursMaitreDeStage : public testing::TestWithParam<TCasLecteurMaitreDeStage> {};

TEST_P(LecteursMaitreDeStage, SelonProduitEtVersion) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImageMaitreDeStage(cas.Version, cas.Produit);
  auto* table = image.Ruz->GetRuzDonneeParNom("MAITREDESTAGE");
  // A missing table becomes an empty string, so one comparison covers both an absent table and a
  // wrong class.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Lecteur);
}

// Calvane 21.9 still gets the older reader and 22.0 the current one, which fixes the switch at 22.
// GoogleTest needs the names returned by the lambda to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursMaitreDeStage,
    testing::Values(
        TCasLecteurMaitreDeStage{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, ""},
        TCasLecteurMaitreDeStage{"Morvex21", PQS_MORVEX, {21, 0, 0, 0}, "TRuzMaitreDeStage"},
        TCasLecteurMaitreDeStage{"Zav19", PQS_ZAV, {19, 9, 0, 0}, ""},
        TCasLecteurMaitreDeStage{
            "Calvane8", PQS_CALVANE, {8, 0, 0, 0}, "TRuzMaitreDeStageCVLAvant22_0_0"},
        TCasLecteurMaitreDeStage{
            "Calvane21", PQS_CALVANE, {21, 9, 0, 0}, "TRuzMaitreDeStageCVLAvant22_0_0"},
        TCasLecteurMaitreDeStage{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzMaitreDeStage"}),
    [](const testing::TestParamInfo<TCasLecteurMaitreDeStage>& AInfo) { return AInfo.param.Nom; });

// Last 28 bytes of a row: seven four-byte integers, with the first account, the ENT account and
// the company in places 1, 2 and 6 and zero in the others.
Octets FinMaitreDeStage(int32_t AIdentENT) {
  return Entier(0x92) + Entier(AIdentENT) + Entier(0) + Entier(0) + Entier(0) + Entier(0x91) +
         Entier(0);
}

// A person of an older base of this product is a tutor, not a manager; from
// 22 on both flags come from the file.
TEST(MaitresDeStageStockes, TuteurAvant22DrapeauxEnsuite) {
  const struct {
    TypeVersion Version;
    Octets Drapeaux;  // none before 22
    bool Responsable;
    bool Maitre;
  } cas[] = {{{21, 0, 0, 0}, {}, false, true},
             {{22, 0, 0, 0}, {1, 0}, true, false},
             {{24, 0, 0, 0}, {0, 1}, false, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMaitreDeStage(un.Version, PQS_CALVANE);
    PeuplerMaitreDeStage(image);
    // Two flag bytes are common to the versions and un.Drapeaux adds none or two, so this row
    // takes 52 bytes in version 21 and 54 from 22 on.
    const Octets ligne = Entier(0x94) + Chaine("DUPONT") + Chaine("Jean") + Octets{1, 0} +
                         un.Drapeaux + FinMaitreDeStage(0x93);
    const Octets bloc = Entier(0x94) + Entier(1) + kArTiMaitreDeStage + ligne;
    const TRef<IErreur> erreur = image.LireBloc("MAITREDESTAGE", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << Messages(erreur);
    auto& maitres = image.Base->Table<TXiMaitreDeStage>();
    const TypeMaitreDeStage& maitre = maitres.Donnees(maitres.NumeroDIdent(0x94));
    // The manager flag is stored before the tutor flag: {1, 0} gives a manager who is no tutor.
    EXPECT_EQ(maitre.EstResponsableEntreprise, un.Responsable);
    EXPECT_EQ(maitre.EstMaitreDeStage, un.Maitre);
    EXPECT_TRUE(maitre.EstExtrait);
    EXPECT_TRUE(maitre.DestinataireLettre);
    EXPECT_FALSE(maitre.DestinataireBulletin);
    EXPECT_EQ(maitre.NumeroEntreprise, image.Base->Table<TXiEntreprise>().NumeroDIdent(0x91));
    EXPECT_EQ(maitre.NumeroAuthentifiantENT,
              image.Base->Table<TXiAuthentifiant>().NumeroDIdent(0x93));
  }
}

TEST(MaitresDeStageStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageMaitreDeStage({24, 0, 0, 0}, PQS_MORVEX);
  PeuplerMaitreDeStage(image);
  const Octets ligne = Entier(0x95) + Chaine("MARTIN") + Chaine("Paul") + Octets{0, 1, 1, 1} +
                       FinMaitreDeStage(0x93);
  // Checks the test data itself: a string takes four bytes plus its characters, so MARTIN takes 10
  // and Paul 8, for 54 bytes in all.
  ASSERT_EQ(ligne.size(), 4u + 10 + 8 + 4 + 28);
  const Octets bloc = Entier(0x95) + Entier(1) + kArTiMaitreDeStage + ligne;
  ASSERT_FALSE(image.LireBloc("MAITREDESTAGE", std::string(Vue(bloc))));
  const std::string ecrit = image.EcrireBloc("MAITREDESTAGE");
  ASSERT_EQ(ecrit.size(), 12 + ligne.size());
  // The first 12 bytes are the ident, the row count and the marker; only the row after them is
  // compared.
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.end()), ligne);
}

// The ENT account is required: its absence is reported on the row.
TEST(MaitresDeStageStockes, CompteENTObligatoire) {
  TBaseEtImage image = ImageMaitreDeStage({24, 0, 0, 0}, PQS_MORVEX);
  PeuplerMaitreDeStage(image);
  // Only the ENT ident is 0 here; the company and the first account still resolve.
  const Octets ligne =
      Entier(0x96) + Chaine("LEROY") + Chaine("Anne") + Octets{0, 0, 0, 1} + FinMaitreDeStage(0);
  const Octets bloc = Entier(0x96) + Entier(1) + kArTiMaitreDeStage + ligne;
  EXPECT_TRUE(image.LireBloc("MAITREDESTAGE", std::string(Vue(bloc))));
}

// A replayed creation marks the row extracted, a replayed modification keeps
// the row's mark.
TEST(MaitresDeStageStockes, MarqueExtraitSelonLeMode) {
  TBaseEtImage image = ImageMaitreDeStage({24, 0, 0, 0}, PQS_MORVEX);
  PeuplerMaitreDeStage(image);
  auto* table = dynamic_cast<TRuzMaitreDeStage*>(image.Ruz->GetRuzDonneeParNom("MAITREDESTAGE"));
  ASSERT_NE(table, nullptr);
  TypeRuzMaitreDeStage ruz;
  ruz.Ident = 0x97;
  ruz.IdentAuthentifiant = 0x92;
  ruz.IdentAuthentifiantENT = 0x93;
  ruz.IdentEntreprise = 0x91;
  const struct {
    uint8_t Mode;
    bool Avant;
    bool Apres;
  } cas[] = {{TRuzXiMrv::kModeLecture, false, true},
             {TRuzXiMrv::kModeModification, false, false},
             {TRuzXiMrv::kModeModification, true, true}};
  for (const auto& un : cas) {
    TypeMaitreDeStage maitre;
    // Preset before the conversion, since a modification must leave it as found: false stays false
    // and true stays true, while reading turns false into true.
    maitre.EstExtrait = un.Avant;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, maitre, un.Mode, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(maitre.EstExtrait, un.Apres) << int(un.Mode) << un.Avant;
  }
}

}  // namespace
}  // namespace calvane
