/*
 * Gathers the half-days or days that cousins fill, then refuses the course the slots that do not
 * continue them. Initialiser must run first, since it picks the half-day or whole-day mode and
 * empties the accumulated weeks; each Appliquer call then adds the weeks of one cousin, and
 * Finaliser turns the total into refusals. Nothing is refused while cousins are still coming in,
 * because a gap between two filled slots shows only once both are known. Weeks stay separate
 * throughout, so a week without a cousin is left unrestricted.
 */
#include "timetable/contraintes/MrvContrainteSuccessionImposee.h"

#include <algorithm>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

constexpr uint32_t kMatin = 0;
constexpr uint32_t kApresMidi = 1;
constexpr uint32_t kJournee = 2;

}  // namespace

TContrainteSuccessionImposee::TContrainteSuccessionImposee(TBaseXiMrv* ABase,
                                                           TContrainteCoupleMatieres& ACouple)
    : TContrainteTransitoireGlobale(
          ABase, {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
          DiagEnchainementImposeJournee, &ACouple),
      FCouple(ACouple) {}

void TContrainteSuccessionImposee::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  auto& lignes = TableDeBase<TXiContrainteMatiereClasse>(ContexteCours().Base());
  const uint32_t numero = FCouple.NumeroContrainte(SuccessionImposee);
  // Whole days are the default: only an existing row set to gsiDemiJournee switches to half-days.
  FParJoursEntiers = !lignes.ArticleExiste(numero) ||
                     lignes.Donnees(numero).GenreSuccessionImposee != gsiDemiJournee;
  for (auto& jour : FDomaineRempli)
    for (auto& creneau : jour) creneau = {};
  FDomaineAvecCousins = {};
}

void TContrainteSuccessionImposee::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                             const TypeDomaine& ADomaine) {
  if (!FCouple.CousinAMatiere1() && !FCouple.CousinAMatiere2()) return;
  TypePlaceCousin cousin;
  // The day is checked because it indexes the seven entries of FDomaineRempli.
  if (!PlaceDuCousin(cousin) || cousin.Jour >= FDomaineRempli.size()) return;
  const TypeDomaine semaines = ADomaine * FCouple.DomainePresence() * cousin.Cours->DomaineCours;
  if (semaines.EstVide()) return;
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(ContexteCours().Base());
  // Index 0 takes each cousin, index 1 only those of period SemaineAB. Finaliser reads index 1
  // once its walk has left the week, so only those cousins reach round from one end of the week to
  // the other.
  auto remplir = [&](uint32_t AMoitie) {
    std::array<TypeDomaine, 2>& rempli = FDomaineRempli[cousin.Jour][AMoitie];
    rempli[0].AjouterDomaine(semaines);
    if (cousin.Cours->Periode == SemaineAB) rempli[1].AjouterDomaine(semaines);
  };
  if (FParJoursEntiers) {
    remplir(kJournee);
  } else {
    const bool matin = cousin.Position < grille.GetDebutDemiPension();
    // Its last place, not the one after it, says whether it reaches the afternoon.
    const bool soir =
        cousin.Position + std::max<uint32_t>(cousin.Duree, 1) - 1 >= grille.GetFinDemiPension();
    // A cousin lying wholly inside the pause is neither matin nor soir and fills both halves. With
    // a pause from 4 to 6, places 4 and 5 fill both, places 3 to 5 the morning only, and places 3
    // to 6 both.
    if (matin || !soir) remplir(kMatin);
    if (soir || !matin) remplir(kApresMidi);
  }
  FDomaineAvecCousins.AjouterDomaine(semaines);
}

// A whole day counts as off only when both its halves are.
bool TContrainteSuccessionImposee::EstLibre(const TypeCreneau& ACreneau) const {
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(ContexteCours().Base());
  const auto jour = static_cast<int32_t>(ACreneau.Jour);
  if (ACreneau.Moitie == kJournee)
    return grille.GetJoursLibres(0, jour) && grille.GetJoursLibres(1, jour);
  return grille.GetJoursLibres(static_cast<int32_t>(ACreneau.Moitie), jour);
}

