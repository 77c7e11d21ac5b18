#pragma once

// A row number with its weeks, and a growable list of such pairs.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct TypeCardinalDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;

  static TypeCardinalDomaine Create(uint32_t ANumero, const TypeDomaine& ADomaine) {
    return {ANumero, ADomaine};
  }
  void Init(uint32_t ANumero, const TypeDomaine& ADomaine) {
    Numero = ANumero;
    Domaine = ADomaine;
  }
  friend bool operator==(const TypeCardinalDomaine& AGauche, const TypeCardinalDomaine& ADroite) {
    return AGauche.Numero == ADroite.Numero && AGauche.Domaine == ADroite.Domaine;
  }
};
BOOST_DESCRIBE_STRUCT(TypeCardinalDomaine, (), (Numero, Domaine))
using TypeCardinalDomaineDynArray = std::vector<TypeCardinalDomaine>;

// Appends grow the capacity only when it is full: to 8 while at most 7 items
// are held, then by half the count.
class TypeListeCardinalDomaine {
 public:
  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }

  void Ajouter(const TypeCardinalDomaine& APaire);
  void Append(const TypeCardinalDomaineDynArray& APaires);
  void Assign(const TypeCardinalDomaineDynArray& APaires);
  // Deletes the first equal pair (searched from the end with AFromEnd) and
  // answers its index; the complement of the count when there is none.
  int32_t RemoveOnce(const TypeCardinalDomaine& APaire, bool AFromEnd);
  // Count 0, capacity kept.
  void Vider() { FCount = 0; }
  // The used items, as a copy.
  TypeCardinalDomaineDynArray Items() const {
    return TypeCardinalDomaineDynArray(FItems.begin(), FItems.begin() + FCount);
  }
  const TypeCardinalDomaine& operator[](int32_t AIndice) const {
    return FItems[static_cast<size_t>(AIndice)];
  }
  const TypeCardinalDomaine* begin() const { return FItems.data(); }
  const TypeCardinalDomaine* end() const { return FItems.data() + FCount; }

 private:
  int32_t FCount = 0;
  // Its size is the capacity; items past FCount are cleared.
  TypeCardinalDomaineDynArray FItems;
};

}  // namespace calvane
