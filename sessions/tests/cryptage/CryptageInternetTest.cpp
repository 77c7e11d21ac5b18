#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cctype>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "http/compression/CompresseurHttp.h"
#include "http/tests/InflateIndependant.h"
#include "platform/compression/Deflate.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "sessions/cryptage/Base64.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/tests/ClientEssai.h"
#include "transport/chiffrement/ExceptionChiffrement.h"

namespace calvane {
namespace {

TEST(CryptageInternet, GoldenVectorsBothWays) {
  struct Cas {
    const char* Clair;
    const char* Cle;
    const char* Vecteur;
    const char* Chiffre;
  };
  const Cas cas[] = {
      {"1", "", "", "C4CA4238A0B923820DCC509A6F75849B3FA959B13967E0EF176069E01E23C8D7"},
      {"7", "ABCDEFGHIJKLMNOP", "abcdefghijklmnop",
       "A2E0818881F3C1AFA58E78EC302FAEC231213F27185FCE49747A46B80E2EAC6B"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TCryptageInternet::FluxCrypteString(c.Clair, c.Cle, c.Vecteur, false), c.Chiffre);
    EXPECT_EQ(TCryptageInternet::FluxDecrypteString(c.Chiffre, c.Cle, c.Vecteur, false), c.Clair);
    // The scripted client's own cipher agrees.
    EXPECT_EQ(TClientEssai::Chiffrer(c.Clair, c.Cle, c.Vecteur), c.Chiffre);
    std::string minuscules = c.Chiffre;
    for (char& ch : minuscules) ch = static_cast<char>(std::tolower(ch));
    EXPECT_EQ(TCryptageInternet::FluxDecrypteString(minuscules, c.Cle, c.Vecteur, false), c.Clair);
  }
}

// Sessions taking turns on one thread, more of them than the thread keeps the digests of, with
// keys that are prefixes of each other and a key that is another session's vector: each text
// is enciphered as the scripted client does it with that session's own key and vector, and
// another session's key does not read it.
TEST(CryptageInternet, SessionsTakingTurnsEachKeepTheirOwnKeyAndVector) {
  const std::pair<const char*, const char*> sessions[] = {
      {"cle1", "vec1"}, {"cle10", "vec10"},   {"vec1", "cle1"},  {"", "vec2"},
      {"cle3", ""},     {"clé4", "vecteur4"}, {"cle1", "vec10"},
  };
  for (int tour = 0; tour < 3; ++tour) {
    for (size_t i = 0; i < std::size(sessions); ++i) {
      const auto& [cle, vecteur] = sessions[i];
      const std::string texte =
          "{\"tour\":" + std::to_string(tour) + ",\"session\":" + std::to_string(i) + "}";
      SCOPED_TRACE(texte);
      const std::string chiffre = TCryptageInternet::FluxCrypteString(texte, cle, vecteur, false);
      EXPECT_EQ(chiffre, TClientEssai::Chiffrer(texte, cle, vecteur));
      EXPECT_EQ(TCryptageInternet::FluxDecrypteString(chiffre, cle, vecteur, false), texte);
      const auto& [autreCle, autreVecteur] = sessions[(i + 1) % std::size(sessions)];
      EXPECT_THROW(TCryptageInternet::FluxDecrypteString(chiffre, autreCle, autreVecteur, false),
                   EExceptionChiffrement);
    }
  }
}

// Each session's prepared cipher, the sessions taking turns, one of them changing its key and
// vector from stage to stage as a login does: the same bytes as the scripted client's cipher,
// read back through the prepared cipher and by no other key.
TEST(CryptageInternet, PreparedCiphersOfSessionsTakingTurnsFollowTheirKeys) {
  const std::pair<const char*, const char*> etapes[][3] = {
      {{"", ""}, {"", "vec1"}, {"cle1", "vec1"}},
      {{"cle2", "vec2"}, {"cle2", "vec2"}, {"cle2", "vec3"}},
      {{"vec1", "cle1"}, {"clé4", "vecteur4"}, {"", "vec1"}},
  };
  TChiffreurSessionInternet chiffreurs[std::size(etapes)];
  for (size_t etape = 0; etape < 3; ++etape)
    for (size_t i = 0; i < std::size(etapes); ++i) {
      const auto& [cle, vecteur] = etapes[i][etape];
      const std::string texte =
          "{\"etape\":" + std::to_string(etape) + ",\"session\":" + std::to_string(i) + "}";
      SCOPED_TRACE(texte);
      for (bool compression : {false, true}) {
        const std::string chiffre =
            TCryptageInternet::FluxCrypteString(texte, cle, vecteur, compression, chiffreurs[i]);
        EXPECT_EQ(chiffre, TCryptageInternet::FluxCrypteString(texte, cle, vecteur, compression));
        EXPECT_EQ(TClientEssai::Dechiffrer(chiffre, cle, vecteur, compression), texte);
      }
      const std::string chiffre = TClientEssai::Chiffrer(texte, cle, vecteur);
      EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(chiffre, cle, vecteur, false,
                                                         TCryptageInternet::KTailleMaxDecompression,
                                                         chiffreurs[i]),
                texte);
      const auto& [autreCle, autreVecteur] = etapes[(i + 1) % std::size(etapes)][etape];
      EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(chiffre, autreCle, autreVecteur, false,
                                                         TCryptageInternet::KTailleMaxDecompression,
                                                         chiffreurs[i]),
                "");
    }
}