// AEnroule is set here but never cleared, so a caller that passes the same variable along a walk
// still knows, steps later, that the week was left.
TContrainteSuccessionImposee::TypeCreneau TContrainteSuccessionImposee::Voisin(
    const TypeCreneau& ACreneau, bool AApres, bool& AEnroule) const {
  // At least one day, or jours - 1 would wrap below zero.
  const uint32_t jours = std::clamp<uint32_t>(ContexteCours().InfoBase.JoursParSemaine, 1, 7);
  auto jourSuivant = [&](uint32_t AJour) {
    if (AJour + 1 < jours) return AJour + 1;
    AEnroule = true;
    return 0U;
  };
  auto jourPrecedent = [&](uint32_t AJour) {
    if (AJour > 0) return AJour - 1;
    AEnroule = true;
    return jours - 1;
  };
  if (ACreneau.Moitie == kJournee)
    return {AApres ? jourSuivant(ACreneau.Jour) : jourPrecedent(ACreneau.Jour), kJournee};
  if (AApres)
    return ACreneau.Moitie == kMatin ? TypeCreneau{ACreneau.Jour, kApresMidi}
                                     : TypeCreneau{jourSuivant(ACreneau.Jour), kMatin};
  return ACreneau.Moitie == kApresMidi ? TypeCreneau{ACreneau.Jour, kMatin}
                                       : TypeCreneau{jourPrecedent(ACreneau.Jour), kApresMidi};
}

