#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"

#include <cmath>

#include "http/texte/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

// Every status but the class council.
const TypeEnsembleStatut kStatutsListes{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementAnnule, EnseignementPermanence,
                                        EnseignementHistorique};
const TypeCausesAnnulationCours kToutesCauses{cacAbsence,    cacManuelle,  cacPourFairePlace,
                                              cacTemporaire, cacSubstitut, cacHistorique};

constexpr int32_t kDerniereSemaineParcourue = 55;

bool EspaceDUnEleve(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

// The timetable kind of a web kind; false for a kind that has no timetable of its own.
bool GenreRessourceDeHttp(R AGenre, TypeGenreRessource& AResultat) {
  switch (AGenre) {
    case R::HttpRessource_Classe:
      AResultat = TypeGenreRessource::Classe;
      return true;
    case R::HttpRessource_Groupe:
      AResultat = TypeGenreRessource::Groupe;
      return true;
    case R::HttpRessource_Enseignant:
      AResultat = TypeGenreRessource::Professeur;
      return true;
    case R::HttpRessource_Salle:
      AResultat = TypeGenreRessource::Salle;
      return true;
    default:
      return false;
  }
}

TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

struct TUtilitaireHttpEmploiDuTemps::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Feries(TableDeBase<TXiJourFerie>(ABase)),
        Places(Feries, TableDeBase<TXiLibelleHoraire>(ABase), Grille, Annee),
        Substituts(TableDeBase<TXiCours>(ABase), TableDeBase<TXiAnnulationCours>(ABase), Liens,
                   TableDeBase<TXiRelationCoursSubstitut>(ABase)) {
    if (TRequetesEleve* eleves = ABase.RequetesEleve())
      CoursDEleve = CreerPossede<TRequetesCoursDEleve>(Annee, Places, Substituts, *eleves, Liens,
                                                       TableDeBase<TXiPartieDeClasse>(ABase), Cours,
                                                       TableDeBase<TXiMatiere>(ABase));
  }

  TDateTime DateDeCoursEnSemaine(const TypeCours& ACours, int32_t ASemaine) const {
    return Places.DateDePlace(Places.PlaceAnnee(Cours.PlaceReelle(ACours), ASemaine));
  }

  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiJourFerie& Feries;
  TRequetesPlaces Places;
  TRequetesSubstituts Substituts;
  std::unique_ptr<TRequetesCoursDEleve> CoursDEleve;
};

TUtilitaireHttpEmploiDuTemps::TUtilitaireHttpEmploiDuTemps(TBaseXiMrv& ABaseXi,
                                                           TXmlDonnee& AXmlDonnee,
                                                           TUtilitaireDivers& ADivers,
                                                           const THorlogeSessions& AHorloge)
    : TConteneurHttp(ABaseXi, AXmlDonnee),
      FDivers(ADivers),
      FHorloge(AHorloge),
      FRequetes(std::make_unique<TRequetes>(ABaseXi)) {}

TUtilitaireHttpEmploiDuTemps::~TUtilitaireHttpEmploiDuTemps() = default;

void TUtilitaireHttpEmploiDuTemps::Verifier(bool ACondition, const std::string& AMessage) {
  if (!ACondition) throw EExceptionConsultationHttp(AMessage);
}

void TUtilitaireHttpEmploiDuTemps::DomaineDePlaces(uint32_t APremierePlace, uint32_t ADernierePlace,
                                                   TypeDomaine& ADomaine) const {
  ADomaine.Vider();
  int32_t premiere = 0;
  int32_t derniere = 0;
  bool ouvert = false;
  FRequetes->Places.PlaceSemaineEtSemaine(APremierePlace, premiere, ouvert);
  FRequetes->Places.PlaceSemaineEtSemaine(ADernierePlace, derniere, ouvert);
  if (premiere <= derniere) ADomaine.AjouterIntervalle(premiere, derniere);
}

TypeDomaine TUtilitaireHttpEmploiDuTemps::DomaineCoursHorsSubstitutions(uint32_t ACours) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return {};
  const TypeDomaine semaines = r.Cours.Donnees(ACours).DomaineCours;
  return semaines - r.Substituts.DomaineAnnuleCours(ACours, semaines, {cacSubstitut});
}

