/*
 * Defines a row that joins a grant to a pupil, and a table that adds nothing to the common base
 * class.
 */
#pragma once

// The grants that pupils receive.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Declarations are enough here: both types serve only as template arguments naming the table each
// number points to.
class TXiBourse;
class TXiEleve;
class TCatalogueTablesMrv;

struct TypeRelationBourseEleve {
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleve = 0;
};
// Boost.Describe sees only the members listed here, so a new field must be added to the list to be
// visible by name.
BOOST_DESCRIBE_STRUCT(TypeRelationBourseEleve, (), (Ident, NumeroBourse, NumeroEleve))
TReferences<TReference<&TypeRelationBourseEleve::NumeroBourse, TXiBourse>,
            TReference<&TypeRelationBourseEleve::NumeroEleve, TXiEleve>>
ReferencesArticle(const TypeRelationBourseEleve*);

class TXiRelationBourseEleve : public TXiMrv<TypeRelationBourseEleve> {
  CALVANE_CLASSE(TXiRelationBourseEleve, TXiMrv<TypeRelationBourseEleve>)
};

}  // namespace calvane
