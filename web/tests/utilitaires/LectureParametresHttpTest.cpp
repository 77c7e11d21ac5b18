// Reading an element of the parameters by its kind, in a session that enciphers its numbers.

#include <gtest/gtest.h>

#include <string>

#include "platform/xml/DocumentXml.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {
namespace {

// Class 3A and pupil LEA; the session enciphers numbers table by table.
class LectureParametresHttpTest : public ::testing::Test {
 protected:
  LectureParametresHttpTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FClasse = FPersonnes.Classe("3A");
    FEleve = FPersonnes.Eleve("LEA");
    FSession->ParametresMrv().FCryptageXml = FChiffrement;
  }
  // The element node "<E N=… G=…/>" read back: its row, 0 when refused.
  uint32_t Lire(const std::string& ANumero, const std::string& AGenre, uint8_t* AGenreLu = nullptr) {
    FDocument = TDocumentXml::Charger("<E N=\"" + ANumero + "\" G=\"" + AGenre + "\"/>");
    TPretCryptageXml pret(FXmlDonnee, FChiffrement.get());
    uint32_t numero = 0;
    uint8_t genre = 0;
    const bool lu = LireElementParGenreHttp(FSession->ParametresMrv(), FXmlDonnee,
                                            FDocument.ElementDocument(), numero, genre);
    if (AGenreLu) *AGenreLu = genre;
    return lu ? numero : 0;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  std::unique_ptr<TSessionUtilisateurXmlMrv> FSession =
      FRegistre.SessionWeb(Espace_Professeur, 5, {});
  TRef<TCryptageXml> FChiffrement = Creer<TCryptageXml>(12, true);
  TXmlDonnee FXmlDonnee{*FBase};
  TDocumentXml FDocument;
  uint32_t FClasse = 0, FEleve = 0;
};

// A class named by its own table's cipher, as a list names it, is its row with its kind; named
// by another table's cipher, or of a kind no builder reads, or without a kind, it is refused; a
// pupil is read as the dialogue reads people.
TEST_F(LectureParametresHttpTest, AnElementIsReadByTheBuilderOfItsKind) {
  const uint32_t identClasse = TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasse);
  uint8_t genre = 0;
  EXPECT_EQ(Lire(FChiffrement->ChiffrerNumero(identClasse, "TXiClasse"), "1", &genre), FClasse);
  EXPECT_EQ(genre, 1);
  struct Cas {
    const char* Nom;
    std::string Numero;
    std::string Genre;
  };
  const Cas refus[] = {
      {"chiffre d'une autre table", FChiffrement->ChiffrerNumero(identClasse, "TXiGroupe"), "1"},
      {"genre sans table", FChiffrement->ChiffrerNumero(identClasse, "TXiClasse"), "59"},
      {"genre hors bornes", FChiffrement->ChiffrerNumero(identClasse, "TXiClasse"), "61"},
      {"genre illisible", FChiffrement->ChiffrerNumero(identClasse, "TXiClasse"), "-1"},
  };
  for (const Cas& c : refus) EXPECT_EQ(Lire(c.Numero, c.Genre), 0u) << c.Nom;
  EXPECT_EQ(Lire(FChiffrement->ChiffrerNumero(FEleve, "TXiEleve"), "4", &genre), FEleve);
  EXPECT_EQ(genre, 4);
}

}  // namespace
}  // namespace calvane
