/*
 * Collects appraisals by pupil and service, and assembles the appraisal texts that a report
 * template displays. The list queries expand a service into a set of services and gather the
 * matching row numbers from the appraisal or yearly table. The text queries first find the
 * template for a class and period, then use its display flags to choose which texts to append.
 */
#include "schooldata/notation/Requetes_Appreciation.h"

#include <vector>

#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/releves/TableMrv_Bulletin.h"

namespace calvane {

namespace {

// The service and, when asked, its sub-subject services, by number.
TypeEnsembleCardinal ServicesAvecSousServicesAppreciation(TXiService& AServices, uint32_t AService,
                                                          bool AAvecSousServices) {
  // A set, so that a service is queried once even if it is listed twice.
  TypeEnsembleCardinal services;
  services.Add(AService);
  if (AAvecSousServices)
    for (uint32_t sousService : AServices.ListerServicesDeSousMatiere(AService))
      services.Add(sousService);
  return services;
}

// Whether the template shows teacher-appraisal column ARang (1..3, false
// above) or that general appraisal; false for a missing template.
bool BulletinAfficheAppreciation(const TXiBulletin& ABulletins, uint32_t ABulletin,
                                 uint32_t ARang) {
  // The rank is checked before the subtraction below: ARang is unsigned, and 0 minus 1 would wrap
  // to a huge index. Rank 1 reads element 0 and rank 3 element 2.
  if (ARang < 1 || ARang > 3 || !ABulletins.ArticleExiste(ABulletin)) return false;
  return ABulletins.Donnees(ABulletin).Appreciations[ARang - 1].Affiche;
}

bool BulletinAfficheAppreciationGenerale(const TXiBulletin& ABulletins, uint32_t ABulletin,
                                         TypeAppreciationGenerale AGenre) {
  return ABulletins.ArticleExiste(ABulletin) &&
         ABulletins.Donnees(ABulletin).AppreciationsGenerales[AGenre].Affiche;
}

}  // namespace

void TRequetesAppreciation::AppreciationsDeLEleveSurService(uint32_t AEleve, uint32_t AService,
                                                            bool AAvecSousServices,
                                                            TypeEnsembleCardinal& AListe) {
  // The list is an output only: earlier contents are dropped, and it stays empty when nothing
  // matches.
  AListe.Clear();
  for (uint32_t service :
       ServicesAvecSousServicesAppreciation(FServices, AService, AAvecSousServices).Items())
    for (uint32_t appreciation :
         FAppreciations.ListerAppreciationsDeLEleveEtDuService(AEleve, service))
      AListe.Add(appreciation);
}

void TRequetesAppreciation::AppreciationsAnnuellesDeLEleveSurService(uint32_t AEleve,
                                                                     uint32_t AService,
                                                                     bool AAvecSousServices,
                                                                     TypeEnsembleCardinal& AListe) {
  AListe.Clear();
  for (uint32_t service :
       ServicesAvecSousServicesAppreciation(FServices, AService, AAvecSousServices).Items())
    for (uint32_t appreciation : FAnnuelles.ListerParEleveEtService(AEleve, service))
      AListe.Add(appreciation);
}

bool TRequetesAppreciation::ServiceAvecAppreciations(uint32_t AService) {
  if (!FServices.ArticleExiste(AService)) return false;
  // Starting from the subject-level service gives the whole family one answer. If service 12 is a
  // sub-subject of 10, an appraisal held by 10 alone also makes the answer true for 12.
  const uint32_t deMatiere = FServices.GetServiceDeMatiere(AService);
  TypeEnsembleCardinal famille;
  famille.Add(deMatiere);
  // Its children: the sub-subject services, then the same-genre sub-services.
  for (uint32_t fils : FServices.ListerServicesDeSousMatiere(deMatiere)) famille.Add(fils);
  for (uint32_t fils : FServices.ListerSousServices(deMatiere)) famille.Add(fils);
  // Stops at the first service with a row in either table.
  for (uint32_t service : famille.Items())
    if (!FAppreciations.ListerAppreciationsDuService(service).empty() ||
        !FAnnuelles.ListerParService(service).empty())
      return true;
  return false;
}

std::string TRequetesAppreciation::TexteAppreciationsDuService(uint32_t AService, uint32_t AEleve,
                                                               uint32_t AClasse, uint32_t APeriode,
                                                               bool AAvecSousServices) {
  std::string texte;
  // Looked up once, as all three columns share the class and period. Without an existing template
  // every display test fails and the text stays empty.
  const uint32_t bulletin = FRelations.GetBulletin(AClasse, APeriode);
  // The blank is added for each displayed column, even if its text is empty. With columns 1 and 3
  // shown, holding "A" and "B", the result is " A B", leading blank included.
  for (uint32_t rang = 1; rang <= 3; ++rang)
    if (BulletinAfficheAppreciation(FBulletins, bulletin, rang))
      texte += " " + FAppreciations.TexteAppreciation(AService, AEleve, rang, AClasse, APeriode,
                                                      AAvecSousServices);
  return texte;
}

std::string TRequetesAppreciation::TexteAppreciationsGenerales(uint32_t AEleve, uint32_t AClasse,
                                                               uint32_t APeriode) {
  std::string texte;
  const uint32_t bulletin = FRelations.GetBulletin(AClasse, APeriode);
  // General appraisals use the same text lookup as the teachers' ones, but with service 0 and no
  // sub-services. The enumerator indexes the template's flags directly, whereas the rank passed to
  // TexteAppreciation is its value plus one.
  for (TypeAppreciationGenerale genre : {AG_Assiduite, AG_Autonomie, AG_Globale})
    if (BulletinAfficheAppreciationGenerale(FBulletins, bulletin, genre))
      texte += " " + FAppreciations.TexteAppreciation(0, AEleve, static_cast<uint32_t>(genre) + 1,
                                                      AClasse, APeriode, false);
  return texte;
}

}  // namespace calvane