TypeDomaine TUtilitaireHttpEmploiDuTemps::DomaineSemainesSansCours(uint32_t ACours,
                                                                   const TypeDomaine& ADomaine) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return {};
  TypeDomaine sans = r.Substituts.DomaineAnnuleCours(ACours, ADomaine, kToutesCauses);
  const TypeCours& cours = r.Cours.Donnees(ACours);
  for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine)
    if (ADomaine.Contient(semaine) && r.Feries.EstJourFerie(r.DateDeCoursEnSemaine(cours, semaine)))
      sans.AjouterSemaine(semaine);
  return sans;
}

bool TUtilitaireHttpEmploiDuTemps::EstCoursAffichable(uint32_t ACours, int32_t ASemaine,
                                                      const TypeFiltreCours& AFiltre) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  const TypeDomaine semaines = SemaineSeule(ASemaine) * DomaineCoursHorsSubstitutions(ACours);
  if (semaines.EstVide()) return false;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  const TypeEtatCours etat = r.Cours.EtatCours(ACours);
  if ((etat != Impose && etat != Pose) || cours.StatutCours == ConseilDeClasse ||
      cours.Parente == CoursPere)
    return false;
  if (!AFiltre.GarderCoursAnnules && !DomaineSemainesSansCours(ACours, semaines).EstVide())
    return false;
  if (AFiltre.EnleverJoursFermes && r.Feries.EstJourFerie(r.DateDeCoursEnSemaine(cours, ASemaine)))
    return false;
  return true;
}

TypeCoursParSemaines TUtilitaireHttpEmploiDuTemps::CoursDeRessourceParSemaine(
    uint32_t ARessource, TypeHttpRessource AGenre, const TypeFiltreCours& AFiltre,
    uint32_t APremierePlace, uint32_t ADernierePlace) {
  TRequetes& r = *FRequetes;
  TypeCoursParSemaines resultat;
  TypeDomaine semaines;
  DomaineDePlaces(APremierePlace, ADernierePlace, semaines);
  TypeGenreRessource genre{};
  const bool eleve = AGenre == R::HttpRessource_Eleve;
  if (!eleve && !GenreRessourceDeHttp(AGenre, genre)) return resultat;
  for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    TypeEnsembleCardinal candidats;
    if (eleve) {
      if (r.CoursDEleve) {
        const TDateTime lundi = r.Places.DateDuJourSemaine(0, semaine);
        candidats = r.CoursDEleve->CoursDEleveEntreDates(ARessource, lundi, lundi + 6, 0,
                                                         {Impose, Pose}, {}, kStatutsListes);
      }
    } else {
      candidats = r.Liens.CoursDeRessource(genre, ARessource, kStatutsListes, SemaineSeule(semaine),
                                           {}, false);
    }
    for (uint32_t cours : candidats) {
      if (!EstCoursAffichable(cours, semaine, AFiltre)) continue;
      const TypeDomaine interet = SemaineSeule(semaine) * DomaineCoursHorsSubstitutions(cours);
      const TypeCours& ligne = r.Cours.Donnees(cours);
      const uint32_t debut = r.Places.PlaceAnnee(r.Cours.PlaceReelle(ligne), semaine);
      const uint32_t fin = debut + (ligne.Duree > 0 ? ligne.Duree - 1 : 0);
      if (debut < APremierePlace || fin > ADernierePlace) continue;
      if (AFiltre.NumeroMatiere != 0 && ligne.NumeroMatiere != AFiltre.NumeroMatiere) continue;
      resultat[cours].AjouterDomaine(interet);
    }
  }
  return resultat;
}

