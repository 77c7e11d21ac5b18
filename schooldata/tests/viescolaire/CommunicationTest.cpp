/*
 * Checks the table of communications with pupils' contacts and the table of media they refer to.
 * The fixture creates two pupils and one medium in each direction, and a helper adds
 * communications through the table's own Creer, which checks the references. The tests cover the
 * lists by pupil and medium, the direction taken from the medium, and the rules that keep
 * predefined media unique and locked. Rows are created inside a fresh base for each test.
 */
#include <gtest/gtest.h>

#include <iterator>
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
    // The qualified call selects the Creer of TCustomXi, which takes a pointer to a row, instead
    // of the table's own. The number it returns is what other rows refer to, so that is kept
    // rather than the Ident.
    FEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    eleve.Ident = 12;
    eleve.Nom = "Durand";
    FAutreEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    auto& medias = FBase->Table<TXiMedia>();
    TypeMedia media;
    media.Libelle = "Téléphone";
    media.Envoi = true;
    // Both media carry the same label; they can coexist because their directions differ.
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

  // Must stay declared before FCommunications, whose initialiser reads it; members are initialised
  // in declaration order.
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
  // The later communication was created first, so this order shows sorting by date and not by
  // creation.
  EXPECT_EQ(FCommunications.CommunicationsDEleve(FEleve), (std::vector<uint32_t>{tot, tard}));
  EXPECT_EQ(FCommunications.CommunicationsDeMedia(FMediaReception), (std::vector<uint32_t>{tot}));
  EXPECT_TRUE(FCommunications.CommunicationsDePersonnel(3).empty());
}

TEST_F(Communications, RecueSelonLeSensDuMedia) {
  const struct {
    uint32_t Media;
    // The answer comes from the medium's Envoi flag: a sending medium means not received. Medium 0
    // is accepted as "none" and also answers false.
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
  // A medium is optional, but a number other than 0 must be that of an existing row; 77 is not.
  EXPECT_ANY_THROW(Communication(FEleve, 45000, 77));
}

// The six predefined media each way, as every base holds them.
TEST_F(Communications, TwelvePredefinedMediaFoundByDirection) {
  auto& medias = FBase->Table<TXiMedia>();
  const struct {
    TypeOrigineCreationMedia Origine;
    // The telephone's label differs from the "Téléphone" that SetUp gave to a user medium in each
    // direction, as a label cannot serve twice in one direction.
    const char* Libelle;
  } predefinis[] = {{OCM_Pre_Telephone, "Tél. prédéfini"},
                    {OCM_Pre_Lettre, "Courrier"},
                    {OCM_Pre_Fax, "Fax"},
                    {OCM_Pre_Mail, "E-mail"},
                    {OCM_Pre_Entretien, "Entretien"},
                    {OCM_Pre_SMS, "SMS"}};
  // Filled in the order of predefinis, so one index gives the origin and both of its rows.
  std::vector<uint32_t> envoi, reception;
  for (const auto& un : predefinis)
    for (bool sens : {true, false}) {
      TypeMedia media = medias.NouvelArticle();
      media.OrigineCreation = un.Origine;
      media.Libelle = un.Libelle;
      media.Envoi = sens;
      (sens ? envoi : reception).push_back(medias.Creer(media));
    }
  for (size_t rang = 0; rang < std::size(predefinis); ++rang) {
    EXPECT_EQ(medias.MediaDOrigine(predefinis[rang].Origine, true), envoi[rang]);
    EXPECT_EQ(medias.MediaDOrigine(predefinis[rang].Origine, false), reception[rang]);
    EXPECT_NE(envoi[rang], reception[rang]);
    EXPECT_FALSE(medias.ModificationAutorisee(envoi[rang]));
    EXPECT_FALSE(medias.SuppressionAutorisee(reception[rang]));
  }
  // User media exist at this point, yet a search by origin answers 0 for them: that origin does
  // not identify a single row.
  EXPECT_EQ(medias.MediaDOrigine(OCM_Utilisateur, true), 0u);
  EXPECT_TRUE(medias.SuppressionAutorisee(FMediaEnvoi));
  // A second row of one origin and direction is refused.
  TypeMedia enDouble = medias.NouvelArticle();
  // The label is new, so the refusal rests on the origin and direction alone.
  enDouble.OrigineCreation = OCM_Pre_Fax;
  enDouble.Libelle = "Télécopie";
  enDouble.Envoi = true;
  EXPECT_ANY_THROW(medias.Creer(enDouble));
  // By label, in each direction.
  EXPECT_EQ(medias.MediasEnvoi().size(), 7u);
  // "Courrier" comes first of the incoming ones.
  EXPECT_EQ(medias.MediasReception().front(), reception[1]);
  EXPECT_EQ(medias.Libelle(reception[1]), "Courrier");
  EXPECT_EQ(medias.Libelle(99), "");
  // An unknown number reads as a user medium with an empty label.
  EXPECT_EQ(medias.OrigineCreation(99), OCM_Utilisateur);
}

TEST_F(Communications, AUserMediumTakesAPredefinedLabelOnlyTheOtherWay) {
  auto& medias = FBase->Table<TXiMedia>();
  TypeMedia predefini = medias.NouvelArticle();
  predefini.OrigineCreation = OCM_Pre_Entretien;
  predefini.Libelle = "Entretien";
  predefini.Envoi = true;
  medias.Creer(predefini);
  TypeMedia utilisateur = medias.NouvelArticle();
  utilisateur.Libelle = "Entretien";
  utilisateur.Envoi = true;
  // Same label and same direction are refused even though the origins differ. Turning Envoi to
  // false is the sole change before the next Creer succeeds.
  EXPECT_ANY_THROW(medias.Creer(utilisateur));
  utilisateur.Envoi = false;
  const uint32_t recu = medias.Creer(utilisateur);
  EXPECT_EQ(medias.MediaDeLibelle("Entretien", false), recu);
  EXPECT_EQ(medias.OrigineCreation(recu), OCM_Utilisateur);
}

}  // namespace
}  // namespace calvane
