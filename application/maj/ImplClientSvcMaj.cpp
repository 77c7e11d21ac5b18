#include "application/maj/ImplClientSvcMaj.h"

namespace calvane {

TClientSvcMaj::TClientSvcMaj(TRef<IClientBasNiveauSvcMaj> AClient) : FClient(std::move(AClient)) {}

void TClientSvcMaj::MettreAJourSelonOptions() {
  if (FClient->GetParam().OptionsMaj.Contient(osmDerniereVersion))
    ChercherEtInstaller(false);
  else
    InstallerSiNecessaire(FClient->GetMeilleureVersion(), true, false);
}

TDocumentXml TClientSvcMaj::GetJournalEvenements(const std::string& ACategories,
                                                 int32_t AIndiceJournal) {
  return TDocumentXml::Charger(FClient->GetJournal(ACategories, AIndiceJournal));
}

}  // namespace calvane
