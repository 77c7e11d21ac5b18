#pragma once

// The timetable constraints of a class: one row per class, which the class
// points to. Stored only; nothing here computes with them.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;

struct TypeContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
BOOST_DESCRIBE_STRUCT(TypeContraintesClasse, (),
                      (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                       JoursConcernesDemiPension))

class TXiContraintesClasse : public TXiMrv<TypeContraintesClasse> {
  CALVANE_CLASSE(TXiContraintesClasse, TXiMrv<TypeContraintesClasse>)

 public:
  static std::unique_ptr<TXiContraintesClasse> CreerDansBase(TBaseXi& ABase);
  explicit TXiContraintesClasse(const TParametresGrille& AGrille);
  // Eight mornings and afternoons, shortenings of one sequence, the grid's half-board days.
  void InitialiserNouvelArticle(TypeContraintesClasse& AArticle) const override;

 private:
  const TParametresGrille& FGrille;
};

}  // namespace calvane
