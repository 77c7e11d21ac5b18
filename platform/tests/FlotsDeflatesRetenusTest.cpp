#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dessin/PageEnregistree.h"
#include "platform/pdf/DocumentPdf.h"
#include "platform/pdf/FlotsDeflatesRetenus.h"

namespace calvane {
namespace {

// A text that deflates to something, without repeating itself too soon.
std::string Texte(size_t ATaille) {
  std::string texte;
  uint32_t graine = 12345;
  while (texte.size() < ATaille) {
    graine = graine * 1103515245u + 12345u;
    texte += "note " + std::to_string(graine % 2000 / 100.0) + " ; ";
  }
  texte.resize(ATaille);
  return texte;
}

// What zlib gives for ATexte in one call, no stream kept.
std::vector<uint8_t> Reference(const std::string& ATexte, int ANiveau) {
  uLongf taille = compressBound(static_cast<uLong>(ATexte.size()));
  std::vector<uint8_t> sortie(taille);
  EXPECT_EQ(compress2(sortie.data(), &taille, reinterpret_cast<const Bytef*>(ATexte.data()),
                      static_cast<uLong>(ATexte.size()), ANiveau),
            Z_OK);
  sortie.resize(taille);
  return sortie;
}

// ATexte deflated as the drawing library does: given in pieces of APiece bytes, then finished,
// its bytes taken APlace at a time.
std::vector<uint8_t> DeflaterEnMorceaux(const std::string& ATexte, int ANiveau, size_t APiece,
                                        size_t APlace) {
  z_stream flot{};
  EXPECT_EQ(deflateInit(&flot, ANiveau), Z_OK);
  std::vector<uint8_t> sortie, tampon(APlace);
  const auto vider = [&] {
    sortie.insert(sortie.end(), tampon.begin(), tampon.begin() + (APlace - flot.avail_out));
    flot.next_out = tampon.data();
    flot.avail_out = static_cast<uInt>(APlace);
  };
  flot.next_out = tampon.data();
  flot.avail_out = static_cast<uInt>(APlace);
  for (size_t debut = 0; debut < ATexte.size(); debut += APiece) {
    const size_t taille = std::min(APiece, ATexte.size() - debut);
    flot.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ATexte.data() + debut));
    flot.avail_in = static_cast<uInt>(taille);
    while (flot.avail_in > 0) {
      EXPECT_EQ(deflate(&flot, Z_NO_FLUSH), Z_OK);
      if (flot.avail_out == 0) vider();
    }
  }
  int etat = Z_OK;
  do {
    etat = deflate(&flot, Z_FINISH);
    vider();
  } while (etat == Z_OK);
  EXPECT_EQ(etat, Z_STREAM_END);
  EXPECT_EQ(flot.total_in, ATexte.size());
  EXPECT_EQ(flot.total_out, sortie.size());
  EXPECT_EQ(deflateEnd(&flot), Z_OK);
  return sortie;
}

TEST(FlotsDeflatesRetenus, UnFlotGardeRedonneLesOctetsDeZlib) {
  struct Cas {
    std::string Nom;
    std::string Texte;
    int Niveau;
    size_t Piece;
    size_t Place;
  };
  const Cas cas[] = {
      {"vide", "", Z_DEFAULT_COMPRESSION, 16, 64},
      {"court", "Bulletin de Zoé Dupont", Z_DEFAULT_COMPRESSION, 5, 3},
      {"long, une place étroite", Texte(100000), Z_DEFAULT_COMPRESSION, 4096, 1000},
      {"long, d'un seul morceau", Texte(60000), 9, 60000, 1 << 20},
      {"niveau 1", Texte(30000), 1, 777, 4096},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::vector<uint8_t> attendu = Reference(c.Texte, c.Niveau);
    TFlotsDeflatesRetenus flots;
    const TFlotsDeflatesRetenus::TActivation activation(&flots);
    EXPECT_EQ(DeflaterEnMorceaux(c.Texte, c.Niveau, c.Piece, c.Place), attendu);
    EXPECT_EQ(flots.Nombre(), 1u);
    EXPECT_EQ(flots.Redonnes(), 0u);
    EXPECT_EQ(DeflaterEnMorceaux(c.Texte, c.Niveau, c.Piece, c.Place), attendu);
    EXPECT_EQ(flots.Redonnes(), 1u);
  }
}

