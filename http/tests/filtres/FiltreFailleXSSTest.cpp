/*
 * Runs the filters of TFiltreFailleXSS on one sample each; the second argument replaces a refused
 * character, and an empty one deletes it.
 */
#include <gtest/gtest.h>

#include "http/filtres/FiltreFailleXSS.h"

namespace calvane {
namespace {

TEST(FiltreFailleXSSTest, KeepsOnlyTheCharactersOfEachKind) {
  EXPECT_EQ(TFiltreFailleXSS::AutoriserNumerique("12<b>3", ""), "123");
  // Three marks for three refused characters: the accented letter gets one, not one per byte.
  EXPECT_EQ(TFiltreFailleXSS::AutoriserAlphabetique("GET<é>", "?"), "GET???");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerURIPourLog("/log.html?x=<a>", ""), "\\\\log.htmlxa");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerXForwardedForPourLog("192.0.2.1, [2001:db8::1]", ""),
            "192.0.2.1 [200181]");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerURL("/a?b=1&c='x' <script>", ""), "/a?b=1&c='x'script");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerAdresseIP("10.0.0.1/8;x\"", ""), "10.0.0.18;x");
}

}  // namespace
}  // namespace calvane
