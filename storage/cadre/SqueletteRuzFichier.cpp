/*
 * Turns a base file into a list of elements with block fingerprints, writes those fingerprints out
 * as bytes, and rebuilds a complete file from a cached copy plus an answer carrying what the cache
 * lacks. A constructor object fills the skeleton as blocks are met, or SqueletteImage makes one
 * from a whole image; both end in AjouterElement, which calls the splitter. The skeleton keeps
 * positions and digests but no file bytes, so rebuilding needs the same cached bytes that were
 * described. Answer entries are matched to elements by position, so element order must stay the
 * same between serialising and rebuilding.
 */
#include "storage/cadre/SqueletteRuzFichier.h"

#include <algorithm>
#include <cstring>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Formateur.h"
#include "platform/crypto/HacheurCrypto.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// Bounds of an answer: no element has more blocks than a file of 2^40 bytes in
// blocks of 64 KiB.
constexpr int64_t kBlocsMax = int64_t{1} << 24;

constexpr const char* kErreurLectureSquelette = "Erreur de lecture du flux";

// Gives the helpers and the rebuild one common failure, so a caller sees the same message
// whichever check refused the answer.
[[noreturn]] void EchecIntegrite() {
  throw Exception(TUtilitairesSqueletteRuzFichier::kMessageIntegrite);
}

// Reads the minimal answer; every read past its end fails the integrity.
class TLecteurBorne {
 public:
  explicit TLecteurBorne(std::span<const uint8_t> AOctets) : FOctets(AOctets) {}
  // The returned span points into the answer and copies nothing, so it is valid only while the
  // answer's buffer lives. FPosition never exceeds the size, which keeps the unsigned subtraction
  // from wrapping.
  std::span<const uint8_t> Prendre(int64_t ANombre) {
    if (ANombre < 0 || static_cast<uint64_t>(ANombre) > FOctets.size() - FPosition)
      EchecIntegrite();
    const auto pris = FOctets.subspan(FPosition, static_cast<size_t>(ANombre));
    FPosition += static_cast<size_t>(ANombre);
    return pris;
  }
  // Decodes little-endian regardless of the host. The result is signed: FF FF FF FF gives -1,
  // which Prendre refuses when it is used as a length.
  int32_t Entier() {
    const auto octets = Prendre(4);
    return static_cast<int32_t>(octets[0] | octets[1] << 8 | octets[2] << 16 |
                                static_cast<uint32_t>(octets[3]) << 24);
  }
  uint8_t Octet() { return Prendre(1)[0]; }
  std::span<const uint8_t> Bloc() { return Prendre(Entier()); }

 private:
  std::span<const uint8_t> FOctets;
  size_t FPosition = 0;
};

void Copier(std::vector<uint8_t>& ASortie, std::span<const uint8_t> AOctets) {
  ASortie.insert(ASortie.end(), AOctets.begin(), AOctets.end());
}

// Bytes of the cache, which must hold them all.
std::span<const uint8_t> Cache(std::span<const uint8_t> ACache, int64_t ADebut, int64_t ATaille) {
  // The start is checked first so that the subtraction cannot wrap, and the two values are never
  // added, which could overflow. With a cache of 100 bytes, start 90 and size 20 fail because only
  // 10 remain, while start 100 and size 0 give an empty span.
  if (ADebut < 0 || ATaille < 0 || static_cast<uint64_t>(ADebut) > ACache.size() ||
      static_cast<uint64_t>(ATaille) > ACache.size() - static_cast<uint64_t>(ADebut))
    EchecIntegrite();
  return ACache.subspan(static_cast<size_t>(ADebut), static_cast<size_t>(ATaille));
}

// Copies blocks ADe up to but not including AA; an empty range adds nothing. Block offsets are
// relative to the element, hence the addition of FDebut.
void CopierBlocsCache(std::vector<uint8_t>& ASortie, std::span<const uint8_t> ACache,
                      const TElementSquelette& AElement, int64_t ADe, int64_t AA) {
  for (int64_t b = ADe; b < AA; ++b) {
    // The answer may declare more blocks than the cached element has, as when the element grew;
    // the extra ones must then come from the answer, since asking the cache for them fails here.
    if (b >= AElement.GetNombreEmpreintes()) EchecIntegrite();
    const TypeInfosDonneesBrute& bloc = AElement.FInfosDonneesBrute[static_cast<size_t>(b)];
    Copier(ASortie, Cache(ACache, AElement.FDebut + bloc.Debut, bloc.Taille));
  }
}

}  // namespace

