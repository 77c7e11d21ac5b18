/*
 * Limits a teacher's roll call to the days his profile opens and to lessons held on those days.
 * The allowed days are computed once from the clock and the profile, the dates of the write are
 * checked against them and kept, then the lessons are checked against the kept dates. Refuser
 * throws at the first failure, so reaching the end of Controler means acceptance.
 */
#include "sessions/securite/ControleJourAppel.h"

#include <boost/json.hpp>
#include <vector>

#include "schooldata/absences/JoursSaisieAppel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/securite/LigneElementSaisie.h"
#include "sessions/securite/MembresSaisie.h"

namespace calvane {

TControleSecuriteJourAppel::TControleSecuriteJourAppel(IBaseScolaireEspaces* ABase,
                                                       TBaseXi& ABaseXi,
                                                       const THorlogeSessions& AHorloge)
    : TControleSecurite(ABase), FBaseXi(ABaseXi), FHorloge(AHorloge) {}

void TControleSecuriteJourAppel::Controler(TParametresHttpConsultation& AParametres) {
  const TypeGenreEspace espace = AParametres.GenreEspace();
  // Leaving here accepts the request as far as this control goes; it is not a refusal.
  if (AParametres.FEstUneAttente || (espace != TypeGenreEspace::Espace_Professeur &&
                                     espace != TypeGenreEspace::Mobile_Professeur))
    return;
  IBaseControleSecuriteHttp* relations = BaseControle();
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  const TypeAutorisationModeEnseignant* droits =
      relations ? relations->AutorisationsInternetProfesseur(professeur) : nullptr;
  Refuser(droits != nullptr, false, "Date");
  // Needs the rights tested just above, since the number of days back is read from the profile.
  const TJoursSaisieAppel jours =
      JoursSaisieAppel(FBaseXi, FHorloge.Maintenant(), TypeAuteurSaisieAppel::Professeur,
                       droits->AutAbsence.SaisieNbJoursAvant);
  const boost::json::value* valeur = AParametres.FJSONRacineParametres.if_contains("donnees");
  const boost::json::object* donnees = valeur ? valeur->if_object() : nullptr;
  std::vector<TDateTime> dates;
  for (const boost::json::key_value_pair* membre : MembresDonneesSaisie(AParametres, "Date")) {
    TDateTime date = 0;
    // An unreadable date, a zero or negative one, and a day outside jours are all refused with the
    // same detail.
    Refuser(TJSONUtilitaire::GetDateTime(donnees, membre->key(), true, date) && date > 0 &&
                EstJourSaisieAppel(jours, date),
            false, "Date");
    dates.push_back(date);
  }
  // With no date the inner loop below would not run, and the lesson would be accepted without a
  // look at its day or even its number.
  Refuser(!dates.empty(), false, "Date");
  const std::vector<const boost::json::key_value_pair*> lecons =
      MembresDonneesSaisie(AParametres, "Cours");
  Refuser(!lecons.empty(), false, "Cours");
  for (const boost::json::key_value_pair* membre : lecons) {
    const uint32_t cours =
        CoursNommeSaisie(FBaseXi, AParametres.FParametresSession, membre->value());
    // Each lesson must be given on each date: two lessons and two dates make four checks, and one
    // miss refuses the whole write.
    for (const TDateTime date : dates)
      Refuser(cours != 0 && CoursDonneLeJour(FBaseXi, cours, date), false, "Cours");
  }
}

}  // namespace calvane
