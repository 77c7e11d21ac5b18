#pragma once

#include <algorithm>
#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/TableauParEnum.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/ChampsPublicsHerites.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/Duree.h"
#include "foundation/texte/ChaineCompacte.h"

namespace calvane {

struct IFormatter;

// What a C++ type is to remote invocation: its kind, and the size and alignment
// that the peers' 32-bit argument frames and records give it (these numbers are
// part of the descriptions that peers exchange), with the operations on the
// native value that the parameter serialisers need. One per type, made on first
// use by TypeParametre<T>().
enum class TypeGenreParametre : uint8_t {
  Ordinal,     // integers up to 32 bits, characters, enumerations, Boolean
  Flottant,    // single, double
  Ensemble,    // sets
  Int64,       // 64-bit integers
  Guid,        // the GUID record, kept as its 16 bytes
  RecordBrut,  // a record kept as its raw bytes
  Record,
  TableauTailleFixe,
  Chaine,
  ChaineLarge,
  Interface,
  Objet,
  TableauDynamique,
  TableauOuvert,
  Flux,  // an owned memory stream; to peers an object whose fields are the stream
};

// How many bytes a stream read from a peer may hold when its class sets no other bound
// (TTailleMaxFlux): a photo or an attached document is far below it.
inline constexpr int64_t kTailleMaxFluxParDefaut = int64_t{32} * 1024 * 1024;

// The bound of the streams of class C that a peer sends. Specialise with
// `{ static constexpr int64_t value = ...; }`.
template <class C>
struct TTailleMaxFlux {
  static constexpr int64_t value = kTailleMaxFluxParDefaut;
};

struct TTypeParametre;

struct TChampRecord {
  std::string Nom;
  const TTypeParametre* Type;
  int32_t Offset;                   // in the peers' layout of the record
  void* (*Adresse)(void* ARecord);  // the field in the native record
};

struct TTypeParametre {
  TypeGenreParametre Genre;
  std::string Nom;
  int32_t Taille = 0;        // memory size in the peers' terms
  int32_t Alignement = 1;    // alignment inside the peers' records
  bool ChampsGeres = false;  // holds strings, interfaces or dynamic arrays

  // The native value.
  size_t TailleNative = 0;
  void (*Construire)(void* AAdresse) = nullptr;
  void (*Detruire)(void* AAdresse) = nullptr;
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // Back to the empty value; an object is freed when `liberer` is set.
  void (*Reinitialiser)(void* AAdresse, bool ALiberer) = nullptr;

  // Interfaces: the expected interface; the held interface (not counted); stores
  // a counted pointer of the expected interface, as QueryInterface handed it out.
  const TGUID* Guid = nullptr;
  IInterface* (*LireInterface)(const void* AAdresse) = nullptr;
  void (*AdopterInterface)(void* AAdresse, void* AInterfaceTypee) = nullptr;

  // Objects: the held object; stores an object, false when it is not of the class.
  TObjetInterfacable* (*LireObjet)(const void* AAdresse) = nullptr;
  bool (*AffecterObjet)(void* AAdresse, TObjetInterfacable* AObjet) = nullptr;

  // Streams: writes the held stream's fields (none for no stream); replaces the held stream
  // by one read, which is refused when it holds more than TailleMaxFlux bytes; reads into the
  // held stream's fields.
  void (*EcrireFlux)(const void* AAdresse, IFormatter& AFormateur) = nullptr;
  void (*LireFlux)(void* AAdresse, IFormatter& AFormateur, int64_t ATailleMax) = nullptr;
  // The name of the stream class to peers, as an object's meta-information.
  std::string NomClasseFlux;
  int64_t TailleMaxFlux = 0;

  // Arrays: the element type, the fixed count, the element count, resizing (only
  // dynamic arrays and the storage of open arrays read from a formatter), the
  // address of an element.
  const TTypeParametre* Element = nullptr;
  int32_t NombreElements = 0;
  size_t (*Nombre)(const void* AAdresse) = nullptr;
  void (*Redimensionner)(void* AAdresse, size_t ANombre) = nullptr;
  void* (*AdresseElement)(void* AAdresse, size_t AIndice) = nullptr;

