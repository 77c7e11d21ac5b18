/*
 * Converts client types to and from TValeurSoap at compile time and describes them to an
 * interface. TNomSoap gives each type its SOAP name, DecrireTypeSoap registers the types, and
 * VersValeurSoap and DepuisValeurSoap carry the values. The last three branch on the same kinds of
 * type and walk the same Boost.Describe member list, so a new kind of type has to be added to each
 * of them and given a name.
 */
#pragma once

// The SOAP form of client types described with Boost.Describe: a structure (with its
// `NomSoap`) is a class of its members in order, std::optional a member sent only when set,
// std::vector an array named "ArrayOf" and the element's name with a capital, an enumeration
// (with a TNomSoap specialisation) its value names. Included by the sources of client types.

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "http/soap/DescriptionSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

// The general case reads T::NomSoap, so an enumeration, which cannot hold such a member, fails to
// compile until it has its own specialisation.
template <class T>
struct TNomSoap {
  static std::string Nom() { return T::NomSoap; }
};
template <>
struct TNomSoap<std::string> {
  static std::string Nom() { return std::string(KSoapChaine); }
};
template <>
struct TNomSoap<int32_t> {
  static std::string Nom() { return std::string(KSoapEntier); }
};
template <>
struct TNomSoap<bool> {
  static std::string Nom() { return std::string(KSoapBooleen); }
};
// An optional takes the name of its content: being optional does not make a separate SOAP type.
template <class T>
struct TNomSoap<std::optional<T>> {
  static std::string Nom() { return TNomSoap<T>::Nom(); }
};
template <class T>
struct TNomSoap<std::vector<T>> {
  static std::string Nom() {
    std::string element = TNomSoap<T>::Nom();
    // Only a first letter from a to z is raised: an element named note gives ArrayOfNote, and a
    // vector of such vectors gives ArrayOfArrayOfNote.
    if (!element.empty() && element[0] >= 'a' && element[0] <= 'z') element[0] -= 'a' - 'A';
    return "ArrayOf" + element;
  }
};

namespace detail {

// These two traits let the functions below recognise std::optional and std::vector before the
// general class test, which both would also pass.
template <class T>
inline constexpr bool KEstOptionnel = false;
template <class T>
inline constexpr bool KEstOptionnel<std::optional<T>> = true;
template <class T>
inline constexpr bool KEstTableau = false;
template <class T>
inline constexpr bool KEstTableau<std::vector<T>> = true;

}  // namespace detail

// Adds the SOAP types that T needs (its own last) to AInterface, each once.
template <class T>
void DecrireTypeSoap(TInterfaceSoap& AInterface) {
  const std::string nom = TNomSoap<T>::Nom();
  if constexpr (detail::KEstOptionnel<T>) {
    DecrireTypeSoap<typename T::value_type>(AInterface);
  } else if constexpr (detail::KEstTableau<T>) {
    // The element type is described before the array is looked up, so it comes earlier in the
    // interface than the array that refers to it.
    DecrireTypeSoap<typename T::value_type>(AInterface);
    for (const TTableauSoap& tableau : AInterface.Tableaux)
      if (tableau.Nom == nom) return;
    AInterface.Tableaux.push_back({nom, TNomSoap<typename T::value_type>::Nom()});
  } else if constexpr (std::is_enum_v<T>) {
    // The name is the identity here: two C++ types with the same SOAP name would share the first
    // description registered. Scalars match no branch and add nothing.
    for (const TEnumerationSoap& enumeration : AInterface.Enumerations)
      if (enumeration.Nom == nom) return;
    TEnumerationSoap enumeration{nom, {}};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto AValeur) { enumeration.Valeurs.push_back(AValeur.name); });
    AInterface.Enumerations.push_back(std::move(enumeration));
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    for (const TClasseSoap& classe : AInterface.Classes)
      if (classe.Nom == nom) return;
    TClasseSoap classe{nom, {}};
    // Without mod_inherited, Boost.Describe lists only the members described for T itself, so
    // those of a base class are not part of the SOAP structure.
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto AMembre) {
          using M = std::remove_cvref_t<decltype(std::declval<T>().*AMembre.pointer)>;
          // A member's type is registered before the class is, which is why the class is built in
          // a local variable and pushed last.
          DecrireTypeSoap<M>(AInterface);
          classe.Proprietes.push_back({AMembre.name, TNomSoap<M>::Nom()});
        });
    AInterface.Classes.push_back(std::move(classe));
  }
}

template <class T>
TValeurSoap VersValeurSoap(const T& AValeur) {
  if constexpr (detail::KEstOptionnel<T>) {
    // An unset optional still yields a value, marked nil, so its field keeps its place among the
    // members.
    return AValeur ? VersValeurSoap(*AValeur) : TValeurSoap::NulleObjet();
  } else if constexpr (detail::KEstTableau<T>) {
    TValeurSoap valeur;
    for (const auto& element : AValeur) valeur.Elements.push_back(VersValeurSoap(element));
    return valeur;
  } else if constexpr (std::is_enum_v<T>) {
    // An enumerator without a described name gives a null pointer here, which is sent as empty
    // text.
    const char* nom = boost::describe::enum_to_string(AValeur, nullptr);
    return TValeurSoap::Chaine(nom ? nom : "");
  } else if constexpr (std::is_same_v<T, std::string>) {
    return TValeurSoap::Chaine(AValeur);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return TValeurSoap::Entier(AValeur);
  } else if constexpr (std::is_same_v<T, bool>) {
    return TValeurSoap::Booleen(AValeur);
  } else {
    TValeurSoap valeur;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto AMembre) {
          // Fields are added in the order of the description, under the same names that
          // DecrireTypeSoap registered.
          valeur.AjouterChamp(AMembre.name, VersValeurSoap(AValeur.*AMembre.pointer));
        });
    return valeur;
  }
}

// The codec has checked the value against the description: what remains to read is known
// to fit.
template <class T>
void DepuisValeurSoap(const TValeurSoap& AValeur, T& AResultat) {
  if constexpr (detail::KEstOptionnel<T>) {
    if (AValeur.Nul) {
      AResultat.reset();
    } else {
      // The content is default-constructed first and then filled in place, so the type inside an
      // optional, like an array element, needs a default constructor.
      AResultat.emplace();
      DepuisValeurSoap(AValeur, *AResultat);
    }
  } else if constexpr (detail::KEstTableau<T>) {
    // The old elements go first, so a reused result does not keep them in front of the new ones.
    AResultat.clear();
    for (const TValeurSoap& element : AValeur.Elements)
      DepuisValeurSoap(element, AResultat.emplace_back());
  } else if constexpr (std::is_enum_v<T>) {
    // A text that names no enumerator gives the zero value of the enumeration, which need not be
    // one of its named values.
    if (!boost::describe::enum_from_string(AValeur.Texte.c_str(), AResultat)) AResultat = T{};
  } else if constexpr (std::is_same_v<T, std::string>) {
    AResultat = AValeur.Texte;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    AResultat = AValeur.EnEntier();
  } else if constexpr (std::is_same_v<T, bool>) {
    AResultat = AValeur.EnBooleen();
  } else {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto AMembre) {
          // Fields are matched by name, not by position. A string, integer or boolean member whose
          // field is absent is read from the shared empty value and becomes "", 0 or false.
          DepuisValeurSoap(AValeur.Champ(AMembre.name), AResultat.*AMembre.pointer);
        });
  }
}

}  // namespace calvane
