#pragma once

// Field descriptions of row records: one description per field, per element
// of a fixed array and per field of a nested record, each with its place in
// the record and the comparer, serialiser and text form of its type. Field
// comparers, which order rows on a list of named fields, are built on them.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

enum class TypeGenre : uint8_t;
struct TInfoType;
class TDescriptionIndex;
class TDebugStream;

CALVANE_EXCEPTION(EExceptionErreurCreationIndex, Exception);
CALVANE_EXCEPTION(EEncodingError, Exception);

class TInfoChamp {
 public:
  TInfoChamp(TInfoChamp* AParent, const TInfoType* ATypeInfo, int32_t ATaille, int32_t AOffset,
             std::string ANom);

  // Whether an enclosing field (parent, grandparent...) has a text form.
  bool Parent_Has_Repr() const;
  // Text of the field's value in the row record at `donnees`.
  std::string StrContenuChamp(const void* ADonnees) const;
  // "Nom @offset : tkKind".
  std::string ToString() const;

  std::string FNomChamp;       // nested names joined by ".", elements as Nom[v]
  TInfoChamp* FParent;         // enclosing record or array field, null at the top
  int32_t FOffset;             // from the start of the row record
  int32_t FSize;               // -1 without type information
  const TInfoType* FTypeInfo;  // may be null
  TypeGenre FTypeKind;
  TComparateur_ FComparateur;  // null: no comparison
  TSerialiseur_ FSerialiseur;  // null: not serialisable
  TClassStringReprDecl FStringRepr;
  std::vector<std::string> FValeursEnum;  // index names of a one-dimension array field
};

// Which descriptions a debugging dump shows: every one, or only those whose
// text stands by itself.
enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// What a layer above keeps with a field set for as long as the set lives (the index descriptions
// made over it): the field set owns it without knowing it.
class TAnnexeInfosChamps {
 public:
  virtual ~TAnnexeInfosChamps() = default;
};

class TInfosChamps {
 public:
  TInfosChamps() = default;
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // Lookup without regard to case; null when absent.
  TInfoChamp* GetInfoChamp(std::string_view ANomChamp) const;
  // GetInfoChamp("Ident"), kept as the field is added: every client/server table of a base looks
  // for its identifier as it is made.
  TInfoChamp* ChampIdent() const { return FChampIdent; }
  // A name holding "[*]" designates every element of an array field (null
  // where an element has no description); otherwise the one field (or null).
  std::vector<TInfoChamp*> GetChamps(std::string_view ANomChamp) const;
  std::vector<TInfoChamp*> GetListeChamps() const;
  // Descriptions whose values differ between two rows, in creation order.
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  std::vector<std::string> StrContenu(const void* ADonnees, bool AAvecNomChamp) const;
  std::string ToString() const;

  void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
  void AjouterStrContenu(const void* ADonnees, TDebugStream& AListe,
                         TypeModeFiltreChamps AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;

  // Adds a description; a second one with the same lower-cased name is an error.
  TInfoChamp* Ajouter(std::unique_ptr<TInfoChamp> AChamp);

 private:
  // Looked up by a view of the lowered name, so that a lookup allocates nothing.
  struct THachageNom {
    using is_transparent = void;
    size_t operator()(std::string_view ANom) const { return std::hash<std::string_view>{}(ANom); }
  };
  std::unordered_map<std::string, TInfoChamp*, THachageNom, std::equal_to<>> FChampsParNom;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
  TInfoChamp* FChampIdent = nullptr;

  friend class TDescriptionIndex;
  // The index descriptions made over this set (TDescriptionIndex::Partagee), read and changed
  // under that function's lock only.
  mutable std::unique_ptr<TAnnexeInfosChamps> FDescriptionsIndex;
};

// The description set of a record type, walked once from its type description.
std::unique_ptr<TInfosChamps> CreerInfosChamps(const TInfoType* ATypeInfo);
// Changes a description set once, before it is shared (a field's comparer...).
using TypeChangementInfosChamps = void (*)(TInfosChamps&);
// The one description set of a record type for the whole program, built on
// first use from any thread and never changed afterwards: every table of every
// base of that type reads it instead of walking the type again. With
// AChangement, the one set of that type as that function changes it, shared
// likewise by the tables that make the same change (a table made over and over
// need not walk its type each time). Whoever needs to change a description
// otherwise takes its own set from CreerInfosChamps.
const TInfosChamps& InfosChampsPartagees(const TInfoType* ATypeInfo,
                                         TypeChangementInfosChamps AChangement = nullptr);

// One criterion of a field comparer.
struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;

  int32_t AppliquerComparateur(const void* AGauche, const void* ADroite) const {
    int32_t r = FComparateur(static_cast<const char*>(AGauche) + FOffset,
                             static_cast<const char*>(ADroite) + FOffset);
    return FInverse ? -r : r;
  }
  std::string ToString() const;
};

// Compares two rows on an ordered list of fields, each ascending or, named
// with a leading "!", descending.
class TComparateurChamps {
 public:
  // Raises EExceptionErreurCreationIndex for an unknown field or a field
  // without comparer.
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(
      const std::vector<std::string>& AChamps, const TInfosChamps& AInfosChamps);
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(
      std::initializer_list<std::string_view> AChamps, const TInfosChamps& AInfosChamps);
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(
      const std::vector<TInfoChamp*>& ATableauChamps);

  // The first non-zero criterion; only the first `niveau` criteria when niveau > 0.
  int32_t ComparerArticles(const void* AEnregistrement1, const void* AEnregistrement2,
                           int32_t ANiveau) const {
    int32_t n = ANiveau > 0 && ANiveau < FNbChamps ? ANiveau : FNbChamps;
    for (int32_t i = 0; i < n; ++i)
      if (int32_t r = FComparateurs[static_cast<size_t>(i)].AppliquerComparateur(AEnregistrement1,
                                                                                 AEnregistrement2))
        return r;
    return 0;
  }
  std::vector<TInfoChamp*> CompareContenus_(const void* AContenu1, const void* AContenu2) const;
  std::vector<TInfoChamp*> CompareContenusGaranti_(const void* AContenu1,
                                                   const void* AContenu2) const;
  std::vector<TInfoChamp*> GetChamps() const;
  std::string ToString() const;

  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;
};

// A byte stream of strings, each a signed 32-bit little-endian byte count
// followed by its UTF-8 bytes.
class TDebugStream {
 public:
  void AjouterChaine(std::string_view AChaine);
  const std::vector<uint8_t>& Octets() const { return FOctets; }
  // Reads the strings back; a negative count ends the reading, a remainder of
  // fewer than 4 bytes is ignored, a count beyond the buffer raises EEncodingError.
  static std::vector<std::string> Decoder(const uint8_t* AOctets, size_t ATaille);

 private:
  std::vector<uint8_t> FOctets;
};

}  // namespace calvane
