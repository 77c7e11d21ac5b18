#pragma once

// The standard operations of a link service, run as its descriptor says: the references each
// operation tests and their zero rule, the row test, the field set, and for arrays the result,
// the success count and the transaction. A field is found by its name in the row's field list,
// so the descriptor's field names are checked against the row the first time they are used.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/erreurs/I_Resultat.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/relations/DescripteurServiceLien.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

namespace detail {

// Sets the field of that name to AValeur; raises when the row has no such field of a type the
// value converts to.
template <class T, class V>
void FixerChampLien(T& AArticle, std::string_view AChamp, const V& AValeur) {
  bool fixe = false;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto AMembre) {
        using TypeChamp = std::remove_cvref_t<decltype(AArticle.*AMembre.pointer)>;
        if constexpr (std::is_same_v<TypeChamp, V> ||
                      (std::is_arithmetic_v<TypeChamp> &&
                       (std::is_arithmetic_v<V> || std::is_enum_v<V>))) {
          if (!fixe && AChamp == AMembre.name) {
            AArticle.*AMembre.pointer = static_cast<TypeChamp>(AValeur);
            fixe = true;
          }
        }
      });
  if (!fixe) throw Exception("Champ inconnu : " + std::string(AChamp));
}

template <class T>
uint32_t LireNumeroLien(const T& AArticle, std::string_view AChamp) {
  uint32_t valeur = 0;
  bool lu = false;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto AMembre) {
        using TypeChamp = std::remove_cvref_t<decltype(AArticle.*AMembre.pointer)>;
        if constexpr (std::is_same_v<TypeChamp, uint32_t>) {
          if (!lu && AChamp == AMembre.name) {
            valeur = AArticle.*AMembre.pointer;
            lu = true;
          }
        }
      });
  if (!lu) throw Exception("Champ inconnu : " + std::string(AChamp));
  return valeur;
}

}  // namespace detail

// The standard forms over the service's table Xi. Lives for one call.
template <class Xi>
class TFormesStandardLien {
 public:
  using T = typename Xi::TypeArticle;

  TFormesStandardLien(const TServiceMorvex& AService, const TDescripteurServiceLien& ADescripteur)
      : FService(AService), FDescripteur(ADescripteur) {}

  Xi& Table() const {
    auto* table = dynamic_cast<Xi*>(FDescripteur.Table(FService.Base()));
    if (!table)
      throw Exception("Table absente de la base : " + std::string(Xi::ClasseStatique().Nom));
    return *table;
  }

  // Each tested reference of the operation, in its order, read from the prepared row.
  void VerifierReferences(const TOperationLien& AOperation, const T& AArticle) const {
    for (const TParametreLigneLien& ligne : AOperation.Lignes) {
      if (!ligne.Teste || ligne.Champ.empty()) continue;
      const uint32_t numero = detail::LireNumeroLien(AArticle, ligne.Champ);
      TXiClientServeur_* table = TableDeLigne(ligne, AArticle);
      if (!table) {
        // A kind without a table designates nothing.
        if (numero != 0 || !ligne.ZeroAccepte) throw EExceptionArticleInexistant(nullptr, numero);
        continue;
      }
      table->VerifierArticleExiste(numero, ligne.ZeroAccepte);
    }
  }

  void VerifierArticle(TypeTestArticle ATest, uint32_t ANumero) const {
    switch (ATest) {
      case TypeTestArticle::Aucun:
        break;
      case TypeTestArticle::Existence:
        Table().VerifierArticleExiste(ANumero, false);
        break;
      case TypeTestArticle::Modifiable:
        VerifierArticleModifiable(FService, Table(), ANumero);
        break;
      case TypeTestArticle::Supprimable:
        VerifierArticleSupprimable(FService, Table(), ANumero);
        break;
    }
  }

  uint32_t CreerSurModele(T& AArticle) const { return Table().Creer(AArticle); }

  // A row at its defaults, the operation's fields filled from AValeurs in parameter order,
  // its references tested, then created.
  template <class... V>
  uint32_t Creer(std::string_view AOperation, const V&... AValeurs) const {
    const TOperationLien& operation = FDescripteur.Operation(AOperation);
    if (operation.Champs.size() != sizeof...(V))
      throw Exception("Champs de création : " + std::string(AOperation));
    T article = Table().NouvelArticle();
    size_t indice = 0;
    (detail::FixerChampLien(article, operation.Champs[indice++], AValeurs), ...);
    VerifierReferences(operation, article);
    return Table().Creer(article);
  }

  void Modifier(std::string_view AOperation, uint32_t ANumero, T& AArticle) const {
    const TOperationLien& operation = FDescripteur.Operation(AOperation);
    ModifierArticleService(FService, Table(), ANumero, AArticle,
                           operation.Test == TypeTestArticle::Modifiable);
  }

