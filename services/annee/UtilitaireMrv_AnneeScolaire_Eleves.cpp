// A pupil's class, group and class-part memberships carried to the school year's new dates.

#include <algorithm>
#include <exception>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {

namespace {

constexpr TypeModeGAEV kToutesParties = 0;

// What the pupil holds on one day: the class, the groups and the class parts.
struct TRessourcesDuJour {
  // 0 means no class on that day; the caller then extends nothing from it, neither groups nor
  // parts.
  uint32_t Classe = 0;
  std::vector<uint32_t> Groupes;
  std::vector<uint32_t> Parties;
};

// Carries the memberships of one pupil. Etendre collects the refused class parts in FEnErreur,
// which EnErreur hands over at the end.
class TPartiesEleveSurChangementAnnee {
 public:
  TPartiesEleveSurChangementAnnee(TBaseXi& ABase, TRequetesEleve& ARequetes,
                                  IServiceGestionRessourcesDeleve& ARessources, uint32_t AEleve,
                                  bool AForcerSuppressionNotes)
      : FBase(ABase),
        FRequetes(ARequetes),
        FRessources(ARessources),
        FEleve(AEleve),
        FForcer(AForcerSuppressionNotes) {}

  TRessourcesDuJour Lire(TDateTime AJour, bool ASansClasseHorsAnnee) {
    TRessourcesDuJour ressources;
    ressources.Classe = FRequetes.ClasseDEleveALaDate(FEleve, AJour);
    // A day the new year leaves behind takes the pupil's class whatever its dates.
    if (ressources.Classe == 0 && ASansClasseHorsAnnee)
      ressources.Classe = FRequetes.ClasseDEleve(FEleve, 0, DateInfinie);
    // Groups and parts have no such fallback: they are those of the day itself.
    ressources.Groupes =
        FRequetes.RessourcesDEleveALaDate(TypeGenreRessource::Groupe, FEleve, kToutesParties, AJour)
            .Items();
    ressources.Parties = FRequetes
                             .RessourcesDEleveALaDate(TypeGenreRessource::PartieDivision, FEleve,
                                                      kToutesParties, AJour)
                             .Items();
    return ressources;
  }

  // The class from ADebut to AFin, then the groups and, with AAvecParties, the class parts held
  // on the day read; a part refused is remembered with the interval it was to cover.
  void Etendre(const TRessourcesDuJour& ARessources, TDateTime ADebut, TDateTime AFin,
               bool AAvecParties) {
    TIntervalDatetimeDynArray ajoutees;
    // Only the groups and parts are guarded by a catch. An exception from the class goes up to the
    // caller and ends the pupil's treatment there.
    FRessources.AffecterLEleveALaClasseEntreLesDates(FEleve, ARessources.Classe, ADebut, AFin, true,
                                                     false, FForcer, ajoutees);
    for (const uint32_t groupe : ARessources.Groupes) {
      try {
        FRessources.AffecterLEleveAuGroupeEntreLesDates(FEleve, groupe, ADebut, AFin, true, false,
                                                        FForcer, true);
      } catch (const std::exception&) {
        // A group refusing the new days keeps the old ones; the user sees the pupil's groups.
      }
    }
    if (!AAvecParties) return;
    for (const uint32_t partie : ARessources.Parties) {
      try {
        FRessources.AffecterLEleveALaPartieEntreLesDates(FEleve, partie, ADebut, AFin, true, false,
                                                         false, FForcer, true);
      } catch (const std::exception&) {
        // The loop goes on after a refusal, so one refused part does not keep the others from
        // being extended.
        FEnErreur.push_back({partie, {ADebut, AFin}});
      }
    }
  }

  bool SortiAvant(TDateTime AJour) const {
    // The call needs a variable for the date, but only its yes or no is used.
    TDateTime sortie = 0;
    return TableDeBase<TXiEleve>(FBase).DateSortieAvant(FEleve, AJour, sortie);
  }
  TDateTime Entree() const { return TableDeBase<TXiEleve>(FBase).DateEntreeEtablissement(FEleve); }

  void Enlever(TDateTime ADebut, TDateTime AFin) {
    FRessources.EnleverLEleveDeSesClassesEntreLesDates(FEleve, ADebut, AFin, false, FForcer);
  }

  // Moves the list out, so it is to be called once, after the last Etendre.
  TypePartiesAvecDatesDynArray EnErreur() { return std::move(FEnErreur); }

 private:
  TBaseXi& FBase;
  TRequetesEleve& FRequetes;
  IServiceGestionRessourcesDeleve& FRessources;
  uint32_t FEleve;
  bool FForcer;
  TypePartiesAvecDatesDynArray FEnErreur;
};

}  // namespace

TypePartiesAvecDatesDynArray TraiterPartiesEleveSurChangementAnnee(
    TBaseXi& ABase, uint32_t AEleve, bool AForcerSuppressionNotes, TDateTime ANouvelleDerniereDate,
    TDateTime AAncienneDerniereDate, TDateTime ANouvellePremiereDate,
    TDateTime AAnciennePremiereDate) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  TRequetesEleve* requetes = base ? base->RequetesEleve() : nullptr;
  const TRef<IServiceGestionRessourcesDeleve> service =
      ServiceDeBase<IServiceGestionRessourcesDeleve>(&ABase);
  if (!requetes || !service || !TableDeBase<TXiEleve>(ABase).ArticleExiste(AEleve)) return {};
  const TDateTime p0 = AAnciennePremiereDate, d0 = AAncienneDerniereDate;
  const TDateTime p = ANouvellePremiereDate, d = ANouvelleDerniereDate;
  TPartiesEleveSurChangementAnnee eleve(ABase, *requetes, *service, AEleve,
                                        AForcerSuppressionNotes);
  // Both days are read before anything is written, so the changes below cannot alter what is
  // carried. The flag is set when the old day falls outside the new year because the two years do
  // not overlap.
  const TRessourcesDuJour auDebut = eleve.Lire(p0, p0 > d);
  const TRessourcesDuJour aLaFin = eleve.Lire(d0, d0 < p);

  if (aLaFin.Classe != 0 && d > d0) {
    // In day numbers, d0 = 300, p = 10 and d = 310 extend days 301 to 310, parts included. A new
    // year from 320 to 600 extends 320 to 600 without the parts, as d0 is not after p. A pupil who
    // left before the first of these days gets nothing.
    const TDateTime debut = std::max(p, d0 + 1);
    if (d >= debut && !eleve.SortiAvant(debut)) eleve.Etendre(aLaFin, debut, d, d0 > p);
  }
  if (auDebut.Classe != 0 && p0 > p) {
    // With p0 = 20, p = 10, d = 300 and a pupil who entered on day 15, the days added are 15 to
    // 19. An entry on day 20 or later leaves an empty interval and nothing is added.
    const TDateTime fin = std::min(d, p0 - 1);
    const TDateTime debut = std::max(p, eleve.Entree());
    if (fin >= debut) eleve.Etendre(auDebut, debut, fin, p0 < d);
  }
  // Both bounds are included: p0 = 10 and p = 20 clear days 10 to 19. When the two years do not
  // overlap, one of these two calls covers the whole old year.
  if (p0 < p) eleve.Enlever(p0, p - 1);
  if (d < d0) eleve.Enlever(d + 1, d0);
  return eleve.EnErreur();
}

}  // namespace calvane
