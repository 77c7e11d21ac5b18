#include "web/listes/RequeteHttpAssistantSaisieAppreciations.h"

#include <boost/json.hpp>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using O = TypeGenreOngletInternet;

// The family kinds whose appraisals the tab offers, in kind order.
std::vector<TypeGenreFamilleGenerique> GenresDOnglet(int32_t AOnglet) {
  const auto intervalle = [](TypeGenreFamilleGenerique APremier,
                             TypeGenreFamilleGenerique ADernier) {
    std::vector<TypeGenreFamilleGenerique> genres;
    for (int genre = APremier; genre <= ADernier; ++genre)
      genres.push_back(static_cast<TypeGenreFamilleGenerique>(genre));
    return genres;
  };
  switch (static_cast<O>(AOnglet)) {
    case O::Onglet_Releve:
    case O::Onglet_Saisie_AppreciationsBulletin:
    case O::Onglet_Saisie_AppreciationsReleve:
      return {Comportement, Progression, Conseil};
    case O::Onglet_Bulletin:
      return intervalle(Comportement, CPE);
    case O::Onglet_Saisie_AppreciationsGenerales:
      return intervalle(Assiduite, CPE);
    case O::Onglet_FicheBrevet:
    case O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline:
    case O::Onglet_LivretScolaire:
      return {FG_Annuelle};
    case O::Onglet_ConseilDeClasse:
      return {Assiduite, Autonomie, Globale};
    default:
      return {};
  }
}

}  // namespace

void TRequeteHttpAssistantSaisieAppreciations::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& familles = TableDeBase<TXiFamilleGenerique>(base);
  auto& appreciations = TableDeBase<TXiAppreciationGenerique>(base);
  TXmlUtilitaireXi utilitaireFamilles(familles, nullptr);
  utilitaireFamilles.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  TXmlUtilitaireXi utilitaireAppreciations(appreciations, nullptr);
  utilitaireAppreciations.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;

  boost::json::array types;
  for (TypeGenreFamilleGenerique genre : GenresDOnglet(AParametres.Onglet)) {
    boost::json::array categories;
    for (uint32_t famille : familles.FamillesDeGenre(genre, professeur, true)) {
      const TypeFamilleGenerique& ligne = familles.Donnees(famille);
      boost::json::object categorie =
          utilitaireFamilles.ArticleToJSON(famille, ligne.Libelle, -1, -1, true);
      if (ligne.NumeroProfesseur == 0)
        TXmlUtilitaireProduit::CreerBoolean(categorie, "Actif", false);
      boost::json::array liste;
      for (uint32_t appreciation :
           appreciations.AppreciationsDeFamilleEtProfesseur(famille, professeur, true)) {
        const TypeAppreciationGenerique& phrase = appreciations.Donnees(appreciation);
        boost::json::object element =
            utilitaireAppreciations.ArticleToJSON(appreciation, phrase.Libelle, -1, -1, true);
        if (phrase.NumeroProfesseur == 0)
          TXmlUtilitaireProduit::CreerBoolean(element, "Actif", false);
        liste.push_back(std::move(element));
      }
      categorie["listeAppreciations"] = std::move(liste);
      categories.push_back(std::move(categorie));
    }
    boost::json::object type = TJSONUtilitaire::CreerObjet(genre, {}, -1);
    type["listeCategories"] = std::move(categories);
    types.push_back(std::move(type));
  }
  AParametres.FJSONReponse["ListeTypesAppreciations"] = std::move(types);
}

}  // namespace calvane