  // Records: the fields in declaration order.
  std::vector<TChampRecord> Champs;

  // Sets: true when the bytes of a set (TailleNative of them) set no bit outside
  // the set's bounds. Enumerations: true when they hold one of its values.
  bool (*OctetsValides)(const uint8_t* AOctets) = nullptr;

  // A C++ bool: one byte that may hold only 0 or 1.
  bool Booleen = false;

  // Strings: how to read and write a text not held as a std::string (a stored row's).
  std::string_view (*LireTexte)(const void* AAdresse) = nullptr;
  void (*EcrireTexte)(void* AAdresse, std::string_view ATexte) = nullptr;

  // Float values never come back in the result register.
  bool EstFlottant() const { return Genre == TypeGenreParametre::Flottant; }
};

template <class T>
const TTypeParametre& TypeParametre();

// A record kept as its raw bytes rather than field by field (records whose
// fields overlap). Specialise with `: std::true_type`.
template <class T>
struct TEstRecordBrut : std::false_type {};

// Records whose peers' layout is packed. Specialise with `: std::true_type`.
template <class T>
struct TEstRecordPacked : std::false_type {};

namespace detail {

template <class T>
void Construire(void* AAdresse) {
  ::new (AAdresse) T();
}
template <class T>
void Detruire(void* AAdresse) {
  static_cast<T*>(AAdresse)->~T();
}
template <class T>
void Copier(const void* ASource, void* ADestination) {
  *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
}
template <class T>
void Reinitialiser(void* AAdresse, bool) {
  *static_cast<T*>(AAdresse) = T();
}

template <class T>
TTypeParametre Valeur(TypeGenreParametre AGenre, std::string ANom, int32_t ATaille,
                      int32_t AAlignement) {
  TTypeParametre t;
  t.Genre = AGenre;
  t.Nom = std::move(ANom);
  t.Taille = ATaille;
  t.Alignement = AAlignement;
  t.TailleNative = sizeof(T);
  t.Construire = &Construire<T>;
  t.Detruire = &Detruire<T>;
  t.Copier = &Copier<T>;
  t.Reinitialiser = &Reinitialiser<T>;
  return t;
}

template <class T>
struct TEstTRef : std::false_type {};
template <class I>
struct TEstTRef<TRef<I>> : std::true_type {};

template <class T>
struct TEstVector : std::false_type {};
template <class E>
struct TEstVector<std::vector<E>> : std::true_type {};

template <class T>
struct TEstEnsemble : std::false_type {};
template <class E, E Min, E Max>
struct TEstEnsemble<TEnsemble<E, Min, Max>> : std::true_type {};

template <class T>
struct TEstArray : std::false_type {};
template <class E, size_t N>
struct TEstArray<std::array<E, N>> : std::true_type {};

template <class T>
struct TEstTableauParEnum : std::false_type {};
template <class E, class T>
struct TEstTableauParEnum<TTableauParEnum<E, T>> : std::true_type {};

template <class T>
struct TEstSpan : std::false_type {};
template <class E>
struct TEstSpan<std::span<const E>> : std::true_type {};

// A pointer to an owned memory stream that reads itself from a formatter within a bound and
// writes itself into one.
template <class T>
constexpr bool kEstFlux = [] {
  if constexpr (std::is_pointer_v<T>) {
    using C = std::remove_pointer_t<T>;
    return std::is_base_of_v<TMemoryStream, C> && std::is_default_constructible_v<C> &&
           requires(C & AFlux, IFormatter & AFormateur) {
      AFlux.Ecrire(AFormateur);
      AFlux.LireAuPlus(AFormateur, int64_t{0});
      C::ClasseStatique().Nom;
    };
  } else {
    return false;
  }
}();

template <class T>
constexpr bool kEstObjet =
    std::is_pointer_v<T>&& std::is_base_of_v<TObjetInterfacable, std::remove_pointer_t<T>>;

// The value that an open-array parameter holds on the side that reads it: the
// view handed to the method, over storage of its own.
template <class E>
struct TValeurTableauOuvert {
  std::span<const E> Vue;
  std::vector<E>* Stockage = nullptr;