  template <class V>
  void ModifierChamp(std::string_view AOperation, uint32_t ANumero, const V& AValeur) const {
    const TOperationLien& operation = FDescripteur.Operation(AOperation);
    if (operation.Champs.size() != 1)
      throw Exception("Champ de modification : " + std::string(AOperation));
    // The new value's reference first, with a row of the service's shape to read it from.
    if (!operation.Lignes.empty()) {
      T valeur{};
      detail::FixerChampLien(valeur, operation.Champs[0], AValeur);
      VerifierReferences(operation, valeur);
    }
    VerifierArticle(operation.Test, ANumero);
    ModifierChampService(FService, Table(), ANumero, [&](T& AArticle) {
      detail::FixerChampLien(AArticle, operation.Champs[0], AValeur);
    });
  }

  void Supprimer(std::string_view AOperation, uint32_t ANumero) const {
    const TOperationLien& operation = FDescripteur.Operation(AOperation);
    VerifierArticle(
        operation.Test == TypeTestArticle::Aucun ? TypeTestArticle::Existence : operation.Test,
        ANumero);
    Table().Supprimer(ANumero);
  }

  // The array form: AUnitaire on each element, as the descriptor's variant and transaction say.
  template <class F>
  TRef<IResultat> Tableau(std::string_view AOperation, std::span<const uint32_t> ATableau,
                          TypeOptionOperationTableau AOption, F&& AUnitaire) const {
    const TOperationLien& operation = FDescripteur.Operation(AOperation);
    TXiClientServeur_& elements = operation.TableElements
                                      ? *TableRequise(operation.TableElements)
                                      : static_cast<TXiClientServeur_&>(Table());
    const std::function<void(uint32_t)> unitaire = std::forward<F>(AUnitaire);
    const auto boucle = [&]() -> TRef<IResultat> {
      switch (operation.Verbe) {
        case TypeVerbeTableau::Creation:
          return CreerTableauService(ATableau, AOption, elements, unitaire,
                                     operation.CompterSucces);
        case TypeVerbeTableau::Suppression:
          return SupprimerTableauService(ATableau, AOption, elements, unitaire,
                                         operation.CompterSucces);
        case TypeVerbeTableau::Modification:
          break;
      }
      return ModifierTableauService(ATableau, AOption, elements, unitaire, operation.CompterSucces);
    };
    switch (operation.Transaction) {
      case TypeTransactionTableau::Aucune:
        break;
      case TypeTransactionTableau::SiAnnulation:
        return EnTransactionSiAnnulation(FService, AOption, boucle);
      case TypeTransactionTableau::Toujours:
        return EnUneTransaction(FService, boucle);
    }
    return boucle();
  }

  // Every live row, ascending, through the array form of AOperation.
  template <class F>
  TRef<IResultat> Tous(std::string_view AOperation, TypeOptionOperationTableau AOption,
                       F&& AUnitaire) const {
    const TypeListeCardinal numeros = Table().ListeNumeros();
    const std::vector<uint32_t> tableau(numeros.begin(), numeros.end());
    return Tableau(AOperation, tableau, AOption, std::forward<F>(AUnitaire));
  }

 private:
  TXiClientServeur_* TableRequise(TFonctionTableLien ATable) const {
    TXiClientServeur_* table = ATable(FService.Base());
    if (!table) throw Exception("Table absente de la base");
    return table;
  }
  TXiClientServeur_* TableDeLigne(const TParametreLigneLien& ALigne, const T& AArticle) const {
    if (ALigne.ParametreGenre.empty()) return ALigne.Table ? TableRequise(ALigne.Table) : nullptr;
    if (!FDescripteur.TablesParGenre) return nullptr;
    const std::vector<TXiClientServeur_*> tables = FDescripteur.TablesParGenre(FService.Base());
    const uint32_t genre = GenreDeLigne(ALigne, AArticle);
    return genre < tables.size() ? tables[genre] : nullptr;
  }
  // The kind is the row's field named after the kind parameter without its "A".
  static uint32_t GenreDeLigne(const TParametreLigneLien& ALigne, const T& AArticle) {
    uint32_t genre = UINT32_MAX;
    const std::string_view champ = ALigne.ParametreGenre.substr(1);
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto AMembre) {
          using TypeChamp = std::remove_cvref_t<decltype(AArticle.*AMembre.pointer)>;
          if constexpr (std::is_integral_v<TypeChamp> || std::is_enum_v<TypeChamp>)
            if (champ == AMembre.name) genre = static_cast<uint32_t>(AArticle.*AMembre.pointer);
        });
    return genre;
  }

  const TServiceMorvex& FService;
  const TDescripteurServiceLien& FDescripteur;
};

}  // namespace calvane
