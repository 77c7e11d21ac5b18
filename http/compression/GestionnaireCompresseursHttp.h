#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "http/compression/I_CompresseurHttp.h"
#include "http/echanges/I_ConnexionHttp.h"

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
  void Vider() { FCompresseurs.clear(); }
  bool Actif = false;

  // AFluxSortie is always created. False when no acceptable coding can be produced (406).
  // Raises the compressor's error when compression fails.
  bool CompresserStream(TStream& AFluxEntree, std::unique_ptr<TMemoryStream>& AFluxSortie,
                        bool& ACompresse, std::string& AFormat, IConnexionHttp& AConnexion);

 private:
  std::vector<TRef<ICompresseurHttp>> FCompresseurs;
};

}  // namespace calvane
