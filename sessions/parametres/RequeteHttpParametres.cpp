#include "sessions/parametres/RequeteHttpParametres.h"

#include <boost/json.hpp>

#include "foundation/base/BaseXi.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "http/texte/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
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
