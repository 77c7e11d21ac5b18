/*
 * Hands the request to the shared timetable filler with cancelled lessons included. On the
 * homework-book entry tab it first adds a flag about the teacher's detached entries.
 */
#include "web/emploidutemps/RequeteHttpEmploiDuTemps.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpEmploiDuTemps::Traiter(TParametresHttpConsultation& AParametres) {
  if (AParametres.Onglet ==
      static_cast<int32_t>(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes)) {
    // The flag is written on this tab even when the homework-book queries are unavailable, in
    // which case it is false, so the page can count on finding it.
    TRequetesCahierDeTexte* cahiers = FUtilitaires.BaseXi().Requetes<TRequetesCahierDeTexte>();
    TXmlUtilitaireProduit::CreerBoolean(
        AParametres.FJSONReponse, "existeCDTsDetaches",
        cahiers != nullptr && cahiers->ProfesseurAvecCahiersDetaches(
                                  AParametres.FParametresSession.FNumeroUtilisateur));
  }
  // The page shows a lesson that does not take place as cancelled rather than leaving a hole.
  FUtilitaires.EmploiDuTemps().RemplirEmploiDuTemps(AParametres, true);
}

}  // namespace calvane
