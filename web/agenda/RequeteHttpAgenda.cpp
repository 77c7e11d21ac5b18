/*
 * Answers the agenda page in JSON. Traiter writes the calendar export data, then queries the
 * events twice: over the asked period to list them, and over the whole year to find the weeks that
 * hold any. The agenda helper decides in both passes which events the reader may see. Staff spaces
 * that ask for it also get classes and groups through AjouterClassesGroupes, which writes into the
 * same reply object. The row builders and request objects may be null, and the matching part of
 * the reply is then empty.
 */
#include "web/agenda/RequeteHttpAgenda.h"

#include <boost/json.hpp>

#include "foundation/temps/TypeDomaine.h"
#include "http/cryptage/HttpCryptage.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/Type_HttpNotificationDonnes.h"
#include "web/agenda/UtilitaireHttpAgenda.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using TProduit = TXmlUtilitaireProduit;

// The agenda helper reads the teachers' rights of the web space.
constexpr uint8_t KModeAccesEspace = 4;

// In these spaces events are looked up for NumeroMembre instead of the session's user. The agenda
// helper's IndividuAgenda names the same three spaces; the two lists have to stay in step, or
// events would be fetched for one person and judged for another.
bool EspaceAgendaDeFamille(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise;
}

// Staff spaces receive the detailed form of each event and may ask for the class list.
bool EspaceAgendaDEdition(TypeGenreEspace AEspace) {
  return AEspace == Espace_Professeur || AEspace == Espace_Etablissement;
}

}  // namespace

void TRequeteHttpAgenda::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  boost::json::object& reponse = AParametres.FJSONReponse;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const TypeGenreInternetPublic destinataires = TTypeGenreEspace::GetPublicDEspace(espace);
  const uint32_t ressource = EspaceAgendaDeFamille(espace)
                                 ? AParametres.NumeroMembre
                                 : AParametres.FParametresSession.FNumeroUtilisateur;

  // The resource number is enciphered together with the user kind, as a number alone does not say
  // which kind of user it belongs to. It is the same resource as in the event queries, so a
  // parent's export concerns the followed member.
  TProduit::CreerString(reponse, "ParametreExportiCal",
                        THttpCryptage::ChiffrementIcal(
                            ressource, static_cast<uint8_t>(GenreUtilisateurDEspace(espace)),
                            FUtilitaires.CleCalendrier()));
  // Three cases: a teacher depends on a personal right, parents and pupils on one setting for the
  // whole school, and the remaining spaces, company and staff included, get false.
  bool avecExport = false;
  if (espace == Espace_Professeur) {
    TypeAutorisationModeEnseignant autorisations;
    FUtilitaires.Droits().AutorisationsInternetProfesseur(ressource, autorisations);
    avecExport = autorisations.AccesExportICAL;
  } else {
    avecExport = (espace == Espace_Parent || espace == Espace_Eleve) &&
                 TableDeBase<TXiPublicationSurInternet>(base).PublierICALAgenda();
  }
  TProduit::CreerBoolean(reponse, "AvecExportiCal", avecExport);

  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TDateTime debutAnnee = annee.GetPremiereDate();
  const TDateTime finAnnee = annee.GetDerniereDate();
  // The whole year is the default and stays in place when "NumeroSemaine" is absent or 0. With 5,
  // the period runs from DateDebutSemaine(5) to DateFinSemaine(5).
  TDateTime premierJour = debutAnnee;
  TDateTime dernierJour = finAnnee;
  uint32_t semaine = 0;
  if (TJSONUtilitaire::GetCardinal(parametres, "NumeroSemaine", semaine) && semaine != 0) {
    premierJour = annee.DateDebutSemaine(static_cast<int32_t>(semaine));
    dernierJour = annee.DateFinSemaine(static_cast<int32_t>(semaine));
  }

  TUtilitaireHttpAgenda& agenda = FUtilitaires.Agenda();
  boost::json::array evenements;
  TypeDomaine presence;
  // Without the request object both loops are skipped, yet the list and the domain are still
  // written, empty.
  if (auto* requetes = base.Requetes<TRequetesAgenda>()) {
    // The query only proposes events. AjouterEvenement filters them again and may add nothing, so
    // the list can be shorter than the query's result.
    for (uint32_t evenement : requetes->EvenementsDeRessource(ressource, destinataires, premierJour,
                                                              dernierJour, KModeAccesEspace))
      agenda.AjouterEvenement(AParametres, evenements, EspaceAgendaDEdition(espace), evenement);
    // This pass ignores the asked week, so the reader can see which other weeks hold events while
    // viewing a single one.
    for (uint32_t evenement : requetes->EvenementsDeRessource(ressource, destinataires, debutAnnee,
                                                              finAnnee, KModeAccesEspace)) {
      bool proprietaire = false;
      TDateTime debut = 0, fin = 0, heureDebut = 0, heureFin = 0;
      // Visibility is tested here directly because AjouterEvenement, which does it for the first
      // loop, is not called. The ownership result is required by the signature but not used. An
      // event without dates adds no week.
      if (agenda.EstEvenementVisible(AParametres, evenement, proprietaire) &&
          requetes->DatesEvenement(evenement, debut, fin, heureDebut, heureFin))
        presence.AjouterDomaine(annee.DomaineEntreDates(debut, fin));
    }
  }
  reponse["ListeEvenements"] = std::move(evenements);
  TProduit::CreerDomaine(reponse, "DomaineDePresence", presence);

  bool avecClasses = false;
  // The space is tested first, so elsewhere the parameter is not even read. The flag starts at
  // false and must be explicitly true.
  if (EspaceAgendaDEdition(espace) &&
      TJSONUtilitaire::GetBoolean(parametres, "AvecListeClasses", avecClasses) && avecClasses)
    AjouterClassesGroupes(AParametres);
}

