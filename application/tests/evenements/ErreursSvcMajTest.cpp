/*
 * Checks that the errors of the update service build their message from their constructor
 * arguments and keep it through a binary write and read. RelireErreur makes the round trip and
 * hands back the bytes as well, which lets one test pin the order of the fields on the wire.
 */
#include <gtest/gtest.h>

#include "shared/maj/ErreursSvcMaj.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane {
namespace {

TRef<IResultat> RelireErreur(IResultat* AErreur, std::string& AOctets) {
  // Writing and reading use separate streams, so the reading starts at the first byte.
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(AErreur, TFSTout::Format());
  AOctets = flux.Octets();
  TMemoryStream lecture(flux.Octets());
  TBinaryFormatter formateur(lecture);
  return Interroger<IResultat>(formateur.LireObjet(TFSTout::Format()));
}

class ErreursSvcMajTest : public ::testing::Test {
 protected:
  // Done once before the first test, because the errors are rebuilt from their bytes.
  static void SetUpTestSuite() { EnregistrerErreursSvcMaj(); }
};

TEST_F(ErreursSvcMajTest, ErrorsRoundTripWithTheirMessages) {
  struct TCas {
    TRef<IResultat> Erreur;
    const char* Message;
  };
  const TCas cas[] = {
      {Creer<TSvcMajErreurVersionInexistante>("3.2"), "La version 3.2 n'est pas disponible."},
      {Creer<TSvcMajErreurVersionEnCours>("3.2"),
       "La version 3.2 est déjà en cours de téléchargement."},
      {Creer<TSvcMajErreurConnecWinHttp>(12029),
       "Connexion internet impossible. Erreur http 12029."},
      {Creer<TSvcMajErreurTypeMimeNonValide>("text/html", "<html/>"),
       "Le Type Mime n'est pas valide : text/html "},
      {Creer<TSvcMajErreurFichierNonSigne>("0x800B0100"),
       "Le fichier reçu n'est pas correctement signe. Code Erreur : 0x800B0100"},
      {Creer<TSvcMajErreurInstallation>("edt.exe (12)"),
       "Un processus en exécution empêche le lancement de l'installation. edt.exe (12) "},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(c.Erreur->GetMessage(), c.Message);
    EXPECT_TRUE(c.Erreur->EstErreur());
    std::string octets;
    TRef<IResultat> relu = RelireErreur(c.Erreur.get(), octets);
    ASSERT_TRUE(relu) << c.Message;
    EXPECT_EQ(relu->GetMessage(), c.Message);
  }
}

TEST_F(ErreursSvcMajTest, MimeErrorKeepsTheReplyAfterTheTypeOnTheWire) {
  auto erreur = Creer<TSvcMajErreurTypeMimeNonValide>("a/b", "corps");
  std::string octets;
  TRef<IResultat> relu = RelireErreur(erreur.get(), octets);
  using namespace std::string_literals;
  // The message of the TErreur part (empty), then the type and the reply.
  const std::string fin = "\0\0\0\0\x03\0\0\0a/b\x05\0\0\0corps"s;
  // The expected ending is 4 + 4 + 3 + 4 + 5 = 20 bytes: each text follows its length in four
  // bytes, low byte first. The size is checked first because the unsigned subtraction below would
  // wrap on a shorter string.
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_EQ(octets.substr(octets.size() - fin.size()), fin);
  // The message shows the type but not the reply, so the reply has to be asked for through its own
  // interface.
  TRef<IErreurTypeMimeNonValide> mime = Interroger<IErreurTypeMimeNonValide>(relu);
  ASSERT_TRUE(mime);
  EXPECT_EQ(mime->GetContenuReponse(), "corps");
}

}  // namespace
}  // namespace calvane
