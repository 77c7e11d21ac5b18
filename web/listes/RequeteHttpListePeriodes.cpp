#include "web/listes/RequeteHttpListePeriodes.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListePeriodes::Traiter(TParametresHttpConsultation& AParametres) {
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "Liste");
  uint32_t ressource = 0;
  uint8_t genre = 0;
  const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Ressource");
  if (!noeud || !LireElementRessourceHttp(AParametres.FParametresSession, noeud, ressource, genre))
    return;
  const bool avecAnnee = AParametres.GenreEspace() == Espace_Professeur;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TUtilitaireHttpListePeriodesNotation& periodes = FUtilitaires.ListePeriodesNotation();
  if (genre == static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Classe)) {
    if (TableDeBase<TXiClasse>(base).ArticleExiste(ressource))
      periodes.AjouterPeriodesDeClasse(liste, ressource, avecAnnee);
  } else if (genre == static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Groupe)) {
    if (TableDeBase<TXiGroupe>(base).ArticleExiste(ressource))
      periodes.AjouterPeriodesDeGroupe(liste, ressource, avecAnnee);
  }
}

}  // namespace calvane
