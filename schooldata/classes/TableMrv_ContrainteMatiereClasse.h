#pragma once

// Pairings of two subjects of a class that the timetable must respect (not
// on the same half-day, at most so many hours a day, one after the other...).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiClasse;
class TXiMatiere;

enum TypeIncompatibiliteMatiereClasse : uint8_t {
  MemeDemiJournee,
  MemeJournee,
  DeuxJours,
  SuccessionInterdite,
  MaxHDemiJournee,
  MaxHJournee,
  OrdreHebdo,
  SuccessionImposee,
  Rien
};
BOOST_DESCRIBE_ENUM(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours,
                    SuccessionInterdite, MaxHDemiJournee, MaxHJournee, OrdreHebdo,
                    SuccessionImposee, Rien)

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
BOOST_DESCRIBE_ENUM(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

struct TypeContrainteMatiereClasse {
  uint32_t Ident = 0;
  // 0: every class.
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMatiere1 = 0;
  uint32_t NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};
BOOST_DESCRIBE_STRUCT(TypeContrainteMatiereClasse, (),
                      (Ident, NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite,
                       MaxHeures, GenreSuccessionImposee))

class TXiContrainteMatiereClasse : public TXiMrv<TypeContrainteMatiereClasse> {
  CALVANE_CLASSE(TXiContrainteMatiereClasse, TXiMrv<TypeContrainteMatiereClasse>)

 public:
  TXiContrainteMatiereClasse(TXiClasse& AClasses, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ContraintesDeClasse(uint32_t ANumeroClasse);

 private:
  TXiClasse& FClasses;
  TXiMatiere& FMatieres;
  TIndex* FIndexClasse;
};

void EnregistrerTableMrv_ContrainteMatiereClasse(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
