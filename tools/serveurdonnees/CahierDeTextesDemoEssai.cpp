#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_CategorieCahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationTravailAFaireEleve.h"
#include "services/cahierdetexte/ImplServiceMrv_TravailAFaire.h"
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ExecutionQCMDevoirDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "web/fichiers/GenerationPageHtml.h"

namespace calvane {

namespace {

// The homework-book services of the kept base, as the data server runs them on its copy.
struct TServicesCahierDeTextesDemo {
  // Their list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceCahierDeTexte> Cahiers;
  TRef<TServiceTravailAFaire> Travaux;
  TRef<TServiceExecutionQCM> Executions;
};

TServicesCahierDeTextesDemo* ServicesDemo(TBaseXiMrv& ABase) {
  static TServicesCahierDeTextesDemo services;
  if (services.Cahiers) return &services;
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  TListeProxiesServicesInvocables& liste = ListeServicesDemo(ABase, services.Liste);
  services.Cahiers = TServiceInvocable::CreerService<TServiceCahierDeTexte>(liste, *image, ABase);
  services.Travaux = TServiceInvocable::CreerService<TServiceTravailAFaire>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceCategorieCahierDeTexte>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationCahierDeTexteElement>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceContenuDeCours>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceVisaCahierDeTexte>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationTravailAFaireEleve>(liste, *image, ABase);
  services.Executions = TServiceInvocable::CreerService<TServiceExecutionQCM>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(liste, *image, ABase);
  return &services;
}

std::vector<uint32_t> Numeros(const TCustomXi& ATable) {
  const TypeListeCardinal numeros = ATable.ListeNumeros();
  std::vector<uint32_t> tries(numeros.begin(), numeros.end());
  std::sort(tries.begin(), tries.end());
  return tries;
}

std::vector<uint32_t> Nouveaux(const TCustomXi& ATable, const std::vector<uint32_t>& AAvant) {
  std::vector<uint32_t> nouveaux;
  const std::vector<uint32_t> apres = Numeros(ATable);
  std::set_difference(apres.begin(), apres.end(), AAvant.begin(), AAvant.end(),
                      std::back_inserter(nouveaux));
  return nouveaux;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeTravailAFaire");
  int64_t semaine = 0;
  if (!liste || liste->empty() || liste->size() > KMaxTravauxSaisieDemo ||
      !TJSONUtilitaire::GetInteger(donnees, "NumeroSemaine", semaine) || semaine < 1 ||
      semaine > 62)
    return std::nullopt;
  auto& tableCours = TableDeBase<TXiCours>(*base);
  const uint32_t cours =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Cours"), tableCours, cryptage->get());
  if (cours == 0 || !tableCours.Donnees(cours).DomaineCours.Contient(static_cast<int32_t>(semaine)))
    return std::nullopt;

  // Every homework is read before anything changes: an entry is carried out whole or not at all.
  std::vector<TypeTravailAFaire> travaux;
  // The quiz each homework is done with, 0 for none.
  std::vector<uint32_t> qcms;
  const uint32_t professeur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base), cryptage->get());
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    std::string texte;
    TypeTravailAFaire travail;
    if (!TJSONUtilitaire::GetString(element, "Descriptif", KLongueurMaxTravailDemo, texte) ||
        texte.empty() || !TJSONUtilitaire::GetDateTime(element, "PourLe", false, travail.Date) ||
        travail.Date <= 0)
      return std::nullopt;
    travail.Libelle = "<p>" + TGenerationPageHtml::TexteHtml(texte) + "</p>";
    uint32_t qcm = 0;
    if (element->contains("ExecutionQCM")) {
      qcm = QCMDuProfesseurDemo(
          *base,
          TJSONUtilitaire::GetObjet(TJSONUtilitaire::GetObjet(element, "ExecutionQCM"), "QCM"),
          cryptage->get(), professeur);
      if (qcm == 0) return std::nullopt;
    }
    qcms.push_back(qcm);
    travaux.push_back(std::move(travail));
  }
  if (travaux.size() != liste->size()) return std::nullopt;
  TServicesCahierDeTextesDemo* services = ServicesDemo(*base);
  if (!services) return std::nullopt;

  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  auto& tableTravaux = TableDeBase<TXiTravailAFaire>(*base);
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(*base);
  const std::vector<uint32_t> cahiersAvant = Numeros(cahiers);
  const std::vector<uint32_t> liensAvant = Numeros(liens);
  auto& executions = TableDeBase<TXiExecutionQCM>(*base);
  const std::vector<uint32_t> executionsAvant = Numeros(executions);
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  try {
    // One transaction: a refused homework leaves the entry as it was.
    services->Cahiers->EnTransaction([&]() -> TRef<IResultat> {
      uint32_t cahier = cahiers.CahierDeCoursEtSemaine(cours, static_cast<int32_t>(semaine));
      if (cahier == 0) {
        services->Cahiers->Creer(cours, domaine, cahier);
        services->Cahiers->ModifierPublication(cahier, true);
      }
      for (size_t i = 0; i < travaux.size(); ++i) {
        uint32_t numero = 0, lien = 0;
        services->Travaux->CreerDeCahierDeTexte(cahier, G2_AFaire, travaux[i].Libelle,
                                                travaux[i].Date, numero, lien);
        // The homework's quiz opens today and closes with the day it is due.
        uint32_t execution = 0;
        if (qcms[i] != 0)
          services->Executions->CreerDefault(qcms[i], std::floor(TUtilitaireDateTime::Maintenant()),
                                             travaux[i].Date, MQZ_NoteSans, 0, lien, execution);
      }
      return {};
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }

  // The clients learn the new rows in the order they refer to each other.
  std::vector<std::vector<uint8_t>> commandes;
  auto commande = [&](const TXiClientServeur_& ATable, uint32_t ANumero) {
    std::optional<std::vector<uint8_t>> paquet =
        CommandeArticleDemo(ATable, TRuzXiClientServeur_::kCreation, ANumero);
    if (paquet) commandes.push_back(std::move(*paquet));
    return paquet.has_value();
  };
  for (const uint32_t cahier : Nouveaux(cahiers, cahiersAvant))
    if (!commande(cahiers, cahier)) return std::nullopt;
  for (const uint32_t lien : Nouveaux(liens, liensAvant))
    if (!commande(tableTravaux, liens.Donnees(lien).NumeroElementCDT) || !commande(liens, lien))
      return std::nullopt;
  for (const uint32_t execution : Nouveaux(executions, executionsAvant))
    if (!commande(executions, execution)) return std::nullopt;
  return commandes;
}

}  // namespace calvane
