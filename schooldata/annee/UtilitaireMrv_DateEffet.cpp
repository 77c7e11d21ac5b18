/*
 * Works on dates as day counts whose fraction is the time, so truncating gives the day. A bound of
 * 0 stands for an open one: the week adjustment leaves it alone and, as an end, it covers the
 * year.
 */
#include "schooldata/annee/UtilitaireMrv_DateEffet.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"

namespace calvane {

namespace {

// The day's remainder in 0..6 from the week start, also for days before it.
int64_t JourDansSemaine(TDateTime AJour, TDateTime ADebutSemaine) {
  // C++ remainders keep the dividend's sign, hence the second modulo: day 98 against week start
  // 100 gives -2, then 5.
  const int64_t ecart =
      static_cast<int64_t>(std::trunc(AJour)) - static_cast<int64_t>(std::trunc(ADebutSemaine));
  return ((ecart % 7) + 7) % 7;
}

}  // namespace

TDateTime AujourdhuiLocal() {
  return std::floor(TUtilitaireDateTime::Maintenant());
}

TypeDateEffet TDatesEffetStd::ImpressionStd() const {
  TDateTime jour = std::floor(FAujourdhui());
  if (FAnnee.GetPremiereDate() > jour) jour = FAnnee.GetPremiereDate();
  if (FAnnee.GetDerniereDate() < jour) jour = FAnnee.GetPremiereDate();
  return TypeDateEffet::MakeEntre(jour, jour);
}

TypeDateEffet AjusterDatesEffetSurSemaines(const IParametresAnnee& AAnnee,
                                           const TypeDateEffet& ADateEffet) {
  const TDateTime debutSemaines = AAnnee.GetDateDebutPremiereSemaine();
  TypeDateEffet resultat = ADateEffet;
  if (ADateEffet.DebutDateEffet != 0) {
    const TDateTime jour = std::trunc(ADateEffet.DebutDateEffet);
    const int64_t reste = JourDansSemaine(jour, debutSemaines);
    // With weeks starting on 100, day 103 gives 103 - 3 + 7 = 107; 100.5 also goes to 107, as that
    // week has begun.
    if (reste != 0 || ADateEffet.DebutDateEffet > jour)
      resultat.DebutDateEffet = jour - static_cast<double>(reste) + 7;
    else
      resultat.DebutDateEffet = jour;
  }
  if (ADateEffet.FinDateEffet != 0) {
    const TDateTime jour = std::trunc(ADateEffet.FinDateEffet);
    // Measuring from the day before puts a week start in the week it ends: 104 gives 101, and 100
    // gives 94.
    resultat.FinDateEffet = jour - static_cast<double>(JourDansSemaine(jour - 1, debutSemaines));
  }
  return resultat;
}

bool DateEffetCouvreAnnee(const IParametresAnnee* AAnnee, const TypeDateEffet& ADateEffet) {
  if (!AAnnee) return ADateEffet.DebutDateEffet == 0 && ADateEffet.FinDateEffet == 0;
  return ADateEffet.DebutDateEffet <= AAnnee->GetPremiereDate() &&
         (ADateEffet.FinDateEffet == 0 || ADateEffet.FinDateEffet >= AAnnee->GetDerniereDate());
}

}  // namespace calvane