void TContrainteSuccessionImposee::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const uint32_t jours = std::min<uint32_t>(info.JoursParSemaine, 7);
  const uint32_t parJour = info.PlacesParJour;
  Violable().PlagerViolationSemaine();
  Violable().PreViolation.FIdentite.FPlage = pvTransitoire;
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      FCouple.NumeroContrainte(SuccessionImposee);
  if (!FDomaineAvecCousins.EstVide() && jours > 0 && parJour > 0) {
    const std::vector<uint32_t> moities = FParJoursEntiers
                                              ? std::vector<uint32_t>{kJournee}
                                              : std::vector<uint32_t>{kMatin, kApresMidi};
    // [day][slot][week]: 1 after a filled slot, 2 before one, 4 filled.
    std::array<std::array<std::array<uint8_t, 53>, 3>, 7> marques{};
    // A walk makes at most one full round, 10 steps for 5 days of 2 halves, so it ends even when
    // every slot is off.
    const size_t tour = static_cast<size_t>(jours) * moities.size();
    for (uint32_t jour = 0; jour < jours; ++jour)
      for (uint32_t moitie : moities) {
        const auto& rempli = FDomaineRempli[jour][moitie];
        for (const bool apres : {true, false}) {
          bool enroule = false;
          TypeCreneau creneau{jour, moitie};
          // The neighbour is marked before it is tested, and the walk goes on only through slots
          // that are off. With five whole days, day 3 filled and day 4 off, going forward marks
          // day 4, wraps, marks day 0 for weekly cousins, and stops there if day 0 is worked.
          for (size_t pas = 0; pas < tour; ++pas) {
            creneau = Voisin(creneau, apres, enroule);
            const TypeDomaine& semaines = rempli[enroule ? 1 : 0];
            for (int32_t semaine = 1; semaine <= 52; ++semaine)
              if (semaines.Contient(semaine))
                marques[creneau.Jour][creneau.Moitie][static_cast<size_t>(semaine)] |=
                    apres ? 1 : 2;
            if (!EstLibre(creneau)) break;
          }
        }
        // Adding 4 keeps a filled slot from ever equalling 3, even with filled neighbours on both
        // sides.
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
          if (rempli[0].Contient(semaine)) marques[jour][moitie][static_cast<size_t>(semaine)] |= 4;
      }
    const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
    const uint32_t debutDP = grille.GetDebutDemiPension();
    const uint32_t finDP = grille.GetFinDemiPension();
    const uint32_t g = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!ADomaine.Contient(semaine) || !FDomaineAvecCousins.Contient(semaine)) continue;
      // The first and last offsets that teach the couple: a parent mixing subjects may
      // start or end with a child of another subject, which may sit across the half-day.
      uint32_t b = 0;
      uint32_t l = g - 1;
      // A parent of 4 places whose couple child sits on offsets 2 and 3 gives b = 2 and l = 3. If
      // no offset teaches the couple that week, the whole course counts.
      if (FCouple.EstPereHeterogene()) {
        bool trouve = false;
        for (uint32_t i = 0; i < contexte.CoursAEvaluer.Duree; ++i) {
          const TypePresenceMatieres& presence = FCouple.PresenceALaPosition(semaine, i);
          if (!presence.Matiere1 && !presence.Matiere2) continue;
          if (!trouve) b = i;
          l = i;
          trouve = true;
        }
      }
      const auto w = static_cast<size_t>(semaine);
      // Exactly 3 means an empty slot with filled ones on both sides. In a worked five-day week
      // with days 0 and 2 filled, day 1 becomes the only one allowed, and days 0 and 2 are refused
      // too. With days 0 and 1 filled no mark is 3, so each marked day is accepted.
      bool entre = false;
      for (uint32_t jour = 0; jour < jours; ++jour)
        for (uint32_t moitie : moities) entre = entre || marques[jour][moitie][w] == 3;
      auto refuse = [&](uint32_t AJour, uint32_t AMoitie) {
        const uint8_t marque = marques[AJour][AMoitie][w];
        return entre ? marque != 3 : marque == 0;
      };
      auto interdire = [&](uint32_t ADebut, uint32_t AFin, uint32_t ADuree, TypeDiagnostic ADiag) {
        if (ADebut <= AFin)
          AValeursPlaces.Interdire(semaine, ADebut, AFin, ADuree, ADuree ? masque : nullptr,
                                   nullptr, ADiag, DiagnoPourRessource, true, {},
                                   FCouple.Matiere1(), FCouple.Matiere2());
      };
      for (uint32_t jour = 0; jour < jours; ++jour) {
        const uint32_t s = jour * parJour;
        const uint32_t t = s + parJour - 1;
        if (FParJoursEntiers) {
          if (refuse(jour, kJournee)) interdire(s, t, g, DiagEnchainementImposeJournee);
          continue;
        }
        // A refused half-day's range ends (or starts) where the course's edge may not
        // reach: with its duration, every start that would cover it is refused.
        const bool matin = refuse(jour, kMatin);
        const bool soir = refuse(jour, kApresMidi);
        if (matin && soir) {
          interdire(s, t, g, DiagEnchainementImposeDemiJournee);
        } else if (debutDP != finDP) {
          // With a pause, a refused morning needs the first couple place at or after the pause's
          // start, and a refused afternoon the last one before its end. For a pause from 4 to 6, g
          // = 2, b = 0 and l = 1, the ranges are places 0 to 3 and 6 onward, so a course on places
          // 4 and 5 passes both.
          if (matin && b < debutDP)
            interdire(s, std::min(t, s + debutDP - b - 1), g, DiagEnchainementImposeDemiJournee);
          if (soir && l < g + finDP)
            interdire(s + finDP + g - l - 1, t, g, DiagEnchainementImposeDemiJournee);
        } else {
          // Without a pause, a refused morning drops only courses whose last couple place is still
          // in the morning. With noon at 4, g = 2 and l = 1, the range ends at place 2, so a start
          // at 3, covering places 3 and 4, stays open.
          if (matin && l < finDP)
            interdire(s, std::min(t, s + finDP - l - 1), g, DiagEnchainementImposeDemiJournee);
          if (soir && g - b < debutDP)
            interdire(s + debutDP + g - b - 1, t, g, DiagEnchainementImposeDemiJournee);
        }
      }
    }
  }
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
