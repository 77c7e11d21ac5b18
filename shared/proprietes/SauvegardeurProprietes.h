#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TStream;

CALVANE_EXCEPTION(EExceptionPropriete, Exception);
CALVANE_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
CALVANE_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
CALVANE_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
CALVANE_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);
CALVANE_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur);

// A set of 256 bytes: element b is bit (b mod 8) of byte (b div 8).
using TypeByteSet = std::array<uint8_t, 32>;

enum class TypeTypeProp : uint8_t {
  tvInteger,
  tvCardinal,
  tvInt64,
  tvExtended,
  tvString,
  tvBoolean,
  tvProprietes,
  tvSet,
  tvBlob,
  tvTDateTime
};

enum class TypeSensLiaison : uint8_t { sLire, sEcrire };

class TProprietes;

// One typed value. A value read out of a set shares the set's nested set or byte block; a
// value built from a plain value (SeraFinalise clear) hands its nested set over to the entry
// it is stored in. Byte blocks are never changed in place, so sharing them is safe; nested
// sets read out of a set are copied when stored again.
struct TypeValeurProp {
  std::string VString;
  bool SeraFinalise = false;
  TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
  int32_t VInteger = 0;
  uint32_t VCardinal = 0;
  int64_t VInt64 = 0;
  Extended VExtended = 0;
  TDateTime VTDateTime = 0;
  bool VBoolean = false;
  TypeByteSet VSet{};
  std::shared_ptr<TProprietes> VProprietes;
  std::shared_ptr<const std::vector<uint8_t>> VBuffer;
  int32_t VTaille = 0;

  TypeValeurProp() = default;
  TypeValeurProp(int32_t AValeur);
  TypeValeurProp(uint32_t AValeur);
  TypeValeurProp(int64_t AValeur);
  TypeValeurProp(Extended AValeur);
  // A date-time (days since 30 December 1899).
  TypeValeurProp(TDateTime AValeur);
  TypeValeurProp(std::string AValeur);
  TypeValeurProp(const char* AValeur) : TypeValeurProp(std::string(AValeur)) {}
  TypeValeurProp(bool AValeur);
  // Takes the nested set over.
  TypeValeurProp(std::unique_ptr<TProprietes> AValeur);
  static TypeValeurProp DepuisSet(const TypeByteSet& ASet);
  static TypeValeurProp DepuisBlob(std::vector<uint8_t> AOctets);

  // Typed reads; another kind raises EExceptionProprieteTypeMismatch. Word and Byte read an
  // integer value and keep its low bits; the arrays read a nested set of entries "_0", "_1"...
  int32_t EnInteger() const;
  uint32_t EnCardinal() const;
  int64_t EnInt64() const;
  Extended EnExtended() const;
  TDateTime EnTDateTime() const;
  const std::string& EnString() const;
  bool EnBoolean() const;
  TProprietes* EnProprietes() const;
  std::vector<int32_t> EnIntegers() const;
  std::vector<std::string> EnStrings() const;
  const TypeByteSet& EnSet() const;
  uint16_t EnWord() const;
  uint8_t EnByte() const;

  // Releases this value's share of its nested set or byte block.
  void Finaliser();

  // Compares without changing either operand: same kind, then by kind (same nested set
  // object; extended within max(1e-16, 1e-16 x the smaller magnitude); strings by the locale,
  // case-sensitive; blobs by length and bytes).
  friend bool operator==(const TypeValeurProp& AGauche, const TypeValeurProp& ADroite);

  // EExceptionProprieteTypeMismatch unless the value is of kind AAttendu.
  void VerifierType(TypeTypeProp AAttendu) const;
};

// A tree of named, typed values reached by dotted paths. Names are compared without regard to
// case; entries are kept in name order. A set owns its values.
class TProprietes {
 public:
  struct TypeCoupleEnumere {
    std::string PathProp;
    TypeValeurProp ValeurProp;
  };

  // Depth-first walk of the leaves (nested sets are never items), names in order.
  class TEnumerateurProprietes {
   public:
    explicit TEnumerateurProprietes(const TProprietes& AProps);
    bool MoveNext();
    const TypeCoupleEnumere& Current() const { return FCourant; }

   private:
    struct TNiveau {
      const TProprietes* Props;
      int32_t Indice;
      std::string Prefixe;
    };
    std::vector<TNiveau> FPile;
    TypeCoupleEnumere FCourant;
  };

