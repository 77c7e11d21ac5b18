#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/compression/Deflate.h"

namespace calvane {
namespace {

// The bytes that peers inflate: level 1, raw (texts this short go through the small-body
// state, a 4 KB window and memory level 4; longer ones through memory level 9). The state of
// the thread is reused from one call to the next, so each text is compressed again after the
// others and after a damaged stream has been refused: every time it must give the same bytes.
TEST(Deflate, ReusedStatesGiveTheBytesOfNewOnes) {
  struct Cas {
    std::string texte;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Bonjour, bonjour, bonjour !",
       std::string("\x73\xca\xcf\xcb\xca\x2f\x2d\xd2\x51\x48\x42\x63\x28\x28\x02\x00", 16)},
      {"", std::string("\x03\x00", 2)},
      {std::string(300, 'a'), std::string("\x4b\x4c\x1c\x05\xc4\x86\x00\x00", 8)},
  };
  for (int tour = 0; tour < 3; ++tour) {
    for (const Cas& c : cas) {
      const std::string octets = DeflateBrut(c.texte);
      EXPECT_EQ(octets, c.attendu) << "tour " << tour << " : " << c.texte.substr(0, 10);
      EXPECT_EQ(InflateBrut(octets, 1 << 20), c.texte);
    }
    EXPECT_THROW(InflateBrut("\xff\xff\xff", 1 << 20), ErreurDeflate);
    // A stream cut short, and one beyond the limit, leave the state in the middle of a stream.
    EXPECT_THROW(InflateBrut(cas[0].attendu.substr(0, 5), 1 << 20), ErreurDeflate);
    EXPECT_THROW(InflateBrut(DeflateBrut(std::string(5000, 'z')), 100), ErreurDeflate);
  }
}

// What a new zlib stream makes of AOctets with the thread state's parameters for that size: the
// bytes that a reused state has to give again.
std::string DeflateDUnNouveauFlux(const std::string& AOctets) {
  const bool petit = AOctets.size() <= KTaillePetitCorpsDeflate;
  z_stream flux{};
  EXPECT_EQ(
      deflateInit2(&flux, 1, Z_DEFLATED, petit ? -12 : -15, petit ? 4 : 9, Z_DEFAULT_STRATEGY),
      Z_OK);
  std::string sortie(deflateBound(&flux, static_cast<uLong>(AOctets.size())), '\0');
  flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  flux.avail_in = static_cast<uInt>(AOctets.size());
  flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
  flux.avail_out = static_cast<uInt>(sortie.size());
  EXPECT_EQ(deflate(&flux, Z_FINISH), Z_STREAM_END);
  sortie.resize(flux.total_out);
  deflateEnd(&flux);
  return sortie;
}

// A text drawn from a few words and some hexadecimal digits, as replies carry a ciphertext
// beside their names: the words come back at every distance, the digits match only by chance.
std::string TexteTire(std::mt19937& AHasard, size_t ATaille, int AMots) {
  static const char* const mots[] = {"{\"nom\":\"", "donneesSec", "\",\"",  "Eleve",
                                     "numeroOrdre", "session",    "\":{\"", "Utilisateur",
                                     "}}",          "000000"};
  static const char chiffres[] = "0123456789ABCDEF";
  std::string texte;
  while (texte.size() < ATaille) {
    if (std::uniform_int_distribution<int>(0, 9)(AHasard) < AMots)
      texte += mots[std::uniform_int_distribution<int>(0, AMots)(AHasard)];
    else
      texte += chiffres[std::uniform_int_distribution<int>(0, 15)(AHasard)];
  }
  texte.resize(ATaille);
  return texte;
}

// The thread's states are reset, not made again, between bodies: whatever the body before left in
// the window, the hash chains and the trees, each body must come out as a new zlib stream gives it.
// Drawn bodies of every size up to past the small state's, in a drawn order so that a long body
// and a short one of the same words follow each other on one state, each side of the size where
// the state changes.
TEST(Deflate, EachBodyGivesTheBytesOfANewZlibStream) {
  std::mt19937 hasard(20270104);
  std::vector<size_t> tailles = {0,
                                 1,
                                 2,
                                 3,
                                 258,
                                 259,
                                 262,
                                 263,
                                 KTaillePetitCorpsDeflate - 262,
                                 KTaillePetitCorpsDeflate,
                                 KTaillePetitCorpsDeflate + 1,
                                 40000};
  for (int rang = 0; rang < 1200; ++rang) {
    const int echelle = std::uniform_int_distribution<int>(0, 3)(hasard);
    const size_t plafond = echelle == 0 ? 64 : echelle == 1 ? 600 : echelle == 2 ? 4200 : 9000;
    tailles.push_back(std::uniform_int_distribution<size_t>(0, plafond)(hasard));
  }
  std::shuffle(tailles.begin(), tailles.end(), hasard);
  for (size_t rang = 0; rang < tailles.size(); ++rang) {
    const std::string texte =
        TexteTire(hasard, tailles[rang], std::uniform_int_distribution<int>(0, 9)(hasard));
    ASSERT_EQ(DeflateBrut(texte), DeflateDUnNouveauFlux(texte))
        << "body " << rang << " of " << texte.size() << " bytes";
  }
}

}  // namespace
}  // namespace calvane
