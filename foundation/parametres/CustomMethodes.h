#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

// Base of the value methods: for one simple value type, how to clear a value,
// whether it is the null value, how two values compare (-1, 0, 1; mode 1
// reverses), how it is written and read (the same in every format) and which
// meta-information names the type. Class-level only. Each kind declares its
// operations with CALVANE_METHODES_VALEUR.
class TCustomMethodes {
 public:
  TCustomMethodes() = delete;

 protected:
  // The sign of a natural-order comparison, reversed in mode 1.
  static int32_t Signe(int32_t AComparaison, int32_t AMode) {
    return AMode == 1 ? -AComparaison : AComparaison;
  }
  template <class T>
  static int32_t Ordre(const T& AValeur1, const T& AValeur2) {
    return AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0);
  }
  // Element by element, then the shorter first.
  template <class T>
  static int32_t OrdreTableaux(const std::vector<T>& ATableau1, const std::vector<T>& ATableau2) {
    for (size_t i = 0; i < ATableau1.size() && i < ATableau2.size(); ++i)
      if (int32_t c = Ordre(ATableau1[i], ATableau2[i])) return c;
    return Ordre(ATableau1.size(), ATableau2.size());
  }
  // A count read from the stream, refused (empty array) when unread, negative
  // or larger than what the stream still holds at `ATailleElement` bytes each.
  static int32_t LireNombreElements(IFormatter& AFormateur, int32_t ATailleElement);
};

}  // namespace calvane

// The class-level operations of the value methods of one value type; callers of
// DeclarerMetaInfo hold TVerrouMetaInfo.
#define CALVANE_METHODES_VALEUR(...)                                                             \
 public:                                                                                         \
  using TypeValeur = __VA_ARGS__;                                                                \
  static void Vider(TypeValeur& AValeur, bool ALiberer);                                         \
  static bool EstValeurNulle(const TypeValeur& AValeur);                                         \
  static int32_t Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2, int32_t AMode, \
                          IInterface* AParam);                                                   \
  static void Serialiser(const TypeValeur& AValeur, IFormatter& AFormateur,                      \
                         const TCustomFormatSerialisation& AFormat);                             \
  static TypeValeur Deserialiser(IFormatter& AFormateur,                                         \
                                 const TCustomFormatSerialisation& AFormat);                     \
  static TRef<IMetaInfo> DeclarerMetaInfo();
