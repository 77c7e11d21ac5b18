/*
 * Reads the filters from the JSON parameters, runs each of the connected teacher's documents
 * through DocumentUtiliseAilleurs, and sends those it accepts as one JSON array.
 */
#include "web/cahierdetexte/RequeteHttpListeDocumentsJoints.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeDocumentsJoints::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  TXmlUtilitaireXi utilitaireCahiers(TableDeBase<TXiCahierDeTexte>(base), nullptr);
  utilitaireCahiers.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitaireCours(TableDeBase<TXiCours>(base), nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  // The numbers, flags and dates below start at zero or false and the results of the reads are not
  // tested, so a filter left out does not stop the request: its starting value is passed on to the
  // query.
  uint32_t cahier = 0;
  utilitaireCahiers.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cahierDeTextes"), cahier);
  uint32_t cours = 0;
  utilitaireCours.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cours"), cours);
  uint32_t semaine = 0;
  TJSONUtilitaire::GetCardinal(parametres, "numeroSemaine", semaine);
  bool memeMatiere = false;
  TJSONUtilitaire::GetBoolean(parametres, "memeMatiere", memeMatiere);
  bool memePublic = false;
  TJSONUtilitaire::GetBoolean(parametres, "memeMatiereClasseGroupe", memePublic);
  TDateTime debut = 0;
  TXmlUtilitaireProduit::GetDateTime(parametres, "dateDebut", false, debut);
  TDateTime fin = 0;
  TXmlUtilitaireProduit::GetDateTime(parametres, "dateFin", false, fin);

  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  auto& documents = TableDeBase<TXiDocumentJoint>(base);
  TXmlUtilitaireXi utilitaireDocuments(documents, nullptr);
  utilitaireDocuments.SetXmlDonnee(&xml);
  boost::json::array liste;
  // Without the query object no document can be judged, and the reply carries an empty list
  // instead of the unfiltered one.
  if (auto* requetes = base.Requetes<TRequetesCahierDeTexte>())
    for (uint32_t document : documents.DocumentsDeProfesseur(professeur)) {
      // Existence comes first in the test, so a missing row costs no query and its label is never
      // read below.
      if (!documents.ArticleExiste(document) ||
          !requetes->DocumentUtiliseAilleurs(document, professeur, cahier, cours,
                                             static_cast<int32_t>(semaine), memeMatiere, memePublic,
                                             debut, fin))
        continue;
      liste.push_back(utilitaireDocuments.ArticleToJSON(
          document, documents.Donnees(document).LienExterne.LibellePublie, -1, -1, true));
    }
  // Set on each call, even when no document passes, so the client can count on the key.
  AParametres.FJSONReponse["listeDocumentsJoints"] = std::move(liste);
}

}  // namespace calvane
