#pragma once

// Whether an evaluation is of the current year or kept from an earlier one;
// each kind has its own table.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreEvaluation : uint8_t { tGE_Evaluation, tGE_EvaluationHistorique };
BOOST_DESCRIBE_ENUM(TypeGenreEvaluation, tGE_Evaluation, tGE_EvaluationHistorique)

}  // namespace calvane
