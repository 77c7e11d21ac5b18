/*
 * Checks from which version a product stores SOUSMATIERE and SURMATIERE, and how a sub-subject
 * finds its parent subject. Reading a block turns the stored parent Ident into a row number of
 * TXiMatiere, so the parent must be in Base before LireBloc. Writing turns that number back into
 * the Ident.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiSousMatiere{'A', 'r', 'T', 'i'};

TBaseEtImage ImageSousMatieres(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("SOUSMATIERE"), InstanciateurTableMrv("SURMATIERE")});
}

TEST(SousMatieresStockees, PremieresVersions) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool SousMatiere;
    // Kept apart from SousMatiere because the two tables can start at different versions: at 16,
    // PQS_ZAV has SURMATIERE only.
    bool SurMatiere;
  } cas[] = {{PQS_ZAV, {15, 9, 0, 0}, false, false},
             {PQS_ZAV, {16, 0, 0, 0}, false, true},
             {PQS_MORVEX, {19, 9, 0, 0}, false, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true, true},
             {PQS_CALVANE, {1}, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSousMatieres(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SOUSMATIERE") != nullptr, un.SousMatiere)
        << int(un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SURMATIERE") != nullptr, un.SurMatiere)
        << int(un.Produit);
  }
}

TEST(SousMatieresStockees, MatiereMereObligatoire) {
  // 0x31 is the Ident of the subject created below, while 0x99 matches no row. Each pass builds a
  // new image, so nothing carries over.
  for (const uint32_t mere : {0x31u, 0x99u}) {
    TBaseEtImage image = ImageSousMatieres({24, 0, 0, 0});
    auto& matieres = image.Base->Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Ident = 0x31;
    matiere.Libelle = "Français";
    const uint32_t numero = matieres.TCustomXi::Creer(&matiere);
    const Octets bloc = Entier(0x71) + Entier(1) + kArTiSousMatiere + Entier(0x71) +
                        Chaine("Oral") + Entier(static_cast<int32_t>(mere));
    const TRef<IErreur> erreur = image.LireBloc("SOUSMATIERE", std::string(Vue(bloc)));
    auto& sousMatieres = image.Base->Table<TXiSousMatiere>();
    ASSERT_EQ(sousMatieres.NombreArticles(), 1u);
    const TypeSousMatiere& lu = sousMatieres.Donnees(sousMatieres.NumeroDIdent(0x71));
    EXPECT_EQ(lu.Libelle, "Oral");
    if (mere == 0x31) {
      EXPECT_FALSE(erreur) << Messages(erreur);
      EXPECT_EQ(lu.NumeroMatiereMere, numero);
      const std::string ecrit = image.EcrireBloc("SOUSMATIERE");
      // The round trip must give back the whole block, its leading 0x71 included, and not just the
      // row.
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    } else {
      // 0x99 is 153 in decimal, the form the message uses. The row is still kept, with parent
      // number 0, so an unknown parent is reported without losing the sub-subject.
      EXPECT_NE(Messages(erreur).find("IDENT = 153"), std::string::npos) << Messages(erreur);
      EXPECT_EQ(lu.NumeroMatiereMere, 0u);
    }
  }
}

}  // namespace
}  // namespace calvane
