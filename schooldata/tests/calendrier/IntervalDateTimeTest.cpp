#include <gtest/gtest.h>

#include "foundation/tests/invocation/DescriptionRecordEssai.h"
#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {
namespace {

// A pupil's dated class parts store intervals, and the pupils' service passes them, as their two
// dates.
TEST(IntervalDateTime, IsTheRecordOfItsTwoDatesEverywhere) {
  essai::VerifierRecordDecrit<TypeIntervalDateTime>({"DateDebut", "DateFin"});
}

}  // namespace
}  // namespace calvane
