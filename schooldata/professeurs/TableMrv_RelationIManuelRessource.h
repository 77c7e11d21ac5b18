/*
 * Declares a link row made of a textbook and a resource of some genre, and the table that searches
 * such rows in both directions.
 */
#pragma once

// The classes and groups a digital textbook is given to.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiIManuel;

struct TypeRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  // A blank search key starts with this genre too, so a search that compares the field has to set
  // it first.
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
};
// Boost.Describe knows just the members listed here: a field added to the struct must be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(TypeRelationIManuelRessource, (),
                      (Ident, NumeroIManuel, GenreRessource, NumeroRessource))
TReferences<TReference<&TypeRelationIManuelRessource::NumeroIManuel, TXiIManuel>> ReferencesArticle(
    const TypeRelationIManuelRessource*);

class TXiRelationIManuelRessource : public TXiMrv<TypeRelationIManuelRessource> {
  CALVANE_CLASSE(TXiRelationIManuelRessource, TXiMrv<TypeRelationIManuelRessource>)

 public:
  static std::unique_ptr<TXiRelationIManuelRessource> CreerDansBase(TBaseXi& ABase);
  // Keeps the textbooks' table for its whole life.
  explicit TXiRelationIManuelRessource(TXiIManuel& AManuels);

  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t ANumeroIManuel, TypeGenreRessource AGenre,
                            uint32_t ANumeroRessource);
  std::vector<uint32_t> NumerosDIManuel(uint32_t ANumeroIManuel);
  std::vector<uint32_t> NumerosDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);

 private:
  // Held by reference, so the textbooks' table must outlive this one.
  TXiIManuel& FManuels;
  // Set once, in the constructor.
  TIndex* FIndexManuelRessource;
  TIndex* FIndexRessource;
};

}  // namespace calvane
