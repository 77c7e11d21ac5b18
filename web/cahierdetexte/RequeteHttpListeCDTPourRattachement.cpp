#include "web/cahierdetexte/RequeteHttpListeCDTPourRattachement.h"

#include <boost/json.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpListeCDTPourRattachement::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  boost::json::array liste;
  auto* requetes = base.Requetes<TRequetesCahierDeTexte>();
  if (!requetes) {
    AParametres.FJSONReponse["listeCDT"] = std::move(liste);
    return;
  }
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(base);
  auto& detachements = TableDeBase<TXiDetachementCDT>(base);
  auto& ressources = TableDeBase<TXiRelationDetachementCDTRessource>(base);
  auto& contenus = TableDeBase<TXiContenuDeCours>(base);
  auto& elements = TableDeBase<TXiRelationCahierDeTexteElement>(base);
  const uint32_t placesParSemaine = ParametresDeBase<TParametresGrille>(base).GetPlacesParSemaine();
  auto contenuXml = UtilitaireLibelle(
      contenus, [](const TypeContenuDeCours& ALigne) { return ALigne.Titre; }, xml);
  auto categorieXml = UtilitaireLibelle(
      TableDeBase<TXiCategorieCahierDeTexte>(base),
      [](const TypeCategorieCahierDeTexte& ALigne) { return ALigne.Libelle; }, xml);
  for (uint32_t cahier :
       requetes
           ->CahiersDetachesDeRessource(
               Professeur, AParametres.FParametresSession.FNumeroUtilisateur, TypeDomaine(), true)
           .Items()) {
    if (!cahiers.ArticleExiste(cahier)) continue;
    const TypeCahierDeTexte& ligne = cahiers.Donnees(cahier);
    boost::json::object element = FUtilitaires.CahierDeTextes().CahierDeTexteToJSON(cahier);
    const int32_t semaine = ligne.Domaine.PremiereSemaine();
    const uint32_t detachement = ligne.NumeroDetachementCDT;
    // The classes and groups of the lesson in its weeks.
    const TypeEnsemblesRessources publics =
        ressources.RessourcesDeDetachementParGenre(detachement, ligne.Domaine);
    std::string texte;
    const auto ajouter = [&](const TXmlUtilitaireXi* AUtilitaire, uint32_t ANumero) {
      if (!AUtilitaire) return;
      const std::string nom = AUtilitaire->StrLibelle(ANumero);
      if (nom.empty()) return;
      texte += (texte.empty() ? "" : ", ") + nom;
    };
    for (uint32_t classe : publics[TypeGenreRessource::Classe]) ajouter(xml.FClasse, classe);
    for (uint32_t groupe : publics[TypeGenreRessource::Groupe]) ajouter(xml.FGroupe, groupe);
    TXmlUtilitaireProduit::CreerString(element, "public", texte);
    if (detachements.ArticleExiste(detachement) &&
        detachements.Donnees(detachement).Place < placesParSemaine)
      TXmlUtilitaireProduit::CreerDateTime(
          element, "date",
          requetes->DateHeureDeDetachementEnSemaine(detachement, semaine, false, true), true);
    TXmlUtilitaireProduit::CreerInteger(element, "semaine", semaine);
    boost::json::array lecons;
    for (uint32_t contenu : elements.ElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours)) {
      if (!contenus.ArticleExiste(contenu)) continue;
      boost::json::object lecon = contenuXml.ArticleToJSON(contenu, {}, -1, -1, true);
      categorieXml.CreerNoeud(lecon, "categorie", contenus.Donnees(contenu).NumeroCategorie, -1);
      lecons.push_back(std::move(lecon));
    }
    element["listeCDC"] = std::move(lecons);
    if (const size_t travaux =
            elements.ElementsDeCahierDeTexte(cahier, tGECDT_TravailAFaire).size())
      TXmlUtilitaireProduit::CreerInteger(element, "nbrTAF", static_cast<int32_t>(travaux));
    liste.push_back(std::move(element));
  }
  AParametres.FJSONReponse["listeCDT"] = std::move(liste);
}

}  // namespace calvane
