/*
 * Refuses places where too few occurrences of a room group are left for the evaluated course. One
 * table of intermediate values holds what remains per week and place. Initialiser fills it,
 * Appliquer takes one off for each place a cousin occupies, and Finaliser compares it with the
 * need in the mode without limit. In the limited mode the need is already deducted at the start,
 * and refusals go through the decrements. FGenants lives from Initialiser to Finaliser, so
 * Appliquer cannot run outside that span.
 */
#include "timetable/contraintes/MrvContrainteNonSimultaneiteGroupeDeSalles.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(
    TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, {DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure},
                                DiagPicOccupation) {
  SetNombreValeursIntermediaires(1);
}

// A room with a single occurrence is left out: the constraint makes sense only where several can
// be in use at once.
bool TContrainteNonSimultaneiteGroupeDeSalles::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  return ressource.Genre == Salle &&
         OccurrencesRessource(contexte.Base(), Salle, ressource.Numero) > 1;
}

// This choice must stay the same through one evaluation. It decides what the table holds, the
// plain number of free occurrences or that number less the need, and so how the values are to be
// read.
bool TContrainteNonSimultaneiteGroupeDeSalles::SansLimite() const {
  const TContexteContraintesCours& contexte = ContexteCours();
  return contexte.CoursAEvaluerPlus.Parente == CoursPere ||
         contexte.OptionsEvaluation.Contient(oeAvecRessourceARemplacer);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Initialiser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t places = contexte.InfoBase.PlacesParSemaine;
  FGenants = std::make_unique<TGenantsParPlace>(static_cast<int32_t>(places));
  FOuGroupeSalleOccupe.assign(places, TypeDomaine{});
  FOuGroupeSalleOccupeVerrouille.assign(places, TypeDomaine{});
  FTropDemande = false;
  const auto occurrences = static_cast<int32_t>(
      OccurrencesRessource(contexte.Base(), Salle, contexte.RessourceAEvaluer.Numero));
  TValeursIntermediaires& libres = *ValeursIntermediaires();
  if (SansLimite()) {
    libres.InitialiserValeurs(occurrences, ADomaine);
    return;
  }
  const int32_t necessaires = contexte.NbOccurrencesRessourceNecessaires;
  // The group is too small even when empty, so the whole week is refused at once. FTropDemande
  // then makes Appliquer ignore the cousins, which could change nothing.
  if (occurrences < necessaires) {
    FTropDemande = true;
    libres.InitialiserValeurs(0, ADomaine);
    // places is unsigned, so places - 1 would wrap on an empty grid.
    if (places > 0)
      InterdireSemaineEntiere(AValeursPlaces, ADomaine, places - 1, DiagOccupe,
                              DiagnoPourRessource);
    return;
  }
  // The value reaches 0 exactly when too few occurrences remain. With 4 occurrences and 2 needed
  // it starts at 3: two cousins leave 1, as two rooms are still free, and a third leaves 0, as
  // only one is.
  libres.InitialiserValeurs(occurrences - necessaires + 1, ADomaine);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                         const TypeDomaine& ADomaine) {
  if (FTropDemande) return;
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  const bool verrouille = DiagnosticOccupationCousin(cousin) == DiagOccupeVerrouilleDure;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  // parJour is tested first because it divides on the same line.
  if (parJour == 0 || !contexte.JourEstAEvaluer(place / parJour)) return;
  const TypeDomaine semaines =
      contexte.DomaineLienStdRcrMemeJour(SemainesFrequenceCousin(base, cousin, ADomaine));
  if (semaines.EstVide()) return;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const bool limitee = !SansLimite();
  // A cousin of zero duration still occupies one place, and the end is cut to the table size so
  // that q stays a valid index.
  const uint32_t fin = std::min<uint32_t>(place + std::max<uint32_t>(cousin.Duree, 1),
                                          static_cast<uint32_t>(FOuGroupeSalleOccupe.size()));
  for (uint32_t q = place; q < fin; ++q) {
    (verrouille ? FOuGroupeSalleOccupeVerrouille : FOuGroupeSalleOccupe)[q].AjouterDomaine(
        semaines);
    // The cousin is recorded before the decrement below, so the list passed there for this place
    // already includes it.
    FGenants->AjouterGenant(cousin.NumeroCoursPere, static_cast<int32_t>(q), semaines, true);
    PlagerViolation(q, q, pvTransitoire, kSansLimiteDemiJournee, kSansLimiteDemiJournee);
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      // The tables also hold the marks of earlier cousins, so a locked one takes precedence: an
      // ordinary cousin that shares its place and week is reported with the locked diagnostic too.
      const TypeDiagnostic diagnostic = FOuGroupeSalleOccupeVerrouille[q].Contient(semaine)
                                            ? DiagOccupeVerrouilleDure
                                        : FOuGroupeSalleOccupe[q].Contient(semaine) ? DiagOccupe
                                                                                    : DiagAucun;
      ValeursIntermediaires()->DecrementerValSurPlaceLimitee(
          semaine, q, duree, masque, 1, diagnostic, DiagnoPourRessource,
          FGenants->GetTGenants(static_cast<int32_t>(q), semaine), limitee);
    }
  }
}

void TContrainteNonSimultaneiteGroupeDeSalles::Finaliser(TValeursPlaces& AValeursPlaces,
                                                         const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const TValeursIntermediaires* libres = ValeursIntermediaires();
  if (SansLimite() && !FTropDemande && libres) {
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine; ++jour) {
        // A course longer than the day has no start, and parJour - duree would wrap in the loop
        // below.
        if (!contexte.JourEstAEvaluer(jour) || duree > parJour) continue;
        const uint32_t debutJour = jour * parJour;
        for (uint32_t debut = debutJour; debut <= debutJour + parJour - duree; ++debut) {
          TypeDiagnostic cause = DiagAucun;
          // Each place the course would cover is checked. An ordinary cause can still turn into
          // the locked one further on, while the locked one ends the search and is never replaced.
          for (uint32_t q = debut; q < debut + duree && cause != DiagOccupeVerrouilleDure; ++q) {
            // The need can vary along the course, so the mask is read at the offset from its
            // start; without a mask it is 1. With 3 occurrences and 2 cousins, 1 is left: a need
            // of 1 plus an increment of 1 exceeds it and the start is refused.
            const int32_t besoin =
                (masque ? masque->GetNombreNecessairesHebdomadaire(semaine, q - debut) : 1) +
                contexte.IncrementNbSallesNecessaire;
            if (besoin > libres->GetValeur(semaine, q))
              cause = FOuGroupeSalleOccupeVerrouille[q].Contient(semaine) ? DiagOccupeVerrouilleDure
                                                                          : DiagOccupe;
          }
          if (cause == DiagAucun) continue;
          PlagerViolation(debut, debut + duree - 1, pvTransitoire, kSansLimiteDemiJournee,
                          kSansLimiteDemiJournee);
          AValeursPlaces.InterdirePlace(
              semaine, debut, cause, DiagnoPourRessource, false,
              FGenants->GetTGenants(static_cast<int32_t>(debut), semaine));
          // The same start is refused twice, first for its cause with the hindering courses, then
          // for the occupation peak without them.
          AValeursPlaces.InterdirePlace(semaine, debut, DiagPicOccupation, DiagnoPourRessource,
                                        false);
        }
      }
    }
  }
  // The hindering lists were last read above, so they can be released before the base class
  // closes.
  FGenants.reset();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