// A reply enciphered on another thread goes through a copy of its session's cipher, while the
// session deciphers its next call with its own: used in turns, each gives the bytes of a cipher
// made afresh.
TEST(CryptageInternet, ACopyOfAPreparedCipherAndItsOriginalUsedInTurns) {
  TChiffreurSessionInternet session;
  const TChiffreurAES128Prepare copie = session.Chiffreur("cle1", "vec1");
  for (int tour = 0; tour < 3; ++tour) {
    const std::string texte = "{\"tour\":" + std::to_string(tour) + ",\"texte\":\"é\"}";
    for (bool compression : {false, true})
      EXPECT_EQ(TCryptageInternet::FluxCrypteString(texte, "cle1", compression, copie),
                TCryptageInternet::FluxCrypteString(texte, "cle1", "vec1", compression))
          << tour;
    EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(
                  TClientEssai::Chiffrer(texte, "cle1", "vec1"), "cle1", "vec1", false,
                  TCryptageInternet::KTailleMaxDecompression, session),
              texte)
        << tour;
  }
}

// A reply whose check value is made on one thread and its cipher on another: the two steps
// give the bytes of one, with and without compression; the check value given is the one
// written, so that a check value of another text makes a reply that does not read back.
TEST(CryptageInternet, ACheckValueMadeApartGivesTheBytesOfOneStep) {
  struct Cas {
    const char* Texte;
    const char* Cle;
    const char* Vecteur;
  };
  const Cas cas[] = {
      {"", "", ""},
      {"1", "cle1", "vec1"},
      {"{\"nom\":\"élève\",\"classe\":\"6A\"}", "clé4", "vecteur4"},
  };
  TChiffreurSessionInternet session;
  for (const Cas& c : cas)
    for (bool compression : {false, true}) {
      SCOPED_TRACE(std::string(c.Texte) + (compression ? " deflate" : ""));
      const TChiffreurAES128Prepare& chiffreur = session.Chiffreur(c.Cle, c.Vecteur);
      const std::string empreinte = TCryptageInternet::EmpreinteFlux(c.Texte, c.Cle);
      const std::string chiffre =
          TCryptageInternet::FluxCrypteStringEmpreinte(c.Texte, empreinte, compression, chiffreur);
      EXPECT_EQ(chiffre,
                TCryptageInternet::FluxCrypteString(c.Texte, c.Cle, c.Vecteur, compression));
      EXPECT_EQ(TClientEssai::Dechiffrer(chiffre, c.Cle, c.Vecteur, compression), c.Texte);
      const std::string autre = TCryptageInternet::FluxCrypteStringEmpreinte(
          c.Texte, TCryptageInternet::EmpreinteFlux("autre", c.Cle), compression, chiffreur);
      EXPECT_EQ(autre.substr(32), chiffre.substr(32));
      EXPECT_THROW(TClientEssai::Dechiffrer(autre, c.Cle, c.Vecteur, compression),
                   std::runtime_error);
    }
}

