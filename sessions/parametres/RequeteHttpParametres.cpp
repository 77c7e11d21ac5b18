#include "sessions/parametres/RequeteHttpParametres.h"

#include <boost/json.hpp>

#include "foundation/base/BaseXi.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

namespace {

using TGenreParametres = TypeGenreEspace;

constexpr TGenreParametres KBoutonsEspaceCommun[] = {
    TGenreParametres::Espace_Professeur, TGenreParametres::Espace_Etablissement,
    TGenreParametres::Espace_Parent,     TGenreParametres::Espace_Eleve,
    TGenreParametres::Espace_Entreprise, TGenreParametres::Espace_Academie,
};

void SetDateParametres(boost::json::object& AObjet, std::string_view ANom, TDateTime ADate) {
  TJSONUtilitaire::SetDateTime(&AObjet, ANom, false, ADate);
}

// The web-publication parameters below a category: each child category, with its index as
// "G", in the list of its name; each variable as a typed value. With APubliesSeulement an
// unpublished branch is left out whole.
boost::json::object ParametresPublication(TXiPublicationSurInternet& ATable, uint32_t AIdent,
                                          bool APubliesSeulement, int32_t AProfondeur) {
  boost::json::object parametres;
  // The settings are a tree; a cycle in a damaged base must not loop.
  if (AProfondeur > 64) return parametres;
  for (uint32_t numero : ATable.ListeFils(AIdent, "", 0, false)) {
    const TypePublicationSurInternet& noeud = ATable.Donnees(numero);
    if ((APubliesSeulement && !noeud.Publie) || noeud.Ident == AIdent) continue;
    if (noeud.TypeVariable != TXiPublicationSurInternet::KTypeCategorie) {
      parametres[noeud.Nom] = TJSONUtilitaire::CreerVariable(
          static_cast<TypeHttpVariable>(noeud.TypeVariable), boost::json::string(noeud.Valeur));
      continue;
    }
    boost::json::object categorie =
        ParametresPublication(ATable, noeud.Ident, APubliesSeulement, AProfondeur + 1);
    categorie["G"] = noeud.Indice;
    boost::json::value& liste = parametres[noeud.Nom];
    if (!liste.is_array()) liste = boost::json::array();
    liste.as_array().push_back(std::move(categorie));
  }
  return parametres;
}

bool EspaceDeBureau(TGenreParametres AGenre) {
  return AGenre == TGenreParametres::Espace_Professeur ||
         AGenre == TGenreParametres::Espace_Parent || AGenre == TGenreParametres::Espace_Eleve ||
         AGenre == TGenreParametres::Espace_Entreprise ||
         AGenre == TGenreParametres::Espace_Academie ||
         AGenre == TGenreParametres::Espace_Etablissement;
}

}  // namespace

void TRequeteHttpParametres::AjouterVersion(boost::json::object& AObjet) const {
  TJSONUtilitaire::SetString(&AObjet, "LienSiteQuelmSorbalint", FVersion.LienSite);
  TJSONUtilitaire::SetString(&AObjet, "Version", FVersion.Version);
  TJSONUtilitaire::SetString(&AObjet, "Millesime", FVersion.Millesime);
}

void TRequeteHttpParametres::ComposerParametres(TParametresHttpSessionMrv& ASession,
                                                boost::json::object& AReponse) {
  const TypeGenreEspace espace = ASession.FGenreEspace;
  TParametresAnnee* annee = nullptr;
  try {
    annee = &ParametresDeBase<TParametresAnnee>(FBase);
  } catch (const Exception&) {
    annee = nullptr;
  }
  if (espace == TGenreParametres::Espace_Commun) {
    TJSONUtilitaire::SetString(&AReponse, "NomEtablissement", FRequetes.NomEtablissement());
    TJSONUtilitaire::SetString(&AReponse, "AnneeScolaire",
                               annee ? annee->GetAnneeScolaire() : std::string());
    AjouterVersion(AReponse);
    TRef<IGestionPublicationServeurHttpEspacesMrv> publication =
        GetGestionPublicationServeurHttpEspacesMrv();
    boost::json::array boutons;
    for (TypeGenreEspace genre : KBoutonsEspaceCommun) {
      if (!FRequetes.EspacePublie(genre)) continue;
      boost::json::object bouton;
      bouton["G"] = static_cast<int>(genre);
      bouton["L"] = FRequetes.LibelleEspace(genre);
      std::string url;
      if (publication) {
        try {
          url = publication->UrlPageEspace(static_cast<uint32_t>(genre));
        } catch (const Exception&) {
          url.clear();
        }
      }
      bouton["Url"] = TJSONUtilitaire::CreerVariable(TypeHttpVariable::TypeHttpString,
                                                     boost::json::string(url));
      bouton["Theme"] = TJSONUtilitaire::CreerVariable(
          TypeHttpVariable::TypeHttpCardinal,
          boost::json::string(std::to_string(FRequetes.ThemeEspace(genre))));
      boutons.push_back(std::move(bouton));
    }
    if (!boutons.empty()) AReponse["BoutonEspace"] = std::move(boutons);
    return;
  }
  TJSONUtilitaire::SetObjet(&AReponse, "Nom", FRequetes.LibelleEspace(espace), -1);
  if (auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase)) {
    // The tabs of these spaces count whether published or not: their users' rights decide.
    const bool publiesSeulement = espace != TGenreParametres::Espace_Professeur &&
                                  espace != TGenreParametres::Espace_Etablissement;
    const uint32_t entree = publication->IdentCategorie(0, "Espace", static_cast<uint32_t>(espace));
    if (EspaceDeBureau(espace) && entree != 0) {
      boost::json::object parametres =
          ParametresPublication(*publication, entree, publiesSeulement, 0);
      parametres["G"] = static_cast<uint32_t>(espace);
      AReponse["Espace"] = std::move(parametres);
    }
    if (const uint32_t onglets = publication->IdentCategorie(0, "Onglets", 0))
      AReponse["Onglets"] = ParametresPublication(*publication, onglets, true, 0);
  }
  boost::json::object general;
  ComposerGeneral(ASession, general);
  AReponse["General"] = std::move(general);
}

