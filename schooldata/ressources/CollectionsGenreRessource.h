#pragma once

// Values of (resource kind, row number) pairs: a sorted set without repeats
// and a list in insertion order. Both share their element array when copied
// and take their own copy before a change (copy on write). A negative index
// counts from the end.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

namespace detail {

// An element array shared between copies; FItems->size() is the capacity.
class TTableauRessourcesPartage {
 public:
  using TElements = std::vector<TypeGenreRessourceEtNumero>;

  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  const TypeGenreRessourceEtNumero* Lecture() const { return FItems ? FItems->data() : nullptr; }
  // The array to change, copied first when another value shares it.
  TypeGenreRessourceEtNumero* Ecriture();
  // Room for one more after ACount elements: 8 below 8, else half as much again.
  void Grandir(int32_t ACount);
  void Redimensionner(int32_t ACapacite);
  void Liberer() { FItems.reset(); }
  bool Partage() const { return FItems && FItems.use_count() > 1; }
  TElements Copie(int32_t ACount) const;
  // The array itself, trimmed to ACount, unshared.
  const TElements& Propre(int32_t ACount);

 private:
  std::shared_ptr<TElements> FItems;
};

}  // namespace detail

// A forward walk over the elements as they were when it was made.
class TIterateurRessources {
 public:
  TIterateurRessources(std::shared_ptr<const std::vector<TypeGenreRessourceEtNumero>> AItems)
      : FItems(std::move(AItems)) {}
  bool Encore() const { return FIndex < FItems->size(); }
  TypeGenreRessourceEtNumero Suivant() { return (*FItems)[FIndex++]; }

 private:
  std::shared_ptr<const std::vector<TypeGenreRessourceEtNumero>> FItems;
  size_t FIndex = 0;
};

class TypeEnsembleGenreRessourceEtNumero {
 public:
  int32_t Count() const { return FCount; }
  const TypeGenreRessourceEtNumero& operator[](int32_t AIndex) const {
    return FItems.Lecture()[AIndex];
  }
  int32_t Capacite() const { return FItems.Capacite(); }

  void Vider() { FCount = 0; }
  // False when already there; an element above the last is appended without a search.
  bool Ajouter(const TypeGenreRessourceEtNumero& AElement);
  // When absent, APosition is where the element would go.
  bool Chercher(const TypeGenreRessourceEtNumero& AElement, int32_t& APosition) const;
  bool Contient(const TypeGenreRessourceEtNumero& AElement) const;
  bool Retirer(const TypeGenreRessourceEtNumero& AElement);
  // No sortedness check.
  void InsererA(int32_t APosition, const TypeGenreRessourceEtNumero& AElement);
  TypeGenreRessourceEtNumero ExtraireA(int32_t APosition);
  void SupprimerPlage(int32_t APosition, int32_t ANombre);
  void Affecter(const std::vector<TypeGenreRessourceEtNumero>& AElements);
  void AjouterTableau(const std::vector<TypeGenreRessourceEtNumero>& AElements);
  int32_t AjouterEnsemble(const TypeEnsembleGenreRessourceEtNumero& AAutre);
  std::vector<TypeGenreRessourceEtNumero> VersTableau() const { return FItems.Copie(FCount); }
  TIterateurRessources Iterateur() const;

 private:
  detail::TTableauRessourcesPartage FItems;
  int32_t FCount = 0;
};

void UnionEnsembles(const TypeEnsembleGenreRessourceEtNumero& AGauche,
                    const TypeEnsembleGenreRessourceEtNumero& ADroite,
                    TypeEnsembleGenreRessourceEtNumero& AResultat);
void IntersectionEnsembles(const TypeEnsembleGenreRessourceEtNumero& AGauche,
                           const TypeEnsembleGenreRessourceEtNumero& ADroite,
                           TypeEnsembleGenreRessourceEtNumero& AResultat);

class TypeListeGenreRessourceEtNumero {
 public:
  int32_t Count() const { return FCount; }

  void Vider() { FCount = 0; }
  int32_t Ajouter(const TypeGenreRessourceEtNumero& AElement);
  void AjouterTableau(const std::vector<TypeGenreRessourceEtNumero>& AElements);
  void Affecter(const std::vector<TypeGenreRessourceEtNumero>& AElements);
  int32_t RemoveAll(const TypeGenreRessourceEtNumero& AElement);
  // −(Count + 1) when absent.
  int32_t IndexDe(const TypeGenreRessourceEtNumero& AElement, int32_t APremier = 0) const;
  bool Contains(const TypeGenreRessourceEtNumero& AElement) const {
    return IndexDe(AElement, 0) >= 0;
  }
  // ERangeError outside the list.
  TypeGenreRessourceEtNumero Element(int32_t AIndex) const;
  friend TypeListeGenreRessourceEtNumero operator+(const TypeListeGenreRessourceEtNumero& AGauche,
                                                   const TypeListeGenreRessourceEtNumero& ADroite);
  std::vector<TypeGenreRessourceEtNumero> VersTableau() const { return FItems.Copie(FCount); }
  // The list's own array, trimmed to Count.
  const std::vector<TypeGenreRessourceEtNumero>& _ItemsByRef() { return FItems.Propre(FCount); }
  TIterateurRessources Iterateur() const;

 private:
  detail::TTableauRessourcesPartage FItems;
  int32_t FCount = 0;
};

// The equality of sets of resources that lets them key a dictionary. One
// instance serves the whole process.
class TComparateurEnsembleRessources : public TObjetInterfacable {
  CALVANE_CLASSE(TComparateurEnsembleRessources, TObjetInterfacable)

 public:
  bool Equals(const TypeEnsembleGenreRessourceEtNumero& AGauche,
              const TypeEnsembleGenreRessourceEtNumero& ADroite) const;
  // FNV-1a over each kind and the three low bytes of each number.
  int32_t GetHashCode(const TypeEnsembleGenreRessourceEtNumero& AValeur) const;
};

const TComparateurEnsembleRessources& ComparateurEnsembleRessources();

}  // namespace calvane
