/*
 * The setters write straight to the grid block held by the base, so in operations made of several
 * steps a later step reads what an earlier one wrote. The setters of the half-board window, the
 * free half-days, the full afternoon hours and the half-day absence place compare old and new
 * values and tell the grid's listeners only when something changed. Compound operations run these
 * same setters inside one transaction. A new first weekday reaches beyond the grid: it can shorten
 * the year through the year service and shift the minimum effective date through the configuration
 * service.
 */
#include "services/annee/ImplServiceMrv_ParametresGrille.h"

#include <cmath>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/NotificationGrille.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Half-board services are indexed 0 to 3; the loops over them stop here.
constexpr int32_t kServicesDemiPension = 4;

// The latest date on or before ADate whose platform weekday is AJour.
TDateTime JourOuPrecedent(TDateTime ADate, int32_t AJour) {
  // The number of days to step back is 0 to 6: for weekday 3 and AJour 5, (3 - 5 + 7) % 7 = 5
  // days, and 0 when the weekdays match. Adding 7 keeps the operand of % from going negative.
  const TDateTime jour = std::floor(ADate);
  return jour - ((JourDeSemaine(jour) - AJour + 7) % 7);
}

}  // namespace

void TServiceParametresGrille::DeclarerProxies() {
  RecenserInterface<IServiceParametresGrille>(false, 10);
}

TParametresGrille& TServiceParametresGrille::Grille() const {
  return ParametresDeBase<TParametresGrille>(Base());
}

void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t AValeur) {
  Grille().SetPlacesParSequence(AValeur);
}

void TServiceParametresGrille::ModifierSequencesParJour(uint32_t AValeur) {
  Grille().SetSequencesParJour(AValeur);
}

void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
  Grille().SetDureeSequence(TypeDuree(AValeur));
}

void TServiceParametresGrille::ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
    uint32_t AValeur) {
  // Refused before the year is cut to the weeks that day would start, as the grid refuses it.
  if (AValeur < 1 || AValeur > 7) throw ERangeError("Range check error");
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  const TDateTime debut = JourOuPrecedent(annee.GetPremiereDate(), static_cast<int32_t>(AValeur));
  // 52 weeks are 364 days, so debut + 363 is the last day that fits. The new weekday can place the
  // start of week 1 up to six days before the first date, which is enough to push a full year past
  // that limit.
  if (annee.GetDerniereDate() >= debut + 364) {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    ServiceListeCliente<IServiceParametresAnnee>(Base())->AffecterPremiereDateEtDerniere(
        annee.GetPremiereDate(), debut + 363, false, true, false, true, enErreur);
  }
  // Written once the year fits the weeks this weekday starts.
  Grille().SetPremierJourSemaine(AValeur);
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base || !base->Blocs().Configuration) return;
  const TDateTime effet = base->Blocs().Configuration->GetDateEffetMinimum();
  // These three values are markers, not dates, and stay as they are.
  if (effet == -1 || effet == -2 || effet == -3) return;
  // The effective date has to start a week, so it steps back to the new first weekday. If that
  // lands before the year's first week, -1 takes its place.
  TDateTime nouvelle = JourOuPrecedent(effet, static_cast<int32_t>(AValeur));
  if (nouvelle < debut) nouvelle = -1;
  if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&Base()))
    configuration->ModifierDateEffetMinimum(nouvelle);
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
  Grille().SetJoursConcernesDemiPension(static_cast<int32_t>(AJour), AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
  Grille().SetServiceDemiPensionActif(static_cast<int32_t>(AService), AValeur);
}

void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
  // From 2, services 2 and 3 are switched off; from 4, none is.
  for (auto service = static_cast<int32_t>(AService); service < kServicesDemiPension; ++service)
    Grille().SetServiceDemiPensionActif(service, false);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService,
                                                                  uint32_t AValeur) {
  Grille().SetEffectifServiceDemiPension(static_cast<int32_t>(AService), AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService,
                                                                  uint32_t ADebut, uint32_t AFin) {
  Grille().SetDebutServiceDemiPension(static_cast<int32_t>(AService), ADebut);
  Grille().SetFinServiceDemiPension(static_cast<int32_t>(AService), AFin);
}

void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  TParametresGrille& grille = Grille();
  // Compared before the writes; afterwards the old window would be lost and no change could be
  // seen.
  const bool change = grille.GetDebutDemiPension() != ADebut || grille.GetFinDemiPension() != AFin;
  grille.SetDebutDemiPension(ADebut);
  grille.SetFinDemiPension(AFin);
  if (change) NotifierChangementDefinitionGrille(Base());
}

void TServiceParametresGrille::AjusterServicesDansFenetre() {
  TParametresGrille& grille = Grille();
  if (grille.GetActivationDemiPension()) return;
  const uint32_t debut = grille.GetDebutDemiPension();
  const uint32_t fin = grille.GetFinDemiPension();
  // The least length of a service, in places. It drops to 0 for an empty window, where one place
  // more would step outside it.
  const uint32_t ecart = debut != fin ? 1 : 0;
  for (int32_t service = 0; service < kServicesDemiPension; ++service) {
    uint32_t a = grille.GetDebutServiceDemiPension(service);
    uint32_t c = grille.GetFinServiceDemiPension(service);
    // A service without length is put on the window's first place before the limits below apply.
    if (a == c) {
      a = debut;
      c = debut + 1;
    }
    // For a window of 8 to 12, a service of 5 to 7 becomes 8 to 9, and one of 13 to 15 becomes 11
    // to 12.
    if (a < debut) a = debut;
    if (c <= debut) c = debut + ecart;
    if (a >= fin) a = fin - ecart;
    if (c > fin) c = fin;
    if (a != grille.GetDebutServiceDemiPension(service) ||
        c != grille.GetFinServiceDemiPension(service))
      ModifierDemiPensionServiceDebutFin(static_cast<uint32_t>(service), a, c);
  }
}

