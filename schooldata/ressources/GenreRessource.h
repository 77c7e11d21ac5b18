#pragma once

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

enum TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, PartieDivision, Salle };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)
enum TypeGenreRessourceEx : uint8_t {
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  MatiereEx,
  PartitionEx,
  InvalideEx
};
BOOST_DESCRIBE_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx,
                    EleveEx, ResponsableEx, PersonnelEx, MatiereEx, PartitionEx, InvalideEx)

// A resource: its kind and its row number in the table of that kind.
struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = Professeur;
  uint32_t Numero = 0;

  void Init(TypeGenreRessource AGenre, uint32_t ANumero) { *this = {AGenre, ANumero}; }
  friend bool operator==(const TypeGenreRessourceEtNumero&,
                         const TypeGenreRessourceEtNumero&) = default;
  friend bool operator<(const TypeGenreRessourceEtNumero& AGauche,
                        const TypeGenreRessourceEtNumero& ADroite) {
    return AGauche.Genre != ADroite.Genre ? AGauche.Genre < ADroite.Genre
                                          : AGauche.Numero < ADroite.Numero;
  }
};

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;
// Row numbers per kind of resource.
using TypeTableauNumerosRessourcesParGenre = std::array<std::vector<uint32_t>, 5>;

// The resources of several kinds, with an overall order given by pairs (kind,
// position in that kind's array).
struct TypeRecNumerosRessourcesParGenre {
  std::vector<uint32_t> NumerosProfesseur;
  std::vector<uint32_t> NumerosGroupe;
  std::vector<uint32_t> NumerosClasse;
  std::vector<uint32_t> NumerosPartieDivision;
  std::vector<uint32_t> NumerosSalle;
  struct TypePositionPermutation {
    TypeGenreRessource Genre = Professeur;
    int32_t Position = 0;
  };
  std::vector<TypePositionPermutation> Permutation;

  explicit operator TypeTableauNumerosRessourcesParGenre() const;
  // As many items as the five arrays hold, in the order of Permutation; a
  // permutation too short or naming a position outside its array raises ERangeError.
  explicit operator TGenreRessourceEtNumeroDynArray() const;
};

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = ProfesseurEx;
  uint32_t Numero = 0;
  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
};

// The kind in the low byte, the number above it.
struct TComparateurGenreEtNumero {
  size_t operator()(const TypeGenreRessourceEtNumero& AValeur) const {
    return static_cast<uint32_t>(AValeur.Genre) | (AValeur.Numero << 8);
  }
  size_t operator()(const TypeRessourceEx& AValeur) const {
    return static_cast<uint32_t>(AValeur.Genre) | (AValeur.Numero << 8);
  }
};

// The weeks of each resource.
template <class TCle>
class TDomaineParRessource_BASE {
 public:
  // Union with the weeks already there.
  void Ajouter(const TCle& ARessource, const TypeDomaine& ADomaine) {
    FDomaines[ARessource].AjouterDomaine(ADomaine);
  }
  // Removes the weeks, and the resource when none is left.
  void Enlever(const TCle& ARessource, const TypeDomaine& ADomaine) {
    auto i = FDomaines.find(ARessource);
    if (i == FDomaines.end()) return;
    i->second.EnleverDomaine(ADomaine);
    if (i->second.EstVide()) FDomaines.erase(i);
  }
  bool TryGetValue(const TCle& ARessource, TypeDomaine& ADomaine) const {
    auto i = FDomaines.find(ARessource);
    if (i == FDomaines.end()) return false;
    ADomaine = i->second;
    return true;
  }
  size_t Count() const { return FDomaines.size(); }
  // The resources by kind then number, so that a walk over them does not
  // depend on the hash order.
  std::vector<std::pair<TCle, TypeDomaine>> EnOrdre() const {
    std::vector<std::pair<TCle, TypeDomaine>> paires(FDomaines.begin(), FDomaines.end());
    std::sort(paires.begin(), paires.end(), [](const auto& AGauche, const auto& ADroite) {
      return std::pair(static_cast<uint32_t>(AGauche.first.Genre), AGauche.first.Numero) <
             std::pair(static_cast<uint32_t>(ADroite.first.Genre), ADroite.first.Numero);
    });
    return paires;
  }
  // Removes the weeks from every resource, and the resources left without any.
  void EnleverPartout(const TypeDomaine& ADomaine) {
    for (auto i = FDomaines.begin(); i != FDomaines.end();) {
      i->second.EnleverDomaine(ADomaine);
      i = i->second.EstVide() ? FDomaines.erase(i) : std::next(i);
    }
  }

 private:
  std::unordered_map<TCle, TypeDomaine, TComparateurGenreEtNumero> FDomaines;
};

class TDomaineParRessource : public TDomaineParRessource_BASE<TypeGenreRessourceEtNumero> {
 public:
  using TDomaineParRessource_BASE::Ajouter;
  void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Ajouter(TypeGenreRessourceEtNumero{AGenre, ANumero}, ADomaine);
  }
};

class TDomaineParRessourceEx : public TDomaineParRessource_BASE<TypeRessourceEx> {
 public:
  using TDomaineParRessource_BASE::Ajouter;
  void Ajouter(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Ajouter(TypeRessourceEx{AGenre, ANumero}, ADomaine);
  }
};

// Teachers, pupil groupings and rooms are three families.
bool GenresDeFamillesDifferentes(int32_t AGenreA, int32_t AGenreB);
// Codes 0..4 are kinds; any other code is a teacher.
TypeGenreRessource GenreRessourceDeCode(int32_t ACode);
// 1 for a class, 2 for a room, else 0.
int32_t GenreCibleDeGenreRessource(TypeGenreRessource AGenre);

// Grid days 0..6 as the low seven bits.
using TypeJoursSemaine = uint8_t;
struct TMethodesJoursSemaine {
  static TypeJoursSemaine CardinalEnEnsemble(uint32_t AVal) { return AVal & 0x7F; }
  static uint32_t EnsembleEnCardinal(TypeJoursSemaine AVal) { return AVal & 0x7F; }
};

}  // namespace calvane
