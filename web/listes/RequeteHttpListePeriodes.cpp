/*
 * Fills "Liste" with the periods of one class or group. The kind of "Ressource" is read first
 * because it selects the row builder able to read the number, then the shared period utility
 * writes the entries. Each way out before that leaves the list empty.
 */
#include "web/listes/RequeteHttpListePeriodes.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListePeriodes::Traiter(TParametresHttpConsultation& AParametres) {
  // Created before any test, so that the early returns below still send a list.
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "Liste");
  // A class or a group, named as the lists name them: read by its table's row builder.
  int64_t genre = -1;
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Ressource");
  if (!noeud) return;
  // Only the kind is wanted from this call; its returned number is ignored, as no row builder has
  // been chosen yet.
  NumeroDuFilsParametresHttp(nullptr, AParametres.FNoeudParametres, "Ressource", &genre);
  const TXmlUtilitaireXi* lecteur =
      genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe)   ? xml.FClasse
      : genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe) ? xml.FGroupe
                                                                               : nullptr;
  const uint32_t ressource = NumeroDuNoeudParametresHttp(lecteur, noeud);
  // 0 means that no row was named.
  if (ressource == 0) return;
  // Only Espace_Professeur asks the utility for the year entry.
  const bool avecAnnee = AParametres.GenreEspace() == Espace_Professeur;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TUtilitaireHttpListePeriodesNotation& periodes = FUtilitaires.ListePeriodesNotation();
  if (genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe)) {
    // A number without a row adds no period, and the list stays empty.
    if (TableDeBase<TXiClasse>(base).ArticleExiste(ressource))
      periodes.AjouterPeriodesDeClasse(liste, ressource, avecAnnee);
  } else if (genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe)) {
    if (TableDeBase<TXiGroupe>(base).ArticleExiste(ressource))
      periodes.AjouterPeriodesDeGroupe(liste, ressource, avecAnnee);
  }
}

}  // namespace calvane
