#pragma once

#include <array>
#include <bit>
#include <boost/describe/class.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"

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
  // From the little-endian 64-bit word, keeping weeks 1..52 only. Inline, as every set
  // operation and membership test goes through the word.
  static TypeDomaine DepuisMot(uint64_t AMot) {
    AMot &= kMasqueSemaines;
    if constexpr (std::endian::native == std::endian::little) {
      return std::bit_cast<TypeDomaine>(AMot);
    } else {
      TypeDomaine domaine;
      for (size_t i = 0; i < domaine.FSemaines.size(); ++i)
        domaine.FSemaines[i] = static_cast<uint8_t>(AMot >> (8 * i));
      return domaine;
    }
  }
  uint64_t Mot() const {
    if constexpr (std::endian::native == std::endian::little) {
      return std::bit_cast<uint64_t>(*this) & kMasqueSemaines;
    } else {
      uint64_t mot = 0;
      for (size_t i = 0; i < FSemaines.size(); ++i) mot |= uint64_t{FSemaines[i]} << (8 * i);
      return mot & kMasqueSemaines;
    }
  }

  void Vider() { *this = TypeDomaine(); }
  bool EstVide() const { return Mot() == 0; }
  bool Contient(int32_t ASemaine) const {
    return ASemaine >= 1 && ASemaine <= 52 && (Mot() >> ASemaine & 1) != 0;
  }
  void AjouterSemaine(int32_t ASemaine);
  void EnleverSemaine(int32_t ASemaine);
  // Nothing when the last week is before the first.
  void AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin);

  friend bool operator==(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return AGauche.Mot() == ADroite.Mot();
  }
  // Inclusion: no week of A outside B.
  friend bool operator<=(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return (AGauche.Mot() & ~ADroite.Mot()) == 0;
  }
  friend bool operator>=(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return ADroite <= AGauche;
  }
  friend TypeDomaine operator+(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return DepuisMot(AGauche.Mot() | ADroite.Mot());
  }
  friend TypeDomaine operator-(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return DepuisMot(AGauche.Mot() & ~ADroite.Mot());
  }
  friend TypeDomaine operator*(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return DepuisMot(AGauche.Mot() & ADroite.Mot());
  }
  // Orders sets as their words: a later week outweighs all earlier ones.
  static int64_t Comparer(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
    return static_cast<int64_t>(ADomaine1.Mot()) - static_cast<int64_t>(ADomaine2.Mot());
  }

  void AjouterDomaine(const TypeDomaine& ADomaine) { *this = *this + ADomaine; }
  void EnleverDomaine(const TypeDomaine& ADomaine) { *this = *this - ADomaine; }
  void Intersecter(const TypeDomaine& ADomaine) { *this = *this * ADomaine; }
  bool EstDisjoint(const TypeDomaine& ADomaine) const { return (Mot() & ADomaine.Mot()) == 0; }
  int32_t NombreSemaines() const;
  // 0 when empty.
  int32_t PremiereSemaine() const;
  int32_t DerniereSemaine() const;

  // "[1..4,6]": runs of two or more weeks as first..last, ascending, "[]" when empty.
  std::string ToString() const;
  // Empties the set, then adds the pieces read; false at the first piece that
  // is empty, not an integer or outside 1..52 (earlier pieces stay).
  bool FromString(std::string_view AChaine);
};
static_assert(sizeof(TypeDomaine) == 8);
// Stored as its eight bytes: the seven of the weeks, then FEmpty.
BOOST_DESCRIBE_STRUCT(TypeDomaine, (), (FSemaines, FEmpty))

using TDomaineDynArray = std::vector<TypeDomaine>;

// Companions of week sets: months of the year (1..13), days of a month
// (1..31), and one value per school week.
using TypeIntervalleDomaineMensuel = uint8_t;
using TypeDomaineMensuel = TEnsemble<TypeIntervalleDomaineMensuel, 1, 13>;
using TypeIntervalleDomaineJours = uint8_t;
using TypeDomaineJours = TEnsemble<TypeIntervalleDomaineJours, 1, 31>;
using TypeDatesParSemaine = std::array<double, 52>;
using TypeIntegerParSemaine = std::array<int32_t, 52>;
using TypeCardinalParSemaine = std::array<uint32_t, 52>;

// The ARang-th smallest week (from 1); 0 when there is none.
int32_t SemaineDeRang(const TypeDomaine& ADomaine, int32_t ARang);
// First and last week of the first run of consecutive weeks, and whether the
// set is that run alone; 0, 0 and false for the empty set.
void PremierIntervalle(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere,
                       bool& AUnSeul);
// One set per maximal run, ascending.
TDomaineDynArray EnIntervalles(const TypeDomaine& ADomaine);
// -1, 0 or 1 following TypeDomaine::Comparer.
int32_t ComparerDomaines(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);

struct IFormatter;
// Mode 0 writes the set as one 64-bit integer, mode 1 reads it back; other modes do nothing.
void SerialiserDomaine(int32_t AMode, TypeDomaine& AContenu, IFormatter& AFormateur);

}  // namespace calvane
