/*
 * Answers a news request by filling the response node with two lists: the categories, then the
 * news items addressed to the reader. The kind of space decides both the reader's number and the
 * public used to select the items. Each selected item is handed to the news utility, which
 * receives the list's node.
 */
#include "web/actualites/RequeteHttpActualites.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/actualites/UtilitaireHttpActualite.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using NA = TXmlNoeudsReponse;

// In these spaces the reader is the member given by the request; elsewhere it is the session's
// user.
bool EspaceDeFamille(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise;
}

}  // namespace

void TRequeteHttpActualites::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const TypeGenreInternetPublic destinataires = TTypeGenreEspace::GetPublicDEspace(espace);
  const uint32_t lecteur = EspaceDeFamille(espace)
                               ? AParametres.NumeroMembre
                               : AParametres.FParametresSession.FNumeroUtilisateur;

  const TNoeudXml categories = NA::CreerNoeud(AParametres.FNoeud, "ListeCategories");
  // This entry matches no row of the table, so it carries a fixed label and comes first.
  TNoeudXml nonLues = NA::CreerNoeud(categories, "Categorie");
  nonLues.SetAttribut("L", "Non lues");
  auto& tableCategories = TableDeBase<TXiInternetCategorie>(base);
  auto libelles = UtilitaireLibelle(
      tableCategories, [](const TypeInternetCategorie& ACategorie) { return ACategorie.Nom; },
      FUtilitaires.XmlDonnee());
  for (uint32_t categorie : tableCategories) {
    const TypeInternetCategorie& ligne = tableCategories.Donnees(categorie);
    if (!ligne.Publiee) continue;
    const TNoeudXml noeud = NA::CreerNoeudArticle(libelles, categories, "Categorie", categorie);
    // Tells only whether the category has a picture: a file number of 0 means none.
    NA::CreerBoolean(noeud, "Image", ligne.NumeroFichierExterne != 0);
  }

  const TNoeudXml actualites = NA::CreerNoeud(AParametres.FNoeud, "Actualites");
  // Without this query object, the "Actualites" node is still sent, but empty.
  if (auto* requetes = base.Requetes<TRequetesActualite>())
    for (uint32_t actualite : requetes->ActualitesDeRessource(lecteur, destinataires))
      FUtilitaires.Actualite().AjouterActualite(AParametres, actualites, true, actualite);
}

}  // namespace calvane
