#include "services/annee/ImplServiceMrv_ParametresAnnee.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/annee/JournalOperationsBase.h"
#include "services/annee/NotificationChamboulementBase.h"
#include "services/annee/OperationBaseEntiere.h"
#include "services/annee/RedatageAnneeScolaire.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "services/annee/VerrousOperationBase.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/structure/ServiceMrv_MemoCours.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"

namespace calvane {

namespace {

constexpr uint32_t kPlaceAbsenceOuverte = 0xFFFFFFFF;
constexpr int32_t kDerniereSemaineAnnee = 52;

int32_t AnneeCivile(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}

TRequetesDomaines* RequetesDomaines(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base ? base->Requetes<TRequetesDomaines>() : nullptr;
}

}  // namespace

TServiceParametresAnnee::TServiceParametresAnnee(TListeProxiesServicesInvocables& AListe,
                                                 TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase) {}

void TServiceParametresAnnee::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceParametresAnnee>(false, 10);
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AffecterPremiereDateEtDerniere", "AElevesEnErreur.Elements.NumeroEleve", "Eleve"},
      {"AffecterPremiereDateEtDerniere",
       "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", "PartieDeClasse"},
      {"AffecterPremiereDate", "AElevesEnErreur.Elements.NumeroEleve", "Eleve"},
      {"AffecterPremiereDate", "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
       "PartieDeClasse"},
  };
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())}});
}

TParametresAnnee& TServiceParametresAnnee::Annee() const {
  return ParametresDeBase<TParametresAnnee>(Base());
}

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere,
                                                             TDateTime AValeurDerniere) {
  EnTransaction([&]() -> TRef<IResultat> {
    TParametresAnnee& annee = Annee();
    const TDateTime anciennePremiere = annee.GetPremiereDate();
    const TDateTime ancienneDerniere = annee.GetDerniereDate();
    annee.SetPremiereDate(AValeurPremiere);
    annee.SetDerniereDate(AValeurDerniere);
    const TDateTime premiere = annee.GetPremiereDate();
    const TDateTime derniere = annee.GetDerniereDate();
    const int32_t jours = JoursEntiers(derniere) - JoursEntiers(premiere);
    const int32_t quart = jours / 4;
    const int32_t moitie = jours / 2;
    if (premiere != anciennePremiere) {
      ModifierDateNotationDebut(premiere);
      ModifierDateNotationFin(derniere);
      ModifierDateFinPeriodeNotationOfficielle(PremierTrimestre, premiere + quart);
      ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, premiere + 2 * quart);
      ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, derniere);
      ModifierDateFinPeriodeNotationOfficielle(PremierSemestre, premiere + moitie);
      ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, derniere);
      ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, derniere);
    } else if (derniere != ancienneDerniere) {
      ModifierDateNotationFin(derniere);
      const auto rapprocher = [&](TypePeriodeNotationOfficielle APeriode, TDateTime AValeur) {
        if (annee.GetDateFinPeriodeNotation(APeriode) > derniere)
          ModifierDateFinPeriodeNotationOfficielle(APeriode, AValeur);
      };
      rapprocher(PremierTrimestre, premiere + quart);
      rapprocher(SecondTrimestre, premiere + 2 * quart);
      rapprocher(PremierSemestre, premiere + moitie);
      ModifierDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, derniere);
      ModifierDateFinPeriodeNotationOfficielle(SecondSemestre, derniere);
      ModifierDateFinPeriodeNotationOfficielle(PeriodeContinue, derniere);
    }
    return {};
  });
}

void TServiceParametresAnnee::ModifierNombreSemaines(uint32_t AValeur) {
  Annee().SetNombreSemaines(AValeur);
}

void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace,
                                                         const TypeDomaine& AValeur,
                                                         bool AAvecActualisationDomainesCours) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (AAvecActualisationDomainesCours) RestreindreCoursAFrequence(AFreqPlace, AValeur);
    Annee().SetDomaineFrequence(AFreqPlace, AValeur);
    return {};
  });
}

void TServiceParametresAnnee::RestreindreCoursAFrequence(TypeFrequencePlace AFreqPlace,
                                                         const TypeDomaine& AValeur) {
  auto* tableCours = TableDeBaseSiPresente<TXiCours>(Base());
  if (!tableCours) return;
  const TypeGenrePeriode periode =
      AFreqPlace == QZ1 ? SemaineA : (AFreqPlace == QZ2 ? SemaineB : SemaineAB);
  const TRef<IServiceMemoCours> memos = ServiceDeBase<IServiceMemoCours>(&Base());
  for (const uint32_t numero : tableCours->ListeNumeros()) {
    if (!tableCours->ArticleExiste(numero)) continue;
    TypeCours cours = tableCours->Donnees(numero);
    if (!cours.EstPlace() || cours.Periode != periode || cours.StatutCours != EnseignementNormal)
      continue;
    const TypeDomaine domaine = cours.DomaineCours * AValeur;
    if (domaine.EstVide()) {
      DeposerCoursSurAnnee(Base(), numero);
      continue;
    }
    cours.DomaineCours = domaine;
    tableCours->Modifier(numero, cours);
    if (memos) memos->CorrigerDomainesPourCours(numero);
  }
}

