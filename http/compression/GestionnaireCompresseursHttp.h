#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "http/compression/I_CompresseurHttp.h"
#include "http/compression/I_DemandeCompressionHttp.h"
#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

// Turns a reply stream into the bytes to send, by the client's Accept-Encoding: the body
// unchanged ("identity") or compressed by a registered compressor whose coding the client
// accepts. Main thread only; compressors hold no per-reply state.
class TGestionnaireCompresseursHttp {
 public:
  ~TGestionnaireCompresseursHttp() { Vider(); }

  void AjouterCompresseur(TRef<ICompresseurHttp> ACompresseur) {
    FCompresseurs.push_back(std::move(ACompresseur));
  }
  void Vider() {
    FCompresseurs.clear();
    FFormes.clear();
    FTailleFormes = 0;
    FContenus.clear();
    FTailleContenus = 0;
  }
  bool Actif = false;

  // AFluxSortie is always created. False when no acceptable coding can be produced (406).
  // Raises the compressor's error when compression fails.
  bool CompresserStream(TStream& AFluxEntree, std::unique_ptr<TMemoryStream>& AFluxSortie,
                        bool& ACompresse, std::string& AFormat, IDemandeCompressionHttp& ADemande);
  // The same for bytes that others share (a file kept in memory): ASortie is those bytes when
  // they go unchanged, else their compressed form, made once per bytes and compressor and
  // kept while the bytes live (within TailleMaxFormes bytes, the least recently sent let go).
  bool CompresserPartages(const std::shared_ptr<const std::string>& AOctets,
                          std::shared_ptr<const std::string>& ASortie, bool& ACompresse,
                          std::string& AFormat, IDemandeCompressionHttp& ADemande);

  // The same for a file's bytes that come as a stream of their own at each request (a
  // published file): bytes equal to bytes sent before are sent as those were, shared, their
  // compressed forms kept; the bytes themselves are kept within TailleMaxFormes too.
  bool CompresserFichier(TStream& AFluxEntree, std::shared_ptr<const std::string>& ASortie,
                         bool& ACompresse, std::string& AFormat, IDemandeCompressionHttp& ADemande);

  // The same for a body made later, off the main thread (never empty): its coding is chosen
  // here and ACorps becomes that body compressed as it is made. False when no acceptable
  // coding can be produced (406). AIci when the chosen compressor works only on the main
  // thread: nothing is changed, the body is to be made and compressed here.
  bool CompresserCorpsAFaire(std::shared_ptr<TCorpsAFaire>& ACorps, bool& ACompresse,
                             std::string& AFormat, bool& AIci, IDemandeCompressionHttp& ADemande);

  uint64_t TailleMaxFormes = 64 << 20;
  // How many compressions the shared bytes cost (for tests).
  uint64_t CompressionsPartages() const { return FCompressionsPartages; }

 private:
  enum class TypeChoix : uint8_t { Refus, Identite, Compression };
  // The client's coding for a non-empty body: the compressor and the coding's name when it
  // is compressed.
  TypeChoix Choisir(IDemandeCompressionHttp& ADemande, ICompresseurHttp*& ACompresseur,
                    std::string& AFormat);
  struct TFormes {
    // Tells a live source from a new one at the address of a freed one.
    std::weak_ptr<const std::string> Source;
    std::vector<std::pair<const ICompresseurHttp*, std::shared_ptr<const std::string>>> Formes;
    uint64_t Usage = 0;
  };
  std::shared_ptr<const std::string> FormeCompressee(
      const std::shared_ptr<const std::string>& AOctets, ICompresseurHttp& ACompresseur);
  void LibererFormes(uint64_t ATailleVoulue);
  static uint64_t TailleDe(const TFormes& AFormes);

  std::vector<TRef<ICompresseurHttp>> FCompresseurs;
  std::unordered_map<const std::string*, TFormes> FFormes;
  uint64_t FTailleFormes = 0;
  struct TContenu {
    std::shared_ptr<const std::string> Octets;
    uint64_t Usage = 0;
  };
  // The files' bytes by their hash.
  std::unordered_map<uint64_t, TContenu> FContenus;
  uint64_t FTailleContenus = 0;
  uint64_t FUsage = 0;
  uint64_t FCompressionsPartages = 0;
};

}  // namespace calvane