TEST(FlotsDeflatesRetenus, UnAutreNiveauOuUnOctetDeDifferenceSeDeflatentANouveau) {
  const std::string texte = Texte(20000);
  std::string autre = texte;
  autre[10000] = 'X';
  // zlib's own one-call deflate goes through the kept streams too: the bytes of reference are
  // taken before.
  const std::vector<uint8_t> texte6 = Reference(texte, 6), texte9 = Reference(texte, 9),
                             autre6 = Reference(autre, 6);
  TFlotsDeflatesRetenus flots;
  const TFlotsDeflatesRetenus::TActivation activation(&flots);
  EXPECT_EQ(DeflaterEnMorceaux(texte, 6, 1000, 512), texte6);
  EXPECT_EQ(DeflaterEnMorceaux(texte, 9, 1000, 512), texte9);
  EXPECT_EQ(DeflaterEnMorceaux(autre, 6, 1000, 512), autre6);
  EXPECT_EQ(flots.Nombre(), 3u);
  EXPECT_EQ(flots.Redonnes(), 0u);
}

TEST(FlotsDeflatesRetenus, RienNEstGardeHorsDeLActivationDeSonFil) {
  const std::string texte = Texte(5000);
  const std::vector<uint8_t> attendu = Reference(texte, 6);
  TFlotsDeflatesRetenus flots;
  { const TFlotsDeflatesRetenus::TActivation activation(&flots); }
  EXPECT_EQ(DeflaterEnMorceaux(texte, 6, 100, 100), attendu);
  {
    const TFlotsDeflatesRetenus::TActivation activation(&flots);
    // Another thread (a listening thread compressing a reply) deflates as if nothing were kept.
    std::vector<uint8_t> autreFil;
    std::thread([&] { autreFil = DeflaterEnMorceaux(texte, 6, 100, 100); }).join();
    EXPECT_EQ(autreFil, attendu);
    // An activation without streams hides the one before, which comes back at its end.
    {
      const TFlotsDeflatesRetenus::TActivation aucune(nullptr);
      EXPECT_EQ(DeflaterEnMorceaux(texte, 6, 100, 100), attendu);
    }
    EXPECT_EQ(flots.Nombre(), 0u);
    EXPECT_EQ(DeflaterEnMorceaux(texte, 6, 100, 100), attendu);
  }
  EXPECT_EQ(flots.Nombre(), 1u);
}

TEST(FlotsDeflatesRetenus, UnFlotJamaisTermineNeSuitPasLeFlotNeALaMemeAdresse) {
  const std::string texte = Texte(3000);
  const std::vector<uint8_t> attendu = Reference(texte, 6);
  z_stream flot{};
  std::vector<uint8_t> tampon(compressBound(static_cast<uLong>(texte.size())));
  // The stream never ended takes its memory from here, let go at the test's end.
  std::vector<std::unique_ptr<char[]>> memoire;
  {
    // Its writer stops half-way: the stream is begun and fed under the activation, never ended,
    // and the kept streams go with the activation.
    auto flots = std::make_unique<TFlotsDeflatesRetenus>();
    const TFlotsDeflatesRetenus::TActivation activation(flots.get());
    flot.opaque = &memoire;
    flot.zalloc = [](voidpf AMemoire, uInt ANombre, uInt ATaille) -> voidpf {
      auto& blocs = *static_cast<std::vector<std::unique_ptr<char[]>>*>(AMemoire);
      blocs.push_back(std::make_unique<char[]>(size_t{ANombre} * ATaille));
      return blocs.back().get();
    };
    flot.zfree = [](voidpf, voidpf) {};
    ASSERT_EQ(deflateInit(&flot, 6), Z_OK);
    flot.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texte.data()));
    flot.avail_in = 100;
    flot.next_out = tampon.data();
    flot.avail_out = static_cast<uInt>(tampon.size());
    ASSERT_EQ(deflate(&flot, Z_NO_FLUSH), Z_OK);
  }
  // The same memory made a stream again, nothing kept: zlib's own bytes, through zlib.
  flot = z_stream{};
  ASSERT_EQ(deflateInit(&flot, 6), Z_OK);
  flot.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texte.data()));
  flot.avail_in = static_cast<uInt>(texte.size());
  flot.next_out = tampon.data();
  flot.avail_out = static_cast<uInt>(tampon.size());
  ASSERT_EQ(deflate(&flot, Z_FINISH), Z_STREAM_END);
  tampon.resize(flot.total_out);
  EXPECT_EQ(tampon, attendu);
  EXPECT_EQ(deflateEnd(&flot), Z_OK);
}

