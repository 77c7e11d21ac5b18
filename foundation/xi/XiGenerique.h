#pragma once

// The typed face of the table model: a table of rows of type T is a
// TXiClientServeur<T>. The row record declares its fields once with
// BOOST_DESCRIBE_STRUCT; indexes and references are then declared by field
// name. Everything below is a thin typed layer over the non-template classes.
//
//   struct TypeEleve {
//     uint32_t Ident;
//     std::string Nom;
//     uint32_t NumeroClasse;
//     bool Sorti;
//   };
//   BOOST_DESCRIBE_STRUCT(TypeEleve, (), (Ident, Nom, NumeroClasse, Sorti))
//
//   class TXiEleve : public TXiClientServeur<TypeEleve> {
//     CALVANE_CLASSE(TXiEleve, TXiClientServeur<TypeEleve>)
//    public:
//     explicit TXiEleve(TXiClasse& classes) : FClasses(classes) {
//       FIndexNom = CreerIndex(false, {"Nom"});
//       FIndexPresents = CreerIndex(true, {"Nom"}, "!Sorti");
//     }
//     void DeclarerReferencements() override {
//       DeclarerReferencement("NumeroClasse", &FClasses, true);
//     }
//     ...
//   };
//
// Tables are made with CreerPossede<TXiEleve>(...), which completes their set-up.
// A table's constructor is defined in its source file: defined in its header, it
// would instantiate this layer for the row type (its description, indexes and
// current row) in every unit that includes the header.

#include <algorithm>
#include <boost/describe/bases.hpp>
#include <boost/pfr/core.hpp>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/xi/IndexXi.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

namespace detail {

// Fields of a member as a structure walk counts them (a C array, element by element).
template <class M>
constexpr size_t NbChampsAplatis() {
  if constexpr (std::is_array_v<M>)
    return std::extent_v<M> * NbChampsAplatis<std::remove_extent_t<M>>();
  else
    return 1;
}

// Whether the description lists every field of a plain record.
template <class T>
constexpr bool TousLesChampsDecrits() {
  using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
#if defined(__GNUC__) && !defined(__clang__)
  // GCC 12 stops with an internal error when it counts the fields of a record
  // that holds an array of strings (std::array<std::string, N>); clang builds
  // keep the check.
  constexpr bool KCompteImpossible = true;
#else
  constexpr bool KCompteImpossible = false;
#endif
  if constexpr (KCompteImpossible || !std::is_aggregate_v<T> ||
                boost::mp11::mp_size<Bases>::value != 0) {
    return true;
  } else {
    size_t n = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto d) {
          n += NbChampsAplatis<std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>>();
        });
    return n == boost::pfr::tuple_size_v<T>;
  }
}

}  // namespace detail

// The article class of rows of type T: the description of the row type.
template <class T>
class TArticle : public TArticleXi_ {
  static_assert(boost::describe::has_describe_members<T>::value,
                "declare the row record's fields with BOOST_DESCRIBE_STRUCT");
  static_assert(detail::TousLesChampsDecrits<T>(),
                "BOOST_DESCRIBE_STRUCT must list every field of the row record");

 public:
  T Enregistrement{};

  static const TDescriptionArticle& Description() {
    static const TDescriptionArticle description = Decrire();
    return description;
  }

 private:
  static TDescriptionArticle Decrire() {
    TDescriptionArticle d;
    d.TypeInfo = &InfoType<T>();
    d.TailleEnregistrement = sizeof(T);
    d.TailleArticle = sizeof(TArticle);
    // Given-back elements hold a pointer of the allocator's free list.
    static_assert(alignof(TArticle) <= alignof(std::max_align_t),
                  "the article allocator aligns for fundamental types only");
    d.Alignement = std::max(alignof(TArticle), alignof(void*));
    const TArticle exemple;
    d.OffsetEnregistrement = static_cast<size_t>(
        reinterpret_cast<const char*>(&exemple.Enregistrement) -
        reinterpret_cast<const char*>(static_cast<const TArticleXi_*>(&exemple)));
    d.DestructionNecessaire = !std::is_trivially_destructible_v<T>;
    d.Construire = [](void* p) { new (p) TArticle(); };
    d.Detruire = [](void* p) { static_cast<TArticle*>(p)->~TArticle(); };
    d.Copier = [](void* ADestination, const void* ASource) {
      *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
    };
    d.Reinitialiser = [](void* p) { *static_cast<T*>(p) = T{}; };
    d.InfosChampsDuType = []() -> const TInfosChamps& {
      static const TInfosChamps& infos = calvane::InfosChampsPartagees(&InfoType<T>());
      return infos;
    };
    return d;
  }
};

