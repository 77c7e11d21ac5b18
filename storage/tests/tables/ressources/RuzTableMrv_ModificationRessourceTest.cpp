#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/ressources/RuzTableMrv_ModificationRessource.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageModificationsRessource(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MODIFICATIONRESSOURCE")});
}

// The class 0x51 and the partition 0x52, each at number 1, and the tables
// of their kinds.
void RemplirRessourcesModification(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  auto& classes = base.Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Ident = 0x51;
  classe.Nom = "3A";
  ASSERT_EQ(classes.TCustomXi::Creer(&classe), 1u);
  auto& partitions = base.Table<TXiPartition>();
  TypePartition partition = partitions.NouvelArticle();
  partition.Ident = 0x52;
  ASSERT_EQ(partitions.TCustomXi::Creer(&partition), 1u);
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessourceEx>(), ClasseEx, &classes);
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessourceEx>(), PartitionEx, &partitions);
}

// Ident, kind, resource, modification kind, then 52 dates: week 3 set.
Octets LigneModificationRessource(uint8_t AGenre, uint32_t ARessource) {
  Octets dates(52 * 8, 0);
  const double date = 45200.75;
  std::memcpy(dates.data() + 2 * 8, &date, 8);
  return Entier(0x71) + Octets{AGenre} + Entier(static_cast<int32_t>(ARessource)) + Octets{1} +
         dates;
}

TEST(ModificationsRessourceStockees, RessourceSelonSonGenre) {
  const struct {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{ClasseEx, 0x51, 1, ""},
             {PartitionEx, 0x52, 1, ""},
             {ClasseEx, 0x99, 0, "IDENT = 153"},
             {InvalideEx, 0x51, 0, "Ressource inexistante"},
             {200, 0x51, 0, "Ressource inexistante"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageModificationsRessource({24, 0, 0, 0}, PQS_CALVANE);
    RemplirRessourcesModification(image);
    const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} +
                        LigneModificationRessource(un.Genre, un.Ressource);
    const TRef<IErreur> erreur = image.LireBloc("MODIFICATIONRESSOURCE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    else
      EXPECT_FALSE(erreur) << messages;
    auto& modifications = image.Base->Table<TXiModificationRessource>();
    ASSERT_EQ(modifications.NombreArticles(), 1u) << int(un.Genre);
    const TypeModificationRessource& lue = modifications.Donnees(modifications.NumeroDIdent(0x71));
    EXPECT_EQ(lue.NumeroRessource, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.GenreModification, gmrZavActualise);
    EXPECT_EQ(lue.DatesModification[2], 45200.75);
    EXPECT_EQ(lue.DatesModification[3], 0.0);
    if (!*un.Erreur) {
      const std::string ecrit = image.EcrireBloc("MODIFICATIONRESSOURCE");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

}  // namespace
}  // namespace calvane
