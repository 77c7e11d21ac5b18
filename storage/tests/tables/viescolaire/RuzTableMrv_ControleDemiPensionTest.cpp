/*
 * Hand-builds the bytes of a one-row block, loads it through an in-memory image, then checks the
 * decoded fields and the bytes written back. The row carries a date, a time, two locks and six
 * pairs of meal counts. Loading and rewriting go through the same image, so a field put in the
 * wrong slot shows up by name and a changed encoding shows up in the last comparison.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageControlesDemiPension(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("CONTROLEDEMIPENSION")});
}

struct TCasPremiereVersionControleDemiPension {
  uint8_t Produit;
  TypeVersion Version;
  bool Present;
};


// Each per-meal array is stored midday first, evening second.
TEST(ControlesDemiPensionStockes, LigneOctetParOctetMidiPuisSoir) {
  TBaseEtImage image = ImageControlesDemiPension({24, 0, 0, 0}, PQS_CALVANE);
  // The first Double is 0x40E6760000000000, that is 32768 + 13232 = 46000; the second is
  // 0x3FE0000000000000, that is 0.5.
  const Octets ruz = Entier(4) + Octets{0, 0, 0, 0, 0, 0x76, 0xE6, 0x40} +
                     Octets{0, 0, 0, 0, 0, 0, 0xE0, 0x3F} + Octets{1, 0} + Entier(120) +
                     Entier(30) + Entier(7) + Entier(1) + Entier(113) + Entier(29) + Entier(2) +
                     Entier(0) + Entier(110) + Entier(28) + Entier(3) + Entier(4);
  // A block opens with 12 bytes: last Ident given, number of rows, then the four-byte mark.
  const Octets bloc = Entier(4) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ruz;
  const TRef<IErreur> erreur = image.LireBloc("CONTROLEDEMIPENSION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& controles = image.Base->Table<TXiControleDemiPension>();
  ASSERT_EQ(controles.NombreArticles(), 1u);
  const TypeControleDemiPension& controle = controles.Donnees(*controles.begin());
  EXPECT_EQ(controle.Ident, 4u);
  EXPECT_EQ(controle.Date, 46000.0);
  EXPECT_EQ(controle.Heure, 0.5);
  EXPECT_EQ(controle.Verrouille, (TypeTableauBooleanGenreRepasEleve{true, false}));
  EXPECT_EQ(controle.NombreInscrits, (TypeTableauCardinalGenreRepasEleve{120, 30}));
  EXPECT_EQ(controle.NombreAbsentsPrevus, (TypeTableauCardinalGenreRepasEleve{7, 1}));
  EXPECT_EQ(controle.NombreRepasAPreparer, (TypeTableauCardinalGenreRepasEleve{113, 29}));
  EXPECT_EQ(controle.NombreRepasAPreparerSup, (TypeTableauCardinalGenreRepasEleve{2, 0}));
  EXPECT_EQ(controle.NombreRepasServis, (TypeTableauCardinalGenreRepasEleve{110, 28}));
  EXPECT_EQ(controle.NombreRepasServisSup, (TypeTableauCardinalGenreRepasEleve{3, 4}));
  // The search ignores the time of day: 46000.25 finds the row dated 46000.0.
  EXPECT_EQ(controles.ControleDuJour(46000.25), *controles.begin());
  const std::string ecrit = image.EcrireBloc("CONTROLEDEMIPENSION");
  // Skips the 12 header bytes to compare the row alone.
  EXPECT_EQ(ecrit.substr(12), std::string(Vue(ruz)));
}

}  // namespace
}  // namespace calvane
