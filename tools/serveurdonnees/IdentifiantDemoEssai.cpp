/*
 * Changes a teacher's login through the teachers' service. The new login is read and checked
 * first, then set in one transaction with the accounts table watched for the commands to return.
 * Malformed input gives nothing, while a refusal that the service explains is passed on as
 * ERefusSaisieDemo.
 */
#include "tools/serveurdonnees/IdentifiantDemoEssai.h"

#include <algorithm>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/RefusSaisieDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerIdentifiantDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;

  // Every value is read before anything changes.
  std::string identifiant;
  if (!TJSONUtilitaire::GetStringBrute(entree->Donnees, "Identifiant", identifiant) ||
      identifiant.empty())
    return std::nullopt;
  // Counts UTF-8 characters, not bytes, by skipping continuation bytes: "é" is C3 A9 and counts as
  // one.
  const auto caracteres = std::count_if(identifiant.begin(), identifiant.end(), [](char AOctet) {
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
  // Refuses the space and the control characters below it. The unsigned cast matters: with a
  // signed char, the bytes of accented letters would be negative and pass for blanks.
  const bool blanc = std::any_of(identifiant.begin(), identifiant.end(), [](char AOctet) {
    return static_cast<unsigned char>(AOctet) <= 0x20;
  });
  if (caracteres > KLongueurMaxIdentifiantDemo || blanc) return std::nullopt;
  TypeLoginChiffre login;
  login.Creer(identifiant);

  TChangementsLignesDemo lignes({&TableDeBase<TXiAuthentifiant>(base)});
  try {
    DansTransactionDemo(base, [&] {
      const TRef<IServiceProfesseur> service = ServiceListeCliente<IServiceProfesseur>(base);
      if (!service) throw Exception("Service des professeurs absent");
      service->ModifierLoginInternet(entree->Utilisateur, login);
    });
  } catch (EResultat& erreur) {
    // The service's reason, such as a login another account already uses, is the user's to read.
    const TRef<IResultat> resultat = erreur.GetResultat();
    // The result's own message is preferred; the exception's text serves when there is no result.
    const std::string message = resultat ? resultat->GetMessage() : erreur.Message();
    // A refusal without any text gives nothing, as there is no reason to show.
    if (message.empty()) return std::nullopt;
    throw ERefusSaisieDemo(message);
  }
  return lignes.Commandes();
}

}  // namespace calvane
