/*
 * Changes the meals a pupil takes on one day of the week and, on request, withdraws the forecast
 * meal absences this makes pointless. Single-pupil changes all end in ModifierRepasJour, which
 * rewrites the day within a transaction; the table variants repeat them for a list of pupils
 * through ModifierTableauService. The absence cleanup runs after the row is written, in the same
 * transaction, and works from the new meal set it is given.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's weekly meals and daily regime, and the forecast canteen absences they drop.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"

namespace calvane {

// ARepas receives the day's current meal set and returns the new one, so a caller can replace the
// set or change a single meal. It is called inside the transaction, on the row just read.
void TServiceEleve::ModifierRepasJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                      const std::function<TypeRepasEleve(TypeRepasEleve)>& ARepas,
                                      bool ASupprimerPrevisionnelAbsenceRepas) {
  // The row holds seven days: a peer's day past them would be written outside the week.
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    // The whole row is read and written back, which keeps the other six days and the remaining
    // fields as they were.
    eleves.LireArticle(ANumeroEleve, eleve);
    const TypeRepasEleve repas = ARepas(eleve.RegimeHebdomadaire[ANumeroJour]);
    eleve.RegimeHebdomadaire[ANumeroJour] = repas;
    eleves.Modifier(ANumeroEleve, eleve);
    if (ASupprimerPrevisionnelAbsenceRepas)
      SupprimerAbsencesRepasPrevues(ANumeroEleve, ANumeroJour, repas);
    return {};
  });
}

// Deals only with meals absent from ARepas: if the new set holds midday alone, midday absences are
// kept and evening ones are examined.
void TServiceEleve::SupprimerAbsencesRepasPrevues(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                                  TypeRepasEleve ARepas) {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceRepas>(Base());
  if (!absences) return;
  // FMaintenant, when set, replaces the system clock. The floor drops the time of day, so 45000.75
  // becomes 45000, before the date is bounded to the school year.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const TDateTime date =
      ParametresDeBase<TParametresAnnee>(Base()).DateBorneeDansAnnee(std::floor(maintenant));
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
  auto& controles = TableDeBase<TXiControleDemiPension>(Base());
  std::vector<uint32_t> aSupprimer;
  for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
    if (ARepas & RepasDe(repas)) continue;
    const TypeGenreRepasEleve autre = repas == RepasMidi ? RepasSoir : RepasMidi;
    // None once the meal of that date is locked.
    if (controles.EstVerrouille(repas, date)) continue;
    for (const uint32_t absence :
         absences->AbsencesRepasPrevuesDEleveAuRepas(ANumeroEleve, repas, date)) {
      const TypeAbsenceRepas& ligne = absences->Donnees(absence);
      // The lookup takes no weekday, so absences falling on other days are filtered out here. With
      // ANumeroJour 2, a row whose date has index 1 is kept.
      if (grille.IndiceJourDeDate(ligne.DateRepas) != static_cast<int32_t>(ANumeroJour)) continue;
      TypeSetEtatAbsenceRepas etat = ligne.GenreAbsenceRepas[repas];
      // A row covers both meals, so it can go only when the forecast is this meal's sole state and
      // the other meal has none. That condition also prevents a row from being listed twice.
      if (etat == TypeSetEtatAbsenceRepas{EAR_Prevue} && ligne.GenreAbsenceRepas[autre].Vide()) {
        aSupprimer.push_back(absence);
        continue;
      }
      // Otherwise only the forecast state is taken out and the rest of the row survives. If both
      // meals are forecast and both are dropped, the midday turn empties midday, then the evening
      // turn finds the other meal empty and lists the row for deletion.
      etat.Exclure(EAR_Prevue);
      ServiceDe<IServiceAbsenceRepas>(*this)->ModifierGenresRepas(absence, repas, etat);
    }
  }
  if (!aSupprimer.empty())
    ServiceDe<IServiceAbsenceRepas>(*this)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
}

void TServiceEleve::ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                            uint32_t ANumeroJour,
                                            bool ASupprimerPrevisionnelAbsenceRepas) {
  // The function ignores the current set: the day's meals are replaced outright, not merged.
  ModifierRepasJour(
      ANumeroEleve, ANumeroJour, [&](TypeRepasEleve) { return ARegimeQuotidien; },
      ASupprimerPrevisionnelAbsenceRepas);
}

TRef<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(
    const std::vector<uint32_t>& ATableauEleves, TypeRepasEleve ARegimeQuotidien,
    uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas,
    TypeOptionOperationTableau AOption) {
  // Tested before the list is processed, so an invalid day throws at once, even for an empty list
  // and whatever AOption is.
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRegimeQuotidien(AEleve, ARegimeQuotidien, ANumeroJour,
                            ASupprimerPrevisionnelAbsenceRepas);
  });
}

void TServiceEleve::ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                        TypeGenreRepasEleve ARepas, bool APris,
                                        bool ASupprimerPrevisionnelAbsenceRepas) {
  // Only these two meals are accepted, since the value is about to be turned into a bit of the
  // day's set.
  if (ARepas != RepasMidi && ARepas != RepasSoir)
    throw EArgumentInvalide("Repas invalide : " + std::to_string(ARepas));
  ModifierRepasJour(
      ANumeroEleve, ANumeroJour,
      [&](TypeRepasEleve ARepasJour) {
        // Only the bit of ARepas changes. From midday alone, adding the evening gives both, while
        // removing midday gives an empty set; adding a meal already present changes nothing.
        return static_cast<TypeRepasEleve>(APris ? ARepasJour | RepasDe(ARepas)
                                                 : ARepasJour & ~RepasDe(ARepas));
      },
      ASupprimerPrevisionnelAbsenceRepas);
}

TRef<IResultat> TServiceEleve::ModifierRepasDuJourTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
    bool APris, bool ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) {
  // The day is checked once for the whole list; the meal is checked in ModifierRepasDuJour for
  // each pupil.
  if (ANumeroJour > 6) throw EArgumentInvalide("Jour invalide : " + std::to_string(ANumeroJour));
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRepasDuJour(AEleve, ANumeroJour, ARepas, APris, ASupprimerPrevisionnelAbsenceRepas);
  });
}

}  // namespace calvane
