#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calvane {

// The weeks of a school year (1 to 52) in which something happens: seven
// bytes in which bit n stands for week n, then a padding byte that stays 0.
// A week outside 1..52 is never a member: adding or removing one changes nothing.
struct TypeDomaine {
  std::array<uint8_t, 7> FSemaines{};
  uint8_t FEmpty = 0;

  static constexpr uint64_t kMasqueSemaines = ((uint64_t{1} << 53) - 1) & ~uint64_t{1};

  static TypeDomaine Vide() { return {}; }
  static TypeDomaine Plein() { return DepuisMot(kMasqueSemaines); }
  // From the little-endian 64-bit word, keeping weeks 1..52 only.
  static TypeDomaine DepuisMot(uint64_t AMot);
  uint64_t Mot() const;

  void Vider() { *this = TypeDomaine(); }
  bool EstVide() const { return Mot() == 0; }
  bool Contient(int32_t ASemaine) const;
  void AjouterSemaine(int32_t ASemaine);
  void EnleverSemaine(int32_t ASemaine);
  // Nothing when the last week is before the first.
  void AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin);

  friend bool operator==(const TypeDomaine& A, const TypeDomaine& B) { return A.Mot() == B.Mot(); }
};
static_assert(sizeof(TypeDomaine) == 8);

}  // namespace calvane
