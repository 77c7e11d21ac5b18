#pragma once

// The conversion of a stored record to its row and back that every table
// without a rule of its own shares: the fields of the same name and type are
// copied, and each reference the row declares (schooldata/tables/ReferencesArticle.h)
// is mapped between the stored field IdentX, which holds the Ident of the
// row, and the row's field NumeroX, which holds its number. A stored field
// named otherwise says which reference it carries (ChampsNommesAutrement.h).
// A row stored as it stands keeps the Ident in NumeroX itself.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/serialisation/ChampsRTTI.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ChampsNommesAutrement.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

namespace detail {

// Whether the stored field ANomRuz is the Ident form of the row field ANomArticle:
// IdentX for NumeroX, or the field itself when the row is stored as it stands
// (AMemeEnregistrement).
constexpr bool EstIdentDeNumero(std::string_view ANomRuz, std::string_view ANomArticle,
                                bool AMemeEnregistrement = false) {
  if (AMemeEnregistrement) return ANomRuz == ANomArticle;
  constexpr std::string_view ident = "Ident";
  constexpr std::string_view numero = "Numero";
  return ANomRuz.starts_with(ident) && ANomArticle.starts_with(numero) &&
         ANomRuz.substr(ident.size()) == ANomArticle.substr(numero.size());
}

template <class Liste>
struct TNomsReferences;
template <template <class...> class Liste, class... References>
struct TNomsReferences<Liste<References...>> {
  static constexpr std::size_t Nombre = sizeof...(References);
  template <class TypeX>
  static constexpr const char* Noms[Nombre + 1] = {NomChampDecrit<TypeX, References::Champ>()...,
                                                   nullptr};
};

// Whether the stored field ANomRuz carries the row's reference ANomArticle:
// the one it is paired with when it is named otherwise, else by its name.
template <class TRuz, class TypeX>
constexpr bool PorteReference(std::string_view ANomRuz, std::string_view ANomArticle) {
  if (const char* nomme = ChampArticleNommeAutrement<TRuz, TypeX>(ANomRuz))
    return ANomArticle == nomme;
  return EstIdentDeNumero(ANomRuz, ANomArticle, std::is_same_v<TRuz, TypeX>);
}

// The position among the row's references of the one the stored field ANomRuz
// carries; their count when it carries none.
template <class TRuz, class TypeX>
constexpr std::size_t PositionReference(std::string_view ANomRuz) {
  using Noms = TNomsReferences<ReferencesDe<TypeX>>;
  for (std::size_t i = 0; i < Noms::Nombre; ++i)
    if (PorteReference<TRuz, TypeX>(ANomRuz, Noms::template Noms<TypeX>[i])) return i;
  return Noms::Nombre;
}

// Every stored field named otherwise is a described field, once, paired with a
// declared reference; a row field of its name can only be that reference, as
// the fields of the same name are copied.
template <class TRuz, class TypeX>
constexpr bool ChampsNommesAutrementValides() {
  using Nommes = NomsChampsNommesAutrement<TRuz, TypeX>;
  using References = TNomsReferences<ReferencesDe<TypeX>>;
  using ChampsArticle =
      TNomsChamps<boost::describe::describe_members<TypeX, boost::describe::mod_public>>;
  for (std::size_t n = 0; n < Nommes::Nombre; ++n) {
    if (Nommes::NomsRuz[n] == nullptr || Nommes::NomsArticle[n] == nullptr) return false;
    const std::string_view nomRuz = Nommes::NomsRuz[n];
    const std::string_view nomArticle = Nommes::NomsArticle[n];
    for (std::size_t autre = 0; autre < n; ++autre)
      if (nomRuz == Nommes::NomsRuz[autre]) return false;
    bool reference = false;
    for (std::size_t r = 0; r < References::Nombre; ++r)
      if (References::template Noms<TypeX>[r] != nullptr &&
          nomArticle == References::template Noms<TypeX>[r])
        reference = true;
    if (!reference) return false;
    for (std::size_t c = 0; c < ChampsArticle::Nombre; ++c)
      if (nomRuz == ChampsArticle::Noms[c] && nomRuz != nomArticle) return false;
  }
  return true;
}

// Every declared reference names a described row field and has exactly one
// stored field: IdentX, one named otherwise for it, or the field itself when
// the row is stored as it stands.
template <class TRuz, class TypeX>
constexpr bool ReferencesToutesStockees() {
  using Noms = TNomsReferences<ReferencesDe<TypeX>>;
  using Champs = TNomsChamps<boost::describe::describe_members<TRuz, boost::describe::mod_public>>;
  for (std::size_t r = 0; r < Noms::Nombre; ++r) {
    if (Noms::template Noms<TypeX>[r] == nullptr) return false;
    int nombre = 0;
    for (std::size_t c = 0; c < Champs::Nombre; ++c)
      if (PorteReference<TRuz, TypeX>(Champs::Noms[c], Noms::template Noms<TypeX>[r])) ++nombre;
    if (nombre != 1) return false;
  }
  return true;
}

// Calls AFaire(champ stocké, référence) for each stored field that carries a
// reference of the row, in the stored record's order. Every other stored
// field must have a row field of its name and type: a stored field the row
// cannot fill needs a rule of its own.
template <class TRuz, class TypeX, class Fonction>
void PourChaqueReferenceStockee(Fonction&& AFaire) {
  static_assert(ReferencesToutesStockees<TRuz, TypeX>(),
                "each reference NumeroX needs a described row field and one stored field IdentX "
                "or one named otherwise for it");
  static_assert(ChampsNommesAutrementValides<TRuz, TypeX>(),
                "a stored field named otherwise is described once and carries a declared reference "
                "of the row, whose field alone may bear its name");
  using References = ReferencesDe<TypeX>;
  using ChampsArticle = boost::describe::describe_members<TypeX, boost::describe::mod_public>;
  boost::mp11::mp_for_each<boost::describe::describe_members<TRuz, boost::describe::mod_public>>(
      [&](auto AChamp) {
        using ChampRuz = decltype(AChamp);
        constexpr std::size_t reference = PositionReference<TRuz, TypeX>(ChampRuz::name);
        if constexpr (reference < boost::mp11::mp_size<References>::value) {
          AFaire(AChamp, boost::mp11::mp_at_c<References, reference>{});
        } else {
          constexpr std::size_t position = PositionChamp<ChampsArticle>(ChampRuz::name);
          static_assert(position < boost::mp11::mp_size<ChampsArticle>::value,
                        "a stored field has neither a row field of its name nor a reference");
          if constexpr (position < boost::mp11::mp_size<ChampsArticle>::value) {
            using ChampArticle = boost::mp11::mp_at_c<ChampsArticle, position>;
            static_assert(
                std::is_same_v<
                    std::remove_cvref_t<decltype(std::declval<TRuz>().*ChampRuz::pointer)>,
                    std::remove_cvref_t<decltype(std::declval<TypeX>().*ChampArticle::pointer)>>,
                "a stored field and the row field of its name differ in type");
          }
        }
      });
}

template <class Reference>
TXiClientServeur_* TableCible(const TRuzXiMrv& ATable) {
  return ATable.RuzBaseMrv().template TableDeClasse<typename Reference::Table>();
}

}  // namespace detail

