/*
 * Applies an internship tutor's own contact details and e-mail consent to his row through the
 * tutors' service. The entry is first read whole into a list of setter and text pairs and an
 * optional consent, so a bad value ends the call with the base untouched. The setters then run in
 * one transaction, and the rows they changed are returned as command packets.
 */
#include "tools/serveurdonnees/InformationsMaitreDeStageDemoEssai.h"

#include <string>
#include <string_view>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/InformationsDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsMaitreDeStageDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeMaitreDeStageDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;

  // Every value is read before anything changes.
  const boost::json::object* informations =
      TJSONUtilitaire::GetObjet(entree->Donnees, "Informations");
  const boost::json::object* autorisations =
      TJSONUtilitaire::GetObjet(entree->Donnees, "Autorisations");
  using TTexte = void (IServiceMaitreDeStage::*)(uint32_t, const std::string&);
  // Here the e-mail's setter takes a plain text like the others, so it sits in the array and needs
  // no block of its own.
  const std::pair<std::string_view, TTexte> textes[] = {
      {"EMail", &IServiceMaitreDeStage::ModifierEmail},
      {"TelephonePortable", &IServiceMaitreDeStage::ModifierTelPort},
      {"IndicatifTel", &IServiceMaitreDeStage::ModifierIndicatif},
      {"TelephoneFixe", &IServiceMaitreDeStage::ModifierTelFixe},
      {"Fax", &IServiceMaitreDeStage::ModifierNumeroFax}};
  // A setter pointer and its text are enough to replay a change, since all the texts share one
  // signature.
  std::vector<std::pair<TTexte, std::string>> changements;
  for (const auto& [nom, modifier] : textes) {
    if (!informations || !informations->contains(nom)) continue;
    std::string texte;
    if (!TJSONUtilitaire::GetString(informations, nom, 0, texte) ||
        texte.size() > static_cast<size_t>(KLongueurMaxInformationDemo))
      return std::nullopt;
    changements.emplace_back(modifier, std::move(texte));
  }
  // Three states are needed: empty when the entry does not speak of the consent, otherwise true or
  // false. A plain bool would turn silence into a refusal of e-mails.
  std::optional<bool> courrielAutorise;
  if (autorisations && autorisations->contains("EMailAutorise")) {
    bool valeur = false;
    if (!TJSONUtilitaire::GetBoolean(autorisations, "EMailAutorise", valeur)) return std::nullopt;
    courrielAutorise = valeur;
  }
  // Tests whether the consent was given at all, not its value: an entry holding just
  // "EMailAutorise" at false is still carried out.
  if (changements.empty() && !courrielAutorise) return std::nullopt;

  // Built ahead of the transaction so that the setters' changes come after it; its commands are
  // asked for once the transaction is over.
  TChangementsLignesDemo lignes(
      {&TableDeBase<TXiCoordonnees>(base), &TableDeBase<TXiMaitreDeStage>(base)});
  DansTransactionDemo(base, [&] {
    const TRef<IServiceMaitreDeStage> service = ServiceListeCliente<IServiceMaitreDeStage>(base);
    if (!service) throw Exception("Service des maîtres de stage absent");
    for (const auto& [modifier, texte] : changements)
      ((*service).*modifier)(entree->Utilisateur, texte);
    // The dereference is guarded by the optional, so a consent left out keeps its present value.
    if (courrielAutorise) service->ModifierDestMail(entree->Utilisateur, *courrielAutorise);
  });
  return lignes.Commandes();
}

}  // namespace calvane
