/*
 * Checks how a right's detail is stored: who benefits from it and which object it applies to, each
 * held as a kind plus a reference. The kind decides in which table the reference is looked up, so
 * the tests fill one row in several tables and vary kind and Ident separately. Reading and writing
 * are tested by direct conversion, and writing also byte by byte through a whole block. A missing
 * beneficiary is dropped in silence, whereas a missing course as object is an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiPrecision{'A', 'r', 'T', 'i'};

TBaseEtImage ImagePrecisions(const TypeVersion& AVersion = {24, 0, 0, 0},
                             uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PRECISIONDROIT")});
}

// Course 0x11, room 0x21, teacher 0x31 and user copy 0x41, each at number 1.
void RemplirReferencesPrecision(TBaseEtImage& AImage) {
  // Each record brings its own Ident and goes through TCustomXi's Creer. The Idents differ between
  // tables while all numbers are 1, so a lookup in the wrong table finds nothing.
  auto& base = *AImage.Base;
  TypeCours cours = base.Table<TXiCours>().NouvelArticle();
  cours.Ident = 0x11;
  ASSERT_EQ(base.Table<TXiCours>().TCustomXi::Creer(&cours), 1u);
  TypeSalle salle = base.Table<TXiSalle>().NouvelArticle();
  salle.Ident = 0x21;
  salle.Nom = "S";
  ASSERT_EQ(base.Table<TXiSalle>().TCustomXi::Creer(&salle), 1u);
  TypeProfesseur professeur = base.Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 0x31;
  professeur.Nom = "P";
  ASSERT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&professeur), 1u);
  TypeCopieUtilisateur utilisateur;
  utilisateur.Ident = 0x41;
  ASSERT_EQ(base.Table<TXiCopieUtilisateur>().TCustomXi::Creer(&utilisateur), 1u);
}

// Throws instead of using ASSERT, which cannot be used in a function that returns a value. The
// reference leads into the image, so the image must outlive its use.
TRuzPrecisionDroit& TableStockee(TBaseEtImage& AImage) {
  auto* table = dynamic_cast<TRuzPrecisionDroit*>(AImage.Ruz->GetRuzDonneeParNom("PRECISIONDROIT"));
  if (!table) throw Exception("PRECISIONDROIT absente");
  return *table;
}

TEST(PrecisionsDroitStockees, PremiereVersion20PourTousLesProduits) {
  for (const uint8_t produit : {PQS_CALVANE, PQS_MORVEX, PQS_ZAV, PQS_OV}) {
    // The temporary image lives until the end of the statement, long enough for the comparison
    // with null.
    EXPECT_EQ(ImagePrecisions({19, 9, 9, 9}, produit).Ruz->GetRuzDonneeParNom("PRECISIONDROIT"),
              nullptr);
    EXPECT_NE(ImagePrecisions({20, 0, 0, 0}, produit).Ruz->GetRuzDonneeParNom("PRECISIONDROIT"),
              nullptr);
  }
}

// The kinds are plain bytes, so that cases can hold values outside the enumerations. The two
// Numero fields are the row numbers expected after conversion, 0 when nothing was found.
struct TCasLecturePrecision {
  const char* Nom;
  uint8_t GenrePour;
  uint32_t IdentPour;
  uint8_t GenreSur;
  uint32_t IdentSur;
  uint32_t NumeroPour;
  uint32_t NumeroSur;
  // Empty: no error.
  const char* Erreur;
};

class LecturePrecisions : public testing::TestWithParam<TCasLecturePrecision> {};

TEST_P(LecturePrecisions, BeneficiaireEtObjet) {
  const TCasLecturePrecision& cas = GetParam();
  TBaseEtImage image = ImagePrecisions();
  RemplirReferencesPrecision(image);
  TypeRuzPrecisionDroit ruz;
  ruz.Ident = 5;
  ruz.Genre = GPD_SuppressionCours;
  // The cast lets values such as 7 through unchanged, as a damaged stored row would.
  ruz.RuzPour.Genre = static_cast<TypeGenrePrecisionDroitPour>(cas.GenrePour);
  ruz.RuzPour.IdentPour = cas.IdentPour;
  ruz.RuzSur.Genre = static_cast<TypeGenrePrecisionDroitSur>(cas.GenreSur);
  ruz.RuzSur.IdentSur = cas.IdentSur;
  TypePrecisionDroit article;
  TRef<IErreur> erreur;
  TableStockee(image).ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.Ident, 5u);
  EXPECT_EQ(article.Genre, GPD_SuppressionCours);
  // The kind is kept as read even when it is out of range; only the reference falls to 0.
  EXPECT_EQ(static_cast<uint8_t>(article.Pour.Genre), cas.GenrePour);
  EXPECT_EQ(article.Pour.NumeroPour, cas.NumeroPour);
  EXPECT_EQ(static_cast<uint8_t>(article.Sur.Genre), cas.GenreSur);
  EXPECT_EQ(article.Sur.NumeroSur, cas.NumeroSur);
  if (*cas.Erreur == 0)
    EXPECT_FALSE(erreur) << Messages(erreur);
  else
    EXPECT_NE(Messages(erreur).find(cas.Erreur), std::string::npos) << Messages(erreur);
}

// Beneficiary and object are resolved independently: when one falls to 0, the other still gets
// number 1. Beneficiary kind 7 is reported, yet object kind 2 gives 0 without an error. In the
// last case 0x12 is looked up among the courses, which hold only 0x11, and the message shows it in
// decimal, 18.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecturePrecisions,
    testing::Values(TCasLecturePrecision{"ProfesseurSurCours", 3, 0x31, 0, 0x11, 1, 1, ""},
                    TCasLecturePrecision{"UtilisateurSurSalle", 1, 0x41, 1, 0x21, 1, 1, ""},
                    // A user whose copy is gone reads as nobody, silently.
                    TCasLecturePrecision{"UtilisateurDisparu", 1, 0x42, 0, 0x11, 0, 1, ""},
                    TCasLecturePrecision{"GroupeDisparu", 0, 0x43, 0, 0x11, 0, 1, ""},
                    TCasLecturePrecision{"GenrePourHorsBornes", 7, 0x31, 0, 0x11, 0, 1,
                                         "Valeur hors bornes TypeGenrePrecisionDroitPour (7)"},
                    TCasLecturePrecision{"GenreSurInconnu", 3, 0x31, 2, 0x11, 1, 0, ""},
                    // The object is a required reference.
                    TCasLecturePrecision{"CoursDisparu", 3, 0x31, 0, 0x12, 1, 0, "IDENT = 18"}),
    [](const testing::TestParamInfo<TCasLecturePrecision>& AInfo) { return AInfo.param.Nom; });

// Ident, right, beneficiary kind and ident, object kind and ident.
TEST(PrecisionsDroitStockees, EcritureOctetParOctet) {
  TBaseEtImage image = ImagePrecisions();
  RemplirReferencesPrecision(image);
  auto& precisions = image.Base->Table<TXiPrecisionDroit>();
  TypePrecisionDroit precision;
  precision.Ident = 6;
  precision.Genre = GPD_ReservationSalleHebdo;
  precision.Pour = {GPDP_Professeur, 1};
  precision.Sur = {GPDS_Salle, 1};
  ASSERT_EQ(precisions.TCustomXi::Creer(&precision), 1u);
  // Neither reference can be resolved: no user copy has number 9, and object kind 2 has no table
  // here. The row must still be written.
  TypePrecisionDroit orpheline;
  orpheline.Ident = 7;
  orpheline.Genre = GPD_SuppressionCours;
  orpheline.Pour = {GPDP_Utilisateur, 9};
  orpheline.Sur = {static_cast<TypeGenrePrecisionDroitSur>(2), 4};
  ASSERT_EQ(precisions.TCustomXi::Creer(&orpheline), 2u);
  // Sets the last Ident that opens the block, to match the highest Ident given by hand above.
  precisions.SetDernierIdent(7);
  const std::string bloc = image.EcrireBloc("PRECISIONDROIT");
  // Each row takes 4+1+1+4+1+4 = 15 bytes after its marker. The first turns number 1 into 0x31 for
  // the teacher and 0x21 for the room. The second keeps its kinds, 1 and 2, but writes 0 for both
  // Idents.
  const Octets attendu = Entier(7) + Entier(2) + kArTiPrecision + Entier(6) + Octets{0, 3} +
                         Entier(0x31) + Octets{1} + Entier(0x21) + kArTiPrecision + Entier(7) +
                         Octets{1, 1} + Entier(0) + Octets{2} + Entier(0);
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

TEST(PrecisionsDroitStockees, EcritureGenrePourHorsBornes) {
  TBaseEtImage image = ImagePrecisions();
  RemplirReferencesPrecision(image);
  TypePrecisionDroit article;
  // Number 1 exists in several tables, so the 0 expected below comes from the kind being refused,
  // not from a missing row.
  article.Pour = {static_cast<TypeGenrePrecisionDroitPour>(9), 1};
  article.Sur = {GPDS_Cours, 1};
  TypeRuzPrecisionDroit ruz;
  TRef<IErreur> erreur;
  TableStockee(image).ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ruz.RuzPour.IdentPour, 0u);
  // The object is still converted after the beneficiary has failed.
  EXPECT_EQ(ruz.RuzSur.IdentSur, 0x11u);
  EXPECT_NE(Messages(erreur).find("Valeur hors bornes TypeGenrePrecisionDroitPour (9)"),
            std::string::npos)
      << Messages(erreur);
}

}  // namespace
}  // namespace calvane
