#include <gtest/gtest.h>

#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {
namespace {

// The URL of a request as the server splits it and rebuilds it for a redirection.
TEST(UrlDecomposeeTest, PartsOfAUrlAndBack) {
  TypeUrlDecomposee url;
  url.SetUrlComplete("HTTPS://moi:secret@[::1]:8443/a/b?x=1#f");
  EXPECT_TRUE(url.Https);
  EXPECT_EQ(url.NomServeur, "[::1]");
  EXPECT_EQ(url.PortTcp, 8443);
  EXPECT_EQ(url.Identifiant, "moi");
  EXPECT_EQ(url.MotDePasse, "secret");
  EXPECT_EQ(url.ParamUrl, "/a/b");
  EXPECT_EQ(url.ExtraInfo, "?x=1#f");
  std::string texte;
  ASSERT_TRUE(url.TryGetUrlComplete(texte));
  EXPECT_EQ(texte, "HTTPS://moi:secret@[::1]:8443/a/b?x=1#f");  // the scheme as written
  url.SetUrlComplete("http://h");
  EXPECT_FALSE(url.Https);
  EXPECT_EQ(url.PortTcp, 80);
  ASSERT_TRUE(url.TryGetUrlComplete(texte));
  EXPECT_EQ(texte, "http://h");
  for (const char* mauvais : {"", "h/x", "http://", "http:///x", "http://h:99999/", "http://h:x/"})
    EXPECT_THROW(url.SetUrlComplete(mauvais), EExceptionWinhttp) << mauvais;
}

}  // namespace
}  // namespace calvane
