/*
 * Turns a portal's reply into stored CAS logins. Each couple's kind picks an entry of the persons
 * table, its first identifier finds the person, and its second becomes that person's CAS login.
 * The inner try limits a failure to one person, while the outer one ends the whole reply.
 */
#include "services/administration/ImplServiceMrv_GestionExportDonneesVersENT.h"

#include <exception>
#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionExportDonneesVersENT,
                                        CALVANE_METHODES_IServiceGestionExportDonneesVersENT)

void EnregistrerServiceGestionExportDonneesVersENT() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionExportDonneesVersENT::Table());
}

TServiceGestionExportDonneesVersENT::TServiceGestionExportDonneesVersENT(
    TListeProxiesServicesInvocables& AListe, TBaseXi& ABase, TypeTablePersonnesENT APersonnes)
    : TServiceBaseTransactionnel(AListe, ABase), FPersonnes(std::move(APersonnes)) {}

void TServiceGestionExportDonneesVersENT::GererReponseRequetesENT(
    const std::vector<uint8_t>& AReponse) {
  try {
    for (const TypeCoupleCle& couple : LireReponseRequetesENT(AReponse)) {
      // A kind past the end of the table makes at() throw outside the inner try, so the items
      // after it are not handled.
      const TypePersonnesENT& personnes = FPersonnes.at(static_cast<size_t>(couple.Genre));
      if (!personnes.Requetes || !personnes.ModifierLoginCAS) continue;
      try {
        TypeLoginChiffre login;
        login.Creer(couple.NodeIdCalvane.Valeur());
        const uint32_t personne = personnes.Requetes->PersonneDeLogin(login, GAut_Morvex);
        // Zero means that no person has this login, and there is then nobody to store the CAS
        // login for.
        if (personne == 0) continue;
        TypeLoginChiffre loginCAS;
        loginCAS.Creer(couple.NodeIdENT.Valeur());
        personnes.ModifierLoginCAS(personne, loginCAS);
      } catch (const std::exception&) {
        // One person refused: the next item follows.
      }
    }
  } catch (const std::exception&) {
    // The reply is handled as far as it goes, without a report.
  }
}

}  // namespace calvane
