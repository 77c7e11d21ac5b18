#pragma once

// The timetable constraints of a teacher.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;

struct TypeContraintesProfesseur {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
BOOST_DESCRIBE_STRUCT(TypeContraintesProfesseur, (),
                      (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

class TXiContraintesProfesseur : public TXiMrv<TypeContraintesProfesseur> {
  CALVANE_CLASSE(TXiContraintesProfesseur, TXiMrv<TypeContraintesProfesseur>)

 public:
  static std::unique_ptr<TXiContraintesProfesseur> CreerDansBase(TBaseXi& ABase);
  explicit TXiContraintesProfesseur(const IParametresGrille& AGrille);
  void InitialiserNouvelArticle(TypeContraintesProfesseur& AArticle) const override;

 private:
  const IParametresGrille& FGrille;
};

}  // namespace calvane
