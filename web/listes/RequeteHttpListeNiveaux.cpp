/*
 * Fills a "Liste" node with one "Niveau" child per labelled level, after a first child that serves
 * as the prompt.
 */
#include "web/listes/RequeteHttpListeNiveaux.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeNiveaux::Traiter(TParametresHttpConsultation& AParametres) {
  using NA = TXmlNoeudsReponse;
  const TNoeudXml liste = NA::CreerNoeud(AParametres.FNoeud, "Liste");
  // The prompt is created before the loop so that it stays first, and it receives only a label,
  // with no level behind it.
  TNoeudXml choix = NA::CreerNoeud(liste, "Niveau");
  choix.SetAttribut("L", "Choix du niveau");
  auto& niveaux = TableDeBase<TXiNiveau>(FUtilitaires.BaseXi());
  auto libelles = UtilitaireLibelle(
      niveaux, [](const TypeNiveau& ANiveau) { return ANiveau.Libelle; }, FUtilitaires.XmlDonnee());
  // Levels with an empty label are skipped, as they would show as blank choices.
  for (uint32_t niveau : niveaux)
    if (!niveaux.Donnees(niveau).Libelle.empty())
      NA::CreerNoeudArticle(libelles, liste, "Niveau", niveau);
}

}  // namespace calvane
