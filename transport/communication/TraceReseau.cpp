#include "transport/communication/TraceReseau.h"

#include <charconv>

#include "platform/dossiers/Dossiers.h"
#include "shared/application/InformationApplication.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {

namespace {

int32_t NiveauConfigure() {
  try {
    TQSRegistry registre(HKEY_CURRENT_USER);
    if (!registre.SetBaseSiExiste("Software\\Quelm Sorbalint\\Traces")) return 0;
    const std::string texte = registre.GetKey("Reseau");
    int32_t niveau = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), niveau);
    return erreur == std::errc() && fin == texte.data() + texte.size() ? niveau : 0;
  } catch (const std::exception&) {
    // An unreadable store leaves the trace off.
    return 0;
  }
}

std::string NomFichier() {
  TRef<IInformationApplication> information = InformationApplication();
  const std::string produit = information ? information->MotProduit() : std::string();
  return DossierDonneesApplication() + "/Debug/" + (produit.empty() ? "Calvane" : produit) +
         ".Reseau.traces";
}

}  // namespace

TTraceSimple& TraceReseau() {
  // Listed with the process's traces, which free it at the end.
  static TTraceSimple* const trace = [] {
    auto* nouvelle = new TTraceSimple("Reseau", true, 9, true, NomFichier());
    if (const int32_t niveau = NiveauConfigure(); niveau > 0) nouvelle->Activer(niveau);
    return nouvelle;
  }();
  return *trace;
}

}  // namespace calvane
