/*
 * Rewrites the request before answering it. The "Pilier" nodes sent by the client are taken out of
 * the parameters, the number given by PilierINFCOM is written in their place, and the competence
 * helper shared with the other pages fills the reply from the altered node. The swap has to come
 * before RemplirCompetences, which receives that same node.
 */
#include "web/competences/RequeteHttpB2IParEleve.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

void TRequeteHttpB2IParEleve::Traiter(TParametresHttpConsultation& AParametres) {
  using N = TXmlNoeudsReponse;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FUtilitaires.BaseXi());
  TNoeudXml& donnees = AParametres.FNoeudParametres;
  // The helper reads the first pillar it finds: the one of the call must not take the place of
  // the default pillar.
  for (TNoeudXml pilier = N::Fils(donnees, "Pilier"); pilier; pilier = N::Fils(donnees, "Pilier"))
    donnees.RetirerFils(pilier);
  TXmlUtilitaireXi utilitaire(piliers, nullptr);
  utilitaire.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const uint32_t pilier = piliers.PilierINFCOM();
  // When the base has no such pillar, the parameters go on without a "Pilier" node; the one sent
  // by the client is gone in either case.
  if (piliers.ArticleExiste(pilier)) N::CreerNoeudArticle(utilitaire, donnees, "Pilier", pilier);
  TUtilitaireHttpCompetences::TypeHttpParametresCompetence parametres;
  try {
    FUtilitaires.Competences().RemplirCompetences(AParametres, donnees, AParametres.FNoeud,
                                                  parametres);
  } catch (const EExceptionConsultationHttp& exception) {
    FUtilitaires.Divers().TraiterException(exception, AParametres);
  }
}

}  // namespace calvane
