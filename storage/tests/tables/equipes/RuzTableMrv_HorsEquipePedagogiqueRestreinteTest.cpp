/*
 * Checks the HORSEQUIPEPEDAGOGIQUERESTREINTE and IMANUEL tables: the versions that have them, the
 * row layout by version, and writing back. Both tables are registered in one image, and the tests
 * that read a block first fill the base with a teacher and a class. The stored idents 0x41 and
 * 0x42 must come out as row number 1, so that filling has to precede LireBloc.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "storage/tables/professeurs/RuzTableMrv_IManuel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageHorsEquipe(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("HORSEQUIPEPEDAGOGIQUERESTREINTE"), InstanciateurTableMrv("IMANUEL")});
}

// The teacher 0x41 and the class 0x42, each at number 1.
void RemplirHorsEquipe(TBaseEtImage& AImage) {
  // This helper has to return void, because ASSERT_EQ leaves the function without a value when it
  // fails.
  auto& professeurs = AImage.Base->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 0x41;
  professeur.Nom = "Martin";
  // The returned number is checked because later expectations use 1 directly for the teacher, and
  // likewise for the class.
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  auto& classes = AImage.Base->Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Ident = 0x42;
  classe.Nom = "4B";
  ASSERT_EQ(classes.TCustomXi::Creer(&classe), 1u);
}

TEST(HorsEquipeStockee, TablesPresentesSelonVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool HorsEquipe;
    bool IManuel;
  } cas[] = {{PQS_CALVANE, {21, 9, 0, 0}, false, false},
             {PQS_ZAV, {22, 0, 0, 0}, true, false},
             {PQS_MORVEX, {22, 9, 9, 9}, true, false},
             {PQS_CALVANE, {23, 0, 0, 0}, true, true},
             {PQS_OV, {24, 0, 0, 0}, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageHorsEquipe(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("HORSEQUIPEPEDAGOGIQUERESTREINTE") != nullptr,
              un.HorsEquipe)
        << int(un.Produit) << " " << un.Version.EnChaine();
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("IMANUEL") != nullptr, un.IManuel)
        << int(un.Produit) << " " << un.Version.EnChaine();
  }
}

TEST(HorsEquipeStockee, LigneSelonVersion) {
  // Three four-byte idents: the row itself, the teacher and the class. This is the whole 12-byte
  // row before 24; from 24 on, one more byte holds the replacement flag.
  const Octets commun = Entier(0x71) + Entier(0x41) + Entier(0x42);
  const struct {
    TypeVersion Version;
    Octets Ligne;
    bool Remplacant;
  } cas[] = {{{23, 9, 0, 0}, commun, false},
             {{24, 0, 0, 0}, commun + Octets{1}, true},
             {{24, 0, 0, 0}, commun + Octets{0}, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageHorsEquipe(un.Version, PQS_CALVANE);
    RemplirHorsEquipe(image);
    const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + un.Ligne;
    const TRef<IErreur> erreur =
        image.LireBloc("HORSEQUIPEPEDAGOGIQUERESTREINTE", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& hors = image.Base->Table<TXiHorsEquipePedagogiqueRestreinte>();
    ASSERT_EQ(hors.NombreArticles(), 1u);
    // The list holds row numbers, not idents: teacher 0x41 is found as number 1.
    EXPECT_EQ(hors.ProfesseursHorsEquipeDeClasse(1), std::vector<uint32_t>{1});
    EXPECT_EQ(hors.Donnees(1).EstRemplacant, un.Remplacant) << un.Version.EnChaine();
  }
}

TEST(HorsEquipeStockee, UneBaseAncienneSEcritAuFormatCourant) {
  TBaseEtImage ancienne = ImageHorsEquipe({23, 0, 0, 0}, PQS_CALVANE);
  RemplirHorsEquipe(ancienne);
  // The row stops after the class ident, as version 23 has no flag byte.
  const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x71) +
                      Entier(0x41) + Entier(0x42);
  // The read has to succeed first, so that the exception expected below can come only from the
  // write.
  ASSERT_FALSE(ancienne.LireBloc("HORSEQUIPEPEDAGOGIQUERESTREINTE", std::string(Vue(bloc))));
  // Writing goes through the current format only: the old reader refuses.
  EXPECT_ANY_THROW(ancienne.EcrireBloc("HORSEQUIPEPEDAGOGIQUERESTREINTE"));
}

TEST(IManuelStocke, LuPuisReecritALIdentique) {
  TBaseEtImage image = ImageHorsEquipe({24, 0, 0, 0}, PQS_CALVANE);
  RemplirHorsEquipe(image);
  Octets date(8, 0);
  const double envoi = 45300.25;
  // The date is stored as the raw eight bytes of a double. The value 45300.25 has an exact binary
  // form, and its fraction would reveal a date cut to whole days.
  std::memcpy(date.data(), &envoi, 8);
  // The row takes 69 bytes after the 12-byte header. The teacher goes in as ident 0x41, and the
  // status is negative to check that its sign survives the read.
  const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x71) +
                      Chaine("Maths 4e") + Chaine("9781234567897") + Chaine("https://c/1.png") +
                      Octets{1} + Entier(0x41) + date + Entier(-2);
  const TRef<IErreur> erreur = image.LireBloc("IMANUEL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& manuels = image.Base->Table<TXiIManuel>();
  ASSERT_EQ(manuels.ManuelsDeProfesseur(1), std::vector<uint32_t>{1});
  EXPECT_EQ(manuels.Donnees(1).Titre, "Maths 4e");
  EXPECT_EQ(manuels.Donnees(1).Statut, -2);
  const std::string ecrit = image.EcrireBloc("IMANUEL");
  // The header is compared too, so the writer must produce the same leading ident, row count and
  // marker as the block that was read.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
