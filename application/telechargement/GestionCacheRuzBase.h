#pragma once

// The enciphered, compressed copy of the last published base kept on disk, so
// that the next download asks the data server only for what changed. Every
// failure of the cache is silent: the base is then downloaded in full.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "application/telechargement/CleCacheRuzBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {

struct IGestionCacheRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B6E3A091-4D28-4F7C-9A15-3C80E7D2F64B}");
  // True with the fingerprints of the cached copy, the copy and its skeleton.
  virtual bool Chercher(const std::string& ANomBase, std::vector<uint8_t>& AEmpreintes,
                        std::vector<uint8_t>& ACopie,
                        std::unique_ptr<TSqueletteRuzFichier>& ASquelette) = 0;
  // The complete image from the data server's minimal flux; empty on any failure.
  virtual std::vector<uint8_t> Reconstituer(std::span<const uint8_t> AFluxMinimal,
                                            std::span<const uint8_t> ACopie,
                                            const TSqueletteRuzFichier& ASquelette) = 0;
  virtual void Ecrire(const std::string& ANomBase, std::span<const uint8_t> AImage) = 0;
  // The cache file of the base; empty when none can be computed.
  virtual std::string Chemin(const std::string& ANomBase) = 0;
  // From now on, the image's cache is written each time its load changes, until the image is
  // destroyed; an image whose header flags hold 0x8000, or without a version, is never cached.
  virtual void Surveiller(TRuzBase& AImage) = 0;
  // Writes the whole image into its cache (under its identifier); failures are silent.
  virtual void EcrireImage(TRuzBase& AImage) = 0;
};

class TGestionCacheRuzBase : public TObjetInterfacable, public virtual IGestionCacheRuzBase {
  CALVANE_CLASSE(TGestionCacheRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionCacheRuzBase)

 public:
  static constexpr int32_t kTailleBloc = TDecoupeurDonneesBrutesStandard::kTailleBlocServeur;
  static constexpr size_t kTailleMaxImage = size_t{1} << 30;

  // AGenreUtilisateur: the connected user's kind, which names the file.
  TGestionCacheRuzBase(std::string ADossier, TCleCacheRuzBase ACle,
                       std::function<uint8_t()> AGenreUtilisateur = {});

  bool Chercher(const std::string& ANomBase, std::vector<uint8_t>& AEmpreintes,
                std::vector<uint8_t>& ACopie,
                std::unique_ptr<TSqueletteRuzFichier>& ASquelette) override;
  std::vector<uint8_t> Reconstituer(std::span<const uint8_t> AFluxMinimal,
                                    std::span<const uint8_t> ACopie,
                                    const TSqueletteRuzFichier& ASquelette) override;
  void Ecrire(const std::string& ANomBase, std::span<const uint8_t> AImage) override;
  std::string Chemin(const std::string& ANomBase) override;
  void Surveiller(TRuzBase& AImage) override;
  void EcrireImage(TRuzBase& AImage) override;

 private:
  std::vector<uint8_t> Lire(const std::string& AChemin);

  std::string FDossier;
  TCleCacheRuzBase FCle;
  std::function<uint8_t()> FGenreUtilisateur;
  TRef<TDecoupeurDonneesBrutesStandard> FDecoupeur;
};

}  // namespace calvane
