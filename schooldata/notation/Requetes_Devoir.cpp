/*
 * Collects assessments by walking the graph of services, from a group service to its class shares
 * and from a subject service to its sub-subjects and attached services. One recursive walk serves
 * both the assessments and their links, writing into ordered sets so that results come out sorted
 * and without duplicates. The date, grade and APSA queries filter lists taken from the tables or
 * from that walk.
 */
#include "schooldata/notation/Requetes_Devoir.h"

#include <algorithm>

#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"

namespace calvane {

void TRequetesDevoir::Parcourir(uint32_t AService, uint8_t AOptions,
                                const std::vector<uint32_t>& AProfesseurs, bool ARelations,
                                std::set<uint32_t>& AResultat, std::set<uint32_t>& AVisites) {
  // The insertion doubles as the visited test: it fails for a service already walked, which ends
  // both loops and repeated paths.
  if (!FServices.ArticleExiste(AService) || !AVisites.insert(AService).second) return;
  const TypeService& service = FServices.Donnees(AService);
  // A service without a class holds no result of its own here: its shares are walked with the same
  // options and filters, and nothing else of it is followed.
  if (service.NumeroClasse == 0) {
    for (uint32_t part : FServices.ListerSousServices(AService))
      Parcourir(part, AOptions, AProfesseurs, ARelations, AResultat, AVisites);
    return;
  }
  bool garder = true;
  if (!AProfesseurs.empty()) {
    const std::vector<uint32_t> professeurs = FServices.ListerProfesseursDuService(AService);
    // One teacher in common is enough. A service that fails the filter adds nothing, but its
    // sub-subject and attached services are still walked below, each tested on its own teachers.
    garder = std::any_of(professeurs.begin(), professeurs.end(), [&AProfesseurs](uint32_t AProf) {
      return std::find(AProfesseurs.begin(), AProfesseurs.end(), AProf) != AProfesseurs.end();
    });
  }
  if (garder) {
    const uint32_t classe = service.NumeroClasse;
    for (uint32_t relation : FRelations.ListerRelationsDuService(AService)) {
      const TypeRelationDevoirService& lien = FRelations.Donnees(relation);
      // One closed period, main or secondary, is enough to leave the link out.
      if ((AOptions & kSansPeriodesCloturees) != 0 &&
          (FPeriodesClasses.EstNoteCloturee(classe, lien.NumeroPeriodeNotationPrincipale) ||
           FPeriodesClasses.EstNoteCloturee(classe, lien.NumeroPeriodeNotationSecondaire)))
        continue;
      // An assessment linked to two walked services gives one entry as an assessment but two as
      // links.
      AResultat.insert(ARelations ? relation : lien.NumeroDevoir);
    }
  }
  if (service.GenreService != GS_Matiere) return;
  if ((AOptions & kAvecSousMatieres) != 0)
    for (uint32_t sousService : FServices.ListerServicesDeSousMatiere(AService))
      Parcourir(sousService, AOptions, AProfesseurs, ARelations, AResultat, AVisites);
  if ((AOptions & kAvecRattaches) != 0)
    for (uint32_t rattache : FServices.ListerServicesRattachesA(AService))
      Parcourir(rattache, AOptions, AProfesseurs, ARelations, AResultat, AVisites);
}

std::vector<uint32_t> TRequetesDevoir::ListerDevoirs(uint32_t AService, uint8_t AOptions,
                                                     const std::vector<uint32_t>& AProfesseurs) {
  std::set<uint32_t> devoirs;
  std::set<uint32_t> visites;
  Parcourir(AService, AOptions, AProfesseurs, false, devoirs, visites);
  return {devoirs.begin(), devoirs.end()};
}

std::vector<uint32_t> TRequetesDevoir::ListerRelationsDevoir(
    uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>& AProfesseurs) {
  std::set<uint32_t> relations;
  std::set<uint32_t> visites;
  Parcourir(AService, AOptions, AProfesseurs, true, relations, visites);
  return {relations.begin(), relations.end()};
}

std::vector<uint32_t> TRequetesDevoir::ListerDevoirsDeGroupe(uint32_t AGroupe) {
  std::set<uint32_t> devoirs;
  // Each service starts its own walk with a fresh visited set, so a share reached twice is walked
  // twice; the outer set removes the repeats.
  for (uint32_t service : FServices.ListerServicesDeGroupe(AGroupe, true))
    for (uint32_t devoir : ListerDevoirs(service, 0)) devoirs.insert(devoir);
  return {devoirs.begin(), devoirs.end()};
}

bool TRequetesDevoir::ServiceSansDevoir(uint32_t AService) {
  // Attached services are looked at only when the service has sub-subjects; otherwise the answer
  // rests on its own assessments, or those of its shares.
  const uint8_t options = FServices.ListerServicesDeSousMatiere(AService).empty()
                              ? 0
                              : kAvecSousMatieres | kAvecRattaches;
  return ListerDevoirs(AService, options).empty();
}

std::vector<uint32_t> TRequetesDevoir::ListerDevoirsAvantDate(TDateTime ADate) {
  std::vector<uint32_t> devoirs;
  for (uint32_t devoir : FDevoirs.ListerParDate())
    if (FDevoirs.Donnees(devoir).DateDevoir < ADate) devoirs.push_back(devoir);
  return devoirs;
}

// Reads the date order backwards to get the newest first. An assessment dated exactly ADate is in
// neither this list nor that of ListerDevoirsAvantDate.
std::vector<uint32_t> TRequetesDevoir::ListerDevoirsApresDate(TDateTime ADate) {
  std::vector<uint32_t> devoirs;
  const std::vector<uint32_t> parDate = FDevoirs.ListerParDate();
  for (auto devoir = parDate.rbegin(); devoir != parDate.rend(); ++devoir)
    if (FDevoirs.Donnees(*devoir).DateDevoir > ADate) devoirs.push_back(*devoir);
  return devoirs;
}

std::vector<uint32_t> TRequetesDevoir::ListerDevoirsDeLEleveAvecNote(uint16_t ANote,
                                                                     uint32_t AService,
                                                                     uint32_t AEleve) {
  uint32_t service = AService;
  if (FServices.EstUnServiceDeClasseEtDeGroupe(service))
    service = FServices.GetServicePere(service);
  std::set<uint32_t> devoirs;
  for (uint32_t note : FNotes.ListerNotesDeLEleveDansService(service, AEleve)) {
    const TypeNote valeur = FNotes.Donnees(note).Note;
    // The special value is tested first and is never compared with a stored grade; any other ANote
    // must match exactly.
    if (ANote == kToutesNotesNumeriques ? EstNoteNumerique(valeur) : valeur == ANote)
      devoirs.insert(FNotes.Donnees(note).NumeroDevoir);
  }
  return {devoirs.begin(), devoirs.end()};
}

std::vector<uint32_t> TRequetesDevoir::ListerDevoirsAPSA(uint32_t AService) {
  std::vector<uint32_t> devoirs = ListerDevoirs(AService, 0);
  // Erasing in place keeps the order that ListerDevoirs gave.
  std::erase_if(devoirs, [this](uint32_t ADevoir) { return !FDevoirs.GetAPSABrevet(ADevoir); });
  return devoirs;
}

}  // namespace calvane
