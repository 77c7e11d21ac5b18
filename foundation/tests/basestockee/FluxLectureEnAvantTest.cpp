#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/FluxLectureEnAvant.h"

namespace calvane {
namespace {

constexpr int64_t kMorceau = TFluxLectureEnAvant::kTailleMorceau;

// Bytes that differ from one position to the next over several pieces, so that a byte read
// from the wrong piece or the wrong offset shows.
std::string OctetsVaries(int64_t ATaille) {
  std::string octets(static_cast<size_t>(ATaille), '\0');
  for (int64_t i = 0; i < ATaille; ++i)
    octets[static_cast<size_t>(i)] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return octets;
}

struct TCasLecture {
  const char* Nom;
  int64_t Taille;
  int64_t Pas;  // the size of each read
};

TEST(FluxLectureEnAvant, ReadsForwardGiveTheSourceAndLetGoOfAllButTwoPiecesBehind) {
  const TCasLecture cas[] = {
      {"a byte at a time over a piece boundary", kMorceau + 17, 1},
      {"reads that straddle pieces", 5 * kMorceau + 3, 1000},
      {"reads larger than a piece", 7 * kMorceau, 3 * kMorceau / 2 + 1},
      {"less than a piece", 100, 33},
      {"an empty source", 0, 10},
  };
  for (const TCasLecture& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string source = OctetsVaries(c.Taille);
    TCustomMemoryStream flux(source);
    TFluxLectureEnAvant copie;
    ASSERT_EQ(copie.Remplir(flux, c.Taille), c.Taille);
    EXPECT_EQ(copie.Size(), c.Taille);
    EXPECT_EQ(copie.OctetsRetenus(), c.Taille);
    std::string lu;
    std::vector<char> tampon(static_cast<size_t>(c.Pas));
    // Behind the position: the piece being read and the one before it, for a step back.
    int64_t retenusDerriereMax = 0;
    while (true) {
      const int64_t n = copie.Read(tampon.data(), c.Pas);
      if (n == 0) break;
      lu.append(tampon.data(), static_cast<size_t>(n));
      retenusDerriereMax =
          std::max(retenusDerriereMax, copie.OctetsRetenus() - (copie.Size() - copie.Position()));
    }
    EXPECT_EQ(lu, source);
    EXPECT_LE(retenusDerriereMax, 2 * kMorceau);
    if (c.Taille >= 3 * kMorceau) EXPECT_LE(copie.OctetsRetenus(), 2 * kMorceau);
  }
}

TEST(FluxLectureEnAvant, AStepBackIsReadAgainAndBytesLetGoAreRefused) {
  const std::string source = OctetsVaries(6 * kMorceau);
  TCustomMemoryStream flux(source);
  TFluxLectureEnAvant copie;
  ASSERT_EQ(copie.Remplir(flux, static_cast<int64_t>(source.size())),
            static_cast<int64_t>(source.size()));
  std::vector<char> tampon(static_cast<size_t>(4 * kMorceau + 10));
  ASSERT_EQ(copie.Read(tampon.data(), 4 * kMorceau + 10), 4 * kMorceau + 10);
  // A peek of a few bytes and the step back over a piece boundary, as a reader that looks for
  // a tag does.
  copie.Seek(-20, TypeOrigineFlux::Courant);
  char repris[20];
  ASSERT_EQ(copie.Read(repris, 20), 20);
  EXPECT_EQ(std::string(repris, 20), source.substr(4 * kMorceau - 10, 20));
  // The start was let go: reading it again is refused, never answered with other bytes.
  copie.SetPosition(0);
  EXPECT_THROW(copie.Read(repris, 1), EReadError);
  // The end is still there.
  copie.Seek(-5, TypeOrigineFlux::Fin);
  ASSERT_EQ(copie.Read(repris, 20), 5);
  EXPECT_EQ(std::string(repris, 5), source.substr(source.size() - 5));
}

TEST(FluxLectureEnAvant, ASourceShorterThanAskedIsCopiedAsFarAsItGoes) {
  const std::string source = OctetsVaries(2 * kMorceau + 5);
  TCustomMemoryStream flux(source);
  TFluxLectureEnAvant copie;
  EXPECT_EQ(copie.Remplir(flux, 10 * kMorceau), 2 * kMorceau + 5);
  EXPECT_EQ(copie.Size(), 2 * kMorceau + 5);
  EXPECT_THROW(copie.Write("x", 1), EWriteError);
  EXPECT_THROW(copie.SetSize(0), EWriteError);
}

// A source that gives at most APas bytes a read, as a stream over a pipe or a network may, and
// counts its reads.
class TSourceParPas : public TCustomMemoryStream {
 public:
  TSourceParPas(std::string_view AOctets, int64_t APas)
      : TCustomMemoryStream(AOctets), FPas(APas) {}
  int64_t Read(void* ATampon, int64_t ANombre) override {
    ++Lectures;
    return TCustomMemoryStream::Read(ATampon, std::min(ANombre, FPas));
  }
  int64_t Lectures = 0;

 private:
  int64_t FPas;
};

// The copy takes the source a run of pieces at a time: a source of many pieces, given whole or in
// short reads, is copied whole, byte for byte and piece by piece, in far fewer reads than
// pieces, and the source is left just after the bytes asked for, whatever it holds beyond them.
TEST(FluxLectureEnAvant, ASourceOfManyPiecesIsCopiedInRunsAndNotBeyondTheSizeAsked) {
  const struct {
    const char* Nom;
    int64_t Taille;  // of the source
    int64_t Demande;
    int64_t Pas;  // at most, a read of the source
    int64_t LecturesMax;
  } cas[] = {
      {"forty pieces and a few bytes, whole", 40 * kMorceau + 3, 40 * kMorceau + 3, 1 << 30, 4},
      {"the same in reads of a piece and a half", 40 * kMorceau + 3, 40 * kMorceau + 3,
       3 * kMorceau / 2, 28},
      {"runs that end inside a piece", 33 * kMorceau + 1, 33 * kMorceau + 1, 1000, 140},
      {"a prefix of a longer source", 50 * kMorceau, 17 * kMorceau + 9, 1 << 30, 2},
      {"exactly two runs", 32 * kMorceau, 32 * kMorceau, 1 << 30, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string source = OctetsVaries(c.Taille);
    TSourceParPas flux(source, c.Pas);
    TFluxLectureEnAvant copie;
    ASSERT_EQ(copie.Remplir(flux, c.Demande), c.Demande);
    EXPECT_EQ(flux.Position(), c.Demande);
    EXPECT_LE(flux.Lectures, c.LecturesMax);
    EXPECT_EQ(copie.Size(), c.Demande);
    EXPECT_EQ(copie.OctetsRetenus(), c.Demande);
    // Read back from odd positions: each piece holds its own bytes.
    std::string lu(static_cast<size_t>(c.Demande), '\0');
    for (int64_t position = 0; position < c.Demande; position += 4097) {
      copie.SetPosition(position);
      const int64_t n = std::min<int64_t>(4097, c.Demande - position);
      ASSERT_EQ(copie.Read(lu.data() + position, n), n);
    }
    EXPECT_EQ(lu, source.substr(0, static_cast<size_t>(c.Demande)));
  }
}

}  // namespace
}  // namespace calvane