// The current row of a table: its window is a T.
template <class T>
class TGestionCourant : public TGestionCourant_ {
 public:
  explicit TGestionCourant(TXiCourant& AXi) : TGestionCourant_(AXi, &FFenetre) {}
  T& Fenetre() { return FFenetre; }

 private:
  T FFenetre{};
};

// A comparison index of rows of type T, with typed keys.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
 public:
  using TIndexComparaison_::ChercherNumero;
  using TIndexComparaison_::NombrePourCle;
  using TIndexComparaison_::NumerosPourCle;
  using TIndexComparaison_::RangPourCle;
  using TIndexComparaison_::TIndexComparaison_;

  uint32_t ChercherNumero(const T& ACle, int32_t ANbChamps = 0) {
    return TIndexComparaison_::ChercherNumero(&ACle, ANbChamps);
  }
  int32_t NombrePourCle(const T& ACle, int32_t ANbChamps = 0) {
    return TIndexComparaison_::NombrePourCle(&ACle, ANbChamps);
  }
  std::vector<uint32_t> NumerosPourCle(const T& ACle, int32_t ANbChamps = 0) {
    return TIndexComparaison_::NumerosPourCle(&ACle, ANbChamps);
  }
  void NumerosPourCle(const T& ACle, int32_t ANbChamps, std::vector<uint32_t>& ANumeros) {
    TIndexComparaison_::NumerosPourCle(&ACle, ANbChamps, ANumeros);
  }
  int32_t RangPourCle(const T& ACle, int32_t ANbChamps, bool& ATrouve) {
    return TIndexComparaison_::RangPourCle(&ACle, ANbChamps, ATrouve);
  }
};

template <class T>
class TXiClientServeur : public TXiClientServeur_ {
 public:
  using TypeArticle = T;
  using TIndex = TIndexComparaison<T>;
  using TGestion = TGestionCourant<T>;

