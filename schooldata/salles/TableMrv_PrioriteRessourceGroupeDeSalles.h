#pragma once

// The priority of a resource within a group of rooms.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiSalle;

struct TypePrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  // A row of the room table, which also holds the groups of rooms.
  uint32_t NumeroGroupeDeSalles = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t PrioriteRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypePrioriteRessourceGroupeDeSalles, (),
                      (Ident, NumeroGroupeDeSalles, NumeroRessource, GenreRessource,
                       PrioriteRessource))

class TXiPrioriteRessourceGroupeDeSalles : public TXiMrv<TypePrioriteRessourceGroupeDeSalles> {
  CALVANE_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiMrv<TypePrioriteRessourceGroupeDeSalles>)

 public:
  static std::unique_ptr<TXiPrioriteRessourceGroupeDeSalles> CreerDansBase(TBaseXi& ABase);
  explicit TXiPrioriteRessourceGroupeDeSalles(TXiSalle& ASalles);

  void DeclarerReferencements() override;
  // The reserved room is no group of rooms.
  void DeclarerValeursInterdites() override;
  // A new priority is a class's until the user says otherwise.
  void InitialiserNouvelArticle(TypePrioriteRessourceGroupeDeSalles& AArticle) const override;

  // Ordered by kind of resource, then priority.
  std::vector<uint32_t> PrioritesDeGroupe(uint32_t ANumeroGroupeDeSalles);
  std::vector<uint32_t> PrioritesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);

 private:
  TXiSalle& FSalles;
  TIndex* FIndexGroupe;
  TIndex* FIndexRessource;
};

}  // namespace calvane