TEST(FlotsDeflatesRetenus, UnVidageEnCoursDeFlotEstRefuse) {
  TFlotsDeflatesRetenus flots;
  const TFlotsDeflatesRetenus::TActivation activation(&flots);
  z_stream flot{};
  ASSERT_EQ(deflateInit(&flot, Z_DEFAULT_COMPRESSION), Z_OK);
  std::string texte = "abc";
  std::vector<uint8_t> tampon(64);
  flot.next_in = reinterpret_cast<Bytef*>(texte.data());
  flot.avail_in = 3;
  flot.next_out = tampon.data();
  flot.avail_out = 64;
  EXPECT_EQ(deflate(&flot, Z_SYNC_FLUSH), Z_STREAM_ERROR);
  EXPECT_EQ(deflateEnd(&flot), Z_OK);
  EXPECT_EQ(flots.Nombre(), 0u);
}

TEST(FlotsDeflatesRetenus, AuDelaDuPlafondLesFlotsGardesSontOublies) {
  TFlotsDeflatesRetenus flots;
  // Two streams 16 bytes under the bound, inputs and outputs; then one of 101 bytes.
  const std::string moitie(TFlotsDeflatesRetenus::KMaxOctets / 2 - 8, 'a');
  flots.Garder(6, moitie, {1});
  flots.Garder(6, moitie.substr(1), {2});
  EXPECT_EQ(flots.Nombre(), 2u);
  ASSERT_NE(flots.Trouver(6, moitie), nullptr);
  const std::string cent(100, 'b');
  flots.Garder(6, cent, {3});
  EXPECT_EQ(flots.Nombre(), 1u);
  EXPECT_EQ(flots.Trouver(6, moitie), nullptr);
  ASSERT_NE(flots.Trouver(6, cent), nullptr);
  EXPECT_EQ(*flots.Trouver(6, cent), std::vector<uint8_t>{3});
}

// A document's bytes, its dates of writing left out.
std::string SansDates(const std::vector<uint8_t>& AOctets) {
  static const std::regex dates(R"(\((D:[0-9+\-Z']*)\))");
  return std::regex_replace(std::string(AOctets.begin(), AOctets.end()), dates, "()");
}

std::vector<uint8_t> Carte(const std::string& ANom, const std::string& APolice,
                           TFlotsDeflatesRetenus* AFlots) {
  TPageEnregistree page({4960, 7016}, {21000, 29700});
  {
    std::unique_ptr<TCanvas> canvas = page.CreerCanvas();
    canvas->Font.Nom = "DejaVu Sans";
    canvas->Font.Hauteur = -120;
    canvas->TextOut(600, 600, "Bulletin du premier trimestre");
    canvas->Font.Nom = APolice;
    canvas->TextOut(600, 900, ANom);
  }
  return EcrirePdf({{&page, 595, 842}}, AFlots);
}

// The cards of a class written one after the other with the streams kept: each has the bytes it
// has alone, the pupil's name or its font changed from the card before.
TEST(FlotsDeflatesRetenus, LesCartesEcritesAvecLesFlotsGardesOntLeursOctets) {
  struct Cas {
    std::string Nom;
    std::string Police;
  };
  const Cas cartes[] = {
      {"Zoé Dupont", "DejaVu Sans"},
      {"Zoé Dupont", "DejaVu Sans"},
      {"Yann Kerouac", "DejaVu Sans"},
      {"Yann Kerouac", "DejaVu Serif"},
  };
  TFlotsDeflatesRetenus flots;
  for (const Cas& c : cartes) {
    SCOPED_TRACE(c.Nom + ", " + c.Police);
    const size_t redonnes = flots.Redonnes();
    EXPECT_EQ(SansDates(Carte(c.Nom, c.Police, &flots)),
              SansDates(Carte(c.Nom, c.Police, nullptr)));
    if (&c != &cartes[0]) EXPECT_GT(flots.Redonnes(), redonnes);
  }
}

}  // namespace
}  // namespace calvane
