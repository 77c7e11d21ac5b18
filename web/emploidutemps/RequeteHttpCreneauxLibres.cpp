/*
 * Answers the free-slot page in one of two ways: it fills the choices of the form and the
 * cancelled course, or it runs the search and describes the places of the week. The search gathers
 * its resources from the session, the request and the cancelled course, then hands them to the
 * calculation engine with the set of blocking diagnostics. Results go out place by place with
 * resources replaced by small indices, and the lists these indices point into are written after
 * the places, once they are complete.
 */
#include "web/emploidutemps/RequeteHttpCreneauxLibres.h"

#include <array>
#include <boost/json.hpp>
#include <map>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/DiagnosticsBloquantsHttp.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// Reads a parameter the search cannot do without. A missing one ends the request with an exception
// naming it, which is why the search reads its three values before doing any work.
uint32_t Requis(const TParametresHttpConsultation& AParametres, const char* ANom) {
  uint32_t valeur = 0;
  if (!TJSONUtilitaire::GetCardinal(AParametres.FJSONParametres, ANom, valeur))
    throw EExceptionConsultationHttpAvecMessage(std::string(ANom) + " non trouvée");
  return valeur;
}

// The rows of an array of elements that exist in the table; the others are skipped. Each
// element is read by its table's builder, which knows how the session names that table's rows.
std::vector<uint32_t> Elements(TParametresHttpConsultation& AParametres, const char* ANom,
                               const TXmlUtilitaireXi* AXml) {
  std::vector<uint32_t> numeros;
  const boost::json::array* tableau =
      TJSONUtilitaire::GetTableau(AParametres.FJSONParametres, ANom);
  // Without a builder no element can be matched to a row, so the result is empty, as if nothing
  // had been chosen.
  if (!AXml) return numeros;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(tableau)) {
    uint32_t numero = 0;
    if (AXml->GetNumeroJSON(element, numero)) numeros.push_back(numero);
  }
  return numeros;
}

// What the reply needs to know about one genre of resource: the name of its list, the short name
// of its diagnostics inside a place, the builder of its elements and the genre number given to the
// browser. The builder is borrowed, not owned, and may be null, so it is tested before use.
struct TGenreReponse {
  const char* Liste;
  const char* Place;
  TXmlUtilitaireXi* Xml;
  TypeHttpRessource Http;
};

// Wraps the text form of a set in a typed variable, so that the page reads it as a set and not as
// a plain string.
boost::json::value EnsembleJSON(const TypeEnsembleCardinal& AEnsemble) {
  return TJSONUtilitaire::CreerVariable(
      TypeHttpVariable::TypeHttpSetOf,
      boost::json::string(THttpChaine::EnsembleCardinalToString(AEnsemble)));
}

}  // namespace

// Resolves the cancelled course first, because both ways of answering depend on it, then chooses
// between filling the form and searching. A single request gets one or the other.
void TRequeteHttpCreneauxLibres::Traiter(TParametresHttpConsultation& AParametres) {
  bool demandeRessources = false;
  bool demandeCoursAnnule = false;
  TJSONUtilitaire::GetBoolean(AParametres.FJSONParametres, "demandeRessources", demandeRessources);
  TJSONUtilitaire::GetBoolean(AParametres.FJSONParametres, "demandeCoursAnnule",
                              demandeCoursAnnule);
  auto& tableCours = TableDeBase<TXiCours>(FUtilitaires.BaseXi());
  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  uint32_t coursAnnule = 0;
  // An element that is absent, unreadable or no longer in the table becomes 0, which from here on
  // means that there is no course to put back.
  if (!coursXml.GetNumeroJSON(TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "coursAnnule"),
                              coursAnnule) ||
      !tableCours.ArticleExiste(coursAnnule))
    coursAnnule = 0;
  uint32_t semaineCoursAnnule = 0;
  // The week is demanded only with a valid course. The search reads the parameter again by itself
  // and relies on this check having passed.
  if (coursAnnule != 0 && !TJSONUtilitaire::GetCardinal(AParametres.FJSONParametres,
                                                        "semaineCoursAnnule", semaineCoursAnnule))
    throw EExceptionConsultationHttpAvecMessage("LNumeroSemaineCoursAnnule non trouvée");
  // Both flags may be set in the same request and each adds its own part. Asking for the cancelled
  // course when it resolved to 0 still returns here, without that part and without a search.
  if (demandeRessources || demandeCoursAnnule) {
    if (demandeRessources) AjouterRessources(AParametres);
    if (demandeCoursAnnule && coursAnnule != 0)
      AjouterCoursAnnule(AParametres, coursAnnule, semaineCoursAnnule);
    return;
  }
  Chercher(AParametres, coursAnnule);
}