// Cuts from offset 0 and hashes each block on its own; the last block may be shorter. With blocks
// of 32768, 70000 bytes give starts 0, 32768 and 65536 and lengths 32768, 32768 and 4464. Empty
// input leaves AInfos empty. The block size must be positive, as the loop advances by it.
void TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette,
                                               std::span<const uint8_t> AOctets,
                                               std::vector<TypeInfosDonneesBrute>& AInfos) {
  AInfos.clear();
  const size_t taille = static_cast<size_t>(FTailleBloc);
  for (size_t debut = 0, ordre = 0; debut < AOctets.size(); debut += taille, ++ordre) {
    const size_t longueur = std::min(taille, AOctets.size() - debut);
    THacheurCrypto hacheur(TypeAlgorithmeHachage::SHA256);
    hacheur.Ajouter(AOctets.data() + debut, longueur);
    AInfos.push_back({static_cast<int32_t>(ordre), hacheur.Empreinte(), static_cast<int64_t>(debut),
                      static_cast<int64_t>(longueur)});
  }
}

// The returned reference stays valid when later elements are added: the vector may move its
// pointers, but the elements stay in place. TConstructeurSquelette relies on this for
// FElementCommandes.
TElementSquelette& TSqueletteRuzFichier::AjouterElement(
    std::unique_ptr<TElementSquelette> AElement) {
  FElementsSquelette.push_back(std::move(AElement));
  return *FElementsSquelette.back();
}

TElementSquelette& TSqueletteRuzFichier::AjouterElement(const std::string& ANom,
                                                        TypeGenreElementSquelette AGenre,
                                                        int64_t ADebut,
                                                        std::span<const uint8_t> AOctets,
                                                        IDecoupeurDonneesBrutes* ADecoupeur) {
  auto element = std::make_unique<TElementSquelette>();
  element->FNom = ANom;
  element->FGenre = AGenre;
  element->FDebut = ADebut;
  element->FTaille = static_cast<int64_t>(AOctets.size());
  // Without a splitter the element keeps its position and size but has no blocks, so it can be
  // taken from the cache whole but not block by block.
  if (ADecoupeur) ADecoupeur->Decouper(AGenre, AOctets, element->FInfosDonneesBrute);
  return AjouterElement(std::move(element));
}

int32_t TSqueletteRuzFichier::GetNombreElements(const TypeGenresElementSquelette& AGenres) const {
  return static_cast<int32_t>(std::count_if(
      FElementsSquelette.begin(), FElementsSquelette.end(), [&](const auto& AElement) {
        return AGenres.empty() ||
               std::find(AGenres.begin(), AGenres.end(), AElement->FGenre) != AGenres.end();
      }));
}

// Both arguments are kept by reference or pointer and must outlive this object. Without a splitter
// the skeleton keeps its default fingerprint size.
TConstructeurSquelette::TConstructeurSquelette(TSqueletteRuzFichier& ASquelette,
                                               IDecoupeurDonneesBrutes* ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur) {
  if (FDecoupeurDonneesBrutes)
    FSquelette.FTailleEmpreinte = FDecoupeurDonneesBrutes->GetTailleEmpreinte();
}

// The heads are stored beside the element list and add no entry to it, so they do not shift the
// positions used to match the answer.
void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteRuzFichier& AEnteteFichier,
                                                bool AGestionEnteteRuzBase,
                                                const TypeVersion& AVersionBase,
                                                uint8_t AProduitEcrivain,
                                                const TypeEnteteRuzBase& AEnteteRuzBase) {
  FSquelette.FEnteteRuzFichier = AEnteteFichier;
  FSquelette.FGestionEnteteRuzBase = AGestionEnteteRuzBase;
  FSquelette.FVersionBase = AVersionBase;
  FSquelette.FProduitEcrivain = AProduitEcrivain;
  FSquelette.FEnteteRuzBase = AEnteteRuzBase;
}

