#include "transport/communication/TraceReseau.h"

#include "platform/dossiers/Dossiers.h"
#include "shared/application/InformationApplication.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {

namespace {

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
    if (const int32_t niveau = NiveauTraceRegistre("Reseau"); niveau > 0) nouvelle->Activer(niveau);
    return nouvelle;
  }();
  return *trace;
}

}  // namespace calvane
