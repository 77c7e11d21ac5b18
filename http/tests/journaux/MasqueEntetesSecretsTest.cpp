#include <gtest/gtest.h>

#include <string>

#include "http/journaux/MasqueEntetesSecrets.h"

namespace calvane {
namespace {

struct TCasEntetes {
  const char* Nom;
  std::string Entetes;
  std::string Attendu;
};

class MasqueEntetesSecrets : public ::testing::TestWithParam<TCasEntetes> {};

TEST_P(MasqueEntetesSecrets, OnlyTheCredentialsValuesAreMasked) {
  EXPECT_EQ(MasquerEntetesSecrets(GetParam().Entetes), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MasqueEntetesSecrets,
    ::testing::Values(
        TCasEntetes{"Basic", "Host: h\r\nAuthorization: Basic c3ByOlNlY3JldDEh\r\nAccept: */*\r\n",
                    "Host: h\r\nAuthorization: ********\r\nAccept: */*\r\n"},
        // The name as the peer wrote it, blanks before the colon, a proxy's credentials.
        TCasEntetes{"CaseAndProxy",
                    "aUtHoRiZaTiOn : Digest username=\"a\", response=\"0f\"\r\n"
                    "Proxy-Authorization: Basic eDp5\r\n",
                    "aUtHoRiZaTiOn : ********\r\nProxy-Authorization: ********\r\n"},
        // A last line without its end, bare line feeds.
        TCasEntetes{"LineEnds", "X: 1\nAuthorization: Basic eDp5", "X: 1\nAuthorization: ********"},
        // Names that only contain or begin like the header are not it.
        TCasEntetes{"OtherNames",
                    "X-Authorization-Hint: a\r\nAuthorizations: b\r\nReferer: "
                    "http://h/?Authorization: c\r\n",
                    "X-Authorization-Hint: a\r\nAuthorizations: b\r\nReferer: "
                    "http://h/?Authorization: c\r\n"},
        TCasEntetes{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TCasEntetes>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
