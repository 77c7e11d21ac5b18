/*
 * Moves a pupil's entry and exit dates and brings the rest of the base into line with them. A
 * change first shifts the requested date so that grades and competence evaluations stay inside the
 * pupil's stay, then writes the row, then runs a follow-up that receives both the old and the new
 * date. The follow-ups compare these dates with the first or last day spent in a class, to choose
 * between extending the class membership and cutting it. The old date must therefore be read
 * before the row is overwritten. Dates count in days, and 0 stands for no date.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's entry and exit dates and what follows them: grades, absences, classes.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {

namespace {

// The competence queries of the base; null in a base without them.
TRequetesCompetenceEleve* RequetesCompetences(TBaseXi& ABase) {
  // The cast fails on a base that is not a TBaseXiMrv, and callers then work from the grades
  // alone.
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  return base != nullptr ? base->Requetes<TRequetesCompetenceEleve>() : nullptr;
}

}  // namespace

// Deletes the marks between two dates, both included, that are absent or ungraded; marks with a
// value are left in place. An inverted range does nothing, which the callers rely on: with an
// entry on the first day of the year they pass a range that ends the day before it starts.
void TServiceEleve::SupprimerNotesSansValeurEntre(uint32_t ANumeroEleve, TDateTime AD1,
                                                  TDateTime AD2) {
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base());
  if (notes == nullptr || AD2 < AD1) return;
  // The numbers are gathered first and deleted in a second loop, so the listing is not walked
  // while its marks disappear.
  std::vector<uint32_t> sansValeur;
  for (const uint32_t note : notes->ListerNotesDeLEleveEntreDates(ANumeroEleve, AD1, AD2))
    if (notes->EstAbsentOuNonNote(note)) sansValeur.push_back(note);
  for (const uint32_t note : sansValeur)
    ServiceDe<IServiceNoteDEleve>(*this)->Supprimer(note, false);
}

// Moves ADate back to the earliest grade or competence evaluation found between the start of the
// year and the day before ADate. With a year starting on day 1, a requested entry on day 50 and a
// first grade on day 42, ADate becomes 42 and the valueless marks of days 1 to 41 are deleted. A
// date of 0 or less is left as it is, and no mark is deleted.
void TServiceEleve::AjusterDateEntreeSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate) {
  if (ADate <= 0) return;
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(Base()).GetPremiereDate();
  // Absent and ungraded marks do not count: they hold no mark to keep inside the dates.
  TDateTime plusTot = TXiNoteDEleve::kAucuneDate;
  if (auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base()))
    plusTot = notes->DatePremiereNoteDeLEleve(ANumeroEleve, premiere, ADate - 1);
  if (TRequetesCompetenceEleve* competences = RequetesCompetences(Base()))
    plusTot =
        std::min(plusTot, competences->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(
                              ANumeroEleve, premiere, ADate - 1));
  // Only a positive date earlier than the requested one is taken, so the entry can move back but
  // not forward.
  if (plusTot > 0 && plusTot < ADate) ADate = plusTot;
  // Runs after the shift, because the range to clear ends just before the final date, not the
  // requested one.
  SupprimerNotesSansValeurEntre(ANumeroEleve, premiere, ADate - 1);
}

// Makes the class membership follow a new entry date, the row itself being written by the caller.
// If the pupil used to enter on the first day in a class and now enters earlier, the gap can be
// filled with that class. In the other cases a positive date clears the class before it. With a
// first class day of 10 and an old entry of 10, a new entry of 5 fills days 5 to 9, and a new
// entry of 15 clears days 0 to 14.
void TServiceEleve::TtSurEntreeEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateEntree,
                                             TDateTime ADateEntree,
                                             bool ARepercuterAuxRessourcesDeLEleve) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TBaseXiMrv* base = dynamic_cast<TBaseXiMrv*>(&Base());
  TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
  // Without the pupil queries the class dates cannot be known, so nothing is changed.
  if (requetes == nullptr) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TDateTime premiere = requetes->PremiereDateDeClasse(ANumeroEleve, annee.GetPremiereDate(),
                                                              annee.GetDerniereDate());
    const TRef<IServiceGestionRessourcesDeleve> ressources =
        ServiceDe<IServiceGestionRessourcesDeleve>(*this);
    TIntervalDatetimeDynArray ajoutees;
    // Equality with the old entry date shows that the class began with the stay. If the class
    // began on another day, the gap was already there and is not filled.
    if (ADateEntree < premiere && AAncienneDateEntree == premiere) {
      // The caller may refuse the extension; the earlier entry date then stands with no class for
      // the added days.
      if (!ARepercuterAuxRessourcesDeLEleve) return {};
      // The class and the parts are read as they stand on the first day in a class, and the same
      // ones are then applied to the days added before it.
      const uint32_t classe = requetes->ClasseDEleveALaDate(ANumeroEleve, premiere);
      std::vector<uint32_t> parties;
      for (const uint32_t partie : requetes->PartiesDEleveALaDate(ANumeroEleve, 0, premiere))
        parties.push_back(partie);
      ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, classe, ADateEntree,
                                                       premiere - 1, true, false, false, ajoutees);
      if (!parties.empty())
        ressources->AffecterLEleveAuxPartiesEntreLesDates(ANumeroEleve, parties, ADateEntree,
                                                          premiere - 1, false, false, true, true,
                                                          true, OOT_ContinuerSiErreur);
    } else if (ADateEntree > 0) {
      // Class 0 means no class: the membership is removed from day 0 up to the eve of the entry.
      ressources->AffecterLEleveALaClasseEntreLesDates(
          ANumeroEleve, 0, 0, ADateEntree - 1, ADateEntree < premiere, false, false, ajoutees);
    }
    return {};
  });
}

// Stores the entry date and runs its follow-up in one transaction. The date written may be earlier
// than the one requested, since AjusterDateEntreeSelonNotes can move it, and the follow-up
// receives the adjusted value.
void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t ANumeroEleve,
                                                    TDateTime ADateEntreeEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    // Kept before the row is overwritten: the follow-up needs it to tell whether the class started
    // with the former entry.
    const TDateTime ancienne = eleve.DateEntreeEtablissement;
    TDateTime date = ADateEntreeEtablissement;
    AjusterDateEntreeSelonNotes(ANumeroEleve, date);
    eleve.DateEntreeEtablissement = date;
    eleves.Modifier(ANumeroEleve, eleve);
    TtSurEntreeEtablissement(ANumeroEleve, ancienne, date, ARepercuterAuxRessourcesDeLEleve);
    return {};
  });
}

// The requested date is passed by value for each pupil, so a shift caused by one pupil's grades
// does not carry over to the next.
TRef<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateEntreeEtablissement,
    bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateEntreeEtablissement(AEleve, ADateEntreeEtablissement,
                                    ARepercuterAuxRessourcesDeLEleve);
  });
}

// Mirror of the entry adjustment: ADate moves forward to the last grade or evaluation found
// between the next day and the end of the year. With an exit on day 100 and a last grade on day
// 108, ADate becomes 108 and the valueless marks from day 109 on are deleted. A date of 0, meaning
// no exit, is left alone.
void TServiceEleve::AjusterDateSortieSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate) {
  if (ADate <= 0) return;
  const TDateTime derniere = ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate();
  // Zero loses against a real date in the comparisons below, so finding nothing leaves ADate
  // unchanged.
  TDateTime plusTard = 0;
  if (auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(Base()))
    plusTard = notes->DateDerniereNoteDeLEleve(ANumeroEleve, ADate + 1, derniere);
  if (TRequetesCompetenceEleve* competences = RequetesCompetences(Base()))
    plusTard =
        std::max(plusTard, competences->DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(
                               ANumeroEleve, ADate + 1, derniere));
  if (plusTard > ADate) ADate = plusTard;
  SupprimerNotesSansValeurEntre(ANumeroEleve, ADate + 1, derniere);
}

// Clears what was recorded after the exit day in four tables: class absences, boarding absences,
// meal absences and late arrivals. Class absences and late arrivals are located by timetable
// place, the two others by date. Records that span several days may be shortened, while meal
// absences and late arrivals are simply deleted.
void TServiceEleve::SupprimerAbsencesApresSortie(uint32_t ANumeroEleve, TDateTime ADateSortie) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  const TDateTime derniere = ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate();
  const TDateTime lendemain = ADateSortie + 1;
  // An exit on the last day of the year or later leaves no day to clear.
  if (lendemain > derniere) return;
  // Null in a base that is not a TBaseXiMrv. The lambda below dereferences it, so the blocks that
  // use it test it first.
  const TRequetesPlaces* places = base != nullptr ? base->Requetes<TRequetesPlaces>() : nullptr;
  const auto place = [&](TDateTime ADate) {
    // A negative place is brought up to 0 before the conversion to unsigned, which would otherwise
    // turn it into a huge number.
    return static_cast<uint32_t>(std::max(places->PremierePlaceDeDate(ADate), 0));
  };
  if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base());
      absences != nullptr && places != nullptr) {
    const uint32_t sortie = place(ADateSortie);
    const uint32_t premiere = place(lendemain);
    // The last place of a day is the first place of the next day minus one. If the days after the
    // year's end began at place 3000, the search would stop at 2999.
    const uint32_t fin = place(derniere + 1) - 1;
    for (const uint32_t absence : absences->AbsencesDEleveSurPlaces(ANumeroEleve, premiere, fin)) {
      // The listed absences reach past the exit day. One that starts on the exit day or later is
      // deleted, and one that started before is cut back to the last place of the exit day. With
      // 10 places a day and an exit day covering 50 to 59, an absence from 45 to 65 ends at 59.
      if (absences->PlaceDebut(absence) >= sortie)
        ServiceDe<IServiceAbsenceEleve>(*this)->Supprimer(absence);
      else if (absences->PlaceFin(absence) >= sortie)
        ServiceDe<IServiceAbsenceEleve>(*this)->ModifierPlaceFin(absence, premiere - 1);
    }
  }
  // Same rule as for class absences, in dates: a boarding absence begun before the exit day now
  // ends on it.
  if (auto* internat = TableDeBaseSiPresente<TXiAbsenceInternat>(Base())) {
    for (const uint32_t absence :
         internat->AbsencesDEleveEntre(ANumeroEleve, lendemain, derniere)) {
      if (internat->DateDebutAbsence(absence) >= ADateSortie)
        ServiceDe<IServiceAbsenceInternat>(*this)->Supprimer(absence);
      else if (internat->DateFinAbsence(absence) >= ADateSortie)
        ServiceDe<IServiceAbsenceInternat>(*this)->ModifierDateFin(absence, ADateSortie);
    }
  }
  if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(Base()))
    for (const uint32_t absence :
         repas->AbsencesRepasDEleveEntreDates(ANumeroEleve, lendemain, derniere))
      ServiceDe<IServiceAbsenceRepas>(*this)->Supprimer(absence);
  if (auto* retards = TableDeBaseSiPresente<TXiRetard>(Base()); retards != nullptr && places)
    for (const uint32_t retard :
         retards->RetardsDEleveEntrePlaces(ANumeroEleve, place(lendemain), place(derniere + 1) - 1))
      ServiceDe<IServiceRetard>(*this)->Supprimer(retard);
}

// Marks as settled the pupil's absences and late arrivals that are not yet so. Each table is asked
// for its unsettled records, and the service is called only when there are some. The batches use
// OOT_ContinuerSiErreur.
void TServiceEleve::ReglerAbsencesDeSortie(uint32_t ANumeroEleve) {
  if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base()))
    if (const std::vector<uint32_t> liste = absences->AbsencesDEleveReglees(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceAbsenceEleve>(*this)->ModifierReglementTableau(liste, true,
                                                                       OOT_ContinuerSiErreur);
  if (auto* internat = TableDeBaseSiPresente<TXiAbsenceInternat>(Base())) {
    // This table answers with a set of numbers, copied into the vector that the batch operation
    // takes.
    const TypeEnsembleCardinal ensemble = internat->AbsencesDEleveSelonReglee(ANumeroEleve, false);
    const std::vector<uint32_t> liste(ensemble.begin(), ensemble.end());
    if (!liste.empty())
      ServiceDe<IServiceAbsenceInternat>(*this)->ModifierReglementTableau(liste, true,
                                                                          OOT_ContinuerSiErreur);
  }
  if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(Base()))
    if (const std::vector<uint32_t> liste = repas->AbsencesRepasDEleveReglees(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceAbsenceRepas>(*this)->ModifierReglementTableau(liste, true,
                                                                       OOT_ContinuerSiErreur);
  if (auto* retards = TableDeBaseSiPresente<TXiRetard>(Base()))
    if (const std::vector<uint32_t> liste = retards->RetardsDEleveRegles(ANumeroEleve, false);
        !liste.empty())
      ServiceDe<IServiceRetard>(*this)->ModifierReglementTableau(liste, true,
                                                                 OOT_ContinuerSiErreur);
}

// Applies the consequences of a new exit date, the row itself being written by the caller.
// Absences are deleted before the remaining ones are settled, then come the delegate duties, the
// classes, the open absences and the meetings. A zero date means the exit is cancelled; it is
// replaced by DateInfinie so that the comparisons treat it as later than the last class day.
void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateSortie,
                                             TDateTime ADateSortie,
                                             bool ARepercuterAuxRessourcesDeLEleve,
                                             bool ASupprimerAbsence) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  const TDateTime sortie = ADateSortie > 0 ? ADateSortie : DateInfinie;
  EnTransaction([&]() -> TRef<IResultat> {
    if (ADateSortie > 0) {
      if (ASupprimerAbsence) SupprimerAbsencesApresSortie(ANumeroEleve, ADateSortie);
      if (ParametresDeBase<TParametresAbsenceEleve>(Base()).GetReglerAdminAbsDElevesSortis())
        ReglerAbsencesDeSortie(ANumeroEleve);
    }
    EnleverContraintesDelegue(ANumeroEleve, false, sortie);
    // FMaintenant, when set, replaces the system clock.
    const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
    // The time of day is dropped before comparing, so the delegate flag goes from the exit day
    // itself: at 45000.6 with an exit on 45000, floor gives 45000 and the flag is cleared. For a
    // future exit the flag stays.
    if (std::floor(maintenant) >= sortie) ModifierEstDelegue(ANumeroEleve, false);

    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    if (TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr) {
      const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
      const TDateTime derniere = requetes->DerniereDateDeClasse(
          ANumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
      TIntervalDatetimeDynArray ajoutees;
      // The class ended with the former exit and the new exit is later, so the membership can be
      // extended. With a last class day and an old exit of 100, a new exit of 120 gives days 101
      // to 120 the class held on day 100.
      if (sortie > derniere && AAncienneDateSortie == derniere) {
        // A refusal skips only the extension; the absences and meetings below are still handled.
        if (ARepercuterAuxRessourcesDeLEleve) {
          const TRef<IServiceGestionRessourcesDeleve> ressources =
              ServiceDe<IServiceGestionRessourcesDeleve>(*this);
          const uint32_t classe = requetes->ClasseDEleveALaDate(ANumeroEleve, derniere);
          std::vector<uint32_t> parties;
          for (const uint32_t partie : requetes->PartiesDEleveALaDate(ANumeroEleve, 0, derniere))
            parties.push_back(partie);
          ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, classe, derniere + 1,
                                                           sortie, true, false, false, ajoutees);
          if (!parties.empty())
            ressources->AffecterLEleveAuxPartiesEntreLesDates(ANumeroEleve, parties, derniere + 1,
                                                              sortie, false, false, true, true,
                                                              true, OOT_ContinuerSiErreur);
        }
      } else if (sortie < DateInfinie) {
        ServiceDe<IServiceGestionRessourcesDeleve>(*this)->AffecterLEleveALaClasseEntreLesDates(
            ANumeroEleve, 0, sortie + 1, DateInfinie, sortie > derniere, false, false, ajoutees);
      }
    }

    if (auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base())) {
      const std::vector<uint32_t> liste = absences->AbsencesDEleve(ANumeroEleve);
      // Closing absences that are not open changes nothing: the service is only asked when
      // there is one.
      if (std::any_of(liste.begin(), liste.end(),
                      [&](uint32_t AAbsence) { return absences->EstAbsenceOuverte(AAbsence); }))
        ServiceDe<IServiceAbsenceEleve>(*this)->FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve,
                                                                                   sortie);
    }
    if (auto* rencontres = TableDeBaseSiPresente<TXiRencontre>(Base()))
      if (const std::vector<uint32_t> liste = rencontres->RencontresDEleve(ANumeroEleve);
          !liste.empty())
        ServiceDe<IServiceRencontreDirect>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    return {};
  });
}

// Stores the exit date and runs its follow-up. A negative date or an unknown pupil is ignored
// without an error, and so is cancelling an exit that was not set. Giving the same non-zero date
// again does run the whole sequence.
void TServiceEleve::ModifierDateSortieEtablissement(uint32_t ANumeroEleve,
                                                    TDateTime ADateSortieEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve,
                                                    bool ASupprimerAbsence) {
  TXiEleve& eleves = Eleves(Base());
  TypeEleve eleve;
  if (ADateSortieEtablissement < 0 || !eleves.LireArticleSiExistant(ANumeroEleve, eleve)) return;
  const TDateTime ancienne = eleve.DateSortieEtablissement;
  if (ancienne == 0 && ADateSortieEtablissement == 0) return;
  EnTransaction([&]() -> TRef<IResultat> {
    TDateTime date = ADateSortieEtablissement;
    AjusterDateSortieSelonNotes(ANumeroEleve, date);
    eleve.DateSortieEtablissement = date;
    eleves.Modifier(ANumeroEleve, eleve);
    TtSurSortieEtablissement(ANumeroEleve, ancienne, date, ARepercuterAuxRessourcesDeLEleve,
                             ASupprimerAbsence);
    // The adjustment leaves 0 untouched, so a requested 0 is also what was stored. A pupil with no
    // exit date keeps no exit reason.
    if (ADateSortieEtablissement == 0) ModifierMotifDeSortie(ANumeroEleve, 0);
    return {};
  });
}

// As for entries, each pupil starts from the requested date, and its own grades decide how far
// that date moves.
TRef<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateSortieEtablissement,
    bool ARepercuterAuxRessourcesDeLEleve, bool ASupprimerAbsence,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierDateSortieEtablissement(AEleve, ADateSortieEtablissement,
                                    ARepercuterAuxRessourcesDeLEleve, ASupprimerAbsence);
  });
}

}  // namespace calvane
