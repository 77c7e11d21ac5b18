/*
 * Checks who may ask for the pupil, sets the filters, then leaves the reply to the shared
 * competence helper. Outside the teacher and staff spaces, the "Eleve" of the call must be the
 * member pupil of the session. A refusal and an exception raised by the helper both end in
 * TraiterException.
 */
#include "web/competences/RequeteHttpCompetence.h"

#include <string>

#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

void TRequeteHttpCompetence::Traiter(TParametresHttpConsultation& AParametres) {
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool equipe = espace == Espace_Professeur || espace == Espace_Etablissement;
  // A parent or a pupil reads only the pupil he follows, never another one nor a selection.
  if (!equipe &&
      (AParametres.NumeroMembre == 0 ||
       NumeroDuFilsParametresHttp(FUtilitaires.XmlDonnee().FEleve, AParametres.FNoeudParametres,
                                  "Eleve") != AParametres.NumeroMembre)) {
    // The exception is handed over directly, not thrown, because the try block starts further
    // down; the return keeps the helper from running.
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp(std::string(Classe().Nom) + " - Eleve"), AParametres);
    return;
  }
  TUtilitaireHttpCompetences::TypeHttpParametresCompetence parametres;
  parametres.FiltrerEvaluationsParRessource = false;
  parametres.FiltrerEvaluationsParEleve = true;
  parametres.AvecTestVerrou = equipe;
  try {
    FUtilitaires.Competences().RemplirCompetences(AParametres, AParametres.FNoeudParametres,
                                                  AParametres.FNoeud, parametres);
  } catch (const EExceptionConsultationHttp& exception) {
    FUtilitaires.Divers().TraiterException(exception, AParametres);
  }
}

}  // namespace calvane
