#include "http/compression/GestionnaireCompresseursHttp.h"

#include "foundation/texte/CasseAscii.h"

namespace calvane {

namespace {

std::string LireTout(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

}  // namespace

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AFluxEntree,
                                                     std::unique_ptr<TMemoryStream>& AFluxSortie,
                                                     bool& ACompresse, std::string& AFormat,
                                                     IConnexionHttp& AConnexion) {
  AFormat.clear();
  ACompresse = false;
  AFluxSortie = std::make_unique<TMemoryStream>();
  if (AFluxEntree.Size() == 0) return true;
  std::unique_ptr<TListeFormatsCompressionHttp> formats =
      AConnexion.GetFormatsCompressionAcceptes();
  std::string agent = AConnexion.GetUserAgent();
  for (const TFormatCompressionHttp& format : *formats) {
    if (format.Poids <= 0) continue;
    if (EgalesSansCasseAscii(format.Nom, "identity")) {
      AFluxSortie->WriteBuffer(LireTout(AFluxEntree));
      return true;
    }
    bool joker = format.Nom == "*";
    for (const TRef<ICompresseurHttp>& compresseur : FCompresseurs) {
      if (Actif && (joker ? compresseur->AccepteJoker(*formats, agent)
                          : compresseur->AccepteFormat(format.Nom, agent))) {
        std::string octets = LireTout(AFluxEntree);
        compresseur->Compresser(octets);
        AFluxSortie->WriteBuffer(octets);
        ACompresse = true;
        // A reply compressed for "*" says what it is.
        AFormat = joker ? "deflate" : format.Nom;
        return true;
      }
      if (joker && !formats->Contient("identity")) {
        AFluxSortie->WriteBuffer(LireTout(AFluxEntree));
        return true;
      }
    }
  }
  return false;
}

}  // namespace calvane
