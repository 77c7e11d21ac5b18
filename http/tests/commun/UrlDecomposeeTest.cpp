/*
 * Checks that a URL is split into its parts and rebuilt from them, with the scheme in lower case
 * and the default port left out.
 */
#include <gtest/gtest.h>

#include "http/commun/UrlDecomposee.h"

namespace calvane {
namespace {

TEST(UrlDecomposeeTest, PartsOfAUrlAndBack) {
  TypeUrlDecomposee url = TypeUrlDecomposee::Decomposer("HTTPS://moi:secret@[::1]:8443/a/b?x=1#f");
  EXPECT_TRUE(url.Https);
  EXPECT_EQ(url.NomServeur, "[::1]");
  EXPECT_EQ(url.PortTcp, 8443);
  EXPECT_EQ(url.Identifiant, "moi");
  EXPECT_EQ(url.MotDePasse, "secret");
  EXPECT_EQ(url.ParamUrl, "/a/b");
  EXPECT_EQ(url.ExtraInfo, "?x=1#f");
  EXPECT_EQ(url.Recomposer(), "https://moi:secret@[::1]:8443/a/b?x=1#f");
  // Another scheme is not refused: it is treated as plain http on port 80.
  url = TypeUrlDecomposee::Decomposer("ftp://h");
  EXPECT_FALSE(url.Https);
  EXPECT_EQ(url.PortTcp, 80);
  EXPECT_EQ(url.Recomposer(), "http://h");
  // Missing scheme, missing host, a port above 65535 and a non-numeric port all raise.
  for (const char* mauvais : {"", "h/x", "http://", "http:///x", "http://h:99999/", "http://h:x/"})
    EXPECT_THROW(TypeUrlDecomposee::Decomposer(mauvais), EUrlDecomposee) << mauvais;
}

}  // namespace
}  // namespace calvane