void TServiceParametresAnnee::ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace,
                                                         int32_t AValeur, bool AMAJPeriodesHebdo,
                                                         TypeOptionOperationTableau) {
  if (AMAJPeriodesHebdo)
    throw EOperationNonApplicable(
        "Opération non applicable : IServiceParametresAnnee.ModifierCouleursFrequences avec "
        "les périodes hebdomadaires");
  Annee().SetCouleurFrequence(AFreqPlace, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(bool AValeur) {
  Annee().SetFrequencesActives(AValeur);
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(
    TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate) {
  Annee().SetDateFinPeriodeNotation(APeriodeNotationOfficielle, ADate);
}

void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  TParametresAnnee& annee = Annee();
  if (annee.GetDateNotationFin() >= ADateNotationDebut) {
    annee.SetDateNotationDebut(ADateNotationDebut);
    return;
  }
  annee.SetDateNotationDebut(annee.GetDateNotationFin());
  annee.SetDateNotationFin(ADateNotationDebut);
}

void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  TParametresAnnee& annee = Annee();
  if (annee.GetDateNotationDebut() <= ADateNotationFin) {
    annee.SetDateNotationFin(ADateNotationFin);
    return;
  }
  annee.SetDateNotationFin(annee.GetDateNotationDebut());
  annee.SetDateNotationDebut(ADateNotationFin);
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const std::string& AAnneeScolaire) {
  Annee().SetAnneeScolaire(AAnneeScolaire);
}

TRef<IResultat> TServiceParametresAnnee::AffecterPremiereDate(
    TDateTime APremiereDate, bool AAffecterDerniereDate, bool AForcerAnneeScolaire,
    bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
    bool ASansNotificationInformation, TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) {
  const TParametresAnnee& annee = Annee();
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  const int32_t premierJour = grille ? static_cast<int32_t>(grille->GetPremierJourSemaine()) : 2;
  const TDateTime jour = std::floor(APremiereDate);
  const TDateTime debutSemaine = jour - ((JourDeSemaine(jour) - premierJour + 7) % 7);
  TDateTime derniere = annee.GetDerniereDate();
  if (AAffecterDerniereDate || derniere < APremiereDate ||
      annee.GetDateFinDerniereSemaine() >= debutSemaine + 364)
    derniere = debutSemaine + 363;
  AffecterPremiereDateEtDerniere(APremiereDate, derniere, AForcerAnneeScolaire,
                                 APourConstructionBaseExemple, ASupprimerCoursDeDomaineVide,
                                 ASansNotificationInformation, AElevesEnErreur);
  return {};
}

void TServiceParametresAnnee::RecalculerFrequencesSurDecalage(
    int32_t ADecalage, const TypeDomainesFrequences& AAnciennes, int32_t AAncienNbSemaines,
    int32_t ANouvelleDerniere) {
  TypeDomaine fermees;
  if (auto* domaines = RequetesDomaines(Base())) domaines->DomaineSemainesFermees(fermees);
  const TUtilitaireAnneeScolaire utilitaire(true, AAncienNbSemaines, ADecalage, ANouvelleDerniere);
  TypeDomaine decale1 = AAnciennes[QZ1];
  TypeDomaine decale2 = AAnciennes[QZ2];
  utilitaire.DecalerDomaineSiPossible(decale1, false, false);
  utilitaire.DecalerDomaineSiPossible(decale2, false, false);
  TypeDomainesFrequences nouvelles;
  nouvelles[H] = TypeDomaine::Plein() - fermees;
  TRequetesDomaines::DecalerDomainesQuinzaines(ADecalage, fermees, AAnciennes[H], AAnciennes[QZ1],
                                               AAnciennes[QZ2], decale1, decale2, nouvelles[QZ1],
                                               nouvelles[QZ2]);
  TParametresAnnee& annee = Annee();
  for (const TypeFrequencePlace frequence : {H, QZ1, QZ2})
    if (annee.GetDomaineFrequence(frequence) != nouvelles[frequence])
      ModifierDomainesFrequences(frequence, nouvelles[frequence], false);
}

TServiceParametresAnnee::TPlacesAnnee TServiceParametresAnnee::PlacesAnnee(
    TDateTime AAncienDebutPremiereSemaine) const {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  const TParametresAnnee& annee = Annee();
  const int64_t placesParJour = grille ? grille->GetPlacesParJour() : 0;
  const TDateTime debut = annee.GetDateDebutPremiereSemaine();
  TPlacesAnnee places;
  places.Premiere = (JoursEntiers(annee.GetPremiereDate()) - JoursEntiers(debut)) * placesParJour;
  places.Derniere =
      (JoursEntiers(annee.GetDerniereDate()) - JoursEntiers(debut) + 1) * placesParJour - 1;
  places.Decalage =
      static_cast<int64_t>(std::trunc((debut - AAncienDebutPremiereSemaine) * placesParJour));
  return places;
}

void TServiceParametresAnnee::RedaterPunitions(const TPlacesAnnee& APlaces) {
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(Base());
  const TRef<IServicePunition> service = ServiceDeBase<IServicePunition>(&Base());
  if (!punitions || !service) return;
  const TParametresAnnee& annee = Annee();
  for (const uint32_t numero : punitions->ListeNumeros()) {
    if (!punitions->ArticleExiste(numero)) continue;
    const TypePunition& punition = punitions->Donnees(numero);
    const TDateTime jour = std::floor(punition.DateDemande);
    if (jour < std::floor(annee.GetPremiereDate()) || jour > std::floor(annee.GetDerniereDate())) {
      service->Supprimer(numero);
      continue;
    }
    if (punition.PlaceDemandee == 0) continue;
    const int64_t place = static_cast<int64_t>(punition.PlaceDemandee) - APlaces.Decalage;
    if (place < APlaces.Premiere || place > APlaces.Derniere)
      service->Supprimer(numero);
    else
      service->ModifierPlaceDemandee(numero, static_cast<uint32_t>(place));
  }
}

void TServiceParametresAnnee::RedaterRetards(const TPlacesAnnee& APlaces) {
  auto* retards = TableDeBaseSiPresente<TXiRetard>(Base());
  const TRef<IServiceRetard> service = ServiceDeBase<IServiceRetard>(&Base());
  if (!retards || !service) return;
  const auto redater = [&](uint32_t ANumero) {
    const int64_t place = static_cast<int64_t>(retards->Donnees(ANumero).Place) - APlaces.Decalage;
    if (place < APlaces.Premiere || place > APlaces.Derniere)
      service->Supprimer(ANumero);
    else
      service->ModifierPlace(ANumero, static_cast<uint32_t>(place));
  };
  std::vector<uint32_t> enEchec;
  for (const uint32_t numero : retards->ListeNumeros()) {
    if (!retards->ArticleExiste(numero)) continue;
    try {
      redater(numero);
    } catch (const std::exception&) {
      // Another lateness may hold the place until it moved: one more try below.
      enEchec.push_back(numero);
    }
  }
  for (const uint32_t numero : enEchec)
    if (retards->ArticleExiste(numero)) redater(numero);
}

void TServiceParametresAnnee::RedaterAbsencesEleves(const TPlacesAnnee& APlaces) {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base());
  if (!absences) return;
  const int64_t premierePlace = APlaces.Premiere;
  const int64_t dernierePlace = APlaces.Derniere;
  const int64_t decalage = APlaces.Decalage;
  const TRef<IServiceAbsenceEleve> service = ServiceDeBase<IServiceAbsenceEleve>(&Base());

  struct TReecriture {
    uint32_t Numero;
    TypeAbsenceEleve Absence;
  };
  std::vector<TReecriture> enEchec;
  std::exception_ptr derniereErreur;
  const auto reecrire = [&](const TReecriture& AReecriture) {
    TypeAbsenceEleve absence = AReecriture.Absence;
    if (service)
      service->Modifier(AReecriture.Numero, absence);
    else
      absences->Modifier(AReecriture.Numero, absence);
  };
  for (const uint32_t numero : absences->ListeNumeros()) {
    if (!absences->ArticleExiste(numero)) continue;
    TypeAbsenceEleve absence = absences->Donnees(numero);
    const bool ouverte = absence.PlaceFin == kPlaceAbsenceOuverte;
    const int64_t nouveauDebut =
        std::max<int64_t>(static_cast<int64_t>(absence.PlaceDebut) - decalage, premierePlace);
    const int64_t nouvelleFin =
        ouverte
            ? 0
            : std::min<int64_t>(static_cast<int64_t>(absence.PlaceFin) - decalage, dernierePlace);
    if (!ouverte && nouvelleFin < nouveauDebut) {
      if (service)
        service->Supprimer(numero);
      else
        absences->Supprimer(numero);
      continue;
    }
    absence.PlaceDebut = static_cast<uint32_t>(nouveauDebut);
    if (!ouverte) absence.PlaceFin = static_cast<uint32_t>(nouvelleFin);
    const TReecriture reecriture{numero, absence};
    try {
      reecrire(reecriture);
    } catch (const std::exception&) {
      // Another absence of the pupil may still stand in the way; it moves later in the loop.
      enEchec.push_back(reecriture);
      derniereErreur = std::current_exception();
    }
  }
  // The remembered rewrites again, from the last one, while a pass makes progress; a pass
  // that rewrites none ends the move with the last failure rather than looping for ever.
  while (!enEchec.empty()) {
    std::vector<TReecriture> restantes;
    for (auto iterateur = enEchec.rbegin(); iterateur != enEchec.rend(); ++iterateur) {
      try {
        reecrire(*iterateur);
      } catch (const std::exception&) {
        restantes.push_back(*iterateur);
        derniereErreur = std::current_exception();
      }
    }
    if (restantes.size() == enEchec.size()) std::rethrow_exception(derniereErreur);
    std::reverse(restantes.begin(), restantes.end());
    enEchec = std::move(restantes);
  }
}

