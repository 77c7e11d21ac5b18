#include <gtest/gtest.h>

#include "shared/reseau/QSIPAddress.h"

namespace calvane {
namespace {

TEST(IPAddress, ParsesDottedTexts) {
  struct Cas {
    const char* texte;
    const char* attendu;  // null: not an address
  } cas[] = {
      {" 192. 168 .1 .10 ", "192.168.1.10"},
      {"255.255.255.255", "255.255.255.255"},
      {"127.0.0.1", "127.0.0.1"},
      {"10.1", "10.0.0.1"},        // short form
      {"0x7f.1", "127.0.0.1"},     // hexadecimal form
      {"192.168.1.256", nullptr},  // octet above 255
      {"abc", nullptr},
      {"", nullptr},
  };
  for (const Cas& c : cas) {
    const auto adresse = TIPAddress::Parse(c.texte);
    if (!c.attendu) {
      EXPECT_FALSE(adresse) << c.texte;
      continue;
    }
    ASSERT_TRUE(adresse) << c.texte;
    EXPECT_EQ(adresse->ToString(), c.attendu);
  }
  uint32_t a = 9, b = 9, c = 9, d = 9;
  EXPECT_TRUE(TIPAddress::Parse("1.2.3.4", a, b, c, d));
  EXPECT_EQ(std::vector<uint32_t>({a, b, c, d}), std::vector<uint32_t>({1, 2, 3, 4}));
  EXPECT_FALSE(TIPAddress::Parse("x", a, b, c, d));
  EXPECT_EQ(a + b + c + d, 0u);
}

TEST(IPAddress, NetworkOrderAndComparisons) {
  const TIPAddress adresse(TypeAddressIPV4InBytes{192, 168, 1, 10});
  EXPECT_EQ(adresse.Address(), 0x0A01A8C0u);
  EXPECT_EQ(adresse.AddressFamily(), 2);
  EXPECT_TRUE(TIPAddress::Loopback().IsLoopback());
  EXPECT_FALSE(adresse.IsLoopback());
  EXPECT_EQ(TIPAddress::Any().ToString(), "0.0.0.0");
  const auto lue = TIPAddress::Parse("192.168.1.10");
  EXPECT_TRUE(TIPAddress::Equal(&adresse, &*lue));
  EXPECT_FALSE(TIPAddress::Equal(&adresse, nullptr));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t{0x1234}), 0x3412);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t{0x12345678}), 0x78563412);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(int64_t{0x0102030405060708}), 0x0807060504030201);
}

TEST(IPAddress, TryParseGivesAnErrorOrTheFormattedAddress) {
  std::string formattee = "avant";
  TRef<IErreur> erreur = TIPAddress::TryParse("abc", formattee);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "la chaîne abc n'est pas une adresse valide");
  EXPECT_EQ(formattee, "");
  EXPECT_FALSE(TIPAddress::TryParse(" 10.0.0.1", formattee));
  EXPECT_EQ(formattee, "10.0.0.1");
}

TEST(IPAddress, ResolvesPorts) {
  struct Cas {
    const char* port;
    uint8_t protocole;
    uint8_t resultat;
    int32_t numero;
  } cas[] = {
      {"smtp", 1, 3, 25},     {"0", 1, 2, 0},   {"50000", 1, 0, 50000},
      {"65536", 1, 2, 65536}, {"80", 0, 3, 80}, {"nul-service-x", 1, 1, -5},
  };
  for (const Cas& c : cas) {
    int32_t numero = -5;
    EXPECT_EQ(ResoudrePort(c.port, c.protocole, numero), c.resultat) << c.port;
    EXPECT_EQ(numero, c.numero) << c.port;
  }
}

TEST(IPAddress, MachineNameAndAddresses) {
  const std::string nom = NomCompletMachine();
  EXPECT_FALSE(nom.empty());
  for (const std::string& adresse : AdressesIPLocales()) EXPECT_TRUE(TIPAddress::Parse(adresse));
}

}  // namespace
}  // namespace calvane
