#pragma once

// Whose availability rows apply to a resource: a class part follows its
// class, a room the outermost room group that holds it.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TXiPartieDeClasse;
class TXiRelationSalles;

class TRequetesDisponibilite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDisponibilite, TRequetesXi)

 public:
  // Keeps both tables for its whole life.
  TRequetesDisponibilite(TXiPartieDeClasse& AParties, TXiRelationSalles& ARelationsSalles)
      : FParties(AParties), FRelationsSalles(ARelationsSalles) {}

  TypeGenreRessourceEtNumero RessourceDesDisponibilites(TypeGenreRessource AGenre,
                                                        uint32_t ANumero);

 private:
  TXiPartieDeClasse& FParties;
  TXiRelationSalles& FRelationsSalles;
};

}  // namespace calvane
