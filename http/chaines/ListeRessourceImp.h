#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/collections/ListeTypee.h"
#include "http/chaines/Type_GenreRessourceImp.h"

namespace calvane {

struct TypeRessourceImp {
  uint32_t Numero = 0;
  TypeGenreRessourceImp Genre = TypeGenreRessourceImp::ProfesseurImp;

  void Init(uint32_t ANumero, TypeGenreRessourceImp AGenre) {
    Numero = ANumero;
    Genre = AGenre;
  }
  friend bool operator==(const TypeRessourceImp&, const TypeRessourceImp&) = default;
};

// A growable list of printed resources with value semantics: a copy shares the storage until
// the next append, which first makes the storage its own; the capacity grows to 8, then by half.
class TypeListeRessourceImp {
 public:
  // Walks the items present when it was made; reading Current advances.
  class TIterateurFwd {
   public:
    TIterateurFwd(const TStockagePartage<TypeRessourceImp>& AItems, int32_t ALimIndex)
        : FItems(AItems), FLimIndex(ALimIndex) {}
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    TypeRessourceImp Current() { return FItems.Donnees()[FIndexCourant++]; }

   private:
    TStockagePartage<TypeRessourceImp> FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };

  void Append(const TypeRessourceImp& ARessource);
  void Append(std::span<const TypeRessourceImp> AListe);
  void Append(const TypeListeRessourceImp& AListe);
  void Clear() { FCount = 0; }
  std::vector<TypeRessourceImp> Items() const;
  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FItems.Longueur(); }

 private:
  int32_t FCount = 0;
  TStockagePartage<TypeRessourceImp> FItems;
};

}  // namespace calvane
