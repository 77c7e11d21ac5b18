#include <gtest/gtest.h>

#include "foundation/tests/invocation/DescriptionRecordEssai.h"
#include "foundation/formatage/TelephonePortable.h"

namespace calvane {
namespace {

// A contact row stores a mobile number, and the teachers' service passes one, as its two texts.
TEST(TelephonePortable, IsTheRecordOfItsPrefixAndNumberEverywhere) {
  essai::VerifierRecordDecrit<TypeTelephonePortable>({"Indicatif", "Numero"});
}

}  // namespace
}  // namespace calvane