void TServiceParametresAnnee::AffecterPremiereDateEtDerniere(
    TDateTime APremiereDate, TDateTime ADerniereDate, bool AForcerAnneeScolaire,
    bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
    bool ASansNotificationInformation, TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) {
  AElevesEnErreur.clear();
  TParametresAnnee& annee = Annee();
  const TDateTime anciennePremiere = annee.GetPremiereDate();
  const TDateTime ancienneDerniere = annee.GetDerniereDate();
  const TDateTime ancienDebut = annee.GetDateDebutPremiereSemaine();
  const TypeDomainesFrequences anciennesFrequences = annee.GetDomainesFrequences();
  const auto ancienNbSemaines = static_cast<int32_t>(annee.GetNumeroDerniereSemaine());
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());

  ExecuterOperationBaseEntiere(*this, IBO_ModificationAnneeScolaire, [&] {
    if (APremiereDate > ADerniereDate)
      throw EOperationNonApplicable("Date de début d'année postérieure à la date de fin d'année");
    const int32_t decalage = TMethodesCalendrier::NumeroSemaine(APremiereDate, ancienDebut) - 1;
    const int32_t nouvelleDerniere = TMethodesCalendrier::NumeroSemaine(ADerniereDate, ancienDebut);
    // Compared unsigned, so that a last week before the first is refused too.
    if (static_cast<uint32_t>(nouvelleDerniere - decalage) >
        static_cast<uint32_t>(kDerniereSemaineAnnee))
      throw EOperationNonApplicable("Plage de dates pour l'année scolaire trop grande");
    const bool disjoint = ancienneDerniere < APremiereDate || ADerniereDate < anciennePremiere;
    const bool datesChangees =
        APremiereDate != anciennePremiere || ADerniereDate != ancienneDerniere;

    TypeDomaine anciennesFermees;
    if (auto* domaines = RequetesDomaines(Base()))
      domaines->DomaineSemainesFermees(anciennesFermees);
    TVerrousOperationBase verrous(Base(), {});
    ModifierPremiereEtDerniereDate(APremiereDate, ADerniereDate);
    if (datesChangees) {
      // The holidays are cut to the new dates; on a disjoint move the frequencies follow the
      // weeks that open or close, so that a longer year's last weeks are taught again.
      if (const auto feries = ServiceDeBase<IServiceJourFerie>(&Base()))
        feries->VerifierPourAnnee(disjoint, ASupprimerCoursDeDomaineVide, anciennesFermees);
      if (auto* domaines = RequetesDomaines(Base())) domaines->ConsommerRecalcul();
    }

    if (!APourConstructionBaseExemple) {
      const TRef<IServicePeriodeCalendrier> periodes =
          ServiceDeBase<IServicePeriodeCalendrier>(&Base());
      const TRef<IServiceDisponibilite> disponibilites =
          ServiceDeBase<IServiceDisponibilite>(&Base());
      if (disjoint) {
        RecalerCoursSurNouvelleAnnee(Base(), ASupprimerCoursDeDomaineVide, ancienNbSemaines,
                                     nouvelleDerniere - decalage);
        if (disponibilites)
          disponibilites->MAJDisposRessourcesSurChangementAnneeScolaire(
              true, {}, {}, nouvelleDerniere - decalage, ancienNbSemaines,
              annee.GetDomainesFrequences());
        if (periodes)
          periodes->MettreAJourSurChangementAnneeScolaire(
              true, static_cast<uint32_t>(nouvelleDerniere - decalage),
              static_cast<uint32_t>(ancienNbSemaines), APremiereDate, ADerniereDate,
              {annee.GetDomaineFrequence(H)});
        // A weekly course of a period that the new fortnights reach may no longer fit there.
        VerifierCoursSurChangementFrequences(Base(), anciennesFrequences,
                                             annee.GetDomainesFrequences(),
                                             ASupprimerCoursDeDomaineVide);
      } else {
        RecalculerFrequencesSurDecalage(decalage, anciennesFrequences, ancienNbSemaines,
                                        nouvelleDerniere);
        DecalerCoursSurModificationAnnee(Base(), ASupprimerCoursDeDomaineVide, ancienneDerniere,
                                         ancienDebut);
        if (disponibilites) {
          TypeDomaine fermees;
          if (auto* domaines = RequetesDomaines(Base())) domaines->DomaineSemainesFermees(fermees);
          disponibilites->MAJDisposRessourcesSurModifAnneeScolaireEnCours(decalage, fermees,
                                                                          anciennesFrequences);
        }
        if (periodes)
          periodes->MettreAJourSurModificationAnneeScolaireEnCours(ancienDebut, ancienneDerniere);
        VerifierPlacementCoursDesPeriodes(Base(), PeriodesDansQuinzainesOuFermees(Base()),
                                          ASupprimerCoursDeDomaineVide);
      }
      if (disjoint) {
        if (const TRef<IServiceParametresConfiguration> configuration =
                ServiceDeBase<IServiceParametresConfiguration>(&Base()))
          configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
        SupprimerSubstitutsEtAnnulations(Base());
        if (const auto changement =
                ServiceDeBase<IServiceGestionChangementAnneeScolaire>(&Base())) {
          TypeChangementAnneeScolaire purge;
          purge.SupprimerService = true;
          purge.DateLimiteSuppressionLettresEnvoyes = std::floor(ADerniereDate);
          changement->PurgerLesDonneesCALVANE(purge, OOT_ContinuerSiErreur);
        }
      } else {
        DecalerDonneesSurModificationAnnee(Base(), ancienneDerniere, ancienDebut);
      }
      // Places exist only on a grid.
      if (grille) {
        const TPlacesAnnee places = PlacesAnnee(ancienDebut);
        RedaterAbsencesEleves(places);
        RedaterPunitions(places);
        RedaterRetards(places);
      }
      RedaterLignesDateesSurModificationAnnee(Base(), disjoint, ancienDebut);
    }
    if (!APourConstructionBaseExemple && datesChangees)
      if (auto* eleves = TableDeBaseSiPresente<TXiEleve>(Base()))
        for (const uint32_t eleve : eleves->ListeNumeros()) {
          TypePartiesAvecDatesDynArray parties = TraiterPartiesEleveSurChangementAnnee(
              Base(), eleve, disjoint, ADerniereDate, ancienneDerniere, APremiereDate,
              anciennePremiere);
          if (!parties.empty()) AElevesEnErreur.push_back({eleve, std::move(parties)});
        }
    if (datesChangees) {
      RedaterSessionsConseilHorsAnnee(Base());
      SupprimerSessionsRencontreHorsAnnee(Base());
      if (!APourConstructionBaseExemple) RecalerStagesSurBornesAnnee(Base());
      RedaterDispensesHorsAnnee(Base());
      SupprimerTravauxHorsAnnee(Base());
    }
    if (AForcerAnneeScolaire || AnneeCivile(APremiereDate) != AnneeCivile(anciennePremiere))
      ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(annee.GetPremiereDate()));
    if (FAvantFinDeplacement) FAvantFinDeplacement();
    verrous.Rendre();

    auto* blocs = dynamic_cast<TBaseXiMrv*>(&Base());
    if (blocs && blocs->Blocs().Configuration) {
      const TDateTime effet = blocs->Blocs().Configuration->GetDateEffetMinimum();
      const bool reservee = effet == -1 || effet == -2 || effet == -3;
      if (!reservee && (effet < annee.GetDateDebutPremiereSemaine() ||
                        effet > annee.GetDateFinDerniereSemaine()))
        if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&Base()))
          configuration->ModifierDateEffetMinimum(-1);
    }
    if (ASansNotificationInformation)
      JournaliserOperationBase(Base(), IBO_ModificationAnneeScolaire, IBR_Ok);
    NotifierChamboulement(Base());
  });
}

}  // namespace calvane
