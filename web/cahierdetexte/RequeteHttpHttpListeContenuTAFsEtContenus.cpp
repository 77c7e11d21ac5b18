#include "web/cahierdetexte/RequeteHttpHttpListeContenuTAFsEtContenus.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/LecteurElementsCDT.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpHttpListeContenuTAFsEtContenus::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlUtilitaireXi contenus(TableDeBase<TXiContenuDeCours>(base), nullptr);
  contenus.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  TXmlUtilitaireXi travaux(TableDeBase<TXiTravailAFaire>(base), nullptr);
  travaux.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  auto& dossiers = TableDeBase<TXiRelationDossierProgressionElement>(base);
  auto& progressions = TableDeBase<TXiProgression>(base);
  auto& liens = TableDeBase<TXiRelationProgressionProfesseur>(base);
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  TUtilitaireHttpCahierDeTextes& cahiers = FUtilitaires.CahierDeTextes();

  boost::json::array listeTravaux;
  boost::json::array listeContenus;
  for (const TElementCDTLu& element :
       LireElementsCDT(AParametres.FNoeudParametres, contenus, travaux)) {
    const uint32_t progression = dossiers.ProgressionDElement(element.Numero, element.Genre);
    if (progression == 0 || !progressions.ArticleExiste(progression) ||
        !(liens.EstProgressionDeProfesseur(progression, utilisateur) ||
          progressions.EstPublic(progression)))
      continue;
    if (element.Genre == tGECDT_ContenuDeCours)
      cahiers.AjouterContenuDeCours(AParametres, listeContenus, element.Numero);
    else
      cahiers.AjouterTravailAFaire(AParametres, listeTravaux, false, false, 0, element.Numero);
  }
  AParametres.FJSONReponse["ListeTravauxAFaire"] =
      boost::json::object{{"TravailAFaire", std::move(listeTravaux)}};
  AParametres.FJSONReponse["Contenus"] =
      boost::json::object{{"ContenuDeCours", std::move(listeContenus)}};
}

}  // namespace calvane