// Fills the lists of the form, leaving out the placeholder rows of the tables. Rooms and teachers
// go to whoever asks; classes, groups, subjects and the default subject are added in the teacher
// space alone.
void TRequeteHttpCreneauxLibres::AjouterRessources(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  boost::json::object& reponse = AParametres.FJSONReponse;
  const bool professeur = AParametres.GenreEspace() == Espace_Professeur;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  reponse["demandeRessources"] = true;

  auto& salles = TableDeBase<TXiSalle>(base);
  boost::json::array listeSalles;
  for (uint32_t salle : salles.ListeNumeros()) {
    if (salle == salles.SalleVide() || !xml.FSalle) continue;
    boost::json::object element = xml.FSalle->ArticleToJSON(salle, {}, -1, -1, true);
    // The mark is written only when it is true, so the page must read its absence as not
    // reservable.
    if (professeur && FUtilitaires.Droits().EstSalleReservable(salle, utilisateur))
      element["reservable"] = true;
    listeSalles.push_back(std::move(element));
  }
  reponse["listeSalles"] = std::move(listeSalles);

  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  boost::json::array listeProfesseurs;
  for (uint32_t prof : professeurs.ListeNumeros())
    if (professeurs.EstProfesseurReel(prof) && xml.FProfesseur)
      listeProfesseurs.push_back(xml.FProfesseur->ArticleToJSON(
          prof, visuProfesseurs ? visuProfesseurs->Nom(prof, 3) : std::string(), -1, -1, true));
  reponse["listeProfesseurs"] = std::move(listeProfesseurs);
  if (!professeur) return;

  auto& classes = TableDeBase<TXiClasse>(base);
  boost::json::array listeClasses;
  for (uint32_t classe : classes.ListeNumeros())
    if (classe != classes.NumeroClasseVide && xml.FClasse)
      listeClasses.push_back(xml.FClasse->ArticleToJSON(classe, {}, -1, -1, true));
  reponse["listeClasses"] = std::move(listeClasses);
  auto& groupes = TableDeBase<TXiGroupe>(base);
  boost::json::array listeGroupes;
  for (uint32_t groupe : groupes.ListeNumeros())
    if (groupe != groupes.NumeroGroupeVide && xml.FGroupe)
      listeGroupes.push_back(xml.FGroupe->ArticleToJSON(groupe, {}, -1, -1, true));
  reponse["listeGroupes"] = std::move(listeGroupes);

  auto& matieres = TableDeBase<TXiMatiere>(base);
  const uint32_t nonDesignee = matieres.MatiereNonDesignee();
  // Without an undesignated subject in the base the form still offers the choice, unnamed.
  const auto elementNonDesignee = [&] {
    // The genre 1 given to the builder here is the same one written by hand below, so the page
    // recognises this choice whichever way it was made.
    if (nonDesignee != 0 && xml.FMatiere)
      return xml.FMatiere->ArticleToJSON(nonDesignee, {}, 1, -1, true);
    boost::json::object element;
    element["G"] = 1;
    element["L"] = "Matière non désignée";
    return element;
  };
  boost::json::array listeMatieres;
  for (uint32_t matiere : matieres.ListeNumeros()) {
    if (matiere == matieres.MatiereVide() || !xml.FMatiere) continue;
    listeMatieres.push_back(matiere == nonDesignee
                                ? elementNonDesignee()
                                : xml.FMatiere->ArticleToJSON(matiere, {}, -1, -1, true));
  }
  // When the base has such a subject the loop has already dealt with it at its own position;
  // otherwise the unnamed choice closes the list.
  if (nonDesignee == 0) listeMatieres.push_back(elementNonDesignee());
  reponse["listeMatieres"] = std::move(listeMatieres);
  // The session's user may have no row in the teachers' table; 0 then stands for no preference and
  // leads to the undesignated subject, as does a preferred subject that has been deleted or is the
  // empty one.
  const uint32_t preferee = professeurs.ArticleExiste(utilisateur)
                                ? professeurs.Donnees(utilisateur).NumeroMatierePref
                                : 0;
  reponse["matiereDefaut"] = preferee != 0 && preferee != matieres.MatiereVide() &&
                                     matieres.ArticleExiste(preferee) && preferee != nonDesignee &&
                                     xml.FMatiere
                                 ? xml.FMatiere->ArticleToJSON(preferee, {}, -1, -1, true)
                                 : elementNonDesignee();
}