  static const TClasse& ClasseStatique() {
    // The record's name straight from its type: naming InfoType<T> here would
    // build the record's whole description in every unit that includes a
    // table's header (an inline ClasseStatique of a derived class refers to it).
    static const std::string nom = detail::NomDeModele("TXiClientServeur", typeid(T));
    static const TClasse classe{nom, &TXiClientServeur_::ClasseStatique()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TXiClientServeur() : TXiClientServeur_(TArticle<T>::Description()) {}

  uint32_t Creer(const T& AEnregistrement) { return TXiClientServeur_::Creer(&AEnregistrement); }
  bool Modifier(uint32_t ANumero, const T& AEnregistrement) {
    return TXiClientServeur_::Modifier(ANumero, &AEnregistrement);
  }

  // The row of a live article; the default row for 0 or a number without
  // article, so that a reference left empty reads as a blank row.
  const T& Donnees(uint32_t ANumero) const {
    return *static_cast<const T*>(ArticleExiste(ANumero) ? DonneesArticle(ANumero)
                                                         : EnregistrementParDefaut());
  }
  // Copies the row; raises EExceptionArticleInexistant when missing.
  void LireArticle(uint32_t ANumero, T& AEnregistrement) const {
    VerifierArticleExiste(ANumero, false);
    AEnregistrement = Donnees(ANumero);
  }
  // False, with the default row, when missing.
  bool LireArticleSiExistant(uint32_t ANumero, T& AEnregistrement) const {
    return TXiClientServeur_::LireArticle(ANumero, &AEnregistrement);
  }
  // The row, or for a missing article: mode 0 null, 1 raises, 2 and 3 the default row.
  const T* Article(uint32_t ANumero, int32_t AMode) const {
    const TArticleXi_* a = GetArticle(ANumero, AMode);
    return a ? static_cast<const T*>(EnregistrementArticle(a)) : nullptr;
  }
  const T& ArticleParDefaut() const { return *static_cast<const T*>(EnregistrementParDefaut()); }

  TGestion& Courant() const { return static_cast<TGestion&>(*GestionCourant()); }

  // An index over the named fields ("!" before a name: descending; dotted
  // names reach nested records). With a Boolean field name, only the rows
  // whose field is true ("!Champ": false) are in it.
  TIndex* CreerIndex(bool AUnique, std::initializer_list<std::string_view> AChamps,
                     const char* AChampBooleen = nullptr) {
    return Ajouter(CreerFiltreChampBooleen(AChampBooleen, AUnique), AChamps);
  }
  // An index whose entries the table's predicate declares, row by row:
  // modeNonIndexe, modeUnique or modeNonUnique.
  template <class Table>
  TIndex* CreerIndexFiltre(std::initializer_list<std::string_view> AChamps,
                           int32_t (Table::*APredicat)(const T&) const) {
    struct TPredicat {
      const Table* FTable;
      int32_t (Table::*FPredicat)(const T&) const;
    };
    TDeclarationIndex declaration{
        [](const void* ADonnees, const void* AEnregistrement) {
          auto* d = static_cast<const TPredicat*>(ADonnees);
          return (d->FTable->*(d->FPredicat))(*static_cast<const T*>(AEnregistrement));
        },
        std::make_shared<TPredicat>(TPredicat{static_cast<const Table*>(this), APredicat})};
    return Ajouter(std::move(declaration), AChamps);
  }
  template <class E>
  void DeclarerReferencementParGenre(bool AParIdent, bool AZeroAccepte,
                                     std::string_view ANomChampGenre,
                                     std::string_view ANomChampNumero) {
    TXiClientServeur_::DeclarerReferencementParGenre(&InfoType<E>(), AParIdent, AZeroAccepte,
                                                     ANomChampGenre, ANomChampNumero);
  }

 protected:
  // The untyped entry points stay with the table classes: users of a table see only the
  // typed ones, so that a row of another type cannot be handed in.
  using TXiClientServeur_::Creer;
  using TXiClientServeur_::LireArticle;
  using TXiClientServeur_::Modifier;

  // Owned through the base's type: an owner of each table's own classes would be instantiated
  // in every unit that makes the table.
  std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
    return std::unique_ptr<TGestionCourant_>(new TGestion(*this));
  }
  bool AGestionCourant() const override { return true; }
  std::unique_ptr<TIndexComparaison_> CreerIndexIdent(bool AUnique) override {
    return CreerIndexSur(
        AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
        {"Ident"});
  }

 private:
  // On the description that every table of this kind shares, unless this table's field
  // descriptions are its own.
  std::unique_ptr<TIndexComparaison_> CreerIndexSur(
      TDeclarationIndex ADeclaration, std::initializer_list<std::string_view> AChamps) {
    if (InfosChampsSontPropres())
      return CreerPossedeEnTantQue<TIndexComparaison_, TIndex>(
          *this, std::move(ADeclaration),
          TComparateurChamps::CreerDepuisChamps(AChamps, GetInfosChamps()));
    return CreerPossedeEnTantQue<TIndexComparaison_, TIndex>(
        *this, std::move(ADeclaration), TDescriptionIndex::Partagee(GetInfosChamps(), AChamps));
  }
  TIndex* Ajouter(TDeclarationIndex ADeclaration, std::initializer_list<std::string_view> AChamps) {
    return static_cast<TIndex*>(AjouterHook(CreerIndexSur(std::move(ADeclaration), AChamps)));
  }
};

}  // namespace calvane