  TValeurTableauOuvert() = default;
  TValeurTableauOuvert(const TValeurTableauOuvert&) = delete;
  TValeurTableauOuvert& operator=(const TValeurTableauOuvert&) = delete;
  ~TValeurTableauOuvert() { delete Stockage; }
};

template <class T, class D>
void* AdresseChamp(void* ARecord) {
  return &(static_cast<T*>(ARecord)->*D::pointer);
}

// A field of a record as its description lists it, before the peers' layout places it.
struct TChampDecritParametre {
  std::string_view Nom;
  const TTypeParametre* Type;
  void* (*Adresse)(void* ARecord);
};

// Places the fields one after the other in the peers' layout of the record, each at its
// alignment (at most 8; 1 in a packed record), and sizes the record. One loop over the fields
// as data, so that a unit describing a record compiles no code per field.
inline void DisposerChamps(TTypeParametre& ARecord, std::span<const TChampDecritParametre> AChamps,
                           bool APacked) {
  int32_t position = 0;
  ARecord.Champs.reserve(ARecord.Champs.size() + AChamps.size());
  for (const TChampDecritParametre& champ : AChamps) {
    const TTypeParametre& type = *champ.Type;
    const int32_t alignement = APacked ? 1 : (type.Alignement > 8 ? 8 : type.Alignement);
    position = (position + alignement - 1) / alignement * alignement;
    ARecord.Champs.push_back({std::string(champ.Nom), &type, position, champ.Adresse});
    position += type.Taille;
    if (alignement > ARecord.Alignement) ARecord.Alignement = alignement;
    ARecord.ChampsGeres = ARecord.ChampsGeres || type.ChampsGeres;
  }
  ARecord.Taille = (position + ARecord.Alignement - 1) / ARecord.Alignement * ARecord.Alignement;
}

template <class T, class D>
using TypeChampDecrit = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;

template <class T, template <class...> class Liste, class... Membres>
void DisposerChampsDuRecord(TTypeParametre& ARecord, Liste<Membres...>*) {
  static_assert((!TEstSpan<TypeChampDecrit<T, Membres>>::value && ...),
                "un tableau ouvert n'est qu'un paramètre");
  if constexpr (sizeof...(Membres) == 0) {
    DisposerChamps(ARecord, {}, TEstRecordPacked<T>::value);
  } else {
    const TChampDecritParametre champs[] = {{Membres::name,
                                             &TypeParametre<TypeChampDecrit<T, Membres>>(),
                                             &AdresseChamp<T, Membres>}...};
    DisposerChamps(ARecord, champs, TEstRecordPacked<T>::value);
  }
}

template <class T>
TTypeParametre DecrireRecord() {
  // Members of the described bases first, as the record lays them out.
  TTypeParametre t = Valeur<T>(TypeGenreParametre::Record, "record", 0, 1);
  DisposerChampsDuRecord<T>(t, static_cast<ChampsPublicsHerites<T>*>(nullptr));
  return t;
}

// Whether the ordinal in the bytes is a value of the enumeration: a peer's ordinal past the
// enumeration's bounds would index the tables that the enumeration sizes. The bounds are those
// of its enumerators (BOOST_DESCRIBE_ENUM).
template <class E>
bool OrdinalDansBornes(const uint8_t* AOctets) {
  using U = std::underlying_type_t<E>;
  static constexpr std::pair<int64_t, int64_t> kBornes = [] {
    std::pair<int64_t, int64_t> bornes{INT64_MAX, INT64_MIN};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto AValeur) {
      const auto v = static_cast<int64_t>(static_cast<U>(AValeur.value));
      bornes.first = std::min(bornes.first, v);
      bornes.second = std::max(bornes.second, v);
    });
    return bornes;
  }();
  U valeur;
  std::memcpy(&valeur, AOctets, sizeof valeur);
  return static_cast<int64_t>(valeur) >= kBornes.first &&
         static_cast<int64_t>(valeur) <= kBornes.second;
}

