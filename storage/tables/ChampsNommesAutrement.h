#pragma once

// Which stored fields carry a reference of the row under a name other than
// IdentX, declared beside the stored record as the row declares its
// references: a function declaration found by argument-dependent lookup,
// never defined, read through its type.
//
//   TChampsNommesAutrement<TChampNommeAutrement<&TypeRuzJeuCoefficient::IdentPeriode,
//                                               &TypeJeuCoefficient::NumeroPeriodeNotation>>
//   ChampsNommesAutrement(const TypeRuzJeuCoefficient*);
//
// Both fields are members, so a misspelt one fails to compile; the stored
// field holds the Ident of the row whatever its name.

#include <boost/mp11/list.hpp>
#include <cstddef>
#include <string_view>

#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

// The stored field AChampRuz holds the reference AChampArticle of the row.
template <auto AChampRuz, auto AChampArticle>
struct TChampNommeAutrement {
  static constexpr auto ChampRuz = AChampRuz;
  static constexpr auto ChampArticle = AChampArticle;
};

template <class... Champs>
struct TChampsNommesAutrement {
  using Liste = boost::mp11::mp_list<Champs...>;
};

// A stored record whose fields all follow the row's names.
TChampsNommesAutrement<> ChampsNommesAutrement(const void*);

template <class TRuz>
using ChampsNommesAutrementDe =
    typename decltype(ChampsNommesAutrement(static_cast<const TRuz*>(nullptr)))::Liste;

namespace detail {

template <class TRuz, class TypeX, class Liste>
struct TNomsChampsNommesAutrement;
template <class TRuz, class TypeX, template <class...> class Liste, class... Champs>
struct TNomsChampsNommesAutrement<TRuz, TypeX, Liste<Champs...>> {
  static constexpr std::size_t Nombre = sizeof...(Champs);
  static constexpr const char* NomsRuz[Nombre + 1] = {NomChampDecrit<TRuz, Champs::ChampRuz>()...,
                                                      nullptr};
  static constexpr const char* NomsArticle[Nombre + 1] = {
      NomChampDecrit<TypeX, Champs::ChampArticle>()..., nullptr};
};

template <class TRuz, class TypeX>
using NomsChampsNommesAutrement = TNomsChampsNommesAutrement<TRuz, TypeX, ChampsNommesAutrementDe<TRuz>>;

// The name of the row field the stored field ANomRuz carries when it is named
// apart from it; null otherwise.
template <class TRuz, class TypeX>
constexpr const char* ChampArticleNommeAutrement(std::string_view ANomRuz) {
  using Noms = NomsChampsNommesAutrement<TRuz, TypeX>;
  for (std::size_t i = 0; i < Noms::Nombre; ++i)
    if (Noms::NomsRuz[i] != nullptr && ANomRuz == Noms::NomsRuz[i]) return Noms::NomsArticle[i];
  return nullptr;
}

}  // namespace detail

}  // namespace calvane
