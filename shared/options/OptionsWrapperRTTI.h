#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/objet/OptionsDynamiques.h"
#include "foundation/serialisation/InfoType.h"
#include "shared/options/OptionsWrapper.h"

namespace calvane {

// One option of a record T: its dotted path, its description, and how its field is bound.
template <class T>
struct TDeclarationOption {
  std::string_view Name;
  DeclOption Descr;
  std::function<void(TOptionsWrapper&, T&, const T&, std::string_view, std::string_view,
                     TypeModeLiaison)>
      Lier;
};

// The options of a record type, declared next to the record:
//   template <> struct DeclarationOptions<TypeX> {
//     static constexpr DeclNomOptions NomOptions{"Options X"};
//     static std::vector<TDeclarationOption<TypeX>> Options() {
//       return {Option<TypeX>("debug", DeclOption("..."), [](auto& r) -> auto& { return r.debug;
//       })};
//     }
//   };
template <class T>
struct DeclarationOptions;

// An option bound to the field that AAcces gives (a generic lambda taking the record). Boolean,
// Cardinal, Integer and string fields use their binder; enumerations their ordinal byte; sets
// (TEnsemble) their bytes; floating-point fields are bound as date-times.
template <class T, class Acces>
TDeclarationOption<T> Option(std::string_view ANom, DeclOption ADescr, Acces AAcces) {
  auto lier = [AAcces](TOptionsWrapper& AWrapper, T& AGlobale, const T& ADefauts,
                       std::string_view AChemin, std::string_view ADescription,
                       TypeModeLiaison AMode) {
    auto& champ = AAcces(AGlobale);
    const auto& defaut = AAcces(ADefauts);
    using C = std::remove_cvref_t<decltype(champ)>;
    if constexpr (std::is_same_v<C, bool> || std::is_same_v<C, int32_t> ||
                  std::is_same_v<C, uint32_t> || std::is_same_v<C, std::string>) {
      AWrapper.Bind(AChemin, champ, defaut, ADescription, AMode);
    } else if constexpr (std::is_enum_v<C>) {
      static_assert(sizeof(C) == 1, "an enumeration option is bound by its ordinal byte");
      const TInfoType* info = nullptr;
      if constexpr (TypeDecrit<C>) info = &TDescriptionType<C>::Info();
      auto ordinal = static_cast<uint8_t>(champ);
      AWrapper.BindEnum(AChemin, ordinal, static_cast<uint8_t>(defaut), ADescription, AMode, info);
      champ = static_cast<C>(ordinal);
    } else if constexpr (requires {
                           C::kTaille;
                           C::DepuisOctets(champ.Octets());
                         }) {
      std::array<uint8_t, C::kTaille> octets{}, octetsDefaut{};
      std::copy(champ.Octets().begin(), champ.Octets().end(), octets.begin());
      std::copy(defaut.Octets().begin(), defaut.Octets().end(), octetsDefaut.begin());
      const TInfoType* info = nullptr;
      if constexpr (TypeDecrit<C>) info = &TDescriptionType<C>::Info();
      AWrapper.BindSet(AChemin, octets.data(), octetsDefaut.data(),
                       static_cast<int32_t>(C::kTaille), ADescription, AMode, info);
      champ = C::DepuisOctets(std::span<const uint8_t, C::kTaille>(octets));
    } else if constexpr (std::is_floating_point_v<C>) {
      TDateTime valeur = static_cast<TDateTime>(champ);
      AWrapper.Bind(AChemin, valeur, static_cast<TDateTime>(defaut), ADescription, AMode);
      champ = static_cast<C>(valeur);
    } else {
      static_assert(sizeof(C) == 0, "this field type cannot be an option");
    }
  };
  return {ANom, ADescr, lier};
}

// The option wrapper of a record type T: the global record, a copy of its defaults, and the
// options that DeclarationOptions<T> declares.
template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
 public:
  TOptionsWrapperRTTI(T& AGlobale, const T& ADefauts)
      : TOptionsWrapper(std::string(DeclarationOptions<T>::NomOptions.FDescription)),
        FAddrGlobale(&AGlobale),
        FOptionsDef(ADefauts),
        FOpts(DeclarationOptions<T>::Options()) {}

  // Writing back is all or nothing: an option of the wrong kind (a file read into the wrapper)
  // leaves the whole record as it was.
  void BindOptions(TypeModeLiaison AMode) override {
    if (AMode != TypeModeLiaison::mlValidWrapper) return Lier(AMode);
    T avant = *FAddrGlobale;
    try {
      Lier(AMode);
    } catch (...) {
      *FAddrGlobale = std::move(avant);
      throw;
    }
  }

 private:
  void Lier(TypeModeLiaison AMode) {
    for (const TDeclarationOption<T>& option : FOpts)
      option.Lier(*this, *FAddrGlobale, FOptionsDef, option.Name, option.Descr.FDescription, AMode);
  }

  T* FAddrGlobale;
  T FOptionsDef;
  std::vector<TDeclarationOption<T>> FOpts;
};

}  // namespace calvane
