/*
 * Checks three steps: cutting data into fixed-size blocks with a fingerprint each, serialising the
 * skeleton that records those blocks, and rebuilding a complete stream from a cached file and a
 * server's answer. TFluxMinimal writes the answer by hand, and the Reconstitution fixture holds
 * the cache and the skeleton it is matched against. An answer reads in a fixed order: header
 * bytes, number of entries, the entries, the total length of the rebuilt stream, then a flag byte
 * saying whether a digest follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tests/OctetsEssai.h"
#include "platform/erreurs/Exception.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {
namespace {

using GenreSquelette = TypeGenreElementSquelette;

const Octets kSha256Abc = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                           0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                           0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};

Octets De(const std::string& ATexte) {
  return Octets(ATexte.begin(), ATexte.end());
}

// The data server's side of the answer, written by hand.
struct TFluxMinimal {
  Octets FOctets;
  // Writes the lowest byte first whatever the machine's own order: 32 becomes 32, 0, 0, 0.
  // Returning the object lets calls chain, even on a temporary, provided the result is copied
  // within the same statement.
  TFluxMinimal& Entier(int32_t AValeur) {
    for (int i = 0; i < 4; ++i) FOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
    return *this;
  }
  TFluxMinimal& Octet(uint8_t AValeur) {
    FOctets.push_back(AValeur);
    return *this;
  }
  // The length takes four bytes and the text has no terminator: "hd" gives 2, 0, 0, 0, 'h', 'd'.
  TFluxMinimal& Bloc(const std::string& ATexte) {
    Entier(static_cast<int32_t>(ATexte.size()));
    FOctets.insert(FOctets.end(), ATexte.begin(), ATexte.end());
    return *this;
  }
};

TEST(DecoupeurDonneesBrutes, CutsFixedBlocksAndFingerprintsThem) {
  struct TCas {
    size_t Longueur;
    size_t Blocs;
    int64_t DernierBloc;
  };
  // 65537 is 2 × 32768 + 1, hence three blocks with a last one of 1 byte. An exact multiple gets
  // no empty block at its end, and empty data gets no block at all.
  const TCas cas[] = {{0, 0, 0}, {1, 1, 1}, {65536, 2, 32768}, {65537, 3, 1}};
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(32768);
  for (const TCas& c : cas) {
    std::vector<TypeInfosDonneesBrute> infos;
    decoupeur->Decouper(GenreSquelette::GES_RuzDonnee, Octets(c.Longueur, 7), infos);
    ASSERT_EQ(infos.size(), c.Blocs) << c.Longueur;
    // back() has no meaning on an empty vector, so the empty case stops here.
    if (c.Blocs == 0) continue;
    EXPECT_EQ(infos.back().Ordre, static_cast<int32_t>(c.Blocs - 1));
    EXPECT_EQ(infos.back().Debut, static_cast<int64_t>((c.Blocs - 1) * 32768));
    EXPECT_EQ(infos.back().Taille, c.DernierBloc);
  }
  std::vector<TypeInfosDonneesBrute> infos;
  decoupeur->Decouper(GenreSquelette::GES_RuzDonnee, De("abc"), infos);
  EXPECT_EQ(infos.at(0).Empreinte, kSha256Abc);
  EXPECT_EQ(decoupeur->GetTailleEmpreinte(), 32);
}

TEST(SqueletteRuzFichier, FingerprintsOfDataElementsOnlyInTheirLayout) {
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(32768);
  TSqueletteRuzFichier squelette;
  squelette.AjouterElement("ENTETE", GenreSquelette::GES_EnteteRuzFichier, 0, De("xx"), nullptr);
  squelette.AjouterElement("P", GenreSquelette::GES_ParametresBase, 2, De("abc"), decoupeur.get());
  squelette.AjouterElement("COMMANDES", GenreSquelette::GES_Commandes, 5, De("zz"), nullptr);
  // An empty set of kinds filters nothing and counts all three elements; of the two kinds asked
  // for next, only P has one.
  EXPECT_EQ(squelette.GetNombreElements({}), 3);
  EXPECT_EQ(squelette.GetNombreElements(
                {GenreSquelette::GES_ParametresBase, GenreSquelette::GES_RuzDonnee}),
            1);
  // Three integers lead the layout: 1, the fingerprint size 32, and the number of elements of the
  // two data kinds, here 1.
  Octets attendu = {1, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0};
  // The first element of the list is the only one of the count.
  attendu.insert(attendu.end(), {6, 0, 0, 0, 'E', 'N', 'T', 'E', 'T', 'E', 0, 0, 0, 0, 0});
  EXPECT_EQ(TUtilitairesSqueletteRuzFichier::SerialiserEmpreintes(squelette), attendu);

  TSqueletteRuzFichier donnees;
  donnees.AjouterElement("COMMANDES", GenreSquelette::GES_Commandes, 0, De("zz"), nullptr);
  donnees.AjouterElement("P", GenreSquelette::GES_ParametresBase, 2, De("abc"), decoupeur.get());
  donnees.AjouterElement("T", GenreSquelette::GES_RuzDonnee, 5, De("abc"), decoupeur.get());
  // P is written as its name's length and text, one byte, its block count of 1, then the 32 bytes
  // of that block's fingerprint.
  attendu = {1, 0, 0, 0, 32, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'P', 2, 1, 0, 0, 0};
  attendu.insert(attendu.end(), kSha256Abc.begin(), kSha256Abc.end());
  EXPECT_EQ(TUtilitairesSqueletteRuzFichier::SerialiserEmpreintes(donnees), attendu);
}

class Reconstitution : public testing::Test {
 protected:
  // The members declared below are initialised before this body runs, so the cache and the cutter
  // are ready. T covers bytes 2 to 13 of the cache and U bytes 14 and 15.
  Reconstitution() {
    // "HD" then one element of three 4-byte blocks and one of 2 bytes.
    FSquelette.AjouterElement("T", GenreSquelette::GES_RuzDonnee, 2,
                              std::span(FCache).subspan(2, 12), FDecoupeur.get());
    FSquelette.AjouterElement("U", GenreSquelette::GES_RuzDonnee, 14,
                              std::span(FCache).subspan(14, 2), FDecoupeur.get());
  }
  Octets Reconstituer(const TFluxMinimal& AFlux) {
    return TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(AFlux.FOctets, FCache,
                                                                    FSquelette);
  }
  // The answer up to the expected length: a partial element then a filtered one.
  static TFluxMinimal Partiel() {
    TFluxMinimal flux;
    flux.Bloc("hd").Entier(2);
    // Status 1 for T: 3 blocks in all, 2 runs sent, one starting at block 0 with "AAAA" and one at
    // block 2 with "CC". Status 3 for U adds no bytes, so the stream is 2 + 4 + 4 + 2 = 12 bytes
    // long.
    flux.Bloc("T").Octet(1).Entier(3).Entier(2).Entier(0).Bloc("AAAA").Entier(2).Bloc("CC");
    flux.Bloc("U").Octet(3);
    return flux;
  }

  const Octets FCache = De("HD000011112222uu");
  TRef<TDecoupeurDonneesBrutesStandard> FDecoupeur = Creer<TDecoupeurDonneesBrutesStandard>(4);
  TSqueletteRuzFichier FSquelette;
};

// Block 1 belongs to neither run, so its bytes "1111" come from the cache. The flag 0 after the
// length means that no digest follows.
TEST_F(Reconstitution, PartialElementTakesTheBlocksBetweenRunsFromTheCache) {
  TFluxMinimal flux = Partiel();
  flux.Entier(12).Octet(0);
  EXPECT_EQ(Reconstituer(flux), De("hdAAAA1111CC"));
}

TEST_F(Reconstitution, WholeElementsComeFromTheCacheOrTheServer) {
  TFluxMinimal flux;
  // Status 0 copies the 12 cached bytes of T. Status 2 carries the new bytes of U, which need not
  // have the cached length: 4 replace 2, for a total of 12 + 4 = 16.
  flux.Bloc("").Entier(2).Bloc("T").Octet(0).Bloc("U").Octet(2).Bloc("neuf");
  flux.Entier(16).Octet(0);
  EXPECT_EQ(Reconstituer(flux), De("000011112222neuf"));
}

// Each answer breaks one rule of the format, and all must end in the same exception instead of a
// partial stream.
TEST_F(Reconstitution, AnswerThatDoesNotFitFailsTheIntegrity) {
  struct TCas {
    const char* Nom;
    TFluxMinimal Flux;
  };
  std::vector<TCas> cas;
  // The rebuilt stream has 12 bytes, so a declared length of 13 must be refused.
  cas.push_back({"longueur d'un octet de trop", Partiel().Entier(13).Octet(0)});
  // Flag 1 announces a digest, but only 8 bytes follow; the next case supplies 16 that do not
  // match the stream.
  cas.push_back({"empreinte tronquée", Partiel().Entier(12).Octet(1).Bloc("").Entier(0)});
  {
    TFluxMinimal flux = Partiel();
    flux.Entier(12).Octet(1);
    flux.FOctets.insert(flux.FOctets.end(), 16, 0);
    cas.push_back({"empreinte de zéros", flux});
  }
  {
    // Four blocks where the cache has three: the fourth is not there to take.
    TFluxMinimal flux;
    flux.Bloc("").Entier(1).Bloc("T").Octet(1).Entier(4).Entier(0).Entier(16).Octet(0);
    cas.push_back({"bloc absent du cache", flux});
  }
  {
    TFluxMinimal flux;
    // With 3 blocks, the valid indices are 0 to 2; a run starting at 5 lies outside.
    flux.Bloc("").Entier(1).Bloc("T").Octet(1).Entier(3).Entier(1).Entier(5);
    cas.push_back({"série au-delà des blocs", flux});
  }
  {
    TFluxMinimal flux;
    flux.Bloc("").Entier(1).Bloc("T").Octet(2).Entier(1000);
    cas.push_back({"bloc plus long que la réponse", flux});
  }
  // The skeleton has two elements, T and U, so three entries cannot all be matched.
  cas.push_back({"plus d'entrées que d'éléments", TFluxMinimal().Bloc("").Entier(3)});
  cas.push_back({"statut inconnu", TFluxMinimal().Bloc("").Entier(1).Bloc("T").Octet(9)});
  // The answer ends after the header bytes, before the number of entries.
  cas.push_back({"réponse tronquée", TFluxMinimal().Bloc("hd")});
  for (const TCas& c : cas) {
    try {
      Reconstituer(c.Flux);
      ADD_FAILURE() << c.Nom << " : accepté";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Problème d'intégrité du flux reconstitué") << c.Nom;
    }
  }
}

}  // namespace
}  // namespace calvane
