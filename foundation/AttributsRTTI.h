#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace calvane {

struct TInfoType;
struct IFormatterTypesSimples;

// Three-way comparison of two values of one type: negative, 0 or positive as a
// sorts before, with or after b.
using TComparateur_ = int32_t (*)(const void* a, const void* b);

enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };

// Writes (mSerialise) or reads (mDeserialise) one value through a formatter;
// answers what the formatter answered (bytes, or -1 on failure).
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation mode, void* contenu,
                                  IFormatterTypesSimples& formateur);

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
  virtual std::string ToStringRepr(const void* contenu) const = 0;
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
// class, default-constructible. A specialisation may also give the kind of a
// type with `static constexpr TypeGenreType Genre` (sets, for instance).
template <class T>
struct AttributsRTTI {};

// One process-wide answer per type description, computed on first demand by
// Derivee::CalculerInfo(infos, taille) and kept (also when it is null).
// Not synchronised: filled from one thread at a time.
template <class Derivee, class T>
class TSingletonInfosGlobales {
 public:
  static T GetInfo(const TInfoType* infos, int32_t taille) {
    auto& dictionnaire = Dictionnaire();
    if (auto it = dictionnaire.find(infos); it != dictionnaire.end()) return it->second;
    T reponse = Derivee::CalculerInfo(infos, taille);
    dictionnaire.emplace(infos, reponse);
    return reponse;
  }

 private:
  static std::unordered_map<const TInfoType*, T>& Dictionnaire() {
    static std::unordered_map<const TInfoType*, T> dictionnaire;
    return dictionnaire;
  }
};

}  // namespace calvane
