/*
 * Declares the link row between a session and a resource, and the table that searches it from
 * either end. Methods named Relations return link numbers, which must be read through the table to
 * reach the session or resource. SessionsDeRessource and RessourcesDeSession do that reading and
 * return sets.
 */
#pragma once

// The groups and classes an internship session is for.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiGroupe;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  // A new row or key starts as Professeur, so a search that matches the kind must set this field
  // first.
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSessionDeStageRessource, (),
                      (Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource))

class TXiRelationSessionDeStageRessource : public TXiMrv<TypeRelationSessionDeStageRessource> {
  CALVANE_CLASSE(TXiRelationSessionDeStageRessource, TXiMrv<TypeRelationSessionDeStageRessource>)

 public:
  static std::unique_ptr<TXiRelationSessionDeStageRessource> CreerDansBase(TBaseXi& ABase);
  TXiRelationSessionDeStageRessource(TXiClasse& AClasses, TXiSessionDeStage& ASessionDeStages,
                                     TXiGroupe& AGroupes);

  void DeclarerReferencements() override;
  // Neither the placeholder class nor the placeholder group.
  void DeclarerValeursInterdites() override;

  // 0 when the resource is not linked to the session.
  uint32_t RelationSessionRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                    uint32_t ARessource);
  // Links come grouped by kind, then by resource number, following FIndexSession.
  std::vector<uint32_t> RelationsDeSession(uint32_t ASession);
  std::vector<uint32_t> RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  TypeEnsembleCardinal SessionsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  TypeEnsembleCardinal RessourcesDeSession(uint32_t ASession, TypeGenreRessource AGenre);

 private:
  // Held by reference, so these tables must outlive this one; classes and groups are consulted for
  // their placeholder numbers.
  TXiClasse& FClasses;
  TXiSessionDeStage& FSessionDeStages;
  TXiGroupe& FGroupes;
  // Unique on session, kind and number.
  TIndex* FIndexSession;
  TIndex* FIndexRessource;
};

}  // namespace calvane
