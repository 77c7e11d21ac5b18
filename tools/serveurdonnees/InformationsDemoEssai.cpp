#include "tools/serveurdonnees/InformationsDemoEssai.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/InformationsMaitreDeStageDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

using TChangementProfesseur = std::function<void(IServiceProfesseur&, uint32_t)>;

// A text member of the entry; false when it is no text or longer than a contact row holds.
bool LireTexte(const boost::json::object* AObjet, std::string_view ANom, std::string& ATexte) {
  return TJSONUtilitaire::GetString(AObjet, ANom, 0, ATexte) &&
         ATexte.size() <= static_cast<size_t>(KLongueurMaxInformationDemo);
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  auto& professeurs = TableDeBase<TXiProfesseur>(*base);
  const uint32_t professeur =
      UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant, professeurs, cryptage->get());
  // An internship tutor's entry is his service's.
  if (professeur == 0) return AppliquerInformationsMaitreDeStageDemo(ARacine);

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::object* informations = TJSONUtilitaire::GetObjet(donnees, "Informations");
  const boost::json::object* autorisations = TJSONUtilitaire::GetObjet(donnees, "Autorisations");
  std::vector<TChangementProfesseur> changements;
  using TTexte = void (IServiceProfesseur::*)(uint32_t, const std::string&);
  const std::pair<std::string_view, TTexte> textes[] = {
      {"TelephonePortable", &IServiceProfesseur::ModifierTelephonePortable},
      {"IndicatifTel", &IServiceProfesseur::ModifierIndicatif},
      {"Adresse1", &IServiceProfesseur::ModifierAdresse1},
      {"Adresse2", &IServiceProfesseur::ModifierAdresse2},
      {"Adresse3", &IServiceProfesseur::ModifierAdresse3},
      {"Adresse4", &IServiceProfesseur::ModifierAdresse4},
      {"CodePostal", &IServiceProfesseur::ModifierCodePostal},
  };
  for (const auto& [nom, membre] : textes) {
    const TTexte modifier = membre;
    if (!informations || !informations->contains(nom)) continue;
    std::string texte;
    if (!LireTexte(informations, nom, texte)) return std::nullopt;
    changements.push_back([texte, modifier](IServiceProfesseur& AService, uint32_t AProfesseur) {
      (AService.*modifier)(AProfesseur, texte);
    });
  }
  // The town is named: found, or made when the base has none of that name, as the towns' service
  // does for an address typed in full; a blank name leaves the address without a town.
  if (informations && informations->contains("Ville")) {
    std::string ville;
    if (!LireTexte(informations, "Ville", ville)) return std::nullopt;
    changements.push_back([ville, base](IServiceProfesseur& AService, uint32_t AProfesseur) {
      const TRef<IServiceVille> villes = ServiceListeCliente<IServiceVille>(*base);
      if (!villes) throw Exception("Service des villes absent");
      uint32_t numero = 0;
      villes->TrouverOuModifierOuCreerVille(ville, "", numero);
      AService.ModifierVille(AProfesseur, numero);
    });
  }
  if (informations && informations->contains("EMail")) {
    std::string email;
    if (!LireTexte(informations, "EMail", email)) return std::nullopt;
    changements.push_back([email](IServiceProfesseur& AService, uint32_t AProfesseur) {
      AService.ModifierEmail(AProfesseur, email, true);
    });
  }
  using TBooleen = void (IServiceProfesseur::*)(uint32_t, bool);
  const std::pair<std::string_view, TBooleen> booleens[] = {
      {"EMailAutorise", &IServiceProfesseur::ModifierAccepteEmail},
      {"SMSAutorise", &IServiceProfesseur::ModifierAccepteSMS},
      {"CourrierPapierAutorise", &IServiceProfesseur::ModifierAccepteCourrier},
      {"EMailEtablissementAutorise", &IServiceProfesseur::ModifierDestinataireInfosGenerales},
      {"EMailParentAutorise", &IServiceProfesseur::ModifierDestinataireInfosParent},
  };
  for (const auto& [nom, membre] : booleens) {
    const TBooleen modifier = membre;
    if (!autorisations || !autorisations->contains(nom)) continue;
    bool valeur = false;
    if (!TJSONUtilitaire::GetBoolean(autorisations, nom, valeur)) return std::nullopt;
    changements.push_back([valeur, modifier](IServiceProfesseur& AService, uint32_t AProfesseur) {
      (AService.*modifier)(AProfesseur, valeur);
    });
  }
  if (changements.empty()) return std::nullopt;

  TChangementsLignesDemo lignes(
      {&TableDeBase<TXiVille>(*base), &TableDeBase<TXiCoordonnees>(*base), &professeurs});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceProfesseur> service = ServiceListeCliente<IServiceProfesseur>(*base);
    if (!service) throw Exception("Service des professeurs absent");
    for (const TChangementProfesseur& changement : changements) changement(*service, professeur);
  });
  return lignes.Commandes();
}

}  // namespace calvane