TElementSquelette& TConstructeurSquelette::AjouterElementLu(IFormatter& AFormateur,
                                                            const std::string& ANom,
                                                            TypeGenreElementSquelette AGenre,
                                                            int64_t ADebut, int64_t ATaille) {
  TStream& flux = *AFormateur.GetFlux();
  // The buffer serves only to compute the fingerprints and is dropped on return.
  std::vector<uint8_t> octets(static_cast<size_t>(ATaille));
  flux.SetPosition(ADebut);
  flux.ReadBuffer(octets.data(), ATaille);
  return FSquelette.AjouterElement(ANom, AGenre, ADebut, octets, FDecoupeurDonneesBrutes);
}

void TConstructeurSquelette::GererParametresBase(IFormatter& AFormateur, int64_t ATaille,
                                                 int64_t ATailleEntete, int64_t ADebut) {
  AjouterElementLu(AFormateur, kNomParametres, TypeGenreElementSquelette::GES_ParametresBase,
                   ADebut, ATaille + ATailleEntete);
}

void TConstructeurSquelette::GererRuzDonnee(IFormatter& AFormateur, const std::string& ANomDonnee,
                                            int64_t ATailleRuzDonnee, int64_t ATailleEntete,
                                            int64_t APositionEntete) {
  // The element starts at the block's tag, not at its head, so that a copy from the cache includes
  // the tag. With the tag at 1000, the head at 1004, a head of 40 bytes and a body of 500, the end
  // is 1544 and the size 544.
  AjouterElementLu(AFormateur, ANomDonnee, TypeGenreElementSquelette::GES_RuzDonnee,
                   FPositionSignature,
                   APositionEntete + ATailleEntete + ATailleRuzDonnee - FPositionSignature);
}

void TConstructeurSquelette::GererCommande(IFormatter& AFormateur, int64_t ATailleCommande,
                                           int64_t ATailleEntete, int64_t APositionEntete) {
  const int64_t fin = APositionEntete + ATailleEntete + ATailleCommande;
  TStream& flux = *AFormateur.GetFlux();
  // The body is skipped by moving the position, without reading it, so a truncated block has to be
  // caught by comparing its end with the stream size.
  if (fin > flux.Size()) throw EReadError(kErreurLectureSquelette);
  // The first command block creates the shared element and fixes its start; later ones only add to
  // its size. Blocks of 100 and 60 bytes, tags included, give one element of 160. It gets no
  // fingerprints.
  if (!FElementCommandes) {
    auto element = std::make_unique<TElementSquelette>();
    element->FNom = kNomCommandes;
    element->FGenre = TypeGenreElementSquelette::GES_Commandes;
    element->FDebut = FPositionSignature;
    FElementCommandes = &FSquelette.AjouterElement(std::move(element));
  }
  FElementCommandes->FTaille += fin - FPositionSignature;
  flux.SetPosition(fin);
}

