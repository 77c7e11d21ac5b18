#pragma once

// Which official period a grading period stands for: a term, a semester or
// the whole year.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

enum TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
BOOST_DESCRIBE_ENUM(TypeNotationTrimestrielle, Trimestre1, Trimestre2, Trimestre3)

enum TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
BOOST_DESCRIBE_ENUM(TypeNotationSemestrielle, Semestre1, Semestre2)

struct TypePeriodeDeNotation {
  TypeGenreNotation GenreNotation = Aucun;
  TypeNotationTrimestrielle NotationTrimestrielle = Trimestre1;
  TypeNotationSemestrielle NotationSemestrielle = Semestre1;

  bool operator==(const TypePeriodeDeNotation&) const = default;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeDeNotation, (),
                      (GenreNotation, NotationTrimestrielle, NotationSemestrielle))

// The three bytes in order, as unsigned values: -1, 0 or 1 at the first difference.
int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation& APremiere,
                                   const TypePeriodeDeNotation& ASeconde);

}  // namespace calvane
