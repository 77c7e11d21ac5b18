#pragma once

// What a comparison index knows before it holds a row: the comparer of its key fields, those
// fields, and the layout of the 64-bit prefix that its entries carry (see IndexXi.h). It depends
// on the row type and the named fields only, so one description serves the index of every table
// of that kind in every base: a base makes some 1,600 indexes, and each made its own comparer
// and layout again. A description never changes once made.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

class TInfoChamp;
class TInfosChamps;
class TComparateurChamps;

class TDescriptionIndex {
 public:
  // One field packed in the prefix: `Octets` bytes read unsigned, the sign bit
  // flipped for signed integers, all bits for a descending field; for a text,
  // the first `Octets` bytes of its sort key. A text ends the prefix, so its
  // comparison flags are the description's.
  enum class TypeChampPrefixe : uint8_t { Entier, Texte, TexteCourt, TexteCompacte, TexteRare };
  struct TChampPrefixe {
    int32_t Offset;
    uint8_t Octets;
    bool Signe;
    bool Inverse;
    TypeChampPrefixe Type = TypeChampPrefixe::Entier;
  };
  // 64 bits pack 8 fields at most.
  static constexpr size_t kChampsPrefixeMax = 8;

  // Over a field comparer, which the description owns; the key fields are the comparer's.
  explicit TDescriptionIndex(std::unique_ptr<TComparateurChamps> AComparateur);
  // The key fields of an index on a comparison function: no comparer, no prefix.
  explicit TDescriptionIndex(std::vector<TInfoChamp*> AChampsCle);
  ~TDescriptionIndex();
  TDescriptionIndex(const TDescriptionIndex&) = delete;
  TDescriptionIndex& operator=(const TDescriptionIndex&) = delete;

  // The one description of these fields ("!" before a name: descending) over a field set that
  // lives as long as the program (InfosChampsPartagees), made on first need from any thread and
  // held by the field set, so that an index of a table still alive at exit never reads a freed
  // one. Raises as TComparateurChamps::CreerDepuisChamps does, and keeps nothing then.
  static const TDescriptionIndex& Partagee(const TInfosChamps& AInfosChamps,
                                           std::initializer_list<std::string_view> AChamps);

  const TComparateurChamps* Comparateur() const { return FComparateur.get(); }
  const std::vector<TInfoChamp*>& ChampsCle() const { return FChampsCle; }
  // The comparer's field count; -1 without comparer.
  int32_t NbChampsComparateur() const { return FNbChampsComparateur; }
  // Whether the prefix holds every compared field whole: equal prefixes, equal keys.
  bool ClesEntieres() const {
    return FNbChampsComparateur >= 0 &&
           static_cast<size_t>(FNbChampsComparateur) <= FNbChampsEntiers;
  }
  uint8_t NbChampsPrefixe() const { return FNbChampsPrefixe; }
  // Leading fields held whole in the prefix.
  uint8_t NbChampsEntiers() const { return FNbChampsEntiers; }
  // How many of the prefix's top bits the first AChamps packed fields take.
  uint8_t BitsMasque(size_t AChamps) const { return FBitsMasques[AChamps]; }
  // The prefix of a record, ordered as the key fields it packs.
  uint64_t Prefixe(const void* AEnregistrement) const;
  // The leading compared fields that order as integers, texts in the locale, doubles compared
  // exactly or GUIDs: a record's whole key (CleComplete) holds them and orders bytewise as the
  // comparer orders records on them, equal keys meaning records equal on them.
  int32_t NbChampsCleComplete() const { return FNbChampsCleComplete; }
  // Appends the record's whole key to ACle (each integer big-endian, its sign bit flipped; each
  // text's sort key with its final zero; a double's bits turned to order as unsigned; every byte
  // of a descending field inverted) and answers its prefix, taken from the same sort keys.
  uint64_t CleComplete(const void* AEnregistrement, std::string& ACle) const;

 private:
  void PreparerPrefixe();

  std::unique_ptr<TComparateurChamps> FComparateur;
  std::vector<TInfoChamp*> FChampsCle;
  int32_t FNbChampsComparateur = -1;
  std::array<TChampPrefixe, kChampsPrefixeMax> FChampsPrefixe{};
  std::array<uint8_t, kChampsPrefixeMax + 1> FBitsMasques{};
  uint8_t FNbChampsPrefixe = 0;
  uint8_t FNbChampsEntiers = 0;
  int32_t FNbChampsCleComplete = 0;
  uint32_t FDrapeauxTexte = 0;  // of the locale comparison, for a text in the prefix
};

}  // namespace calvane
