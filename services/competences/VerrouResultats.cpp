/*
 * Decides when a validated result stops being editable, by comparing whole-day dates with the
 * school year's first date and the notation settings.
 */
#include "services/competences/VerrouResultats.h"

#include <algorithm>
#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TDateTime AujourdhuiResultats(const std::function<TDateTime()>& AMaintenant) {
  return std::floor(AMaintenant ? AMaintenant() : TUtilitaireDateTime::Maintenant());
}

TDateTime DateVerrouResultat(TBaseXi& ABase, TDateTime AAujourdhui) {
  return std::max(AAujourdhui, ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate());
}

bool EstResultatVerrouille(TBaseXi& ABase, uint32_t ANiveauDAcquisition, TDateTime ADateVerrou,
                           TDateTime AAujourdhui) {
  if (ADateVerrou <= 0) return false;
  if (!TableDeBase<TXiNiveauDAcquisition>(ABase).EstAcquis(ANiveauDAcquisition)) return false;
  const auto& notation = ParametresDeBase<TParametresNotation>(ABase);
  // The current-year rule wins when both settings are on. The comparison is strict: a lock date of
  // 100 with 10 days stays open on day 110 and is locked from 111. A result without a lock date or
  // below an acquired level has already been let through.
  if (notation.GetVerrouValidationsAnneesEnCours())
    return ADateVerrou + notation.GetVerrouApresNbJours() < AAujourdhui;
  if (notation.GetVerrouValidationsAnneesPrecedentes())
    return ADateVerrou < ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate();
  return false;
}

}  // namespace calvane