std::vector<uint8_t> TUtilitairesSqueletteRuzFichier::SerialiserEmpreintes(
    const TSqueletteRuzFichier& ASquelette) {
  using G = TypeGenreElementSquelette;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireInteger(1);
  formateur.EcrireInteger(ASquelette.FTailleEmpreinte);
  const int32_t nombre = ASquelette.GetNombreElements({G::GES_ParametresBase, G::GES_RuzDonnee});
  formateur.EcrireInteger(nombre);
  // Commands are never fingerprinted.
  for (size_t i = 0; i < ASquelette.NombreElements() && i < static_cast<size_t>(nombre); ++i) {
    const TElementSquelette& element = ASquelette.GetElement(i);
    if (element.FGenre == G::GES_Commandes) continue;
    formateur.EcrireString(element.FNom);
    formateur.EcrireByte(static_cast<uint8_t>(element.FGenre));
    formateur.EcrireInteger(element.GetNombreEmpreintes());
    // Digests are written raw, with no length before each, so a reader has to cut them using the
    // fingerprint size written near the start.
    for (const TypeInfosDonneesBrute& bloc : element.FInfosDonneesBrute)
      formateur.EcrireOctets(bloc.Empreinte.data(), static_cast<int32_t>(bloc.Empreinte.size()));
  }
  const std::string_view octets = flux.Octets();
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

std::unique_ptr<TSqueletteRuzFichier> TUtilitairesSqueletteRuzFichier::SqueletteImage(
    std::span<const uint8_t> AImage, IDecoupeurDonneesBrutes& ADecoupeur) {
  auto squelette = std::make_unique<TSqueletteRuzFichier>();
  squelette->FTailleEmpreinte = ADecoupeur.GetTailleEmpreinte();
  // The element starts at 0, so its block offsets are also offsets in the image itself.
  squelette->AjouterElement(kNomElementImage, TypeGenreElementSquelette::GES_RuzDonnee, 0, AImage,
                            &ADecoupeur);
  return squelette;
}

// Reads the answer strictly in sequence: a counted run of leading bytes, the entry count, then for
// each entry a name, a status byte and its content, and finally the total length, a flag and an
// optional digest. Output is appended in that same order.
std::vector<uint8_t> TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(
    std::span<const uint8_t> AFluxMinimalServeur, std::span<const uint8_t> ACache,
    const TSqueletteRuzFichier& ASqueletteClient) {
  using S = TypeStatutFluxElementSquelette;
  TLecteurBorne lecteur(AFluxMinimalServeur);
  std::vector<uint8_t> sortie;
  Copier(sortie, lecteur.Bloc());
  const int32_t entrees = lecteur.Entier();
  // Fewer entries than elements are accepted; more would have no element to refer to.
  if (entrees < 0 || static_cast<size_t>(entrees) > ASqueletteClient.NombreElements())
    EchecIntegrite();
  for (int32_t i = 0; i < entrees; ++i) {
    const TElementSquelette& element = ASqueletteClient.GetElement(static_cast<size_t>(i));
    // The name is not compared, but it must be consumed to reach the status byte.
    lecteur.Bloc();  // the element's name
    switch (static_cast<S>(lecteur.Octet())) {
      case S::SFES_CompletClient:
        Copier(sortie, Cache(ACache, element.FDebut, element.FTaille));
        break;
      case S::SFES_PartielClient: {
        const int64_t blocs = lecteur.Entier();
        const int64_t series = lecteur.Entier();
        // Each series replaces one distinct block, so there cannot be more series than blocks.
        if (blocs < 0 || blocs > kBlocsMax || series < 0 || series > blocs) EchecIntegrite();
        int64_t suivant = 0;
        for (int64_t s = 0; s < series; ++s) {
          const int64_t bloc = lecteur.Entier();
          // suivant is the first block not yet output. Requiring indexes to rise keeps a block
          // from being written twice or out of order.
          if (bloc < suivant || bloc >= blocs) EchecIntegrite();
          // Fills the gap before the replaced block from the cache. With 5 blocks and series at 1
          // and 3, the output is cached 0, sent 1, cached 2, sent 3, then cached 4 from the copy
          // after the loop.
          CopierBlocsCache(sortie, ACache, element, suivant, bloc);
          Copier(sortie, lecteur.Bloc());
          suivant = bloc + 1;
        }
        CopierBlocsCache(sortie, ACache, element, suivant, blocs);
        break;
      }
      case S::SFES_CompletServeur:
        Copier(sortie, lecteur.Bloc());
        break;
      // A filtered element has no content in the answer and adds nothing to the output.
      case S::SFES_FiltrerServeur:
        break;
      default:
        // The content of an unknown status has no known length, so reading could not go on to the
        // next entry.
        EchecIntegrite();
    }
  }
  // The total covers the leading bytes as well as the elements. A negative value matches no size
  // and fails too.
  if (lecteur.Entier() != static_cast<int64_t>(sortie.size())) EchecIntegrite();
  if (lecteur.Octet() != 0) {
    // A nonzero flag announces the 16-byte MD5 digest of the whole output, which must match before
    // the result is returned.
    const auto attendue = lecteur.Prendre(16);
    THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
    hacheur.Ajouter(sortie.data(), sortie.size());
    const std::vector<uint8_t> empreinte = hacheur.Empreinte();
    if (!std::equal(empreinte.begin(), empreinte.end(), attendue.begin())) EchecIntegrite();
  }
  return sortie;
}

}  // namespace calvane