  TProprietes() = default;
  ~TProprietes();
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();
  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }

  // Ajouter adds (an existing name raises EListError); Affecter adds or replaces.
  void Ajouter(std::string_view APathProp, TypeValeurProp AVal);
  void Affecter(std::string_view APathProp, TypeValeurProp AVal);
  void AjouterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs);
  void AffecterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs);
  void AjouterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs);
  void AffecterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs);
  // The first ATaille bytes (at most 32) of ASet in a zero-filled set.
  void AjouterSet(std::string_view APathProp, const void* ASet, int32_t ATaille);
  void AffecterSet(std::string_view APathProp, const void* ASet, int32_t ATaille);
  void AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  void AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  // Everything from the stream's position to its end.
  void AjouterBlob(std::string_view APathProp, TStream& AStream);
  void AffecterBlob(std::string_view APathProp, TStream& AStream);

  // The stored value, its kind verified, or ADefault when the path is absent.
  int32_t Get(std::string_view APathProp, int32_t ADefault) const;
  uint32_t Get(std::string_view APathProp, uint32_t ADefault) const;
  int64_t Get(std::string_view APathProp, int64_t ADefault) const;
  Extended Get(std::string_view APathProp, Extended ADefault) const;
  TDateTime Get(std::string_view APathProp, TDateTime ADefault) const;
  std::string Get(std::string_view APathProp, const std::string& ADefault) const;
  std::string Get(std::string_view APathProp, const char* ADefault) const {
    return Get(APathProp, std::string(ADefault));
  }
  bool Get(std::string_view APathProp, bool ADefault) const;
  TProprietes* Get(std::string_view APathProp, TProprietes* ADefault) const;
  std::vector<int32_t> GetIntegers(std::string_view APathProp,
                                   const std::vector<int32_t>& ADefault) const;
  std::vector<std::string> GetStrings(std::string_view APathProp,
                                      const std::vector<std::string>& ADefault) const;
  // Copies the first ATaille bytes (at most 32) of the stored set; false (target untouched)
  // when the path is absent.
  bool GetSet(std::string_view APathProp, void* ASet, int32_t ATaille) const;
  std::vector<uint8_t> GetBlob(std::string_view APathProp) const;
  // Writes the block into the stream and rewinds it; nothing when the path is absent.
  void BlobToStream(std::string_view APathProp, TStream& ACible) const;

  TypeValeurProp GetAvecException(std::string_view APathProp) const;
  // False also when an intermediate name is not a set.
  bool ProprieteExiste(std::string_view APathProp) const;
  // With ASupprimerPropsVide, nested sets left empty are removed upwards.
  bool Supprimer(std::string_view APathProp, bool ASupprimerPropsVide);
  // Removes the entry and gives its nested set to the caller; null when the first name is
  // absent.
  std::shared_ptr<TProprietes> DetacherSousPropriete(std::string_view APathProp);
  // Every leaf of this set that ASource also has takes the source's value (then leaves the
  // source with APurgerSource).
  void Update(TProprietes& ASource, bool APurgerSource);
  std::unique_ptr<TProprietes> CreerCopie() const;
  void GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const;
  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(*this); }

  // sEcrire stores the variable (Ajouter); sLire reads it back when the path exists.
  void Lier(std::string_view APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, Extended& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::string& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, bool& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<std::string>& AVal, TypeSensLiaison AMode);
  // A nested set is stored, and read back, as a deep copy.
  void Lier(std::string_view APathProp, TProprietes& AVal, TypeSensLiaison AMode);
  void LierEnum(std::string_view APathProp, uint8_t& AVal, TypeSensLiaison AMode);
  void LierSet(std::string_view APathProp, void* ASet, TypeSensLiaison AMode, int32_t ATaille);
  void LierBlob(std::string_view APathProp, TStream& AStream, TypeSensLiaison AMode);

  // Stores AValeur under the path, creating the nested sets on the way; AModifiable allows
  // replacing an existing entry.
  void SetValeur(std::string_view APathProp, TypeValeurProp AValeur, bool AModifiable);

 private:
  struct TEntree {
    std::string Nom;
    TypeValeurProp Valeur;
  };
  // Position of the name, or where it would go (and false).
  std::pair<size_t, bool> Chercher(std::string_view ANom) const;
  const TypeValeurProp* Trouver(std::string_view APathProp) const;
  const TypeValeurProp* TrouverSansErreur(std::string_view APathProp) const;

  std::vector<TEntree> FProps;
};

// Writes a property set to a storage and reads it back.
class TSauvegardeur {
 public:
  virtual ~TSauvegardeur() = default;
  // Empties AProps and fills it from the storage.
  virtual int32_t Lire(TProprietes& AProps) = 0;
  virtual void Ecrire(const TProprietes& AProps) = 0;
  virtual void Rewind() = 0;

  // Every leaf that APropsRef has takes the stored value; stored properties that APropsRef
  // does not know are left in APropsInconnues when given.
  int32_t MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};

}  // namespace calvane