void TUtilitaireHttpEmploiDuTemps::RemplirDomainePresence(TParametresHttpConsultation& AParametres,
                                                          bool /*AAvecJoursStage*/) {
  TRequetes& r = *FRequetes;
  uint32_t ressource = 0;
  R genre = R::HttpRessource_Aucune;
  if (EspaceDUnEleve(AParametres.GenreEspace())) {
    ressource = AParametres.NumeroMembre;
    genre = static_cast<R>(AParametres.GenreMembre);
  } else {
    const boost::json::object* element =
        TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "Ressource");
    Verifier(element != nullptr && FXmlDonnee.GetNumeroEtGenreJSON(element, ressource, genre),
             "Erreur Ressource");
  }
  TypeFiltreCours filtre;
  filtre.GarderCoursAnnules = true;
  filtre.EnleverJoursFermes = true;
  const auto premierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(r.Annee.GetPremiereDate())));
  // The range ends with the last slot of the year's last day, so that its courses count.
  const auto dernierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(r.Annee.GetDerniereDate()) +
                                            static_cast<int32_t>(r.Grille.GetPlacesParJour()) - 1));
  TypeDomaine presence;
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  for (const auto& [cours, semaines] :
       CoursDeRessourceParSemaine(ressource, genre, filtre, premierePlace, dernierePlace)) {
    const TypeDomaine coursSemaines = r.Cours.Donnees(cours).DomaineCours * semaines;
    presence.AjouterDomaine(coursSemaines - DomaineSemainesSansCours(cours, annee));
  }
  TXmlUtilitaireProduit::CreerDomaine(AParametres.FJSONReponse, "Domaine", presence);
}

void TUtilitaireHttpEmploiDuTemps::RessourceDeLaRequete(TParametresHttpConsultation& AParametres,
                                                        uint32_t& ARessource, R& AGenre) {
  ARessource = AParametres.NumeroMembre;
  AGenre = static_cast<R>(AParametres.GenreMembre);
  const auto onglet = static_cast<TypeGenreOngletInternet>(AParametres.Onglet);
  const boost::json::object* element =
      TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "Ressource");
  const auto lire = [&](R AGenreImpose) {
    R genre = R::HttpRessource_Aucune;
    uint32_t numero = 0;
    FXmlDonnee.GetNumeroEtGenreJSON(element, numero, genre);
    ARessource = numero;
    AGenre = AGenreImpose == R::HttpRessource_Aucune ? genre : AGenreImpose;
  };
  using O = TypeGenreOngletInternet;
  switch (AParametres.GenreEspace()) {
    case Espace_Professeur:
    case Mobile_Professeur:
      if (onglet == O::Onglet_EmploiDuTempsClasse)
        lire(R::HttpRessource_Aucune);
      else if (onglet == O::Onglet_EmploiDuTempsSalle)
        lire(R::HttpRessource_Salle);
      else if (onglet == O::Onglet_EmploiDuTempsProfesseur)
        lire(R::HttpRessource_Enseignant);
      else
        AGenre = R::HttpRessource_Enseignant;
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Mobile_Eleve:
    case Mobile_Parent:
      AGenre = R::HttpRessource_Eleve;
      break;
    case Espace_Academie:
      AGenre = R::HttpRessource_Enseignant;
      break;
    case Espace_Etablissement:
      if (onglet == O::Onglet_Saisie_Absences)
        lire(R::HttpRessource_Enseignant);
      else if (onglet == O::Onglet_EmploiDuTempsClasse)
        lire(R::HttpRessource_Aucune);
      else if (onglet == O::Onglet_EmploiDuTempsSalle)
        lire(R::HttpRessource_Salle);
      break;
    default:
      break;
  }
}