template <class T>
TTypeParametre Decrire() {
  if constexpr (std::is_same_v<T, bool>) {
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Ordinal, "Boolean", 1, 1);
    t.Booleen = true;
    return t;
  } else if constexpr ((std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) <= 4) {
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Ordinal, "ordinal", sizeof(T), sizeof(T));
    // A bare ordinal would reach the tables the enumeration sizes unchecked.
    static_assert(!std::is_enum_v<T> || boost::describe::has_describe_enumerators<T>::value,
                  "une énumération lue d'un pair déclare ses valeurs (BOOST_DESCRIBE_ENUM)");
    if constexpr (boost::describe::has_describe_enumerators<T>::value)
      t.OctetsValides = &OrdinalDansBornes<T>;
    return t;
  } else if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
    return Valeur<T>(TypeGenreParametre::Int64, "Int64", 8, 8);
  } else if constexpr (std::is_same_v<T, float>) {
    return Valeur<T>(TypeGenreParametre::Flottant, "Single", 4, 4);
  } else if constexpr (std::is_same_v<T, double>) {
    return Valeur<T>(TypeGenreParametre::Flottant, "Double", 8, 8);
  } else if constexpr (TEstEnsemble<T>::value) {
    // The peers hold a set of 3 bytes in 4, the last one padding; sets of 1, 2
    // and 4 bytes are aligned on their size, larger ones on bytes.
    static_assert(sizeof(T) == T::kTaille);
    constexpr int32_t taille = T::kTaille == 3 ? 4 : static_cast<int32_t>(T::kTaille);
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Ensemble, "set", taille,
                                 taille == 1 || taille == 2 || taille == 4 ? taille : 1);
    t.OctetsValides = [](const uint8_t* AOctets) {
      return T::OctetsValides(std::span<const uint8_t, T::kTaille>(AOctets, T::kTaille));
    };
    return t;
  } else if constexpr (std::is_same_v<T, TGUID>) {
    return Valeur<T>(TypeGenreParametre::Guid, "TGUID", 16, 4);
  } else if constexpr (std::is_same_v<T, std::string>) {
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Chaine, "string", 4, 4);
    t.ChampsGeres = true;
    return t;
  } else if constexpr (std::is_same_v<T, TChaineCompacte> || std::is_same_v<T, TChaineRare>) {
    // To peers, a string as any other.
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Chaine, "string", 4, 4);
    t.ChampsGeres = true;
    t.LireTexte = [](const void* AAdresse) { return static_cast<const T*>(AAdresse)->Vue(); };
    t.EcrireTexte = [](void* AAdresse, std::string_view ATexte) {
      static_cast<T*>(AAdresse)->assign(ATexte.data(), ATexte.size());
    };
    return t;
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    TTypeParametre t = Valeur<T>(TypeGenreParametre::ChaineLarge, "WideString", 4, 4);
    t.ChampsGeres = true;
    return t;
  } else if constexpr (TEstTRef<T>::value) {
    using I = std::remove_pointer_t<decltype(std::declval<T>().get())>;
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Interface, "interface", 4, 4);
    t.ChampsGeres = true;
    t.Guid = &I::IID;
    t.LireInterface = [](const void* AAdresse) -> IInterface* {
      return static_cast<IInterface*>(static_cast<const T*>(AAdresse)->get());
    };
    t.AdopterInterface = [](void* AAdresse, void* ATypee) {
      *static_cast<T*>(AAdresse) = T::Adopter(static_cast<I*>(ATypee));
    };
    return t;
  } else if constexpr (kEstObjet<T>) {
    using C = std::remove_pointer_t<T>;
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Objet, "class", 4, 4);
    t.Reinitialiser = [](void* AAdresse, bool ALiberer) {
      C*& objet = *static_cast<C**>(AAdresse);
      if (ALiberer && objet) objet->Liberer();
      objet = nullptr;
    };
    t.LireObjet = [](const void* AAdresse) -> TObjetInterfacable* {
      return *static_cast<C* const*>(AAdresse);
    };
    t.AffecterObjet = [](void* AAdresse, TObjetInterfacable* AObjet) {
      C* typee = dynamic_cast<C*>(AObjet);
      if (AObjet && !typee) return false;
      *static_cast<C**>(AAdresse) = typee;
      return true;
    };
    return t;
  } else if constexpr (kEstFlux<T>) {
    using C = std::remove_pointer_t<T>;
    TTypeParametre t = Valeur<T>(TypeGenreParametre::Flux, "class", 4, 4);
    t.Reinitialiser = [](void* AAdresse, bool ALiberer) {
      C*& flux = *static_cast<C**>(AAdresse);
      if (ALiberer) delete flux;
      flux = nullptr;
    };
    t.EcrireFlux = [](const void* AAdresse, IFormatter& AFormateur) {
      if (C* flux = *static_cast<C* const*>(AAdresse)) flux->Ecrire(AFormateur);
    };
    t.LireFlux = [](void* AAdresse, IFormatter& AFormateur, int64_t ATailleMax) {
      C*& flux = *static_cast<C**>(AAdresse);
      if (flux) {
        flux->LireAuPlus(AFormateur, ATailleMax);
        return;
      }
      auto lu = std::make_unique<C>();
      lu->LireAuPlus(AFormateur, ATailleMax);
      flux = lu.release();
    };
    t.NomClasseFlux = std::string(C::ClasseStatique().Nom);
    t.TailleMaxFlux = TTailleMaxFlux<C>::value;
    return t;
  } else if constexpr (TEstVector<T>::value) {
    using E = typename T::value_type;
    static_assert(!TEstSpan<E>::value, "un tableau ouvert n'est qu'un paramètre");
    TTypeParametre t = Valeur<T>(TypeGenreParametre::TableauDynamique, "array", 4, 4);
    t.ChampsGeres = true;
    t.Element = &TypeParametre<E>();
    t.Nombre = [](const void* AAdresse) { return static_cast<const T*>(AAdresse)->size(); };
    t.Redimensionner = [](void* AAdresse, size_t ANombre) {
      T& v = *static_cast<T*>(AAdresse);
      v.clear();
      v.resize(ANombre);
    };
    t.AdresseElement = [](void* AAdresse, size_t AIndice) -> void* {
      return &(*static_cast<T*>(AAdresse))[AIndice];
    };
    return t;
  } else if constexpr (TEstTableauParEnum<T>::value) {
    // An array indexed by an enumeration travels as its one fixed array.
    using A = decltype(T::Elements);
    static_assert(sizeof(T) == sizeof(A) && std::is_standard_layout_v<T>);
    return Decrire<A>();
  } else if constexpr (TEstArray<T>::value) {
    using E = typename T::value_type;
    static_assert(!TEstSpan<E>::value, "un tableau ouvert n'est qu'un paramètre");
    const TTypeParametre& element = TypeParametre<E>();
    TTypeParametre t =
        Valeur<T>(TypeGenreParametre::TableauTailleFixe, "array",
                  element.Taille * static_cast<int32_t>(std::tuple_size_v<T>), element.Alignement);
    t.ChampsGeres = element.ChampsGeres;
    t.Element = &element;
    t.NombreElements = static_cast<int32_t>(std::tuple_size_v<T>);
    t.Nombre = [](const void*) { return std::tuple_size_v<T>; };
    t.AdresseElement = [](void* AAdresse, size_t AIndice) -> void* {
      return &(*static_cast<T*>(AAdresse))[AIndice];
    };
    return t;
  } else if constexpr (std::is_array_v<T> && std::rank_v<T> == 1) {
    // A field declared as a C array (a record's fixed table): laid out as the std::array of
    // the same elements.
    using E = std::remove_extent_t<T>;
    constexpr size_t nombre = std::extent_v<T>;
    const TTypeParametre& element = TypeParametre<E>();
    TTypeParametre t;
    t.Genre = TypeGenreParametre::TableauTailleFixe;
    t.Nom = "array";
    t.Taille = element.Taille * static_cast<int32_t>(nombre);
    t.Alignement = element.Alignement;
    t.TailleNative = sizeof(T);
    t.Construire = [](void* AAdresse) {
      for (size_t i = 0; i < nombre; ++i) ::new (static_cast<E*>(AAdresse) + i) E();
    };
    t.Detruire = [](void* AAdresse) {
      for (size_t i = 0; i < nombre; ++i) (static_cast<E*>(AAdresse) + i)->~E();
    };
    t.Copier = [](const void* ASource, void* ADestination) {
      std::copy_n(static_cast<const E*>(ASource), nombre, static_cast<E*>(ADestination));
    };
    t.Reinitialiser = [](void* AAdresse, bool) {
      std::fill_n(static_cast<E*>(AAdresse), nombre, E());
    };
    t.ChampsGeres = element.ChampsGeres;
    t.Element = &element;
    t.NombreElements = static_cast<int32_t>(nombre);
    t.Nombre = [](const void*) { return nombre; };
    t.AdresseElement = [](void* AAdresse, size_t AIndice) -> void* {
      return static_cast<E*>(AAdresse) + AIndice;
    };
    return t;
  } else if constexpr (TEstSpan<T>::value) {
    using E = std::remove_const_t<typename T::element_type>;
    using V = TValeurTableauOuvert<E>;
    static_assert(std::is_standard_layout_v<V>);
    TTypeParametre t;
    t.Genre = TypeGenreParametre::TableauOuvert;
    t.Nom = "open array";
    t.Taille = 8;
    t.Alignement = 4;
    t.TailleNative = sizeof(V);
    t.Construire = &Construire<V>;
    t.Detruire = &Detruire<V>;
    // What an open array holds is the caller's: nothing is owned or copied.
    t.Copier = [](const void* ASource, void* ADestination) {
      *static_cast<std::span<const E>*>(ADestination) =
          *static_cast<const std::span<const E>*>(ASource);
    };
    t.Reinitialiser = [](void*, bool) {};
    t.Element = &TypeParametre<E>();
    // A frame holds the view itself; only a container made here holds the storage around it.
    t.Nombre = [](const void* AAdresse) {
      return static_cast<const std::span<const E>*>(AAdresse)->size();
    };
    t.Redimensionner = [](void* AAdresse, size_t ANombre) {
      V& v = *reinterpret_cast<V*>(AAdresse);
      if (!v.Stockage) v.Stockage = new std::vector<E>;
      v.Stockage->clear();
      v.Stockage->resize(ANombre);
      v.Vue = *v.Stockage;
    };
    t.AdresseElement = [](void* AAdresse, size_t AIndice) -> void* {
      return const_cast<E*>(&(*static_cast<std::span<const E>*>(AAdresse))[AIndice]);
    };
    return t;
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    if constexpr (TEstRecordBrut<T>::value) {
      TTypeParametre t = DecrireRecord<T>();
      t.Genre = TypeGenreParametre::RecordBrut;
      t.Champs.clear();
      return t;
    } else {
      return DecrireRecord<T>();
    }
  } else {
    static_assert(sizeof(T) == 0, "type sans description pour l'invocation à distance");
  }
}

}  // namespace detail

template <class T>
const TTypeParametre& TypeParametre() {
  static_assert(!std::is_reference_v<T> && !std::is_const_v<T>);
  static const TTypeParametre type = detail::Decrire<T>();
  return type;
}

// A duration crosses a link as its record of one Double. Described here rather than by a
// record description, which would also change the duration's stored description.
template <>
inline const TTypeParametre& TypeParametre<TypeDuree>() {
  static const TTypeParametre type = [] {
    TTypeParametre t = detail::Valeur<TypeDuree>(TypeGenreParametre::Record, "record", 8, 8);
    t.Champs.push_back({"FValeur", &TypeParametre<double>(), 0, [](void* ARecord) -> void* {
                          return &static_cast<TypeDuree*>(ARecord)->FValeur;
                        }});
    return t;
  }();
  return type;
}

}  // namespace calvane
