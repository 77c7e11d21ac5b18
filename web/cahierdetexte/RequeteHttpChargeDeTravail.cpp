#include "web/cahierdetexte/RequeteHttpChargeDeTravail.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/ObjChargeTAF.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// The genre of an attached document's element.
constexpr int64_t KGenreDocumentJointCharge = 48;

}  // namespace

void TRequeteHttpChargeDeTravail::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  TXmlUtilitaireXi utilitaireCours(TableDeBase<TXiCours>(base), nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  uint32_t cours = 0;
  utilitaireCours.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "Cours"), cours);
  uint32_t semaine = 0;
  TJSONUtilitaire::GetCardinal(parametres, "NumeroSemaine", semaine);
  TDateTime date = 0;
  TXmlUtilitaireProduit::GetDateTime(parametres, "Date", false, date);
  boost::json::array classes;
  boost::json::array documentsJoints;
  if (cours != 0 && TableDeBase<TXiCours>(base).ArticleExiste(cours)) {
    if (date == 0)
      date = FUtilitaires.CahierDeTextes().DateHeureDeCoursEnSemaine(cours,
                                                                     static_cast<int32_t>(semaine));
    const TRef<TObjChargeTAF> charge = Creer<TObjChargeTAF>(base);
    bool plusieursRessources = false;
    const TArrayResultChargeTravail resultats = charge->ChargeTAFPourLaDate(
        cours, static_cast<int32_t>(semaine), date, false, plusieursRessources);
    auto& tableClasses = TableDeBase<TXiClasse>(base);
    for (const TypeResultChargeTravail& resultat : resultats) {
      if (!xml.FClasse || !tableClasses.ArticleExiste(resultat.NumeroClasse)) continue;
      boost::json::object element =
          xml.FClasse->ArticleToJSON(resultat.NumeroClasse, {}, 1, -1, true);
      TXmlUtilitaireProduit::CreerHtml(element, "ChargeTAF", resultat.StrChargeTravail);
      classes.push_back(std::move(element));
    }
    auto& documents = TableDeBase<TXiDocumentJoint>(base);
    TXmlUtilitaireXi utilitaireDocuments(documents, nullptr);
    utilitaireDocuments.SetXmlDonnee(&xml);
    for (const auto& [identifiant, document] : charge->MapIdsDocJoints()) {
      if (!documents.ArticleExiste(document)) continue;
      boost::json::object element = utilitaireDocuments.ArticleToJSON(
          document, documents.Donnees(document).LienExterne.LibellePublie,
          KGenreDocumentJointCharge, -1, true);
      TXmlUtilitaireProduit::CreerString(element, "Id", identifiant);
      documentsJoints.push_back(std::move(element));
    }
  }
  AParametres.FJSONReponse["ListeClasses"] = std::move(classes);
  AParametres.FJSONReponse["DocsJoints"] = std::move(documentsJoints);
}

}  // namespace calvane
