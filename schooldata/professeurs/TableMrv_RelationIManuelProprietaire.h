#pragma once

// Who holds a licence of a digital textbook (a teacher or a pupil), with its
// activation key, state and end of validity.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreProprietaireIManuel : uint8_t { PIM_Professeur, PIM_Eleve };
BOOST_DESCRIBE_ENUM(TypeGenreProprietaireIManuel, PIM_Professeur, PIM_Eleve)

struct TypeRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreProprietaireIManuel GenreProprietaire = PIM_Professeur;
  uint32_t NumeroProprietaire = 0;
  std::string CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationIManuelProprietaire, (),
                      (Ident, NumeroIManuel, GenreProprietaire, NumeroProprietaire, CleActivation,
                       Statut, DateFinValidite))

class TXiRelationIManuelProprietaire : public TXiMrv<TypeRelationIManuelProprietaire> {
  CALVANE_CLASSE(TXiRelationIManuelProprietaire, TXiMrv<TypeRelationIManuelProprietaire>)
};

void EnregistrerTableMrv_RelationIManuelProprietaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
