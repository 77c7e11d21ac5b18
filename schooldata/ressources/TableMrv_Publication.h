/*
 * Declares the row that records, for one resource, one kind of publication and one calendar, a
 * date for each of 52 school weeks, and the table that stores such rows. The table refers to a
 * calendar table and offers searches by resource or by calendar; these give row numbers, not rows.
 * The dates use the array type shared with the timetable modification table.
 */
#pragma once

// When the timetable of a resource was last published, week by week.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiCalendrier;

enum TypeGenrePublication : uint8_t { gpZavImpression, gpZavHTML, gpZavActualiseHTML };
BOOST_DESCRIBE_ENUM(TypeGenrePublication, gpZavImpression, gpZavHTML, gpZavActualiseHTML)

struct TypePublication {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t NumeroRessource = 0;
  TypeGenrePublication GenrePublication = gpZavImpression;
  // School weeks 1 to 52, week 1 first.
  TypeDatesParSemaine DatesPublication{};
  uint32_t NumeroCalendrier = 0;
};
// Boost.Describe sees just the fields listed here, so a field added to the struct must be added to
// this list too.
BOOST_DESCRIBE_STRUCT(TypePublication, (),
                      (Ident, GenreRessourceEx, NumeroRessource, GenrePublication, DatesPublication,
                       NumeroCalendrier))

class TXiPublication : public TXiMrv<TypePublication> {
  CALVANE_CLASSE(TXiPublication, TXiMrv<TypePublication>)

 public:
  explicit TXiPublication(TXiCalendrier& ACalendriers);
  static std::unique_ptr<TXiPublication> CreerDansBase(TBaseXi& ABase);

  void DeclarerReferencements() override;

  // The first of that kind, whatever its calendar; 0 when none.
  uint32_t PublicationDeRessource(TypeGenreRessourceEx AGenre, uint32_t ANumeroRessource,
                                  TypeGenrePublication AGenrePublication);
  std::vector<uint32_t> PublicationsDeRessource(uint32_t ANumeroRessource,
                                                TypeGenreRessourceEx AGenre);
  std::vector<uint32_t> PublicationsDeCalendrier(uint32_t ANumeroCalendrier);

 private:
  // Held by reference and not owned, so the calendar table must outlive this one.
  TXiCalendrier& FCalendriers;
  TIndex* FIndexGenreRessourceCalendrier;
  TIndex* FIndexRessource;
  TIndex* FIndexCalendrier;
};

}  // namespace calvane