TEST(CryptageInternet, BrowserCompressionIsHexadecimalTextDeflated) {
  std::string texte = "{\"nom\":\"élève\"}";
  std::string chiffre = TClientEssai::Chiffrer(texte, "cle", "vec", true);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(chiffre, "cle", "vec", true), texte);
  // Server to browser: the UTF-8 bytes themselves are deflated.
  std::string reponse = TCryptageInternet::FluxCrypteString(texte, "cle", "vec", true);
  EXPECT_EQ(TClientEssai::Dechiffrer(reponse, "cle", "vec", true), texte);
}

// Enciphered payloads of every size, each side of the size where the deflate state changes,
// up to one longer than the largest window: deciphered, zlib's own inflate gives them back.
TEST(CryptageInternet, DeflatedPayloadsOfEverySizeInflateWithZlib) {
  for (size_t taille : essai::KTaillesEssaiDeflate) {
    const std::string texte = essai::TexteRepetitif(taille);
    const std::string chiffre = TCryptageInternet::FluxCrypteString(texte, "cle", "vec", true);
    const std::string clair =
        TClientEssai::Aes(TClientEssai::DepuisHexa(chiffre.substr(32)), "cle", "vec", false);
    EXPECT_EQ(essai::InflateIndependant(clair), texte) << taille;
  }
}

// Payloads that must not give data, and what they give instead.
TEST(CryptageHttp, RefusedPayloads) {
  const std::string bon = TCryptageInternet::FluxCrypteString("{\"a\":1}", "cle", "", false);
  std::string retourne = bon;
  retourne[40] = retourne[40] == 'A' ? 'B' : 'A';
  std::string controle = bon;
  controle[3] = controle[3] == 'A' ? 'B' : 'A';
  std::string nonHexa = bon;
  nonHexa[40] = 'G';
  enum class Issue { Vide, Conversion, Decompression };
  struct Cas {
    const char* Nom;
    std::string Chiffre;
    std::string Cle;
    bool Compression;
    Issue Attendu;
  };
  std::string gonfle = TClientEssai::Chiffrer(std::string(2000, 'x'), "cle", "", true);
  std::string pasDeflate = TCryptageInternet::FluxCrypteString("pas deflate", "cle", "", false);
  const Cas cas[] = {
      {"wrong key", bon, "autre", false, Issue::Vide},
      {"flipped ciphertext digit", retourne, "cle", false, Issue::Vide},
      {"flipped check digit", controle, "cle", false, Issue::Vide},
      {"32 characters", bon.substr(0, 32), "cle", false, Issue::Vide},
      {"48 characters", bon.substr(0, 48), "cle", false, Issue::Vide},
      {"non-hexadecimal", nonHexa, "cle", false, Issue::Conversion},
      {"does not inflate", pasDeflate, "cle", true, Issue::Decompression},
  };
  for (const Cas& c : cas) {
    auto dechiffrer = [&] {
      return TCryptageHttp::DecrypterDonnees(c.Chiffre, c.Cle, "", false, TypeModeEncodageHttp::AES,
                                             c.Compression);
    };
    switch (c.Attendu) {
      case Issue::Vide:
        EXPECT_EQ(dechiffrer(), "") << c.Nom;
        break;
      case Issue::Conversion:
        EXPECT_THROW(dechiffrer(), EConvertError) << c.Nom;
        break;
      case Issue::Decompression:
        EXPECT_THROW(dechiffrer(), ECompressionHttp) << c.Nom;
        break;
    }
  }
  // Inflating past the limit is refused as a stream that does not inflate.
  EXPECT_EQ(TCryptageHttp::DecrypterDonnees(gonfle, "cle", "", false, TypeModeEncodageHttp::AES,
                                            true, 4001),
            std::string(2000, 'x'));
  EXPECT_THROW(TCryptageHttp::DecrypterDonnees(gonfle, "cle", "", false, TypeModeEncodageHttp::AES,
                                               true, 3999),
               ECompressionHttp);
  // Plain mode leaves the text as it is.
  EXPECT_EQ(
      TCryptageHttp::DecrypterDonnees("texte", "", "", false, TypeModeEncodageHttp::Clair, false),
      "texte");
}

