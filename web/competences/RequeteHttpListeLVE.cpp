/*
 * Gives the services that can assess a pupil's A2 foreign language, and the one already chosen for
 * him. Traiter checks in turn that the caller may read this pupil and that his class has the A2
 * language pillar, and each failed check ends the answer early. The services are read only after
 * both.
 */
#include "web/competences/RequeteHttpListeLVE.h"

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr const char* KMessageSansA2 =
    "L'évaluation au niveau A2 de la langue vivante étrangère n'est pas prévue pour la classe "
    "de l'élève.";

}  // namespace

void TRequeteHttpListeLVE::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const uint32_t eleve =
      NumeroDuFilsParametresHttp(xml.FEleve, AParametres.FNoeudParametres, "Eleve");
  // A parent or a pupil reads only the pupil he follows, whatever the call names.
  if (AParametres.GenreEspace() != Espace_Professeur && eleve != AParametres.NumeroMembre) {
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp(std::string(Classe().Nom) + " - Eleve"), AParametres);
    return;
  }
  TRequetesEleve* requetes = base.RequetesEleve();
  // The class stays 0 when the queries are absent or the pupil does not resolve. A teacher whose
  // call names no known pupil thus gets the message below, not an error.
  const uint32_t classe = requetes && eleve != 0 ? requetes->ClasseDEleveSurAnnee(eleve) : 0;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  const uint32_t langue = piliers.PilierLVEA2();
  if (classe == 0 || langue == 0 ||
      !TableDeBase<TXiRelationClassePilierDeCompetence>(base).ClasseAvecPilier(classe, langue)) {
    // A class without the pillar is a normal case, answered with a text to show and not with an
    // exception.
    N::CreerString(AParametres.FNoeud, "Message", KMessageSansA2);
    return;
  }
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  TNoeudXml liste;
  for (uint32_t service :
       TableDeBase<TXiRelationElevePilierDeCompetence>(base).ListerServicesLVEA2DeLEleve(eleve)) {
    if (!services.ArticleExiste(service)) continue;
    // The list node is made at the first service that still exists, so a pupil with none gets no
    // "Liste" node at all.
    if (!liste) liste = N::CreerNoeud(AParametres.FNoeud, "Liste");
    N::CreerNoeudArticle(utilitaireService, liste, "Service", service);
  }
  // The chosen service is checked against the table of services, not against the list above. Its
  // node sits directly under the answer, which sets it apart from the "Service" nodes inside
  // "Liste".
  const uint32_t choisi = TableDeBase<TXiInfosBrevetEleve>(base).ServiceLVEDuPalier3(eleve);
  if (services.ArticleExiste(choisi))
    N::CreerNoeudArticle(utilitaireService, AParametres.FNoeud, "Service", choisi);
}

}  // namespace calvane