void TRequeteHttpParametres::ComposerGeneral(TParametresHttpSessionMrv& ASession,
                                             boost::json::object& AGeneral) {
  AjouterVersion(AGeneral);
  TJSONUtilitaire::SetBoolean(&AGeneral, "AvecChoixConnexion",
                              ASession.FGenreEspace == TGenreParametres::Espace_Professeur);
  TJSONUtilitaire::SetString(&AGeneral, "NomEtablissement", FRequetes.NomEtablissement());
  TDateTime premiereDate = 0;
  try {
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(FBase);
    TJSONUtilitaire::SetString(&AGeneral, "AnneeScolaire", annee.GetAnneeScolaire());
    SetDateParametres(AGeneral, "PremierLundi", annee.GetDateDebutPremiereSemaine());
    premiereDate = annee.GetPremiereDate();
    SetDateParametres(AGeneral, "PremiereDate", premiereDate);
    SetDateParametres(AGeneral, "DerniereDate", annee.GetDerniereDate());
  } catch (const Exception&) {
    premiereDate = 0;
  }

  auto* horaires = TableDeBaseSiPresente<TXiLibelleHoraire>(FBase);
  if (horaires) {
    const IParametresGrille& grille = horaires->ParametresGrille();
    const uint32_t placesParJour = grille.GetPlacesParJour();
    TJSONUtilitaire::SetCardinal(&AGeneral, "PlacesParJour", placesParJour);
    TypeEnsembleCardinal jours;
    for (int32_t jour = 0; jour < 7; ++jour)
      if (grille.GetJoursOuvres(jour)) jours.Add(static_cast<uint32_t>(jour + 1));
    TJSONUtilitaire::AddPair(
        &AGeneral, "JoursOuvres",
        TJSONUtilitaire::CreerVariable(
            TypeHttpVariable::TypeHttpEnsembleCardinal,
            boost::json::string(THttpChaine::EnsembleCardinalToString(jours))));
    TJSONUtilitaire::SetString(&AGeneral, "PremiereHeure",
                               horaires->GetStrHeure(TypePositionPlage::H_Debut, 0));
    // One entry per slot boundary: the start label of each slot, then the end of the last.
    boost::json::array heures;
    for (uint32_t place = 0; place <= placesParJour; ++place) {
      const bool fin = place == placesParJour && place > 0;
      const uint32_t placeLue = fin ? place - 1 : place;
      const TypePositionPlage position =
          fin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut;
      boost::json::object heure =
          TJSONUtilitaire::CreerObjet(place, horaires->GetStrHeure(position, placeLue), -1);
      heure["A"] = horaires->GetAffichageEcran(position, placeLue);
      heures.push_back(std::move(heure));
    }
    AGeneral["ListeHeures"] = std::move(heures);
  }

  TJSONUtilitaire::SetCardinal(&AGeneral, "minBaremeQuestionQCM", 1);
  TJSONUtilitaire::SetCardinal(&AGeneral, "maxBaremeQuestionQCM", 20);
  TJSONUtilitaire::SetCardinal(&AGeneral, "maxNbPointQCM", 100);
  TJSONUtilitaire::SetString(&AGeneral, "Police", "arial,helvetica,sans-serif");
  TJSONUtilitaire::SetCardinal(&AGeneral, "TaillePolice", 11);

  // Bank holidays of the year: those starting before its first date are not listed.
  boost::json::array feries;
  if (auto* jours = TableDeBaseSiPresente<TXiJourFerie>(FBase)) {
    for (uint32_t numero : *jours) {
      const TypeJourFerie& jour = jours->Donnees(numero);
      if (jour.DateDebut < premiereDate) continue;
      boost::json::object ligne =
          FXmlDonnee.FJourFerie
              ? FXmlDonnee.FJourFerie->ArticleToJSON(numero, jour.Libelle, -1, -1, true)
              : TJSONUtilitaire::CreerObjet(-1, jour.Libelle, -1);
      SetDateParametres(ligne, "dateDebut", jour.DateDebut);
      SetDateParametres(ligne, "dateFin", jour.DateFin);
      feries.push_back(std::move(ligne));
    }
  }
  AGeneral["listeJoursFeries"] = std::move(feries);
}

}  // namespace calvane