void TRequeteHttpAgenda::AjouterClassesGroupes(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  // Only normal and replacement teaching counts when the teams are gathered, for classes and
  // groups alike.
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement};
  // The members of a teaching team, each a teacher's row.
  const auto equipe = [&](const TypeEnsembleCardinal& AProfesseurs) {
    boost::json::array membres;
    // Without the teachers' builder the team is empty; a teacher whose row no longer exists is
    // left out.
    if (xml.FProfesseur)
      for (uint32_t professeur : AProfesseurs.Items())
        if (xml.FProfesseur->Xi().ArticleExiste(professeur))
          membres.push_back(xml.FProfesseur->ArticleToJSON(professeur, {}, -1, -1, true));
    return membres;
  };
  boost::json::array liste;
  auto& classes = TableDeBase<TXiClasse>(base);
  if (xml.FClasse)
    for (uint32_t classe : classes) {
      // Classes carry kind 1 and groups kind 2. They share one array, and as their numbers come
      // from separate tables, class 7 and group 7 can be told apart only by this kind. The agenda
      // helper uses the same values.
      boost::json::object element = xml.FClasse->ArticleToJSON(classe, {}, 1, -1, true);
      const uint32_t niveau = classes.Donnees(classe).NumeroNiveau;
      // The level is optional: the key is missing when the class has none (number 0) or when its
      // row does not exist. Groups do not get this key.
      if (xml.FNiveau && niveau != 0 && xml.FNiveau->Xi().ArticleExiste(niveau))
        element["niveau"] = xml.FNiveau->ArticleToJSON(niveau, {}, -1, -1, true);
      // The key is present even without the team request object, holding an empty array.
      element["EPeda"] =
          equipes ? equipe(equipes->EquipePedagogiqueDeClasse(classe, true, true, false, statuts))
                  : boost::json::array();
      liste.push_back(std::move(element));
    }
  // Groups are appended after all classes, in the same list.
  if (xml.FGroupe)
    for (uint32_t groupe : TableDeBase<TXiGroupe>(base)) {
      boost::json::object element = xml.FGroupe->ArticleToJSON(groupe, {}, 2, -1, true);
      element["EPeda"] = equipes ? equipe(equipes->EquipePedagogiqueDeGroupe(groupe, true, statuts))
                                 : boost::json::array();
      liste.push_back(std::move(element));
    }
  AParametres.FJSONReponse["ListeClassesGroupes"] = std::move(liste);
  TUtilitaireHttpNotificationDonnee& donnees = FUtilitaires.NotificationDonnee();
  // These two data lists go with the class list, so they are added only when the caller asked for
  // classes.
  donnees.AjouterListesDonnees(AParametres, THND_ListeProfesseur);
  donnees.AjouterListesDonnees(AParametres, THND_ListeDocJointEtablissement);
}

}  // namespace calvane
