/*
 * Reads the school year record and, for some old bases, works out the ends of the grading periods
 * instead of taking the stored ones. From 24 the parent's reading serves; below it the fields are
 * taken in stored order, with canaries between the groups. The first and last dates must be in the
 * block before DeriverFinsPeriodes runs, since it takes both from there.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Annee.h"

#include <cmath>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr int32_t KNombrePeriodesAnneeRuzParametres = 6;

}  // namespace

void TRuzParametresAnnee::DeriverFinsPeriodes(TParametresAnnee& AAnnee) {
  const TDateTime premiere = AAnnee.GetPremiereDate();
  const TDateTime derniere = AAnnee.GetDerniereDate();
  const auto jours = static_cast<int64_t>(std::trunc(derniere - premiere));
  // The division is between integers, so only whole days are added: 303 days give a quarter of 75,
  // and the second period ends 150 days after the first date, not 151.
  const auto quart = static_cast<double>(jours / 4);
  const auto moitie = static_cast<double>(jours / 2);
  const TDateTime fins[KNombrePeriodesAnneeRuzParametres] = {
      premiere + quart, premiere + 2 * quart, derniere, premiere + moitie, derniere, derniere};
  for (int32_t periode = 0; periode < KNombrePeriodesAnneeRuzParametres; ++periode)
    AAnnee.SetDateFinPeriodeNotation(periode, fins[periode]);
}

void TRuzParametresAnnee::Lire(IFormatter& AFormateur) {
  auto* annee = Bloc<TParametresAnnee>();
  const TypeVersion version = VersionBase();
  if (!annee || !(version < TypeVersion{24})) return TRuzParametresBaseMorvex::Lire(AFormateur);
  IFormatter& f = AFormateur;
  LireEntete(f);
  annee->SetPremiereDate(LireDoubleRuzParametres(f));
  annee->SetDerniereDate(LireDoubleRuzParametres(f));
  annee->SetNombreSemaines(LireCardinalRuzParametres(f));
  LireCanary(f);
  int64_t domaines[3] = {};
  for (int64_t& domaine : domaines) domaine = LireInt64RuzParametres(f);
  // All three words are read before this test, so the stream stands at the next canary whether or
  // not the sets are applied.
  if (domaines[0] != 0)
    for (int32_t frequence = 0; frequence < 3; ++frequence)
      annee->SetDomaineFrequence(
          frequence, TypeDomaine::DepuisMot(static_cast<uint64_t>(domaines[frequence])));
  LireCanary(f);
  annee->SetCouleurFrequence(1, LireIntegerRuzParametres(f));
  annee->SetCouleurFrequence(2, LireIntegerRuzParametres(f));
  // Two more integers are stored here and dropped; unread, they would be taken for the canary.
  LireIntegerRuzParametres(f);
  LireIntegerRuzParametres(f);
  LireCanary(f);
  annee->SetFrequencesActives(LireBooleenRuzParametres(f));
  LireCanary(f);
  LireCanary(f);
  // The timetable product's bases before 22 held no grading periods of their own.
  const bool periodesDerivees = ProduitBase() == PQS_ZAV && version < TypeVersion{22};
  for (int32_t periode = 0; periode < KNombrePeriodesAnneeRuzParametres; ++periode) {
    // The six dates are consumed even when the ends are derived, otherwise the next canary would
    // be read from a date.
    const TDateTime fin = LireDoubleRuzParametres(f);
    if (!periodesDerivees) annee->SetDateFinPeriodeNotation(periode, fin);
  }
  if (periodesDerivees) DeriverFinsPeriodes(*annee);
  LireCanary(f);
  LireCanary(f);
  annee->SetDateNotationDebut(LireDoubleRuzParametres(f));
  LireCanary(f);
  annee->SetDateNotationFin(LireDoubleRuzParametres(f));
  LireCanary(f);
  annee->SetAnneeScolaire(LireStringRuzParametres(f));
}

}  // namespace calvane
