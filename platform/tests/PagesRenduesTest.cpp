#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/processus/PagesRendues.h"

namespace calvane {
namespace {

// A range given back loses exactly its whole pages: they read as zero, every byte of the pages
// it covers only in part keeps its value, and the answer is where the next range starts.
struct TCasPages {
  const char* Nom;
  // From the first page boundary of the buffer, in pages and bytes.
  int32_t PageDebut;
  int32_t OctetDebut;
  int32_t PageFin;
  int32_t OctetFin;
  // The pages given back, from the first one, and how many.
  int32_t PremiereRendue;
  int32_t NombreRendues;
};

class PagesRendues : public testing::TestWithParam<TCasPages> {};

TEST_P(PagesRendues, RendSeulementLesPagesEntieres) {
  const TCasPages& cas = GetParam();
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<char> tampon(page * 10, '\xAB');
  const auto adresse = reinterpret_cast<uintptr_t>(tampon.data());
  char* base = tampon.data() + ((adresse + page - 1) / page * page - adresse);
  const auto a = [&](int32_t APage, int32_t AOctet) {
    return base + static_cast<ptrdiff_t>(APage) * static_cast<ptrdiff_t>(page) + AOctet;
  };
  const char* debut = a(cas.PageDebut, cas.OctetDebut);
  const char* suite = RendrePagesEntieres(debut, a(cas.PageFin, cas.OctetFin));
  const char* premiere = a(cas.PremiereRendue, 0);
  const char* fin =
      premiere + static_cast<ptrdiff_t>(cas.NombreRendues) * static_cast<ptrdiff_t>(page);
  EXPECT_EQ(suite, cas.NombreRendues == 0 ? debut : fin);
  for (const char* octet = tampon.data(); octet < tampon.data() + tampon.size(); ++octet) {
    const bool rendu = octet >= premiere && octet < fin;
    ASSERT_EQ(*octet, rendu ? '\0' : '\xAB') << "octet " << (octet - base);
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, PagesRendues,
                         testing::Values(TCasPages{"SurLesBornes", 1, 0, 4, 0, 1, 3},
                                         TCasPages{"BornesDansDesPages", 1, 1, 4, 4095, 2, 2},
                                         TCasPages{"DerniereFinSurUneBorne", 2, 100, 5, 0, 3, 2},
                                         TCasPages{"MoinsQuUnePage", 2, 0, 2, 4095, 2, 0},
                                         TCasPages{"DansUneSeulePage", 3, 10, 3, 20, 3, 0},
                                         TCasPages{"AChevalSurDeuxPages", 3, 10, 4, 20, 3, 0},
                                         TCasPages{"Vide", 4, 0, 4, 0, 4, 0},
                                         TCasPages{"FinAvantDebut", 5, 0, 2, 0, 5, 0}),
                         [](const testing::TestParamInfo<TCasPages>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