void TServiceParametresGrille::ModifierDemiPensionDebutFinEtMAJServicesDPInactif(uint32_t ADebut,
                                                                                 uint32_t AFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The window goes first because the adjustment reads it back from the grid.
    ModifierDemiPensionDebutFin(ADebut, AFin);
    AjusterServicesDansFenetre();
    return {};
  });
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation,
                                                              bool AActivationRepartition) {
  Grille().SetActivationDemiPension(AActivation);
  Grille().SetActivationRepartitionDemiPension(AActivationRepartition);
}

void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur, bool AActualiserServicesDP,
                                                       bool AInitJoursLibresPrJourneeContinu) {
  EnTransaction([&]() -> TRef<IResultat> {
    TParametresGrille& grille = Grille();
    const bool ancienne = grille.GetJourneeContinue();
    grille.SetJourneeContinue(AValeur);
    // Only a real switch of mode resets the half-board; the two options further down apply even
    // when the mode stays the same.
    if (ancienne != AValeur) {
      const uint32_t placesParJour = grille.GetPlacesParJour();
      // A continuous day gets an empty window, set at the end of the day.
      uint32_t debut = placesParJour;
      uint32_t fin = placesParJour;
      if (!AValeur) {
        // Four hours into the day, rounded up to a whole place, one sequence long.
        const double place = grille.GetDureePlace().FValeur;
        // 1.0 / 6 of a day is four hours. With half-hour places (1/48) the quotient is 8, and the
        // 1e-9 keeps a rounding error from lifting it to 9; with 45-minute places 5.33 gives 6. A
        // zero place length gives 0 instead of a division by zero.
        debut = place > 0 ? static_cast<uint32_t>(std::ceil((1.0 / 6) / place - 1e-9)) : 0;
        // In a day too short for this, the window takes the last sequence.
        if (debut >= placesParJour) debut = placesParJour - grille.GetPlacesParSequence();
        fin = debut + grille.GetPlacesParSequence();
      }
      ModifierDemiPensionDebutFin(debut, fin);
      // Switching the half-board off here also lets the adjustment below run, since it returns at
      // once while the half-board is active.
      ModifierDemiPensionActivations(false, false);
      for (int32_t service = 0; service < kServicesDemiPension; ++service) {
        ModifierDemiPensionServiceDebutFin(static_cast<uint32_t>(service), debut, debut + 1);
        grille.SetEffectifServiceDemiPension(service, 0);
        grille.SetServiceDemiPensionActif(service, false);
      }
    }
    if (AActualiserServicesDP) AjusterServicesDansFenetre();
    const bool joursLibresRemis = AInitJoursLibresPrJourneeContinu && AValeur;
    if (joursLibresRemis) {
      // Free half-days are cleared by rank, not by weekday: five open days clear indexes 0 to 4,
      // whichever days are open.
      uint32_t ouvres = 0;
      for (int32_t jour = 0; jour < 7; ++jour)
        if (grille.GetJoursOuvres(jour)) ++ouvres;
      for (uint32_t jour = 0; jour < ouvres; ++jour) ModifierJoursLibresDeLaJournee(jour, false);
    }
    // The service bounds, headcounts and flags are written without any notice of their own, so
    // listeners are told once everything is in place.
    if (ancienne != AValeur || AActualiserServicesDP || joursLibresRemis)
      NotifierChangementDefinitionGrille(Base());
    return {};
  });
}

void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour,
                                                   bool AValeur) {
  const bool change = Grille().GetJoursLibres(ADemiJour, static_cast<int32_t>(AJour)) != AValeur;
  Grille().SetJoursLibres(ADemiJour, static_cast<int32_t>(AJour), AValeur);
  if (change) NotifierChangementDefinitionGrille(Base());
}

void TServiceParametresGrille::ModifierJoursLibresDeLaJournee(uint32_t AJour, bool AValeur) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Only the halves that differ are written, so a day already in the wanted state raises no
    // notice.
    for (const TypeDemiJournee demi : {Matin, ApresMidi})
      if (Grille().GetJoursLibres(demi, static_cast<int32_t>(AJour)) != AValeur)
        ModifierJoursLibres(demi, AJour, AValeur);
    return {};
  });
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
  const bool change = Grille().GetAvecHeuresPleinesApresMidi() != AValeur;
  Grille().SetAvecHeuresPleinesApresMidi(AValeur);
  if (change) NotifierChangementDefinitionGrille(Base());
}

void TServiceParametresGrille::ModifierGrilleImposeeparZAV(bool AValeur) {
  Grille().SetGrilleImposeeparZAV(AValeur);
}

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) {
  const bool change = Grille().GetPlaceDemiJourneeAbsence() != AValeur;
  Grille().SetPlaceDemiJourneeAbsence(AValeur);
  if (change) NotifierChangementPlaceDemiJourneeAbsence(Base());
}

}  // namespace calvane
