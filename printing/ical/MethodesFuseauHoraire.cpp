/*
 * Converts a local time to UTC by way of whole seconds, then reads the result back as local time
 * to refuse one that the zone skips; the raising form calls the testing form and adds only the
 * message.
 */
#include "printing/ical/MethodesFuseauHoraire.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/fuseau/FuseauHoraire.h"
#include "printing/ical/DatesIcal.h"

namespace calvane {

namespace {

std::string Remplacer(std::string AModele, const std::string& APremier,
                      const std::string& ASecond) {
  const size_t premier = AModele.find("%s");
  if (premier != std::string::npos) AModele.replace(premier, 2, APremier);
  // The search resumes after the inserted text, so a "%s" that APremier itself contains is not
  // taken for the second slot.
  const size_t second =
      AModele.find("%s", premier == std::string::npos ? 0 : premier + APremier.size());
  if (second != std::string::npos) AModele.replace(second, 2, ASecond);
  return AModele;
}

}  // namespace

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATemps,
                                                const TFuseauHoraire& AFuseauHoraire,
                                                TDateTime& ATempsUtc) {
  const int64_t local = TDatesIcal::EnSecondes(ATemps);
  int64_t utc = 0;
  if (!AFuseauHoraire.LocalEnUtc(local, utc)) return false;
  // If clocks jump from 02:00 to 03:00, 02:30 matches no instant: any instant returned reads back
  // as another local time, so the comparison fails.
  if (AFuseauHoraire.UtcEnLocal(utc) != local) return false;
  ATempsUtc = TDatesIcal::DeSecondes(utc);
  return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATemps,
                                                  const TFuseauHoraire& AFuseauHoraire) {
  TDateTime utc = 0;
  if (!TryTempsEnTempsUtc(ATemps, AFuseauHoraire, utc))
    throw Exception(Remplacer(ChaineRessource(kRSTempsInvalide),
                              TDatesIcal::DateHeureCourte(ATemps), AFuseauHoraire.Nom()));
  return utc;
}

}  // namespace calvane
