#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace calvane {

struct TInfoType;
struct IFormatterTypesSimples;

// Three-way comparison of two values of one type: negative, 0 or positive as a
// sorts before, with or after b.
using TComparateur_ = int32_t (*)(const void* AGauche, const void* ADroite);

enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };

// Writes (mSerialise) or reads (mDeserialise) one value through a formatter;
// answers what the formatter answered (bytes, or -1 on failure).
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples& AFormateur);

// Base of the comparison declarations. A declaration class is never
// instantiated; it offers `static TComparateur_ GetComparateur()`.
struct TBaseComparer;
struct TComparerDecl;
// Base of the serialisation declarations; they offer
// `static TSerialiseur_ GetSerialiseur()`.
struct TBaseSerialiseur;
struct TSerializerDecl;

// Text form of the values of a type. A string-representation class derives
// from it; the registry hands out its one instance as the class reference.
class TStringReprDecl {
 public:
  virtual std::string ToStringRepr(const void* AContenu) const = 0;
  virtual bool FromStrinRepr(void* /*contenu*/, const std::string& /*repr*/) const { return false; }

 protected:
  ~TStringReprDecl() = default;
};
using TClassStringReprDecl = const TStringReprDecl*;

// The attributes of a type. A type names its declaration classes either with
// member aliases:
//   struct TypeX { ...; using DefaultComparer = TComparerX; };
// or, for a type it cannot change (an enumeration, a library type), with a
// specialisation of this trait carrying the same aliases:
//   template <> struct AttributsRTTI<TypeY> { using DefaultSerializer = TSerialiseurY; };
// DefaultComparer: a class with static GetComparateur(); DefaultSerializer: a
// class with static GetSerialiseur(); DefaultStringRepr: a TStringReprDecl
// class, default-constructible. A type that is neither a described record nor
// otherwise described gets an opaque description (a record without fields)
// carrying its attributes; a specialisation may give another kind with
// `static constexpr TypeGenre Genre` (sets, for instance).
template <class T>
struct AttributsRTTI {};

// The attributes of a type as its description keeps them.
struct TAttributsType {
  TComparateur_ (*DeclComparateur)() = nullptr;
  TSerialiseur_ (*DeclSerialiseur)() = nullptr;
  TClassStringReprDecl DeclStringRepr = nullptr;
};

template <class T>
concept AvecAttributs = requires {
  typename AttributsRTTI<T>::DefaultComparer;
}
|| requires {
  typename AttributsRTTI<T>::DefaultSerializer;
}
|| requires {
  typename AttributsRTTI<T>::DefaultStringRepr;
}
|| requires {
  typename T::DefaultComparer;
}
|| requires {
  typename T::DefaultSerializer;
}
|| requires {
  typename T::DefaultStringRepr;
};

namespace detail {
template <class C>
TClassStringReprDecl InstanceStringRepr() {
  static const C instance{};
  return &instance;
}
}  // namespace detail

// The attributes T declares, the trait's before the type's own; null for none.
template <class T>
const TAttributsType* AttributsDe() {
  if constexpr (!AvecAttributs<T>) {
    return nullptr;
  } else {
    static const TAttributsType attributs = [] {
      TAttributsType a;
      if constexpr (requires { typename AttributsRTTI<T>::DefaultComparer; })
        a.DeclComparateur = &AttributsRTTI<T>::DefaultComparer::GetComparateur;
      else if constexpr (requires { typename T::DefaultComparer; })
        a.DeclComparateur = &T::DefaultComparer::GetComparateur;
      if constexpr (requires { typename AttributsRTTI<T>::DefaultSerializer; })
        a.DeclSerialiseur = &AttributsRTTI<T>::DefaultSerializer::GetSerialiseur;
      else if constexpr (requires { typename T::DefaultSerializer; })
        a.DeclSerialiseur = &T::DefaultSerializer::GetSerialiseur;
      if constexpr (requires { typename AttributsRTTI<T>::DefaultStringRepr; })
        a.DeclStringRepr =
            detail::InstanceStringRepr<typename AttributsRTTI<T>::DefaultStringRepr>();
      else if constexpr (requires { typename T::DefaultStringRepr; })
        a.DeclStringRepr = detail::InstanceStringRepr<typename T::DefaultStringRepr>();
      return a;
    }();
    return &attributs;
  }
}

// One process-wide answer per type description, computed on first demand by
// Derivee::CalculerInfo(infos, taille) and kept (also when it is null).
// Not synchronised: filled from one thread at a time.
template <class Derivee, class T>
class TSingletonInfosGlobales {
 public:
  static T GetInfo(const TInfoType* AInfos, int32_t ATaille) {
    auto& dictionnaire = Dictionnaire();
    if (auto it = dictionnaire.find(AInfos); it != dictionnaire.end()) return it->second;
    T reponse = Derivee::CalculerInfo(AInfos, ATaille);
    dictionnaire.emplace(AInfos, reponse);
    return reponse;
  }

 private:
  static std::unordered_map<const TInfoType*, T>& Dictionnaire() {
    static std::unordered_map<const TInfoType*, T> dictionnaire;
    return dictionnaire;
  }
};

}  // namespace calvane