TEST(CryptageInternet, RandomTextsAndInterleave) {
  std::string aleas = TCryptageInternet::GenererAleas(200);
  ASSERT_EQ(aleas.size(), 200u);
  for (char c : aleas) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  EXPECT_NE(TCryptageInternet::GenererAleas(16), TCryptageInternet::GenererAleas(16));
  std::string mele = TCryptageInternet::AjouterTexteAleatoire("abc");
  ASSERT_EQ(mele.size(), 6u);
  EXPECT_EQ(std::string() + mele[0] + mele[2] + mele[4], "abc");
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire("xaybzc"), "abc");
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString("C3A9"), "é");
}

TEST(CryptageInternet, WebServiceForm) {
  TChiffreurAES128 chiffreur(HacherMD5("motdepasse").Valeur, TypeModeAES::ECB);
  std::string chiffre = TCryptageInternet::FluxCrypteStringWebService("élève", chiffreur);
  EXPECT_EQ(chiffre.substr(0, 32), "6d48e80117e1db8c706ad85df72098c2");
  EXPECT_EQ(chiffre.substr(32, 10), "0000000005");
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(chiffre, chiffreur), "élève");
  std::string abime = chiffre;
  abime[0] = abime[0] == 'a' ? 'b' : 'a';
  EXPECT_EQ(TCryptageInternet::TryFluxDecrypteStringWebService(abime, chiffreur), "");
}

TEST(Base64, BrowserLinesAndRefusals) {
  std::string octets;
  ASSERT_TRUE(DecoderBase64("QUJD\r\nREVG\nRw==", octets));
  EXPECT_EQ(octets, "ABCDEFG");
  EXPECT_TRUE(DecoderBase64("", octets));
  EXPECT_EQ(octets, "");
  for (const char* faux : {"Q", "QQ=A", "QQ===", "Q@==", "=QQ="})
    EXPECT_FALSE(DecoderBase64(faux, octets)) << faux;
}

TEST(CryptageXml, RowIdentifiers) {
  for (bool parTable : {false, true}) {
    TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(42, parTable);
    EXPECT_EQ(cryptage->ChiffrerNumero(0, "Eleves"), "0");
    EXPECT_EQ(cryptage->DechiffrerNumero("0", "Eleves"), 0u);
    EXPECT_EQ(cryptage->DechiffrerNumero("-5", "Eleves"), 0u);
    std::string texte = cryptage->ChiffrerNumero(123456, "Eleves");
    ASSERT_EQ(texte.size(), 12u);
    EXPECT_EQ(cryptage->DechiffrerNumero(texte, "Eleves"), 123456u);
    EXPECT_THROW(cryptage->DechiffrerNumero(texte.substr(0, 11), "Eleves"),
                 EExceptionCryptageDechiffrement);
    std::string faux = texte;
    faux[0] = faux[0] == 'A' ? 'B' : 'A';
    EXPECT_THROW(cryptage->DechiffrerNumero(faux, "Eleves"), EExceptionCryptageDechiffrement);
    boost::json::object parametres = cryptage->GetJSONParametres();
    EXPECT_EQ(parametres.contains("ChiffCom"), !parTable);
    EXPECT_EQ(parametres["NumeroSession"].as_int64(), 42);
  }
  TRef<TCryptageXml> parTable = Creer<TCryptageXml>(1, true);
  std::string texte = parTable->ChiffrerNumero(7, "Eleves");
  EXPECT_NE(texte, parTable->ChiffrerNumero(7, "Classes"));
  try {
    parTable->DechiffrerNumero(texte, "Classes");
    ADD_FAILURE() << "the wrong table name deciphered";
  } catch (const EExceptionCryptageDechiffrement& erreurLevee) {
    EXPECT_EQ(erreurLevee.Message(), "DeChiffrementIdent");
  }
}