void TUtilitaireHttpEmploiDuTemps::RemplirEmploiDuTemps(TParametresHttpConsultation& AParametres,
                                                        bool AAvecCoursAnnules) {
  TRequetes& r = *FRequetes;
  const boost::json::object* parametres = AParametres.FJSONParametres;
  TDateTime premiereDate = 0;
  TDateTime derniereDate = 0;
  std::string texte;
  uint32_t numeroSemaine = 0;
  const auto aujourdhui = std::floor(FHorloge.Maintenant());
  if (TJSONUtilitaire::GetVariable(parametres, "Domaine", texte,
                                   TypeHttpVariable::TypeHttpDomaine)) {
    r.Annee.BornesDomaine(THttpChaine::StringCourteToTypeDomaine(texte), premiereDate,
                          derniereDate);
  } else if (TJSONUtilitaire::GetCardinal(parametres, "NumeroSemaine", numeroSemaine)) {
    bool valide = false;
    const int32_t derniere = r.Annee.NumeroSemaineDeDate(r.Annee.GetDerniereDate(), valide);
    const int32_t semaine =
        std::min(std::max<int32_t>(1, static_cast<int32_t>(std::min<uint32_t>(numeroSemaine, 99))),
                 derniere);
    premiereDate = r.Annee.DateDebutSemaine(semaine);
    derniereDate = premiereDate + 6;
  } else if (TJSONUtilitaire::GetDateTime(parametres, "DateDebut", false, premiereDate)) {
    TDateTime fin = 0;
    if (TJSONUtilitaire::GetDateTime(parametres, "DateFin", false, fin)) {
      derniereDate = fin;
      if (aujourdhui >= std::floor(premiereDate) && aujourdhui <= std::floor(derniereDate))
        TXmlUtilitaireProduit::CreerInteger(AParametres.FJSONReponse, "PlaceCourante",
                                            FDivers.GetPlaceCourante(aujourdhui));
    } else {
      derniereDate = premiereDate;
      TXmlUtilitaireProduit::CreerInteger(AParametres.FJSONReponse, "PlaceCourante",
                                          FDivers.GetPlaceCourante(premiereDate));
    }
  } else {
    const int32_t semaine = r.Annee.NumeroSemaineAujourdhui(aujourdhui);
    premiereDate = r.Annee.DateDebutSemaine(semaine);
    derniereDate = premiereDate + 6;
  }
  premiereDate = std::floor(premiereDate);
  derniereDate = std::floor(derniereDate);
  if (premiereDate < std::floor(r.Annee.GetPremiereDate()) ||
      premiereDate > std::floor(r.Annee.GetDerniereDate()))
    return;
  const auto premierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(premiereDate)));
  const auto dernierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(derniereDate) +
                                            static_cast<int32_t>(r.Grille.GetPlacesParJour()) - 1));
  TypeFiltreCours filtre;
  filtre.GarderCoursAnnules = AAvecCoursAnnules;
  filtre.EnleverJoursFermes = true;
  if (FXmlDonnee.FMatiere)
    FXmlDonnee.FMatiere->GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "Matiere"),
                                       filtre.NumeroMatiere);
  uint32_t ressource = 0;
  R genre = R::HttpRessource_Aucune;
  RessourceDeLaRequete(AParametres, ressource, genre);
  AjouterListeCours(
      AParametres,
      CoursDeRessourceParSemaine(ressource, genre, filtre, premierePlace, dernierePlace), genre,
      ressource);
}

void TUtilitaireHttpEmploiDuTemps::AjouterListeCours(TParametresHttpConsultation& AParametres,
                                                     const TypeCoursParSemaines& ACours, R AGenre,
                                                     uint32_t ARessource) {
  boost::json::array* liste =
      TJSONUtilitaire::CreerTableau(&AParametres.FJSONReponse, "ListeCours");
  for (const auto& [cours, semaines] : ACours)
    for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      TypeGenreRessource genre{};
      Verifier(AGenre == R::HttpRessource_Eleve || GenreRessourceDeHttp(AGenre, genre),
               "erreur genre ressource");
      if (auto element = CoursToJSON(AParametres, cours, AGenre, ARessource, SemaineSeule(semaine)))
        TJSONUtilitaire::AddElement(liste, std::move(*element));
    }
}

uint8_t TUtilitaireHttpEmploiDuTemps::StatutCoursEnSemaines(uint32_t ACours,
                                                            const TypeDomaine& ASemaines) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return EnseignementNormal;
  if (!DomaineSemainesSansCours(ACours, ASemaines).EstVide()) return EnseignementAnnule;
  return r.Cours.Donnees(ACours).StatutCours;
}

