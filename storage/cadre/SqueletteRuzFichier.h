#pragma once

// The skeleton of a cached base file (its elements and the fingerprints of
// their fixed-size blocks), which the server sends the data server before a
// download, and the rebuilding of the complete file from the cache and the
// data server's minimal answer.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Version.h"
#include "storage/cadre/EntetesRuzFichier.h"

namespace calvane {

struct IFormatter;

enum class TypeGenreElementSquelette : uint8_t {
  GES_EnteteRuzFichier = 0,
  GES_EnteteRuzBase = 1,
  GES_ParametresBase = 2,
  GES_RuzDonnee = 3,
  GES_Commandes = 4
};
using TypeGenresElementSquelette = std::vector<TypeGenreElementSquelette>;

enum class TypeStatutFluxElementSquelette : uint8_t {
  SFES_CompletClient = 0,
  SFES_PartielClient = 1,
  SFES_CompletServeur = 2,
  SFES_FiltrerServeur = 3
};

struct TypeInfosDonneesBrute {
  int32_t Ordre = 0;
  std::vector<uint8_t> Empreinte;
  int64_t Debut = 0;
  int64_t Taille = 0;
};

struct IDecoupeurDonneesBrutes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D1423AF5-8F23-4BE3-A396-CF9C674EF442}");
  virtual int32_t GetTailleEmpreinte() = 0;
  virtual void Decouper(TypeGenreElementSquelette AGenre, std::span<const uint8_t> AOctets,
                        std::vector<TypeInfosDonneesBrute>& AInfos) = 0;
};

// Blocks of a fixed size, fingerprinted by SHA-256.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable,
                                        public virtual IDecoupeurDonneesBrutes {
  CALVANE_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDecoupeurDonneesBrutes)

 public:
  static constexpr int32_t kTailleBlocServeur = 32768;
  explicit TDecoupeurDonneesBrutesStandard(int32_t ATailleBloc) : FTailleBloc(ATailleBloc) {}
  int32_t GetTailleEmpreinte() override { return 32; }
  void Decouper(TypeGenreElementSquelette AGenre, std::span<const uint8_t> AOctets,
                std::vector<TypeInfosDonneesBrute>& AInfos) override;

 private:
  int32_t FTailleBloc;
};

struct TElementSquelette {
  std::string FNom;
  TypeGenreElementSquelette FGenre = TypeGenreElementSquelette::GES_RuzDonnee;
  int64_t FDebut = 0;
  int64_t FTaille = 0;
  std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
  int32_t GetNombreEmpreintes() const { return static_cast<int32_t>(FInfosDonneesBrute.size()); }
};

class TSqueletteRuzFichier {
 public:
  // The heads of the file, as read: they are written again, not copied.
  TypeEnteteRuzFichier FEnteteRuzFichier;
  bool FGestionEnteteRuzBase = false;
  uint8_t FProduitEcrivain = 0;
  TypeVersion FVersionBase;
  TypeEnteteRuzBase FEnteteRuzBase;

  TElementSquelette& AjouterElement(std::unique_ptr<TElementSquelette> AElement);
  // An element of the file's bytes, split by the splitter when one is given.
  TElementSquelette& AjouterElement(const std::string& ANom, TypeGenreElementSquelette AGenre,
                                    int64_t ADebut, std::span<const uint8_t> AOctets,
                                    IDecoupeurDonneesBrutes* ADecoupeur);
  const TElementSquelette& GetElement(size_t APosition) const {
    return *FElementsSquelette.at(APosition);
  }
  // The elements of those genres; every element for an empty set.
  int32_t GetNombreElements(const TypeGenresElementSquelette& AGenres) const;
  size_t NombreElements() const { return FElementsSquelette.size(); }

  int32_t FTailleEmpreinte = 32;

 private:
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
};

// Fills a skeleton while a base image is walked block by block: the reader
// tells it each block, with the positions in the file where the block's tag
// (FPositionSignature, set before each block) and its own head start. Blocks
// are passed over, not read.
class TConstructeurSquelette {
 public:
  TConstructeurSquelette(TSqueletteRuzFichier& ASquelette, IDecoupeurDonneesBrutes* ADecoupeur);

  void GererEnteteFichier(const TypeEnteteRuzFichier& AEnteteFichier, bool AGestionEnteteRuzBase,
                          const TypeVersion& AVersionBase, uint8_t AProduitEcrivain,
                          const TypeEnteteRuzBase& AEnteteRuzBase);
  // The PARAM block from ADebut (its tag), ATailleEntete bytes of tag and size
  // then ATaille bytes of records; the stream is left after them.
  void GererParametresBase(IFormatter& AFormateur, int64_t ATaille, int64_t ATailleEntete,
                           int64_t ADebut);
  // A DATA block whose head (name, class, size) of ATailleEntete bytes starts
  // at APositionEntete; the stream is left after its body.
  void GererRuzDonnee(IFormatter& AFormateur, const std::string& ANomDonnee,
                      int64_t ATailleRuzDonnee, int64_t ATailleEntete, int64_t APositionEntete);
  // A CMD block: every command block of the file is one element.
  void GererCommande(IFormatter& AFormateur, int64_t ATailleCommande, int64_t ATailleEntete,
                     int64_t APositionEntete);

  int64_t FPositionSignature = 0;

  static constexpr const char* kNomParametres = "PARAMETRES";
  static constexpr const char* kNomCommandes = "COMMANDES";

 private:
  // An element of the bytes from ADebut, split; the stream is left at the end.
  TElementSquelette& AjouterElementLu(IFormatter& AFormateur, const std::string& ANom,
                                      TypeGenreElementSquelette AGenre, int64_t ADebut,
                                      int64_t ATaille);

  TSqueletteRuzFichier& FSquelette;
  IDecoupeurDonneesBrutes* FDecoupeurDonneesBrutes;
  TElementSquelette* FElementCommandes = nullptr;
};

class TUtilitairesSqueletteRuzFichier {
 public:
  TUtilitairesSqueletteRuzFichier() = delete;
  static constexpr const char* kMessageIntegrite = "Problème d'intégrité du flux reconstitué";

  static std::vector<uint8_t> SerialiserEmpreintes(const TSqueletteRuzFichier& ASquelette);
  // The skeleton of a base image taken as one table element "IMAGE", in blocks
  // of the splitter's size.
  static std::unique_ptr<TSqueletteRuzFichier> SqueletteImage(std::span<const uint8_t> AImage,
                                                              IDecoupeurDonneesBrutes& ADecoupeur);
  static constexpr const char* kNomElementImage = "IMAGE";
  // Rebuilds the data server's file from its minimal answer and the cached
  // file ACache that ASqueletteClient describes. Any answer that does not
  // fit (blocks the cache lacks, lengths past the end, wrong length or
  // digest) raises kMessageIntegrite.
  static std::vector<uint8_t> ReconstituerFluxComplet(std::span<const uint8_t> AFluxMinimalServeur,
                                                      std::span<const uint8_t> ACache,
                                                      const TSqueletteRuzFichier& ASqueletteClient);
};

}  // namespace calvane
