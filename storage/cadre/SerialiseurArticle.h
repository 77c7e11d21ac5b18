#pragma once

// The serialiser of a stored record, built once from the record's description
// and then walked row after row without looking at type information again.
// Fields are written in declaration order with no gap and no name, little-endian:
// ordinals at their width, floats as IEEE (Extended as ten bytes), sets as their
// bytes (a three-byte set takes four), strings and dynamic arrays as a 4-byte
// count then their content, records and fixed arrays field by field, a record
// without described fields as its raw memory image.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "platform/texte/Encodages.h"

namespace calvane {

struct IFormatter;
class TBinaryFormatter;

// One field of the stored form, for layout reviews: its path ("DomaineCours.FEmpty")
// and its width in bytes, -1 for a counted (variable) field.
struct TChampStocke {
  std::string Chemin;
  int32_t Largeur;
  // Every byte of the field is a Boolean (read back as 0 or 1).
  bool Booleen = false;
};

// A formatter whose texts are not UTF-8: the blocks of the older base images
// hold them in the ANSI code page. A formatter without it is read as UTF-8.
class TEncodageTexteFormateur {
 public:
  virtual TypeEncodage EncodageTexte() const = 0;

 protected:
  ~TEncodageTexteFormateur() = default;
};

class TSerialiseurArticle {
 public:
  explicit TSerialiseurArticle(const TInfoType& AType);

  template <class T>
  static const TSerialiseurArticle& De() {
    static const TSerialiseurArticle serialiseur(InfoType<T>());
    return serialiseur;
  }

  // Strings in the formatter's text encoding (TEncodageTexteFormateur).
  void Ecrire(IFormatter& AFormateur, const void* AEnregistrement) const;
  // Fills a record (fields not read keep their value). A count that the bytes
  // left cannot hold raises EReadError before anything is allocated. Strings
  // are decoded from the formatter's text encoding.
  void Lire(IFormatter& AFormateur, void* AEnregistrement) const;

  // The stored fields, in order.
  const std::vector<TChampStocke>& Disposition() const { return FDisposition; }
  // Width of a row without counted fields; -1 when some field is counted.
  int32_t LargeurFixe() const { return FLargeurFixe; }

 private:
  // Chaine: a std::string; ChaineCompacte, ChaineRare: a stored row's text (TChaineCompacte,
  // TChaineRare).
  enum class TypeEtape : uint8_t {
    Octets,
    Extended,
    Ensemble,
    Chaine,
    ChaineCompacte,
    ChaineRare,
    Tableau
  };
  // A dynamic array whose elements are 4-byte Integers or Cardinals stored as
  // they lie in memory, which a binary formatter reads as one run.
  enum class TypeSuiteEntiers : uint8_t { Aucune, Integers, Cardinals };
  struct TEtape {
    TypeEtape Genre;
    int32_t Offset;
    int32_t Taille;         // bytes in memory
    int32_t TailleStockee;  // bytes in the file (Octets, Ensemble)
    int32_t TailleElement;  // Tableau: bytes of one element in memory
    const TAccesTableauDynamique* Acces = nullptr;
    const TSerialiseurArticle* Element = nullptr;       // Tableau
    TypeSuiteEntiers Suite = TypeSuiteEntiers::Aucune;  // Tableau
  };

  void Compiler(const TInfoType& AType, int32_t AOffset, const std::string& AChemin);
  void EcrireSelon(IFormatter& AFormateur, const void* AEnregistrement,
                   TypeEncodage AEncodage) const;
  // ABinaire: the same formatter when it is a binary one, whose bytes over memory are read
  // in place; null otherwise.
  void LireSelon(IFormatter& AFormateur, TBinaryFormatter* ABinaire, void* AEnregistrement,
                 TypeEncodage AEncodage) const;
  TypeEncodage EncodageDe(IFormatter& AFormateur) const;
  void AjouterOctets(int32_t AOffset, int32_t ATaille, const std::string& AChemin);
  // Whether the elements of AType (a dynamic array's), serialised by
  // AElement, are Integers or Cardinals copied as their four bytes.
  static TypeSuiteEntiers SuiteEntiers(const TInfoType& AElementType,
                                       const TSerialiseurArticle& AElement);

  std::vector<TEtape> FEtapes;
  std::vector<TChampStocke> FDisposition;
  // The element serialisers of dynamic arrays, owned.
  std::vector<std::unique_ptr<TSerialiseurArticle>> FElements;
  int32_t FLargeurFixe = 0;
  // Some field, or a field of an element, is a string.
  bool FAvecChaines = false;
  // Offsets of the Boolean fields, made 0 or 1 after a read.
  std::vector<int32_t> FBooleens;
};

}  // namespace calvane
