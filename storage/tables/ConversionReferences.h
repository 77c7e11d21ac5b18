#pragma once

// The conversion of a stored record to its row and back that every table
// without a rule of its own shares: the fields of the same name and type are
// copied, and each reference the row declares (schooldata/tables/ReferencesArticle.h)
// is mapped between the stored field IdentX, which holds the Ident of the
// row, and the row's field NumeroX, which holds its number.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "schooldata/tables/ReferencesArticle.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

namespace detail {

// Whether the stored field ANomRuz is the Ident form of the row field ANomArticle.
constexpr bool EstIdentDeNumero(std::string_view ANomRuz, std::string_view ANomArticle) {
  constexpr std::string_view ident = "Ident";
  constexpr std::string_view numero = "Numero";
  return ANomRuz.starts_with(ident) && ANomArticle.starts_with(numero) &&
         ANomRuz.substr(ident.size()) == ANomArticle.substr(numero.size());
}

// The number of stored fields of TRuz that carry the reference Reference.
template <class TRuz, class TypeX, class Reference>
constexpr int NombreChampsStockesDe() {
  int nombre = 0;
  boost::mp11::mp_for_each<boost::describe::describe_members<TRuz, boost::describe::mod_public>>(
      [&](auto AChamp) {
        if (EstIdentDeNumero(decltype(AChamp)::name, NomChampDecrit<TypeX, Reference::Champ>()))
          ++nombre;
      });
  return nombre;
}

// Calls AFaire(champ stocké, référence) for each stored field that carries a
// reference of the row; every declared reference must have exactly one.
template <class TRuz, class TypeX, class Fonction>
void PourChaqueReferenceStockee(Fonction&& AFaire) {
  boost::mp11::mp_for_each<ReferencesDe<TypeX>>([](auto AReference) {
    using Reference = decltype(AReference);
    static_assert(NomChampDecrit<TypeX, Reference::Champ>() != nullptr,
                  "the referencing field is not in the row's description");
    static_assert(NombreChampsStockesDe<TRuz, TypeX, Reference>() == 1,
                  "a reference NumeroX needs one stored field IdentX");
  });
  boost::mp11::mp_for_each<boost::describe::describe_members<TRuz, boost::describe::mod_public>>(
      [&](auto AChamp) {
        boost::mp11::mp_for_each<ReferencesDe<TypeX>>([&](auto AReference) {
          using Reference = decltype(AReference);
          if constexpr (EstIdentDeNumero(decltype(AChamp)::name,
                                         NomChampDecrit<TypeX, Reference::Champ>()))
            AFaire(AChamp, AReference);
        });
      });
}

// Every stored field is converted: a row field of its name and type, or a
// declared reference; a stored field the row cannot fill needs a rule of its own.
template <class TRuz, class TypeX>
constexpr bool ChampsStockesTousConvertis() {
  bool tous = true;
  boost::mp11::mp_for_each<
      boost::describe::describe_members<TRuz, boost::describe::mod_public>>([&](auto AChamp) {
    using ChampRuz = decltype(AChamp);
    using TypeRuz = std::remove_cvref_t<decltype(std::declval<TRuz>().*ChampRuz::pointer)>;
    int sources = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<TypeX, boost::describe::mod_public>>(
        [&](auto AChampArticle) {
          using ChampArticle = decltype(AChampArticle);
          using TypeArticle =
              std::remove_cvref_t<decltype(std::declval<TypeX>().*ChampArticle::pointer)>;
          if (std::is_same_v<TypeRuz, TypeArticle> &&
              std::string_view(ChampRuz::name) == ChampArticle::name)
            ++sources;
        });
    boost::mp11::mp_for_each<ReferencesDe<TypeX>>([&](auto AReference) {
      if (EstIdentDeNumero(ChampRuz::name, NomChampDecrit<TypeX, decltype(AReference)::Champ>()))
        ++sources;
    });
    if (sources != 1) tous = false;
  });
  return tous;
}

template <class Reference>
TXiClientServeur_* TableCible(const TRuzXiMrv& ATable) {
  return ATable.RuzBaseMrv().TableParNomClasse(Reference::Table::ClasseStatique().Nom);
}

}  // namespace detail

template <class TRuz, class TypeX>
void ConvertirRuzVersArticle(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeX& AArticle,
                             TRef<IErreur>& AErreur) {
  static_assert(detail::ChampsStockesTousConvertis<TRuz, TypeX>(),
                "a stored field has neither a row field of its name and type nor a reference");
  CopierChampsHomonymes(ARuz, AArticle);
  detail::PourChaqueReferenceStockee<TRuz, TypeX>([&](auto AChamp, auto AReference) {
    using Reference = decltype(AReference);
    AArticle.*Reference::Champ =
        ATable.IdentVersNumero(detail::TableCible<Reference>(ATable),
                               ARuz.*decltype(AChamp)::pointer, Reference::Obligatoire, AErreur);
  });
}

template <class TRuz, class TypeX>
void ConvertirArticleVersRuz(const TRuzXiMrv& ATable, const TypeX& AArticle, TRuz& ARuz,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  detail::PourChaqueReferenceStockee<TRuz, TypeX>([&](auto AChamp, auto AReference) {
    using Reference = decltype(AReference);
    ARuz.*decltype(AChamp)::pointer =
        ATable.NumeroVersIdent(detail::TableCible<Reference>(ATable), AArticle.*Reference::Champ,
                               Reference::Obligatoire, AErreur);
  });
}

// The stored table of a row that has no rule of its own: both conversions
// are the shared one. The table's class still names itself (CALVANE_CLASSE),
// as the stored layouts are listed by it.
template <class TXi, class TRuz>
class TRuzXiMrvGenerique : public TRuzXiMrvType<TXi, TRuz> {
 public:
  using TRuzXiMrvType<TXi, TRuz>::TRuzXiMrvType;
  using typename TRuzXiMrvType<TXi, TRuz>::TypeX;

 protected:
  void RuzVersArticle(const TRuz& ARuz, TypeX& AArticle, uint8_t, TRef<IErreur>& AErreur) override {
    ConvertirRuzVersArticle(*this, ARuz, AArticle, AErreur);
  }
  void ArticleVersRuz(const TypeX& AArticle, TRuz& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>& AErreur) override {
    ConvertirArticleVersRuz(*this, AArticle, ARuz, AErreur);
  }
};

}  // namespace calvane
