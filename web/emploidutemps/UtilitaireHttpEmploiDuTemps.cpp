#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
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
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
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
                                                           TUtilitaireDivers& ADivers)
    : TConteneurHttp(ABaseXi, AXmlDonnee),
      FDivers(ADivers),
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

}  // namespace calvane