// Lists on the stored table the references the row declares beside it, and
// declares on the row's table each one it does not declare itself, so that the
// target's reference search and its deletion check see it. A zero is accepted,
// as the stored Ident 0 of an optional reference reads as 0.
template <class TRuz, class TypeX>
void DeclarerReferencesArticle(TRuzXiMrv& ATable, TXiClientServeur_& AXi) {
  detail::PourChaqueReferenceStockee<TRuz, TypeX>([&](auto, auto AReference) {
    using Reference = decltype(AReference);
    TXiClientServeur_* cible = detail::TableCible<Reference>(ATable);
    const char* nom = NomChampDecrit<TypeX, Reference::Champ>();
    ATable.AjouterReferenceDeclareeArticle({nom, cible});
    TInfoChamp* champ = AXi.GetInfosChamps().GetInfoChamp(nom);
    if (!cible || !champ) return;
    for (const auto& declaree : AXi.ReferencesSortantes())
      if (declaree->FChamp == champ) return;
    AXi.DeclarerReferencement(nom, cible, true);
  });
}

template <class TRuz, class TypeX>
void ConvertirRuzVersArticle(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeX& AArticle,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  detail::PourChaqueReferenceStockee<TRuz, TypeX>([&](auto AChamp, auto AReference) {
    using Reference = decltype(AReference);
    const uint32_t ident = ARuz.*decltype(AChamp)::pointer;
    // An empty optional reference reads as 0 without its table looked up.
    AArticle.*Reference::Champ =
        ident == 0 && !Reference::Obligatoire
            ? 0
            : ATable.IdentVersNumero(detail::TableCible<Reference>(ATable), ident,
                                     Reference::Obligatoire, AErreur);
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
  using typename TRuzXiMrvType<TXi, TRuz>::TypeX;
  TRuzXiMrvGenerique(TRuzBaseMrv& ABase, const std::string& ANom,
                     const TypeVersion& APremiereVersion, TXi* AXi)
      : TRuzXiMrvType<TXi, TRuz>(ABase, ANom, APremiereVersion, AXi) {
    if (AXi) DeclarerReferencesArticle<TRuz, TypeX>(*this, *AXi);
  }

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