std::optional<boost::json::object> TUtilitaireHttpEmploiDuTemps::CoursToJSON(
    TParametresHttpConsultation& AParametres, uint32_t ACours, R AGenre, uint32_t ARessource,
    const TypeDomaine& ASemaines) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours) || ASemaines.EstVide()) return std::nullopt;
  const int32_t semaine = ASemaines.PremiereSemaine();
  const TypeCours& cours = r.Cours.Donnees(ACours);
  TXmlUtilitaireXi coursXml(r.Cours, nullptr);
  coursXml.SetXmlDonnee(&FXmlDonnee);
  boost::json::object element =
      coursXml.ArticleToJSON(ACours, {}, StatutCoursEnSemaines(ACours, ASemaines), -1, true);
  const uint32_t place = r.Cours.PlaceReelle(cours);
  TXmlUtilitaireProduit::CreerInteger(element, "Debut", static_cast<int32_t>(place));
  TXmlUtilitaireProduit::CreerInteger(
      element, "Fin", static_cast<int32_t>(place + (cours.Duree > 0 ? cours.Duree - 1 : 0)));
  TXmlUtilitaireProduit::CreerDateTime(
      element, "DateDuCours", r.Places.DateHeureDePlace(r.Places.PlaceAnnee(place, semaine), false),
      true);
  const uint32_t matiere = cours.NumeroMatiere;
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  const auto couleur = static_cast<int32_t>(matieres.CouleurMatiere(matiere));
  TXmlUtilitaireProduit::CreerColor(element, "CouleurFond", couleur);
  TXmlUtilitaireProduit::CreerColor(element, "CouleurTexte", CouleurTexteSurFond(couleur));
  // The contents as the resource sees them.
  const TypeEnsemblesRessources ressources = r.Liens.RessourcesDeCoursParGenre(ACours, ASemaines);
  boost::json::array contenus;
  if (FXmlDonnee.FMatiere && matiere != 0 && matieres.ArticleExiste(matiere))
    contenus.push_back(FXmlDonnee.FMatiere->ArticleToJSON(
        matiere, matieres.Donnees(matiere).Libelle, static_cast<int64_t>(R::HttpRessource_Matiere),
        -1, true));
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  if (AGenre != R::HttpRessource_Enseignant)
    for (uint32_t professeur : ressources[TypeGenreRessource::Professeur])
      if (professeurs.ArticleExiste(professeur))
        contenus.push_back(TJSONUtilitaire::CreerObjet(
            static_cast<int64_t>(R::HttpRessource_Enseignant),
            NomEtPrenomXmlUtilitaire(professeurs.Donnees(professeur).Nom,
                                     professeurs.Donnees(professeur).Prenom, false),
            -1));
  if (AGenre != R::HttpRessource_Groupe && FXmlDonnee.FGroupe)
    for (uint32_t groupe : ressources[TypeGenreRessource::Groupe])
      contenus.push_back(FXmlDonnee.FGroupe->ArticleToJSON(
          groupe, {}, static_cast<int64_t>(R::HttpRessource_Groupe), -1, true));
  if (AGenre != R::HttpRessource_Classe && AGenre != R::HttpRessource_Eleve && FXmlDonnee.FClasse)
    for (uint32_t classe : ressources[TypeGenreRessource::Classe])
      contenus.push_back(FXmlDonnee.FClasse->ArticleToJSON(
          classe, {}, static_cast<int64_t>(R::HttpRessource_Classe), -1, true));
  TypeEnsembleCardinal classesDesParties;
  FDivers.GetClassesDesParties(ressources[TypeGenreRessource::PartieDivision].Items(),
                               classesDesParties);
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  for (uint32_t classe : classesDesParties)
    if (classes.ArticleExiste(classe))
      contenus.push_back(
          TJSONUtilitaire::CreerObjet(58, "<" + classes.Donnees(classe).Nom + ">", -1));
  auto& salles = TableDeBase<TXiSalle>(FBaseXi);
  if (AGenre != R::HttpRessource_Salle)
    for (uint32_t salle : ressources[TypeGenreRessource::Salle])
      if (salles.ArticleExiste(salle))
        contenus.push_back(TJSONUtilitaire::CreerObjet(static_cast<int64_t>(R::HttpRessource_Salle),
                                                       salles.Donnees(salle).Nom, -1));
  element["Contenus"] = std::move(contenus);
  (void)AParametres;
  (void)ARessource;
  return element;
}

}  // namespace calvane
