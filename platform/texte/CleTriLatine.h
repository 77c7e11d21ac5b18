#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct UCollator;

namespace calvane {

// The sort key of a text of Latin letters, digits and punctuation (code points below U+0180),
// laid out from each character's weights instead of by the collation library: the same bytes
// as the library's own key, at a fraction of its cost, for the names, subjects and labels that
// make up most of a school's texts.
//
// A key holds its levels one after another (the primaries, then the secondaries, then the
// tertiaries, as the flags keep them), each the characters' weights of that level in turn,
// the runs of common weights of a level written as counts. Each character's weights are read
// once from the collator's key of that character alone. A character whose key has no primary,
// more weights than the layout keeps, a weight that the counts' bytes could be taken for, or
// a primary lead byte that the library compresses between neighbours, is left to the library,
// as is every text that holds one; so are the modes whose case level packs its weights by
// halves of bytes (accents ignored, case counted).
class TCleTriLatine {
 public:
  // The code points the layout may take.
  static constexpr char32_t kFin = 0x180;

  // AMode: the comparison flags (ignore case, ignore accents) that the collator follows.
  TCleTriLatine(UCollator* ACollateur, uint32_t AMode);

  // Writes the UTF-8 text's key with its final zero at the start of ACle, zero-padded to at
  // least 64 bytes, and its size in ATaille; answers false, ACle untouched, when the text is
  // left to the library.
  bool Ecrire(std::string_view ATexte, std::vector<uint8_t>& ACle, int32_t& ATaille) const;

 private:
  static constexpr size_t kPrimairesMax = 6;
  struct TPoids {
    // Its primary bytes, copied eight at a time: the key then moves on by their count.
    std::array<uint8_t, 8> Primaire{};
    uint8_t NbPrimaire = 0;  // 0: the character is left to the library
    // Its secondary, then tertiary weights, and whether a level holds one common weight
    // alone (most characters on most levels), which the key counts without reading them.
    std::array<std::array<uint8_t, 3>, 2> Niveau{};
    std::array<uint8_t, 2> NbNiveau{};
    std::array<bool, 2> CommunSeul{};
  };

  bool LirePoids(const std::vector<uint8_t>& ACle, TPoids& APoids) const;

  // The levels the key holds after the primaries: 0 (primary strength), 1 (secondary) or 2.
  int32_t FNiveaux = -1;
  std::array<TPoids, kFin> FPoids{};
};

}  // namespace calvane
