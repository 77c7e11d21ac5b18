#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace calvane