// The bytes the data server and the browser read back: the check digits of MD5 (salt, decimal
// number, table name when salted) and the number's little-endian bytes under RC4, keyed per
// table by MD5 (table name + the key's digits). The check reads in either case, the ciphered
// digits in upper case only.
TEST(CryptageXml, RowIdentifiersGoldenBytes) {
  TChiffreurRC4::TypeCle cle{};
  for (size_t i = 0; i < cle.size(); ++i) cle[i] = static_cast<uint8_t>(17 * i + 3);
  const struct {
    bool ParTable;
    uint32_t Numero;
    const char* Table;
    const char* Texte;
  } cas[] = {
      {false, 7, "Eleves", "03ED0697FC96"},
      {false, 123456, "Classes", "729C4175FD96"},
      {true, 7, "Eleves", "0CFB7F8499DF"},
      {true, 123456, "Classes", "5A43D6980AE7"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(5, c.ParTable, cle, "AleaDeLaSession");
    EXPECT_EQ(cryptage->ChiffrerNumero(c.Numero, c.Table), c.Texte);
    std::string texte = c.Texte;
    EXPECT_EQ(cryptage->DechiffrerNumero(texte, c.Table), c.Numero);
    for (size_t i = 0; i < 4; ++i) texte[i] = static_cast<char>(std::tolower(texte[i]));
    EXPECT_EQ(cryptage->DechiffrerNumero(texte, c.Table), c.Numero);
    texte = c.Texte;
    for (size_t i = 4; i < texte.size(); ++i) texte[i] = static_cast<char>(std::tolower(texte[i]));
    ASSERT_NE(texte, c.Texte);
    EXPECT_THROW(cryptage->DechiffrerNumero(texte, c.Table), EExceptionCryptageDechiffrement);
  }
  EXPECT_EQ(Creer<TCryptageXml>(5, true, cle, "AleaDeLaSession")->GetJSONParametres()["Cle"],
            "031425364758697A8B9CADBECFE0F102");
}

// The receiver of an entry rebuilds the session's cipher from its parameters: the rows the replies
// carried read back, with the table names or without; broken parameters give no cipher.
// Rows of several tables in turn from one session's cipher give what a fresh cipher of the same
// key gives for each, and read back under their own table only.
TEST(CryptageXml, TablesInTurnEachKeepTheirOwnKey) {
  TChiffreurRC4::TypeCle cle{};
  for (size_t i = 0; i < cle.size(); ++i) cle[i] = static_cast<uint8_t>(17 * i + 3);
  TRef<TCryptageXml> session = Creer<TCryptageXml>(9, true, cle, "AleaDeLaSession");
  const std::pair<uint32_t, const char*> lignes[] = {
      {7, "Eleves"}, {7, "Classes"}, {8, "Eleves"}, {1, "Classe"}, {7, "Classes"}, {9, "Eleves"},
  };
  for (const auto& [numero, table] : lignes) {
    SCOPED_TRACE(std::string(table) + " " + std::to_string(numero));
    TRef<TCryptageXml> neuve = Creer<TCryptageXml>(9, true, cle, "AleaDeLaSession");
    const std::string texte = session->ChiffrerNumero(numero, table);
    EXPECT_EQ(texte, neuve->ChiffrerNumero(numero, table));
    EXPECT_EQ(session->DechiffrerNumero(texte, table), numero);
    const char* autre = std::string_view(table) == "Eleves" ? "Classes" : "Eleves";
    EXPECT_THROW(session->DechiffrerNumero(texte, autre), EExceptionCryptageDechiffrement);
  }
}

TEST(CryptageXml, RebuiltFromItsParametersReadsTheRows) {
  for (bool parTable : {false, true}) {
    TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(42, parTable);
    const std::string texte = cryptage->ChiffrerNumero(123456, "TXiEleve");
    TRef<TCryptageXml> relu = TCryptageXml::DepuisJSONParametres(cryptage->GetJSONParametres());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->DechiffrerNumero(texte, "TXiEleve"), 123456u);
    EXPECT_EQ(relu->ChiffrerNumero(123456, "TXiEleve"), texte);
  }
  const boost::json::object bonnes = Creer<TCryptageXml>(3, true)->GetJSONParametres();
  const struct {
    const char* Cle;
    boost::json::value Valeur;
  } casCasses[] = {{"Cle", "0011"},
                   {"Cle", "ZZ112233445566778899AABBCCDDEEFF"},
                   {"Cle", 5},
                   {"Alea", nullptr},
                   {"NumeroSession", -1},
                   {"NumeroSession", "3"}};
  for (const auto& cas : casCasses) {
    boost::json::object parametres = bonnes;
    parametres[cas.Cle] = cas.Valeur;
    EXPECT_FALSE(TCryptageXml::DepuisJSONParametres(parametres))
        << cas.Cle << " " << boost::json::serialize(cas.Valeur);
  }
  EXPECT_FALSE(TCryptageXml::DepuisJSONParametres(boost::json::object()));
}

}  // namespace
}  // namespace calvane
