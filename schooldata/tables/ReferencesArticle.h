#pragma once

// Which fields of a row hold the number of a row of another table, declared
// beside the row as Boost.Describe declares its fields: a function declaration
// found by argument-dependent lookup, never defined, read through its type.
//
//   class TXiFamille;
//   TReferences<TReference<&TypeSousFamille::NumeroFamille, TXiFamille>>
//   ReferencesArticle(const TypeSousFamille*);
//
// The target is a class, so a misspelt table fails to compile where the
// references are converted (the class must then be complete).

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <string_view>
#include <type_traits>

namespace calvane {

// AChamp holds a row number of TTable; a required reference refuses a missing row.
template <auto AChamp, class TTable, bool AObligatoire = true>
struct TReference {
  static constexpr auto Champ = AChamp;
  using Table = TTable;
  static constexpr bool Obligatoire = AObligatoire;
};

template <class... References>
struct TReferences {
  using Liste = boost::mp11::mp_list<References...>;
};

// A row that declares no reference.
TReferences<> ReferencesArticle(const void*);

template <class TypeX>
using ReferencesDe =
    typename decltype(ReferencesArticle(static_cast<const TypeX*>(nullptr)))::Liste;

// The name Boost.Describe gives the field AChamp of TypeX; null when TypeX
// does not describe it.
template <class TypeX, auto AChamp>
constexpr const char* NomChampDecrit() {
  const char* nom = nullptr;
  boost::mp11::mp_for_each<boost::describe::describe_members<TypeX, boost::describe::mod_public>>(
      [&](auto AChampDecrit) {
        using Champ = decltype(AChampDecrit);
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(Champ::pointer)>,
                                     std::remove_cv_t<decltype(AChamp)>>)
          if (Champ::pointer == AChamp) nom = Champ::name;
      });
  return nom;
}

}  // namespace calvane
