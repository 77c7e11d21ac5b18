/*
 * Feeds hand-built RELATIONFAMILLE blocks to the block reader and checks how the kind byte decides
 * where the stored element Ident is looked up. The cases start from a fresh base holding one pupil
 * and one family, since the Idents in the block can be resolved only against rows that already
 * exist. The errors and the row are checked together, because a bad kind is reported without
 * losing the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRelationFamille{'A', 'r', 'T', 'i'};

TBaseEtImage ImageRelationsFamille(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONFAMILLE")});
}

// Pupil 0x21 and family 0x31, each at number 1.
TEST(RelationsFamilleStockees, ElementSelonSonGenre) {
  // Ident 0x21 resolves to number 1 as a pupil; FAM_Aucun and 8 give 0 with the kind error, while
  // FAM_Classe gives 0 without it.
  const struct {
    uint8_t Genre;
    uint32_t Element;
    uint32_t Numero;
    bool ErreurGenre;
  } cas[] = {{FAM_Eleve, 0x21, 1, false},
             {FAM_Aucun, 0x21, 0, true},
             {8, 0x21, 0, true},
             {FAM_Classe, 0x21, 0, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRelationsFamille({24, 0, 0, 0});
    auto& eleves = image.Base->Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = 0x21;
    eleve.Nom = "Martin";
    ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
    auto& familles = image.Base->Table<TXiFamille>();
    TypeFamille famille = familles.NouvelArticle();
    famille.Ident = 0x31;
    famille.Nom = "Sports";
    ASSERT_EQ(familles.TCustomXi::Creer(&famille), 1u);
    // Layout: last Ident, row count, marker, then the row: its Ident, element Ident, family Ident,
    // an integer at 0 and the kind on one byte.
    const Octets bloc = Entier(0x71) + Entier(1) + kArTiRelationFamille + Entier(0x71) +
                        Entier(static_cast<int32_t>(un.Element)) + Entier(0x31) + Entier(0) +
                        Octets{un.Genre};
    const TRef<IErreur> erreur = image.LireBloc("RELATIONFAMILLE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    EXPECT_EQ(messages.find("Element famille référencé inexistant") != std::string::npos,
              un.ErreurGenre)
        << int(un.Genre) << messages;
    if (un.ErreurGenre) {
      EXPECT_NE(messages.find("Erreur conversion déserialisation RELATIONFAMILLE"),
                std::string::npos)
          << messages;
    }
    auto& relations = image.Base->Table<TXiRelationFamille>();
    // The row is kept even after a conversion error, with its element number at 0.
    ASSERT_EQ(relations.NombreArticles(), 1u) << int(un.Genre);
    const TypeRelationFamille& lu = relations.Donnees(relations.NumeroDIdent(0x71));
    EXPECT_EQ(lu.NumeroElement, un.Numero) << int(un.Genre);
    EXPECT_EQ(lu.NumeroFamille, 1u);
    EXPECT_EQ(static_cast<uint8_t>(lu.GenreFamilleElement), un.Genre);
  }
}

}  // namespace
}  // namespace calvane
