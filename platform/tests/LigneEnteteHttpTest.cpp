/*
 * Feeds raw header lines, line ends included, to LireLigneEnteteHttp one at a time and checks the
 * TypeReponseHttpBrute they build up. One response object takes a whole case, so a new status line
 * has to clear what an earlier answer left in it. The last test keeps adding lines until one is
 * refused.
 */
#include <gtest/gtest.h>

#include "platform/http/RequeteCurl.h"

namespace calvane {
namespace {

TEST(LigneEnteteHttp, StatusLinesAndTheMimeTypeAreTakenFromTheHeadAsItComes) {
  struct {
    const char* nom;
    std::vector<std::string> lignes;
    // entetes is the raw text, tab and line ends kept, while typeMime is expected without the
    // blanks after the colon.
    std::string version, statut, texte, typeMime, entetes;
  } const cas[] = {
      {"status and text",
       {"HTTP/1.1 200 OK\r\n"},
       "HTTP/1.1",
       "200",
       "OK",
       "",
       "HTTP/1.1 200 OK\r\n"},
      {"text of several words",
       {"HTTP/1.0 407 Proxy Authentication Required\r\n"},
       "HTTP/1.0",
       "407",
       "Proxy Authentication Required",
       "",
       "HTTP/1.0 407 Proxy Authentication Required\r\n"},
      {"no text", {"HTTP/2 204\r\n"}, "HTTP/2", "204", "", "", "HTTP/2 204\r\n"},
      // A status line without status leaves none of the answer before it.
      {"no status after an answer",
       {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1\r\n"},
       "HTTP/1.1",
       "",
       "",
       "",
       "HTTP/1.1\r\n"},
      {"the last answer's head only",
       {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 500 Erreur\r\n",
        "content-type:\t text/xml\r\n"},
       "HTTP/1.1",
       "500",
       "Erreur",
       "text/xml",
       "HTTP/1.1 500 Erreur\r\ncontent-type:\t text/xml\r\n"},
      {"an empty type",
       {"HTTP/1.1 200 OK\r\n", "Content-Type:\r\n"},
       "HTTP/1.1",
       "200",
       "OK",
       "",
       "HTTP/1.1 200 OK\r\nContent-Type:\r\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeReponseHttpBrute reponse;
    // Lines that bring no field, such as the blank one or a status line without status, must be
    // accepted too.
    for (const std::string& ligne : c.lignes) EXPECT_TRUE(LireLigneEnteteHttp(ligne, reponse));
    EXPECT_EQ(reponse.Version, c.version);
    EXPECT_EQ(reponse.Statut, c.statut);
    EXPECT_EQ(reponse.TexteStatut, c.texte);
    EXPECT_EQ(reponse.TypeMime, c.typeMime);
    EXPECT_EQ(reponse.Entetes, c.entetes);
  }
}

TEST(LigneEnteteHttp, AHeadPastOneMebibyteIsRefused) {
  TypeReponseHttpBrute reponse;
  ASSERT_TRUE(LireLigneEnteteHttp("HTTP/1.1 200 OK\r\n", reponse));
  const std::string ligne = "X-Bourrage: " + std::string(1000, 'x') + "\r\n";
  size_t lignes = 0;
  while (LireLigneEnteteHttp(ligne, reponse)) ++lignes;
  EXPECT_EQ(lignes, ((size_t{1} << 20) - 17) / ligne.size());
  EXPECT_LE(reponse.Entetes.size(), size_t{1} << 20);
}

}  // namespace
}  // namespace calvane
