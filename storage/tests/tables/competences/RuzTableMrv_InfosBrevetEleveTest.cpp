/*
 * Checks from which product and version the INFOSBREVETELEVE and LV1 tables exist, then reads a
 * hand-built INFOSBREVETELEVE row and writes it back. The row refers to a pupil and a level by
 * Ident, so both are created in the base before the block is read. A missing level is reported as
 * an error, yet the row is still loaded.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_InfosBrevetEleve.h"
#include "storage/tables/matieres/RuzTableMrv_LV1.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageInfosBrevetEtLV1(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("INFOSBREVETELEVE"), InstanciateurTableMrv("LV1")});
}

TEST(InfosBrevetElevesStockees, PremieresVersions) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Brevet, LV1;
  } cas[] = {{PQS_CALVANE, {9, 0, 0, 9}, false, true},
             {PQS_CALVANE, {9, 0, 1, 0}, true, true},
             {PQS_MORVEX, {19, 0, 0, 0}, false, false},
             {PQS_ZAV, {16, 0, 0, 0}, false, true},
             {PQS_ZAV, {20, 0, 0, 0}, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfosBrevetEtLV1(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("INFOSBREVETELEVE") != nullptr, un.Brevet)
        << int(un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LV1") != nullptr, un.LV1) << int(un.Produit);
  }
}

// Pupil 0x21 and level 0x31 at number 1; the optional references empty.
TEST(InfosBrevetElevesStockees, LigneRelueEtReecriteALIdentique) {
  // Level 0x31 resolves to number 1. Ident 0 gives number 0 and, unlike an empty optional
  // reference, an error.
  const struct {
    uint32_t Palier;
    uint32_t NumeroPalier;
    bool Erreur;
  } cas[] = {{0x31, 1, false}, {0, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfosBrevetEtLV1({24, 0, 0, 0}, PQS_CALVANE);
    auto& eleves = image.Base->Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = 0x21;
    eleve.Nom = "Martin";
    ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
    auto& paliers = image.Base->Table<TXiPalier>();
    TypePalier palier = paliers.NouvelArticle();
    palier.Ident = 0x31;
    palier.Libelle = "Palier 3";
    ASSERT_EQ(paliers.TCustomXi::Creer(&palier), 1u);
    Octets date(8);
    const double valeur = 45400.0;
    std::memcpy(date.data(), &valeur, 8);
    // The fields have no tags, so their order matters: the 3 must land in
    // EvaluationA2LangueRegionale, between neighbours left at zero.
    const Octets bloc = Entier(0x41) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x41) +
                        Entier(0x21) + Entier(static_cast<int32_t>(un.Palier)) + Entier(0) +
                        Entier(3) + Entier(0) + Entier(0) + date;
    const TRef<IErreur> erreur = image.LireBloc("INFOSBREVETELEVE", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    auto& infos = image.Base->Table<TXiInfosBrevetEleve>();
    ASSERT_EQ(infos.NombreArticles(), 1u);
    // The row is found by its stored Ident, so no row number is assumed.
    const TypeInfosBrevetEleve& lue = infos.Donnees(infos.NumeroDIdent(0x41));
    EXPECT_EQ(lue.NumeroPalier, un.NumeroPalier);
    EXPECT_EQ(lue.EvaluationA2LangueRegionale, 3u);
    EXPECT_EQ(lue.DateAttestationSocle, 45400.0);
    // Lookup by pupil 1 and level 1, and the byte-for-byte rewrite, are checked where both
    // references resolved.
    if (!un.Erreur) {
      EXPECT_EQ(infos.ChercherInfos(1, 1), infos.NumeroDIdent(0x41));
      const std::string ecrit = image.EcrireBloc("INFOSBREVETELEVE");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

}  // namespace
}  // namespace calvane
