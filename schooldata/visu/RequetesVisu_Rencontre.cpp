/*
 * Formats a meeting session's day and label, both read from the session table on each call.
 */
#include "schooldata/visu/RequetesVisu_Rencontre.h"

#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuRencontre::DateSession(uint32_t ASession, std::string_view AFormat) const {
  const TDateTime jour = FSessions.JourDeSession(ASession);
  // The fallback applies only to an empty format; any other goes to FormaterDate as given.
  return FormaterDate(AFormat.empty() ? std::string_view("dd/mm/yyyy") : AFormat, jour);
}

std::string TRequetesVisuRencontre::LibelleSession(uint32_t ASession) const {
  return std::string(SansBlancsVisu(FSessions.LibelleDeSession(ASession)));
}

}  // namespace calvane
