/*
 * Gathers a pupil's observations to the parents for the school year into display rows, then sorts
 * and numbers them. Remplir copies each record and asks for the author's name in two layouts, one
 * to show and one to sort by. The rank is written after the sort, and Ligne reads the rows back by
 * that order.
 */
#include "web/viescolaire/AffichageListeObservation.h"

#include <algorithm>
#include <cmath>

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// The display formatter's layout of an author's name.
constexpr int32_t KModeRedacteur = 6;

}  // namespace

void TAffichageListeObservation::Remplir(uint32_t AEleve) {
  FLignes.clear();
  auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(FBase);
  const auto* professeurs = FBase.Requetes<TRequetesVisuProfesseur>();
  const auto* personnels = FBase.Requetes<TRequetesVisuPersonnel>();
  // Both ends of the school year are cut to whole days before the query.
  for (uint32_t numero : observations.ObservationsDeGenreDEleveEntreJours(
           AEleve, OVS_ObservationParent, std::floor(annee.GetPremiereDate()),
           std::floor(annee.GetDerniereDate()))) {
    const TypeObservationIndividuEleve& observation = observations.Donnees(numero);
    TypeAffObservation ligne;
    ligne.Commentaire = observation.Commentaire;
    ligne.Date = observation.DTObservation;
    ligne.DTVisuWeb = observation.DTVisuWeb;
    ligne.PublieeWeb = observation.PublicationWeb;
    ligne.GenreIndividu = observation.GenreIndividu;
    ligne.NumeroIndividu = observation.NumeroIndividu;
    ligne.NumeroObservationIndElv = numero;
    // Only staff and teachers are named.
    if (observation.GenreIndividu == GIA_Personnel && personnels) {
      ligne.Redacteur = personnels->Nom(observation.NumeroIndividu, KModeRedacteur);
      // The sort name has its own layout, so the order of the rows need not follow the text shown
      // in Redacteur. For other kinds of author both names stay empty.
      ligne.TriNomRedacteur = personnels->Nom(observation.NumeroIndividu, MNP_Nom_Prenom);
    } else if (observation.GenreIndividu == GIA_Professeur && professeurs) {
      ligne.Redacteur = professeurs->Nom(observation.NumeroIndividu, KModeRedacteur);
      ligne.TriNomRedacteur = professeurs->Nom(observation.NumeroIndividu, MNP_Nom_Prenom);
    }
    FLignes.push_back(std::move(ligne));
  }
  std::stable_sort(
      FLignes.begin(), FLignes.end(),
      [](const TypeAffObservation& AGauche, const TypeAffObservation& ADroite) {
        // The whole value is compared, time included: 45000.25 comes before 45000.5 whoever wrote
        // them, and the author decides only between equal moments.
        if (AGauche.Date != ADroite.Date) return AGauche.Date < ADroite.Date;
        if (const int nom = ComparerChainesSelon(AGauche.TriNomRedacteur, ADroite.TriNomRedacteur,
                                                 kComparaisonIgnorerCasse))
          return nom < 0;
        if (const int texte = ComparerChainesSelon(AGauche.Commentaire, ADroite.Commentaire,
                                                   kComparaisonIgnorerCasse))
          return texte < 0;
        // An observation not yet seen holds 0 and so comes before a seen one that is otherwise
        // equal.
        return AGauche.DTVisuWeb < ADroite.DTVisuWeb;
      });
  // ChampTri starts at 0, whereas Ligne counts from 1.
  for (size_t rang = 0; rang < FLignes.size(); ++rang)
    FLignes[rang].ChampTri = static_cast<int32_t>(rang);
}

const TypeAffObservation& TAffichageListeObservation::Ligne(size_t ARang) const {
  // Static, so the reference returned for rank 0 or a rank past the end stays valid after the
  // call.
  static const TypeAffObservation vide;
  return ARang >= 1 && ARang <= FLignes.size() ? FLignes[ARang - 1] : vide;
}

}  // namespace calvane