// Describes the course with its subject, length and resources as they stand in the given week. The
// course must exist, since its row is read without a test; the caller has checked it.
void TRequeteHttpCreneauxLibres::AjouterCoursAnnule(TParametresHttpConsultation& AParametres,
                                                    uint32_t ACours, uint32_t ASemaine) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&xml);
  boost::json::object element = coursXml.ArticleToJSON(ACours, {}, -1, -1, true);
  const TypeCours& cours = tableCours.Donnees(ACours);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  if (xml.FMatiere && matieres.ArticleExiste(cours.NumeroMatiere))
    element["matiere"] = xml.FMatiere->ArticleToJSON(cours.NumeroMatiere, {}, -1, -1, true);
  element["duree"] = cours.Duree;
  FUtilitaires.EmploiDuTemps().RemplirRessourcesDuCours(AParametres, element, 3, false,
                                                        static_cast<int32_t>(ASemaine), ACours);
  AParametres.FJSONReponse["coursAnnule"] = std::move(element);
}

// Works in four steps: collect the resources, run the search, describe the places, then write the
// lists. The set of resources built first is walked again for the diagnostics of each open place,
// so it must not change after the search.
void TRequeteHttpCreneauxLibres::Chercher(TParametresHttpConsultation& AParametres,
                                          uint32_t ACoursAnnule) {
  const uint32_t semaine = Requis(AParametres, "numeroSemaine");
  const uint32_t duree = Requis(AParametres, "dureeEnPlaces");
  const uint32_t capacite = Requis(AParametres, "capaciteSalle");
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& salles = TableDeBase<TXiSalle>(base);

  // In the teacher space the user is part of the search even if the page does not name him, so the
  // places found suit him too.
  TypeEnsembleGenreRessourceEtNumero ressources;
  if (AParametres.GenreEspace() == Espace_Professeur)
    ressources.Ajouter({Professeur, AParametres.FParametresSession.FNumeroUtilisateur});
  std::vector<uint32_t> listeSalles;
  TypeEnsembleCardinal sallesAutomatiques;
  // The presence of the array decides, even if it is empty: the page has then made its own choice
  // of rooms and the capacity is ignored.
  if (TJSONUtilitaire::GetTableau(AParametres.FJSONParametres, "salles")) {
    listeSalles = Elements(AParametres, "salles", xml.FSalle);
  } else {
    for (uint32_t salle : salles.IndexNom()->ListeNumeros()) {
      if (salle == salles.SalleVide()) continue;
      const uint32_t capaciteSalle = salles.Capacite(salle);
      // A capacity of 0 on either side means no limit is known and keeps the room. For 30 asked,
      // rooms of 30, 35 and 0 are kept and one of 24 is left out.
      if (capacite == 0 || capaciteSalle == 0 || capaciteSalle >= capacite) {
        listeSalles.push_back(salle);
        sallesAutomatiques.Add(salle);
      }
    }
  }
  std::map<uint32_t, uint32_t> indiceSalle;
  for (uint32_t salle : listeSalles) {
    if (indiceSalle.emplace(salle, static_cast<uint32_t>(indiceSalle.size())).second)
      ressources.Ajouter({Salle, salle});
  }
  // Stays equal to the searched week when there is no cancelled course, so the search receives a
  // valid week in both cases.
  uint32_t semaineAnnulee = semaine;
  if (ACoursAnnule != 0) {
    // The course to put back brings its pupils' groups, classes and parts, not its teachers
    // nor rooms: a group's members first.
    TJSONUtilitaire::GetCardinal(AParametres.FJSONParametres, "semaineCoursAnnule", semaineAnnulee);
    TypeDomaine semaineCours;
    semaineCours.AjouterSemaine(static_cast<int32_t>(semaineAnnulee));
    const TypeEnsemblesRessources duCours =
        TableDeBase<TXiRelationCoursRessource>(base).RessourcesDeCoursParGenre(ACoursAnnule,
                                                                               semaineCours);
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(base);
    for (uint32_t groupe : duCours[Groupe].Items()) {
      for (const TypeGenreRessourceEtNumero& composante : composantes.ListeComposantes(groupe))
        ressources.Ajouter(composante);
      ressources.Ajouter({Groupe, groupe});
    }
    for (uint32_t classe : duCours[TypeGenreRessource::Classe].Items())
      ressources.Ajouter({TypeGenreRessource::Classe, classe});
    for (uint32_t partie : duCours[PartieDivision].Items())
      ressources.Ajouter({PartieDivision, partie});
  } else {
    for (uint32_t groupe : Elements(AParametres, "groupes", xml.FGroupe))
      ressources.Ajouter({Groupe, groupe});
    for (uint32_t classe : Elements(AParametres, "classes", xml.FClasse))
      ressources.Ajouter({TypeGenreRessource::Classe, classe});
  }
  // Teachers are read from the request in both cases, because the cancelled course does not bring
  // its own. Groups and classes named by the page, on the other hand, are read only without such a
  // course.
  for (uint32_t prof : Elements(AParametres, "professeurs", xml.FProfesseur))
    ressources.Ajouter({Professeur, prof});

  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(base);
  TJeuDeContraintesSubstitut* jeu = caches ? caches->JeuDeContraintesSubstitut() : nullptr;
  // The search cannot run without the constraint set, so the page gets an error instead of a week
  // that would look empty.
  if (!jeu) {
    TUtilitaireDivers::SignalerErreur(AParametres, "recherche non disponible");
    return;
  }
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  TypeDomaine domaineAnnule;
  domaineAnnule.AjouterSemaine(static_cast<int32_t>(semaineAnnulee));
  // The same set serves twice: it tells the search what makes a resource unavailable, and later
  // filters the diagnostics that are sent.
  const TypeDiagnostics nonLibres = DiagnosticsBloquantsHttp();
  TCreneauxLibres recherche(base);
  // This object holds the results that the loop over the places questions later, so the reset and
  // the search must both come before it.
  recherche.RAZ();
  TypeEnsembleGenreRessourceEtNumero incompatibles;
  // The flag before the last argument tells whether rooms were picked by capacity rather than by
  // the page. The last argument collects the resources reported at the end of the reply.
  recherche.Chercher(jeu, domaine, ressources, duree, nonLibres, ACoursAnnule, domaineAnnule,
                     sallesAutomatiques.Count() > 0, incompatibles);

  // Class parts have no builder of their own in the reply's builders.
  TXmlUtilitaireXi partiesXml(TableDeBase<TXiPartieDeClasse>(base), nullptr);
  partiesXml.SetXmlDonnee(&xml);
  // Indexed directly by the resource's genre, so the rows must follow the order of that
  // enumeration, and a genre newly added to the search needs its row here and a larger size in the
  // three arrays.
  std::array<TGenreReponse, 5> genres{{
      {"listeProfesseursD", "lP", xml.FProfesseur, TypeHttpRessource::HttpRessource_Enseignant},
      {"listeGroupesD", "lG", xml.FGroupe, TypeHttpRessource::HttpRessource_Groupe},
      {"listeClassesD", "lC", xml.FClasse, TypeHttpRessource::HttpRessource_Classe},
      {"listePartiesD", "lPa", &partiesXml, TypeHttpRessource::HttpRessource_PartieDeClasse},
      {"listeSallesD", "lS", xml.FSalle, TypeHttpRessource::HttpRessource_Salle},
  }};
  // For each genre, the resources met with a diagnostic in order of first appearance, and the way
  // back from a row number to its position. They live outside the loop so that a resource keeps
  // one index for the whole week.
  std::array<std::vector<uint32_t>, 5> listesD;
  std::array<std::map<uint32_t, uint32_t>, 5> indicesD;

  auto* requetesPlaces = base.Requetes<TRequetesPlaces>();
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const uint32_t placesParSemaine = ParametresDeBase<TParametresGrille>(base).GetPlacesParSemaine();
  boost::json::array places;
  // Closed places get an entry as well, so that a position in the array is the number of the
  // place.
  for (uint32_t place = 0; place < placesParSemaine; ++place) {
    boost::json::object objet;
    const TDateTime date =
        requetesPlaces ? requetesPlaces->DateDePlaceSemaine(place, static_cast<int32_t>(semaine))
                       : 0;
    // A place is usable when its date falls in the school year and on an open day. Without the
    // place queries the date is 0 and the whole week is answered as closed.
    const bool ouvree =
        requetesPlaces && annee.DateDansAnnee(date) && requetesPlaces->JourOuvre(true, date);
    if (!ouvree) {
      objet["res"] = 0;
      places.push_back(std::move(objet));
      continue;
    }
    const TypeInfosPlaceCreneauxLibres infos = recherche.GetInfosPlaces(place);
    objet["res"] = static_cast<int>(infos.ResultatRecherche);
    TypeEnsembleCardinal sallesLibres;
    // Free rooms are sent as positions, not as row numbers; a room that was not in the requested
    // list has no position and is dropped.
    for (uint32_t salle : infos.SallesLibres.Items()) {
      auto trouvee = indiceSalle.find(salle);
      if (trouvee != indiceSalle.end()) sallesLibres.Add(trouvee->second);
    }
    if (sallesLibres.Count() > 0) objet["sallesL"] = EnsembleJSON(sallesLibres);
    // For these two results the diagnostics are not looked up, and the place carries its result
    // and free rooms alone.
    if (infos.ResultatRecherche != rrHorsGrille && infos.ResultatRecherche != rrToutes) {
      for (int32_t i = 0; i < ressources.Count(); ++i) {
        const TypeGenreRessourceEtNumero ressource = ressources[i];
        // A room picked by capacity was not asked for by name, so its being taken is not explained
        // to the page.
        if (ressource.Genre == Salle && sallesAutomatiques.Contains(ressource.Numero)) continue;
        // Keeps the blocking diagnostics only; a resource left with none does not hinder this
        // place and is not mentioned.
        const TypeDiagnostics diagnostics =
            recherche.DiagDeRessource(ressource.Genre, ressource.Numero, place) * nonLibres;
        if (diagnostics.Vide()) continue;
        const size_t g = ressource.Genre;
        // The index is the list's size before insertion. If teacher 812 is the first diagnosed he
        // gets 0, teacher 97 then gets 1, and 812 met again at a later place finds his 0 and is
        // not added twice.
        auto [position, nouvelle] =
            indicesD[g].emplace(ressource.Numero, static_cast<uint32_t>(listesD[g].size()));
        if (nouvelle) listesD[g].push_back(ressource.Numero);
        TypeEnsembleCardinal ordinaux;
        // Diagnostics leave as their ordinals, so the numbering of the enumeration is part of what
        // the page reads.
        for (TypeDiagnostic d : diagnostics) ordinaux.Add(static_cast<uint32_t>(d));
        boost::json::object entree;
        entree["G"] = position->second;
        entree["d"] = THttpChaine::EnsembleCardinalToString(ordinaux);
        boost::json::value& tableau = objet[genres[g].Place];
        // Access by a new key creates a null value, which must become an array before anything is
        // appended. The key thus exists only where a resource of that genre is diagnosed.
        if (!tableau.is_array()) tableau = boost::json::array();
        tableau.as_array().push_back(std::move(entree));
      }
    }
    places.push_back(std::move(objet));
  }
  boost::json::object& reponse = AParametres.FJSONReponse;
  reponse["places"] = std::move(places);
  boost::json::array listeJSON;
  for (uint32_t salle : listeSalles)
    if (xml.FSalle) listeJSON.push_back(xml.FSalle->ArticleToJSON(salle, {}, -1, -1, false));
  reponse["salles"] = std::move(listeJSON);
  // Must follow the loop over the places, which fills these lists. Their order is the one the
  // indices were given in, so they may not be sorted here; a genre without diagnostics is left
  // out.
  for (size_t g = 0; g < genres.size(); ++g) {
    if (listesD[g].empty() || !genres[g].Xml) continue;
    boost::json::array liste;
    for (uint32_t numero : listesD[g])
      liste.push_back(genres[g].Xml->ArticleToJSON(numero, {}, -1, -1, false));
    reponse[genres[g].Liste] = std::move(liste);
  }
  if (incompatibles.Count() > 0) {
    const auto* visuRessources = base.Requetes<TRequetesVisuRessource>();
    boost::json::array liste;
    for (int32_t i = 0; i < incompatibles.Count(); ++i) {
      // This list mixes genres, so the browser's genre number is passed with the element, unlike
      // in the lists above, which hold one genre each.
      const TGenreReponse& genre = genres[incompatibles[i].Genre];
      // A class part's row has no label of its own: it is named after its class.
      const std::string libelle = incompatibles[i].Genre == PartieDivision && visuRessources
                                      ? visuRessources->NomPartie(incompatibles[i].Numero, 2, false)
                                      : std::string();
      if (genre.Xml)
        liste.push_back(genre.Xml->ArticleToJSON(incompatibles[i].Numero, libelle,
                                                 static_cast<int64_t>(genre.Http), -1, true));
    }
    reponse["ressourcesIncompatibles"] = std::move(liste);
  }
}

}  // namespace calvane
