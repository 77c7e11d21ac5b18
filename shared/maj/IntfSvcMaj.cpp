#include "shared/maj/IntfSvcMaj.h"

#include <array>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceServeurSvcMaj, CALVANE_METHODES_IServiceServeurSvcMaj,
    (ChangerOptionsMaj, KAutorisationsSvcMaj), (ChercherDerniereVersion, KAutorisationsSvcMaj),
    (VersionDisponible, KAutorisationsSvcMaj), (TelechargerVersion, KAutorisationsSvcMaj),
    (NombreAutresClientsDeMemeExecutable, KAutorisationsSvcMaj),
    (InstallerVersion, KAutorisationsSvcMaj), (ValiderParametresWinhttp, KAutorisationsSvcMaj),
    (ServiceTelechargementAccessible, KAutorisationsSvcMaj),
    (DroitDEcrireDans, KAutorisationsSvcMaj), (GetJournal, KAutorisationsSvcMaj),
    (InstallerVersionAEchoue, KAutorisationsSvcMaj),
    (ChercherDerniereVersionEx, KAutorisationsSvcMaj))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceClientSvcMaj, CALVANE_METHODES_IServiceClientSvcMaj,
                                        (GetInfoMaj, KAutorisationsSvcMaj),
                                        (ArretPossiblePourMaj, KAutorisationsSvcMaj),
                                        (ArretPourMaj, KAutorisationsSvcMaj))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifClientSvcMaj, CALVANE_METHODES_INotifClientSvcMaj,
                                        (PretAServir, KAutorisationsSvcMaj),
                                        (NouvelleVersionDisponible, KAutorisationsSvcMaj),
                                        (ProgressionTelechargement, KAutorisationsSvcMaj))

std::string NomComposantSvcMaj(uint32_t AComposant) {
  static constexpr std::array<const char*, 7> composants = {
      "monoposte", "client", "serveur", "relais", "ruz", "controleur", "serviceweb"};
  const uint32_t indice = AComposant & 0x7F;
  return indice < composants.size() ? composants[indice] : "";
}

std::string NomProduitSvcMaj(uint32_t AProduit) {
  // The maker's product codes, by product number; this program is product 3.
  static constexpr std::array<const char*, 9> produits = {"",   "MRX", "ZAV", "CVN", "OV",
                                                          "BU", "CST", "",    "OUT"};
  const uint32_t indice = AProduit & 0x7F;
  return indice < produits.size() ? produits[indice] : "";
}

void EnregistrerIntfSvcMaj() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceServeurSvcMaj::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceClientSvcMaj::Table());
  TRegistreInterfacesInvocables::Enregistrer(INotifClientSvcMaj::Table());
}

}  // namespace calvane
