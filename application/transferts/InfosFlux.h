#pragma once

// Descriptions of the streams that travel between the server and the data
// server: the base says whether the stream travels without compression, the
// descendants describe particular streams. Readers bound every count and size.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

class TInfosFlux : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TInfosFlux, TObjetSerialisable)

 public:
  static constexpr bool kToujoursCompte = true;

  explicit TInfosFlux(bool ASansCompression = false) : FSansCompression(ASansCompression) {}
  bool SansCompression() const { return FSansCompression; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  // Texts of the progress display.
  virtual std::string TexteInitialisation() { return "Initialisation du transfert ..."; }
  virtual std::string TexteTransfert() { return "Transfert en cours..."; }

 protected:
  bool FSansCompression;
};

// Bounds of what a description read from a peer may hold.
inline constexpr int32_t kNombreMaxTextesInfosFlux = 4096;
inline constexpr int32_t kTailleMaxEmpreintesInfosFlux = 64 * 1024 * 1024;

class TInfosFluxRuzBase : public TInfosFlux {
  CALVANE_OBJET_SERIALISABLE(TInfosFluxRuzBase, TInfosFlux)

 public:
  using TInfosFlux::TInfosFlux;
  std::string TexteTransfert() override { return "Transfert de la base en cours..."; }
};

class TInfosExploitationFluxRuzBase : public TInfosFluxRuzBase {
  CALVANE_OBJET_SERIALISABLE(TInfosExploitationFluxRuzBase, TInfosFluxRuzBase)

 public:
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  std::vector<std::string> FTextes;
  bool FDrapeau = false;
};

// The request of the published base: the fingerprints of the cached copy
// (empty without a usable cache) and the filtered data.
class TInfosProductionFluxRuzBase : public TInfosFluxRuzBase {
  CALVANE_OBJET_SERIALISABLE(TInfosProductionFluxRuzBase, TInfosFluxRuzBase)

 public:
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  std::vector<uint8_t> FEmpreintes;
  std::vector<std::string> FDonneesFiltrees;
};

// The data server's answer to the base request: the base's header text and
// whether the stream is a minimal one to complete from the cache.
class TInfosFluxRuzBaseProduit : public TInfosFluxRuzBase {
  CALVANE_OBJET_SERIALISABLE(TInfosFluxRuzBaseProduit, TInfosFluxRuzBase)

 public:
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  std::string FEntete;
  bool FFluxMinimal = false;
};

enum class TypeGenreBaseDemandee : uint8_t {
  GBD_Nul = 0,
  GBD_BasePubliee = 1,
  GBD_BaseAnneePrecedente = 2,
  GBD_BaseArchive = 3,
  GBD_BaseSauvegarde = 4
};

// The request of the user parameters; written without the base's Boolean.
class TInfosFluxParametresUtilisateur : public TInfosFlux {
  CALVANE_OBJET_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux)

 public:
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  std::string TexteTransfert() override {
    return "Transfert des paramètres utilisateur en cours...";
  }

  uint8_t FGenreUtilisateur = 0;
  uint32_t FIdentUtilisateur = 0;
  uint32_t FIdentUtilisateurEtendu = 0;
  uint8_t FProduit = 0;
  TypeGenreBaseDemandee FGenreBase = TypeGenreBaseDemandee::GBD_BasePubliee;
  std::string FIdentifiantBase;
};

// Makes the descriptions creatable by name.
void EnregistrerInfosFlux();

}  // namespace calvane
