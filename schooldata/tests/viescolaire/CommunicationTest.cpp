#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Media.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Communications : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeEleve eleve = FBase->Table<TXiEleve>().NouvelArticle();
    eleve.Ident = 11;
    eleve.Nom = "Martin";
    FEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    eleve.Ident = 12;
    eleve.Nom = "Durand";
    FAutreEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    auto& medias = FBase->Table<TXiMedia>();
    TypeMedia media;
    media.Libelle = "Téléphone";
    media.Envoi = true;
    FMediaEnvoi = medias.Creer(media);
    media.Envoi = false;
    FMediaReception = medias.Creer(media);
  }
  uint32_t Communication(uint32_t AEleve, TDateTime ADate, uint32_t AMedia) {
    TypeCommunication communication;
    communication.NumeroEleve = AEleve;
    communication.Date = ADate;
    communication.NumeroMedia = AMedia;
    return FCommunications.Creer(communication);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiCommunication& FCommunications = FBase->Table<TXiCommunication>();
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FMediaEnvoi = 0;
  uint32_t FMediaReception = 0;
};

TEST_F(Communications, UnePersonneParDateDansLOrdre) {
  const uint32_t tard = Communication(FEleve, 45010, FMediaEnvoi);
  Communication(FAutreEleve, 45005, FMediaEnvoi);
  const uint32_t tot = Communication(FEleve, 45001, FMediaReception);
  EXPECT_EQ(FCommunications.CommunicationsDEleve(FEleve), (std::vector<uint32_t>{tot, tard}));
  EXPECT_EQ(FCommunications.CommunicationsDeMedia(FMediaReception), (std::vector<uint32_t>{tot}));
  EXPECT_TRUE(FCommunications.CommunicationsDePersonnel(3).empty());
}

TEST_F(Communications, RecueSelonLeSensDuMedia) {
  const struct {
    uint32_t Media;
    bool Recue;
  } cas[] = {{FMediaReception, true}, {FMediaEnvoi, false}, {0, false}};
  for (const auto& un : cas) {
    const uint32_t numero = Communication(FEleve, 45000 + un.Media, un.Media);
    EXPECT_EQ(FCommunications.EstRecue(numero), un.Recue) << un.Media;
  }
  EXPECT_FALSE(FCommunications.EstRecue(0));
  EXPECT_FALSE(FCommunications.EstRecue(99));
}

TEST_F(Communications, UnEleveEstExige) {
  EXPECT_ANY_THROW(Communication(0, 45000, FMediaEnvoi));
  EXPECT_ANY_THROW(Communication(FEleve, 45000, 77));
}

}  // namespace
}  // namespace calvane
