#pragma once

// The entries that a unique index takes from a read while it held no row before it: each row's
// whole key (TDescriptionIndex::CleComplete: its texts' sort keys) is made once, a duplicate is
// found by hashing it, and the entries are sorted on their keys only when the index is next
// read, where a place in the index's tree was found for each row with collation compares of the
// records that share a prefix. The index still refuses a duplicate at its row, so a read keeps
// the rows it refuses and their order. A key whose last fields the whole key leaves out (a
// date compared with a tolerance) is only known to be new when its whole key is: a row whose
// whole key is known goes to the list, placed first, which tells it from the records. No two
// entries taken have the same whole key, hence their order. It lives from the first row of the
// read to the read's end, or to the first change of another kind.
//
// An index whose integer keys its prefix holds whole (a table's identifiers) takes instead the
// rows that come above every key it holds, as a read's come: each the list's next entry, kept
// here in their order and appended to the list in one pass, where each went down the tree to
// its end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

class TDescriptionIndex;

class TChargementIndexUnique {
 public:
  // Over a description whose whole key holds a field at least, which outlives it.
  explicit TChargementIndexUnique(const TDescriptionIndex& ADescription);

  // Makes the whole key and prefix of a row about to be created, the candidate; whether an
  // entry taken, or a row of the list, already has its key.
  bool CleConnue(const void* AEnregistrement);
  uint64_t PrefixeCandidat() const { return FPrefixeCandidat; }
  // The candidate, created as the row ANumero, becomes an entry.
  void Prendre(uint32_t ANumero);
  // The entries taken since the last call, by ascending key, into ANumeros and APrefixes
  // (emptied first).
  void TrierNouvelles(std::vector<uint32_t>& ANumeros, std::vector<uint64_t>& APrefixes);
  bool AucuneNouvelle() const { return FTriees == FEntrees.size(); }

  // The row ANumero, whose prefix APrefixe is above every key of the index and every entry
  // taken at the end before it, is the next one at the end.
  void PrendreALaFin(uint32_t ANumero, uint64_t APrefixe) {
    FFinNumeros.push_back(ANumero);
    FFinPrefixes.push_back(APrefixe);
  }
  bool AucuneALaFin() const { return FFinNumeros.empty(); }
  // The last entry's prefix at the end; false when there is none.
  bool DernierALaFin(uint64_t& APrefixe) const {
    if (FFinPrefixes.empty()) return false;
    APrefixe = FFinPrefixes.back();
    return true;
  }
  // The entries taken at the end, in their order, moved into ANumeros and APrefixes.
  void ExtraireFin(std::vector<uint32_t>& ANumeros, std::vector<uint64_t>& APrefixes) {
    ANumeros.swap(FFinNumeros);
    APrefixes.swap(FFinPrefixes);
    FFinNumeros.clear();
    FFinPrefixes.clear();
  }

 private:
  struct TEntree {
    uint32_t Numero;
    uint32_t Hachage;
    uint64_t Prefixe;
    uint32_t Debut;  // of its key in FOctets
    uint32_t Taille;
  };
  std::string_view CleDe(const TEntree& AEntree) const {
    return std::string_view(FOctets).substr(AEntree.Debut, AEntree.Taille);
  }
  // The slot of the table that holds an entry of this key, or the empty one where it would go.
  size_t Case(std::string_view ACle, uint32_t AHachage) const;
  void Agrandir();

  const TDescriptionIndex& FDescription;
  // The entries' keys one after another, then the candidate's.
  std::string FOctets;
  size_t FFinEntrees = 0;
  uint32_t FHachageCandidat = 0;
  uint64_t FPrefixeCandidat = 0;
  std::vector<TEntree> FEntrees;
  size_t FTriees = 0;
  // Open addressing: each slot an entry's place in FEntrees + 1, 0 when empty; a power of two
  // at most half full, made by the first key (an index that takes at the end has none).
  std::vector<uint32_t> FCases;
  std::vector<uint32_t> FFinNumeros;
  std::vector<uint64_t> FFinPrefixes;
};

}  // namespace calvane
