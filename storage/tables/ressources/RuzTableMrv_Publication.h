/*
 * Declares the stored row of a publication and the class that converts it to and from the working
 * row. The row refers to its resource and calendar by ident, and the two overrides translate
 * these.
 */
#pragma once

// The stored form of the table "PUBLICATION": when the timetable of a
// resource was last published, week by week.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/TableMrv_Publication.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// A default row has zero idents and a teacher kind.
struct TypeRuzPublication {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t IdentRessource = 0;
  TypeGenrePublication GenrePublication = gpZavImpression;
  TypeDatesParSemaine DatesPublication{};
  uint32_t IdentCalendrier = 0;
};
// Boost.Describe sees only the members listed here, so a field added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(TypeRuzPublication, (),
                      (Ident, GenreRessourceEx, IdentRessource, GenrePublication, DatesPublication,
                       IdentCalendrier))

class TRuzPublication : public TRuzXiMrvType<TXiPublication, TypeRuzPublication> {
  CALVANE_CLASSE(TRuzPublication, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPublication& ARuz, TypePublication& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePublication& AArticle, TypeRuzPublication& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The pointer's type alone selects this overload among those of the other tables.
TRuzPublication RuzDeTable(const TXiPublication*);

void EnregistrerRuzTableMrv_Publication();

}  // namespace calvane
