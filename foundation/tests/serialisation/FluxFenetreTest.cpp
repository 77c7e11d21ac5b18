#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FluxFenetre.h"

namespace calvane {
namespace {

// Bytes that differ from one position to the next, so that a byte read from the wrong place of
// the window shows.
std::string OctetsVaries(size_t ATaille) {
  std::string octets(ATaille, '\0');
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return octets;
}

// A block between bytes that are not its own: a read that runs past the block's end, or a
// window filled from the wrong place of the source, reads them.
struct TSourceAvecBloc {
  explicit TSourceAvecBloc(size_t ATaille)
      : Bloc(OctetsVaries(ATaille)),
        Octets("avant" + Bloc + std::string(64, '\xEE')),
        Flux(Octets) {
    Flux.SetPosition(5);
  }
  std::string Bloc;
  std::string Octets;
  TCustomMemoryStream Flux;
};

// Rows of the given lengths, read one after the other as a table reads its block (each row
// announced, then read in reads of at most APas bytes), give the block back; what the window
// holds behind the row being read stays within the window, and the source ends at the block's
// end.
TEST(FluxFenetre, RowsReadInTurnGiveTheBlockAndHoldLittleMoreThanTheWindow) {
  struct TCas {
    const char* Nom;
    size_t Fenetre;
    std::vector<size_t> Lignes;
    int64_t Pas;
  };
  const TCas cas[] = {
      {"short rows over many windows", 64, std::vector<size_t>(100, 7), 3},
      {"a row longer than the window", 16, {5, 40, 5, 5}, 4},
      {"a row of the window's size at its end", 16, {10, 16, 16, 1}, 16},
      {"a block of one row", 16, {50}, 7},
      {"a block within one window", 1024, {10, 20, 30}, 100},
      {"rows of one byte, a window of one", 1, {1, 1, 1, 1, 1}, 1},
      {"rows read at once", 32, {20, 30, 9}, 1000},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    size_t taille = 0;
    for (size_t ligne : c.Lignes) taille += ligne;
    TSourceAvecBloc source(taille);
    TFluxFenetre fenetre(source.Flux, static_cast<int64_t>(taille), c.Fenetre);
    EXPECT_EQ(fenetre.Size(), static_cast<int64_t>(taille));
    EXPECT_EQ(fenetre.Position(), 0);
    std::string lu;
    size_t longueMax = 0;
    for (size_t ligne : c.Lignes) {
      fenetre.DebutLigne();
      longueMax = std::max(longueMax, ligne);
      for (size_t reste = ligne; reste > 0;) {
        std::vector<char> tampon(std::min<size_t>(reste, static_cast<size_t>(c.Pas)));
        const int64_t n = fenetre.Read(tampon.data(), static_cast<int64_t>(tampon.size()));
        ASSERT_EQ(n, static_cast<int64_t>(tampon.size()));
        lu.append(tampon.data(), tampon.size());
        reste -= tampon.size();
        EXPECT_LE(fenetre.OctetsRetenus(), static_cast<int64_t>(c.Fenetre + longueMax));
      }
    }
    EXPECT_EQ(lu, source.Bloc);
    EXPECT_EQ(fenetre.Restant(), 0);
    char encore = 0;
    EXPECT_EQ(fenetre.Read(&encore, 1), 0);
    fenetre.Terminer();
    EXPECT_EQ(source.Flux.Position(), static_cast<int64_t>(5 + taille));
  }
}

// A raw row is read again from its start, also when it ran across the window's end and the
// window was refilled meanwhile; what lay before the row is let go and refused, never answered
// with other bytes.
TEST(FluxFenetre, ARowIsReadAgainFromItsStartAndWhatWentBeforeIsRefused) {
  TSourceAvecBloc source(100);
  TFluxFenetre fenetre(source.Flux, 100, 8);
  char tampon[64];
  fenetre.DebutLigne();
  ASSERT_EQ(fenetre.Read(tampon, 10), 10);
  fenetre.DebutLigne();
  // A row of 30 bytes, read past three windows' ends.
  ASSERT_EQ(fenetre.Read(tampon, 30), 30);
  EXPECT_EQ(std::string(tampon, 30), source.Bloc.substr(10, 30));
  fenetre.SetPosition(10);
  ASSERT_EQ(fenetre.Read(tampon, 30), 30);
  EXPECT_EQ(std::string(tampon, 30), source.Bloc.substr(10, 30));
  // The first row was let go when the second ran past the window.
  EXPECT_THROW(fenetre.SetPosition(9), EReadError);
  fenetre.SetPosition(40);
  fenetre.DebutLigne();
  ASSERT_EQ(fenetre.Read(tampon, 60), 60);
  EXPECT_EQ(std::string(tampon, 60), source.Bloc.substr(40, 60));
}

// Before a first row is announced nothing is let go: a reader that does not go by rows steps
// back anywhere in the block.
TEST(FluxFenetre, WithoutRowsTheWholeBlockStaysReadable) {
  TSourceAvecBloc source(1000);
  TFluxFenetre fenetre(source.Flux, 1000, 16);
  std::string tampon(1000, '\0');
  ASSERT_EQ(fenetre.Read(tampon.data(), 1000), 1000);
  EXPECT_EQ(tampon, source.Bloc);
  fenetre.SetPosition(3);
  ASSERT_EQ(fenetre.Read(tampon.data(), 997), 997);
  EXPECT_EQ(tampon.substr(0, 997), source.Bloc.substr(3));
}

// The block's end bounds every read and what is left, whatever the source holds after it; a
// position past the end reads nothing; the source goes past the block however little of it
// was read.
TEST(FluxFenetre, TheBlocksEndBoundsTheReadsWhateverFollowsIt) {
  TSourceAvecBloc source(40);
  TFluxFenetre fenetre(source.Flux, 40, 8);
  fenetre.DebutLigne();
  char tampon[64];
  ASSERT_EQ(fenetre.Read(tampon, 5), 5);
  EXPECT_EQ(fenetre.Restant(), 35);
  EXPECT_EQ(fenetre.Read(tampon, 64), 35);
  EXPECT_EQ(std::string(tampon, 35), source.Bloc.substr(5));
  fenetre.SetPosition(45);
  EXPECT_EQ(fenetre.Restant(), 0);
  EXPECT_EQ(fenetre.Read(tampon, 1), 0);

  TSourceAvecBloc autre(40);
  TFluxFenetre entame(autre.Flux, 40, 8);
  ASSERT_EQ(entame.Read(tampon, 3), 3);
  entame.Terminer();
  EXPECT_EQ(autre.Flux.Position(), 45);
  EXPECT_THROW(entame.Write(tampon, 1), EWriteError);
}

// A source that holds fewer bytes than the block's size raises the stream's reading error when
// the reading reaches them.
TEST(FluxFenetre, ASourceShorterThanTheBlockRaisesWhenReached) {
  const std::string octets = OctetsVaries(20);
  TCustomMemoryStream court(octets);
  TFluxFenetre fenetre(court, 30, 8);
  fenetre.DebutLigne();
  char tampon[32];
  ASSERT_EQ(fenetre.Read(tampon, 8), 8);
  EXPECT_THROW(fenetre.Read(tampon, 22), EReadError);
}

// A binary formatter over the window's memory reads in place up to the window's end and no
// further: its cursor, lent again after a refill, gives the bytes that follow.
TEST(FluxFenetre, AFormattersCursorEndsAtTheWindowsEnd) {
  std::string octets;
  for (int32_t i = 0; i < 10; ++i) octets.append(reinterpret_cast<const char*>(&i), 4);
  TCustomMemoryStream source(octets);
  TFluxFenetre fenetre(source, 40, 6);
  TBinaryFormatter formateur(fenetre.Fenetre());
  fenetre.SetLecteur(&formateur);
  for (int32_t i = 0; i < 10; ++i) {
    fenetre.DebutLigne();
    int32_t valeur = -1;
    // In place while the window holds the value, else through the window's stream, as the
    // block's formatter reads past the window.
    const uint8_t* enPlace = formateur.LireEnPlace(4);
    if (enPlace) {
      std::memcpy(&valeur, enPlace, 4);
    } else {
      ASSERT_EQ(fenetre.Read(&valeur, 4), 4);
    }
    EXPECT_EQ(valeur, i);
    EXPECT_LE(fenetre.OctetsRetenus(), 10);
  }
}

}  // namespace
}  // namespace calvane
