/*
 * Builds a two-level list of a pupil's school-life events, with one parent line per subject
 * followed by its event lines. Remplir works out the requested subject, matches each event with
 * the lessons it meets, and collects the resulting lines by subject in a map. It then sorts the
 * groups and flattens them into FLignes, where a line's number is its position plus one. Fils
 * relies on those numbers to find the children of a parent, so lines must not be renumbered or
 * removed singly.
 */
#include "web/viescolaire/AffichageListeDetailVSEleveParCours.h"

#include <algorithm>
#include <map>

#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The weeks a lesson may meet.
constexpr int32_t KDerniereSemaine = 55;

// One subject while the list is being built. Both parts are moved into FLignes at the end, so a
// group is spent once it has been flattened.
struct TGroupeMatiere {
  TypeAffLigneDetailVSEleveParCours Pere;
  std::vector<TypeAffLigneDetailVSEleveParCours> Evenements;
};

}  // namespace

void TAffichageListeDetailVSEleveParCours::Remplir(const TDemandeDetailVieScolaire& AEvenements,
                                                   const TDemandeDetailParCours& ADemande) {
  FLignes.clear();
  auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         ParametresDeBase<TParametresGrille>(FBase), annee);
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  auto& matieres = TableDeBase<TXiMatiere>(FBase);
  auto* coursDEleve = FBase.Requetes<TRequetesCoursDEleve>();
  const uint32_t eleve = AEvenements.Eleve;
  // A pupil may follow a lesson under a subject of his own (his part of a shared lesson): the
  // lesson's subject stands only when he has none there.
  const auto matiereDuCours = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
    const uint32_t propre =
        coursDEleve ? coursDEleve->MatiereDuCoursPourEleve(ACours, eleve, 0, ASemaines) : 0;
    return propre != 0 ? propre : tableCours.Donnees(ACours).NumeroMatiere;
  };
  // The requested subject is the one the pupil has in that lesson during the week of the count
  // date. It stays 0 when the lesson does not exist.
  FMatiereDemandee = 0;
  if (tableCours.ArticleExiste(ADemande.Cours)) {
    bool valide = false;
    TypeDomaine semaine;
    semaine.AjouterSemaine(annee.NumeroSemaineDeDate(AEvenements.DateComptage, valide));
    FMatiereDemandee = matiereDuCours(ADemande.Cours, semaine);
  }

  std::map<uint32_t, TGroupeMatiere> groupes;
  // Creates the parent line the first time a subject is met and returns the same group afterwards.
  // A map keeps its elements in place when others are added, so these references and the pointers
  // taken later stay valid. A parent starts unfolded if all subjects are wanted or if it is the
  // requested one.
  const auto groupe = [&](uint32_t AMatiere) -> TGroupeMatiere& {
    auto [position, nouveau] = groupes.try_emplace(AMatiere);
    if (nouveau) {
      TypeAffLigneDetailVSEleveParCours& pere = position->second.Pere;
      pere.ColonneDetail = AEvenements.Colonne;
      pere.NumeroMatiere = AMatiere;
      if (matieres.ArticleExiste(AMatiere)) pere.Matiere = matieres.Donnees(AMatiere);
      pere.EstHorsCours = AMatiere == matieres.MatiereVide();
      pere.EstDeployee = ADemande.ToutesMatieres || AMatiere == FMatiereDemandee;
    }
    return position->second;
  };

  for (const TEvenementDetailVieScolaire& evenement :
       EvenementsDetailVieScolaire(FBase, places, AEvenements, FHorloge.Maintenant())) {
    // The event is cut to the counted range, and the outer max keeps the end from falling before
    // the start. With a range of 100 to 120, an event from 95 to 103 becomes 100 to 103.
    const uint32_t debut = std::max(AEvenements.PlaceComptage, evenement.PlaceDebut);
    const uint32_t fin = std::max(debut, std::min(evenement.PlaceFin, AEvenements.PlaceFin));
    TypeAffLigneDetailVSEleveParCours modele;
    modele.ColonneDetail = evenement.Colonne;
    modele.NumeroRessource = eleve;
    modele.PlaceDebut = evenement.PlaceDebut;
    modele.PlaceFin = evenement.PlaceFin;
    // Length of the whole event, not of the part kept: 9 places for 95 to 103. Only exclusions use
    // it.
    const uint32_t longueur = evenement.PlaceFin - evenement.PlaceDebut + 1;
    bool rencontre = false;
    if (!evenement.HorsCours && coursDEleve) {
      MappingCardinalDomaine rencontres;
      coursDEleve->CoursDEleveALaPlaceAvecDomaines(eleve, debut, rencontres, 0, {}, fin);
      for (uint32_t cours : rencontres.Keys()) {
        if (!tableCours.ArticleExiste(cours)) continue;
        const TypeCours& ligneCours = tableCours.Donnees(cours);
        // Set before the subject filter, so that an event meeting only other subjects is dropped
        // below instead of being listed as outside lessons.
        rencontre = true;
        const TypeDomaine semaines = rencontres.GetValue(cours);
        const uint32_t matiere = matiereDuCours(cours, semaines);
        if (!ADemande.ToutesMatieres && matiere != FMatiereDemandee) continue;
        // A duration of 0 is taken as one place; otherwise the last place would fall before the
        // first.
        const uint32_t duree = std::max<uint32_t>(ligneCours.Duree, 1);
        // A lesson can be met in several weeks of a long event, and each week gives its own line.
        for (int32_t semaine = 1; semaine <= KDerniereSemaine; ++semaine) {
          if (!semaines.Contient(semaine)) continue;
          const uint32_t premiere = places.PlaceAnnee(ligneCours.Place, semaine);
          const uint32_t derniere = premiere + duree - 1;
          TypeAffLigneDetailVSEleveParCours ligne;
          ligne.ColonneDetail = modele.ColonneDetail;
          ligne.NumeroRessource = eleve;
          ligne.NumeroCours = cours;
          ligne.PlaceDebut = modele.PlaceDebut;
          ligne.PlaceFin = modele.PlaceFin;
          if (evenement.Colonne == ccAbsence) {
            // An absence is charged to a lesson only where the two overlap. For a lesson on places
            // 200 to 203 and an absence from 202 to 210, the line covers 202 to 203 and counts 2
            // missed places. Without overlap that week gives no line.
            const uint32_t avant = std::max(premiere, debut);
            const uint32_t apres = std::min(derniere, fin);
            if (apres < avant) continue;
            ligne.DateDebut = places.DateHeureDePlace(avant, false);
            ligne.DateFin = places.DateHeureDePlace(apres, true);
            ligne.PlacesManquees = apres - avant + 1;
          } else {
            // Other events are not cut to the lesson: each line shows the dates of the counted
            // part of the event.
            ligne.DateDebut = places.DateHeureDePlace(debut, false);
            ligne.DateFin = places.DateHeureDePlace(fin, true);
            ligne.PlacesManquees = evenement.Colonne == ccExclusion ? longueur : 0;
          }
          // No line may count more places than its lesson has, so an exclusion of 9 places over a
          // lesson of 2 counts 2.
          ligne.PlacesManquees = std::min(ligne.PlacesManquees, duree);
          AffecterEvenementDetail(ligne, evenement);
          groupe(matiere).Evenements.push_back(std::move(ligne));
        }
      }
    }
    // An event that meets no lesson stands under the subject without label; one that meets
    // only lessons of other subjects is not shown.
    if (rencontre) continue;
    // This line ignores the subject filter and appears even when a single subject is asked for. No
    // lesson is there to limit its missed places.
    TypeAffLigneDetailVSEleveParCours ligne;
    ligne.ColonneDetail = modele.ColonneDetail;
    ligne.NumeroRessource = eleve;
    ligne.PlaceDebut = modele.PlaceDebut;
    ligne.PlaceFin = modele.PlaceFin;
    ligne.DateDebut = places.DateHeureDePlace(debut, false);
    ligne.DateFin = places.DateHeureDePlace(fin, true);
    ligne.PlacesManquees = evenement.Colonne == ccAbsence     ? fin - debut + 1
                           : evenement.Colonne == ccExclusion ? longueur
                                                              : 0;
    AffecterEvenementDetail(ligne, evenement);
    groupe(matieres.MatiereVide()).Evenements.push_back(std::move(ligne));
  }

  // The absence just before the roll call of the teacher's previous lesson it missed.
  if (AEvenements.Colonne == ccAbsence && tableCours.ArticleExiste(ADemande.Cours) &&
      TableDeBase<TXiProfesseur>(FBase).ArticleExiste(ADemande.Professeur))
    if (auto* absences = FBase.Requetes<TRequetesAbsenceEleve>()) {
      bool valide = false;
      const int32_t semaine = annee.NumeroSemaineDeDate(AEvenements.DateComptage, valide);
      // Looked up with find rather than through groupe, which would create an empty parent for the
      // subject.
      auto position = groupes.find(FMatiereDemandee);
      if (position != groupes.end() && absences->EstAbsentAuCoursPrecedent(
                                           eleve, ADemande.Professeur, ADemande.Cours, semaine)) {
        // Among the events that began before the roll call, only the line ending last is marked.
        // PlaceDebut is that of the whole event, so several lines of one absence may qualify and
        // their end dates decide. On equal ends the first found is kept.
        TypeAffLigneDetailVSEleveParCours* derniere = nullptr;
        for (TypeAffLigneDetailVSEleveParCours& ligne : position->second.Evenements)
          if (ligne.PlaceDebut < ADemande.PlaceDebut &&
              (!derniere || ligne.DateFin > derniere->DateFin))
            derniere = &ligne;
        if (derniere) derniere->AbsentAuDernierCoursDuProf = true;
      }
    }

  // Pointers are sorted rather than the groups, whose order in the map is fixed by subject number.
  // Without the label index, that number is also the order of display.
  std::vector<TGroupeMatiere*> ordre;
  for (auto& [matiere, contenu] : groupes)
    if (!contenu.Evenements.empty()) ordre.push_back(&contenu);
  auto* tri = matieres.IndexLibelleCode();
  std::stable_sort(ordre.begin(), ordre.end(),
                   [tri](const TGroupeMatiere* AGauche, const TGroupeMatiere* ADroite) {
                     return tri ? tri->RangDeNumero(AGauche->Pere.NumeroMatiere) <
                                      tri->RangDeNumero(ADroite->Pere.NumeroMatiere)
                                : AGauche->Pere.NumeroMatiere < ADroite->Pere.NumeroMatiere;
                   });
  for (TGroupeMatiere* contenu : ordre) {
    // Numbers run from 1 over parents and events together: a parent numbered 1 with two events
    // takes 1 to 3, and the next parent is 4.
    contenu->Pere.NumeroArticle = static_cast<uint32_t>(FLignes.size() + 1);
    contenu->Pere.Visible = true;
    // Copied before the parent is moved into the list, because the events below still need both
    // values.
    const uint32_t article = contenu->Pere.NumeroArticle;
    const bool deployee = contenu->Pere.EstDeployee;
    FLignes.push_back(std::move(contenu->Pere));
    std::stable_sort(
        contenu->Evenements.begin(), contenu->Evenements.end(),
        [](const auto& AGauche, const auto& ADroite) { return AGauche.DateFin < ADroite.DateFin; });
    for (TypeAffLigneDetailVSEleveParCours& ligne : contenu->Evenements) {
      ligne.NumeroArticle = static_cast<uint32_t>(FLignes.size() + 1);
      ligne.NumeroArticlePere = article;
      // Read back by index, since each push_back may reallocate the list and would leave a kept
      // reference dangling.
      ligne.NumeroMatiere = FLignes[article - 1].NumeroMatiere;
      // Events of a folded parent are in the list all the same, but not visible.
      ligne.Visible = deployee;
      ligne.EstDeployee = deployee;
      FLignes.push_back(std::move(ligne));
    }
  }
  // The sort value is the final position from 0, so sorting on it restores each parent directly
  // followed by its events.
  for (size_t rang = 0; rang < FLignes.size(); ++rang)
    FLignes[rang].ValeurTri = static_cast<int32_t>(rang);
}

// The pointers lead into FLignes and last only until the next filling. An event line gives an
// empty result, as no line names it as parent.
std::vector<const TypeAffLigneDetailVSEleveParCours*> TAffichageListeDetailVSEleveParCours::Fils(
    const TypeAffLigneDetailVSEleveParCours& ALigne) const {
  std::vector<const TypeAffLigneDetailVSEleveParCours*> fils;
  // The test against 0 keeps an argument without a number from collecting the lines that have no
  // parent.
  for (const TypeAffLigneDetailVSEleveParCours& ligne : FLignes)
    if (ligne.NumeroArticlePere != 0 && ligne.NumeroArticlePere == ALigne.NumeroArticle)
      fils.push_back(&ligne);
  return fils;
}

}  // namespace calvane
