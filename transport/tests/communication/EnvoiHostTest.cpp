/*
 * Checks how client and server host descriptions are turned into bytes and read back. The XML form
 * is compared as text, or altered before reading to see what is refused, while four binary server
 * forms are checked at fixed offsets. Reading a server description also reports, through its
 * second argument, which form was recognised. The server tests start from one sample description,
 * and their expected texts and offsets depend on its values.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "transport/communication/EnvoiHost.h"

namespace calvane {
namespace {

std::vector<uint8_t> OctetsDe(std::string_view ATexte) {
  return {ATexte.begin(), ATexte.end()};
}

// Expected bytes rest on these values: "Base.cal" gives a length of 8 and "Serveur" of 7, and the
// four different bytes of 0x01020304 reveal the byte order.
TEnvoiHostServeur Serveur() {
  TEnvoiHostServeur hote;
  hote.FGenreProduit = PQS_CALVANE;
  hote.FNomApplication = "Serveur";
  hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
  hote.FVersion = {22, 0, 3, 1};
  hote.FStrVersion = "2022.0.3.1";
  hote.FPaysDeDistribution = TypePaysDistribution::BELGIQUE;
  hote.FNomFichier = "Base.cal";
  hote.FHost = "machine";
  hote.FPortTCP = 49200;
  hote.FIdentServeurDonnees = 0x01020304;
  hote.FIdentifiantBase = "{ABC}";
  return hote;
}

TEST(EnvoiHost, ClientXmlText) {
  TEnvoiHostClient client;
  client.FGenreProduit = PQS_CALVANE;
  client.FGenreProcess = TypeGenreProcess::GP_ServeurHttp;
  client.FVersion = {22, 0, 3};
  client.FStrVersion = "22.0.3";
  client.FHost = "web";
  client.FAdressesIpLocales = {0x0A00A8C0};
  const std::vector<uint8_t> xml = client.Serialiser(TypeVersionHostClient::VHC_HostClient);
  // Each version component has its own element, in order, and the address 0x0A00A8C0 is written in
  // decimal. FRANCE appears although no country was set, so it is the default; an empty option set
  // is a lone semicolon.
  EXPECT_EQ(
      std::string(xml.begin(), xml.end()),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Root><GenreProcess>GP_ServeurHttp</GenreProcess><GenreProduit>PQS_CALVANE</GenreProduit>"
      "<NumeroVersion>22</NumeroVersion><NumeroVersion>0</NumeroVersion><NumeroVersion>3</"
      "NumeroVersion>"
      "<StrVersion>22.0.3</StrVersion><PaysDistribution>FRANCE</PaysDistribution><Host>web</Host>"
      "<AdresseIpLocale>167815360</AdresseIpLocale><Options>;</Options></Root>\n");
  TEnvoiHostClient relu;
  ASSERT_TRUE(relu.Deserialiser(xml));
  EXPECT_EQ(relu.FAdressesIpLocales, client.FAdressesIpLocales);
  EXPECT_FALSE(relu.FOptions.Contient(TypeOptionLancement::OL_MiseAJour));
  // The form from before 2013 cannot be written for a client: asking for it raises.
  EXPECT_THROW(client.Serialiser(TypeVersionHostClient::VHC_HostClientAvant2013), Exception);
}

TEST(EnvoiHost, ClientOptionIsReadBetweenSemicolons) {
  TEnvoiHostClient client;
  client.FOptions.Inclure(TypeOptionLancement::OL_MiseAJour);
  const std::vector<uint8_t> xml = client.Serialiser(TypeVersionHostClient::VHC_HostClient);
  EXPECT_NE(std::string(xml.begin(), xml.end()).find("<Options>;OL_MiseAJour;</Options>"),
            std::string::npos);
  TEnvoiHostClient relu;
  ASSERT_TRUE(relu.Deserialiser(xml));
  EXPECT_TRUE(relu.FOptions.Contient(TypeOptionLancement::OL_MiseAJour));
  // Without its leading semicolon the option is not recognised. As relu held it from the previous
  // read, this also shows that reading replaces the old options. The absent version and country do
  // not make reading fail.
  ASSERT_TRUE(relu.Deserialiser(
      OctetsDe("<?xml version=\"1.0\"?><Root><GenreProcess>GP_Client</GenreProcess>"
               "<GenreProduit>PQS_OV</GenreProduit><Host>h</Host>"
               "<Options>OL_MiseAJour;</Options></Root>")));
  EXPECT_FALSE(relu.FOptions.Contient(TypeOptionLancement::OL_MiseAJour));
}

TEST(EnvoiHost, ServerXmlRoundTrips) {
  const std::vector<uint8_t> xml = Serveur().Serialiser(TypeVersionHostServeur::VHS_HostServeur);
  TEnvoiHostServeur relu;
  TypeVersionHostServeur version{};
  ASSERT_TRUE(relu.Deserialiser(xml, version));
  EXPECT_EQ(version, TypeVersionHostServeur::VHS_HostServeur);
  EXPECT_EQ(relu.FGenreProduit, PQS_CALVANE);
  EXPECT_EQ(relu.FGenreProcess, TypeGenreProcess::GP_Serveur);
  EXPECT_EQ(relu.FVersion, (TypeVersion{22, 0, 3, 1}));
  EXPECT_EQ(relu.FPaysDeDistribution, TypePaysDistribution::BELGIQUE);
  EXPECT_EQ(relu.FPortTCP, 49200);
  EXPECT_EQ(relu.FIdentServeurDonnees, 0x01020304u);
  EXPECT_EQ(relu.FIdentifiantBase, "{ABC}");
}

// One way to spoil valid XML: the first FRemplace found becomes FPar, which is empty when an
// element is to be removed. FNom names the test.
struct CasXmlRefuse {
  const char* FNom;
  const char* FRemplace;
  const char* FPar;
};

class EnvoiHostXmlRefuse : public testing::TestWithParam<CasXmlRefuse> {};

TEST_P(EnvoiHostXmlRefuse, AnswersFalse) {
  const std::vector<uint8_t> xml = Serveur().Serialiser(TypeVersionHostServeur::VHS_HostServeur);
  std::string texte(xml.begin(), xml.end());
  const size_t position = texte.find(GetParam().FRemplace);
  // Stops here if the sample no longer contains the text to replace, since replacing at npos would
  // throw.
  ASSERT_NE(position, std::string::npos);
  texte.replace(position, std::string_view(GetParam().FRemplace).size(), GetParam().FPar);
  TEnvoiHostServeur relu;
  TypeVersionHostServeur version{};
  EXPECT_FALSE(relu.Deserialiser(OctetsDe(texte), version));
}

// Version components must be whole numbers that fit in a byte, so 256 is refused where 255 would
// be the largest. The zero replaced is the second component of 22.0.3.1.
INSTANTIATE_TEST_SUITE_P(
    Cas, EnvoiHostXmlRefuse,
    testing::Values(CasXmlRefuse{"SansIdentifiantBase", "<IdentifiantBase>{ABC}</IdentifiantBase>",
                                 ""},
                    CasXmlRefuse{"SansGenreProcess", "<GenreProcess>GP_Serveur</GenreProcess>", ""},
                    CasXmlRefuse{"ProduitInconnu", "PQS_CALVANE", "PQS_AUTRE"},
                    CasXmlRefuse{"NumeroNonEntier", "<NumeroVersion>0</NumeroVersion>",
                                 "<NumeroVersion>x</NumeroVersion>"},
                    CasXmlRefuse{"NumeroHorsOctet", "<NumeroVersion>0</NumeroVersion>",
                                 "<NumeroVersion>256</NumeroVersion>"},
                    CasXmlRefuse{"Malforme", "</Root>", "</Rot>"}),
    [](const testing::TestParamInfo<CasXmlRefuse>& AInfo) { return AInfo.param.FNom; });

TEST(EnvoiHost, ServerXmlNumbersThatDoNotReadAreZero) {
  const std::vector<uint8_t> xml = Serveur().Serialiser(TypeVersionHostServeur::VHS_HostServeur);
  std::string texte(xml.begin(), xml.end());
  // Unlike a version component, a port that cannot be read does not refuse the text: it becomes 0.
  texte.replace(texte.find("49200"), 5, "port");
  TEnvoiHostServeur relu;
  TypeVersionHostServeur version{};
  ASSERT_TRUE(relu.Deserialiser(OctetsDe(texte), version));
  EXPECT_EQ(relu.FPortTCP, 0);
}

// Expected size and offsets of one binary form. An offset of 0 means that the form lacks the
// field, which is unambiguous because byte 0 holds the length of the file name.
struct CasBinaire {
  TypeVersionHostServeur FVersion;
  size_t FTaille, FPort, FNomApplication, FNumeros, FIdent;
};

class EnvoiHostBinaire : public testing::TestWithParam<CasBinaire> {};

TEST_P(EnvoiHostBinaire, LayoutAndRoundTrip) {
  const CasBinaire& cas = GetParam();
  TEnvoiHostServeur hote = Serveur();
  // Too long for the host field: its length byte is at 51 and its 31 characters end at 82, so the
  // port starts at 83, or at 84 in two of the forms.
  hote.FHost = std::string(40, 'h');
  const std::vector<uint8_t> octets = hote.Serialiser(cas.FVersion);
  ASSERT_EQ(octets.size(), cas.FTaille);
  EXPECT_EQ(octets[0], 8);
  EXPECT_EQ(std::string(octets.begin() + 1, octets.begin() + 9), "Base.cal");
  EXPECT_EQ(octets[51], 31);  // the host is cut to its field
  // Low byte first: 49200 is 0xC030, so 0x30 comes before 0xC0.
  EXPECT_EQ(octets[cas.FPort], 49200 & 0xff);
  EXPECT_EQ(octets[cas.FPort + 1], 49200 >> 8);
  // Each of the four version components takes four bytes, low byte first.
  EXPECT_EQ(std::vector<uint8_t>(octets.begin() + cas.FNumeros, octets.begin() + cas.FNumeros + 16),
            (std::vector<uint8_t>{22, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}));
  if (cas.FNomApplication != 0) {
    EXPECT_EQ(octets[cas.FNomApplication], 7);
  }
  if (cas.FIdent != 0) {
    EXPECT_EQ(std::vector<uint8_t>(octets.begin() + cas.FIdent, octets.begin() + cas.FIdent + 4),
              (std::vector<uint8_t>{4, 3, 2, 1}));
  }

  TEnvoiHostServeur relu;
  TypeVersionHostServeur version{};
  ASSERT_TRUE(relu.Deserialiser(octets, version));
  EXPECT_EQ(version, cas.FVersion);
  EXPECT_EQ(relu.FHost, std::string(31, 'h'));
  EXPECT_EQ(relu.FPortTCP, 49200);
  EXPECT_EQ(relu.FVersion, (TypeVersion{22, 0, 3, 1}));
  // A field the form lacks comes back empty or zero, even though the description written had a
  // value.
  EXPECT_EQ(relu.FNomApplication, cas.FNomApplication != 0 ? "Serveur" : "");
  EXPECT_EQ(relu.FIdentServeurDonnees, cas.FIdent != 0 ? 0x01020304u : 0u);

  // Only the host's length byte changes. The total size still matches a known form, so the refusal
  // comes from that length.
  std::vector<uint8_t> abime = octets;
  abime[51] = 200;  // a length beyond its field
  EXPECT_FALSE(TEnvoiHostServeur().Deserialiser(abime, version));
}

// The offsets add up: in the 361-byte form the application name takes 341 - 85 = 256 bytes, the
// version 16 more up to 357, and the identifier the last 4.
INSTANTIATE_TEST_SUITE_P(
    Formes, EnvoiHostBinaire,
    testing::Values(CasBinaire{TypeVersionHostServeur::VHS_HostServeurOldCV1, 108, 84, 0, 92, 0},
                    CasBinaire{TypeVersionHostServeur::VHS_HostServeurOldCV, 109, 83, 0, 89, 105},
                    CasBinaire{TypeVersionHostServeur::VHS_HostServeur1, 360, 84, 88, 344, 0},
                    CasBinaire{TypeVersionHostServeur::VHS_HostServeur2, 361, 83, 85, 341, 357}),
    [](const testing::TestParamInfo<CasBinaire>& AInfo) {
      // The sizes differ from form to form, so they give distinct test names.
      return std::to_string(AInfo.param.FTaille);
    });

TEST(EnvoiHost, OtherLengthsAreRefused) {
  TypeVersionHostServeur version{};
  // Several lengths sit right beside a known one: 107 is one below 108, 110 one above 109 and 362
  // one above 361.
  for (size_t taille : {0u, 2u, 107u, 110u, 362u})
    EXPECT_FALSE(TEnvoiHostServeur().Deserialiser(std::vector<uint8_t>(taille), version)) << taille;
}

}  // namespace
}  // namespace calvane
