/*
 * Works out what a school record contains: which teachings belong to a stream or to a teacher in a
 * class, in which order a pupil's services come, and whether a service appears for a pupil. Data
 * is read through FSources at each call and nothing is kept between calls, so a changed option or
 * row counts at the next call. The methods that fill an AListe empty it first, so a caller can
 * reuse one list but can't accumulate into it. The display decision goes from linked services to
 * the service's own marks, then its appraisals, then its coefficients, and a linked service that
 * is shown settles it at once.
 */
#include "schooldata/notation/Requetes_LivretScolaire.h"

#include <algorithm>
#include <map>
#include <utility>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/Requetes_Appreciation.h"
#include "schooldata/notation/Requetes_Devoir.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"

namespace calvane {

bool TRequetesLivretScolaire::AvecAutresDisciplines() const {
  return FSources.Configuration.GetOptionsMaquetteLivretScolaireOfficiel().Contient(
      OMLSO_AvecAutresDisciplines);
}

// The list follows the order of the kinds, not that of the teaching numbers. The loop runs over
// enum values from EnsCommun to EnsLVFacultative, both included, so a kind inserted between them
// is listed too and a reordered enum changes the result. EnsAutres comes last, and only with the
// print option.
void TRequetesLivretScolaire::EnseignementsDeFiliere(uint32_t AFiliere,
                                                     std::vector<uint32_t>& AListe) {
  AListe.clear();
  auto ajouter = [&](TypeGenreEnseignement AGenre) {
    for (uint32_t enseignement : FSources.Enseignements.ListerParFiliereEtGenre(AFiliere, AGenre))
      AListe.push_back(enseignement);
  };
  for (int32_t genre = EnsCommun; genre <= EnsLVFacultative; ++genre)
    ajouter(static_cast<TypeGenreEnseignement>(genre));
  if (AvecAutresDisciplines()) ajouter(EnsAutres);
}

// Crosses two sets: the teachings of the streams met in the class, and the teacher's services in
// that class. A teaching is kept when at least one service matched to its meta-subject and kind is
// among the teacher's. AListe stays empty when the teacher has no service in the class.
void TRequetesLivretScolaire::EnseignementsDuProfesseurDansClasse(uint32_t AClasse,
                                                                  uint32_t AProfesseur,
                                                                  TypeEnsembleCardinal& AListe) {
  AListe.Clear();
  TypeEnsembleCardinal filieres;
  if (const uint32_t filiere = FSources.Classes.NumeroFiliere(AClasse); filiere != 0)
    filieres.Add(filiere);
  // The pupils' own streams are added to that of the class, since a pupil's stream is stored
  // separately and may differ from it; 0 means no stream.
  for (uint32_t eleve :
       FSources.RequetesEleve.ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, AClasse, 0))
    if (const uint32_t filiere = FSources.Eleves.NumeroFiliere(eleve); filiere != 0)
      filieres.Add(filiere);

  TypeEnsembleCardinal services;
  for (uint32_t service :
       FSources.Services.ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
    if (FSources.Services.GetClasse(service) != AClasse) continue;
    // A service of both class and group is replaced by its parent, so it is the parent's number
    // that must appear in the correspondences for the teaching to be found.
    services.Add(FSources.Services.EstUnServiceDeClasseEtDeGroupe(service)
                     ? FSources.Services.GetServicePere(service)
                     : service);
  }
  if (services.Count() == 0) return;

  std::vector<uint32_t> enseignements;
  for (uint32_t filiere : filieres) {
    EnseignementsDeFiliere(filiere, enseignements);
    for (uint32_t enseignement : enseignements) {
      if (!FSources.Enseignements.ArticleExiste(enseignement)) continue;
      const TypeEnseignementLivretScolaire& ligne = FSources.Enseignements.Donnees(enseignement);
      if (services.Intersects(FSources.Correspondances.ServicesDeMetaMatiereEtGenre(
              ligne.NumeroMetaMatiere, ligne.GenreEnseignement)))
        AListe.Add(enseignement);
    }
  }
}

// Insertion sort on the start of the pupil's stay. With services 3, 7 and 9 starting at dates 10,
// none and 10, service 7 takes date 0 and goes before 3, then 9 finds no later date and goes last:
// 7, 3, 9.
void TRequetesLivretScolaire::ServicesDeLEleveOrdonnes(uint32_t AMetaMatiere,
                                                       TypeGenreEnseignement AGenre,
                                                       uint32_t AEleve,
                                                       std::vector<uint32_t>& AListe) {
  AListe.clear();
  const TDateTime premiere = FSources.Annee.GetPremiereDate();
  const TDateTime derniere = FSources.Annee.GetDerniereDate();
  std::vector<std::pair<TDateTime, uint32_t>> places;
  for (uint32_t service : FSources.Correspondances.ServicesDeLEleve(AMetaMatiere, AGenre, AEleve)) {
    // The start of the pupil's last stay in the service's class this year.
    const TTableauIntervalDateTime sejours = FSources.RequetesEleve.IntervallesDEleveDansClasse(
        AEleve, FSources.Services.GetClasse(service), false, premiere, derniere);
    const TDateTime date = sejours.empty() ? 0 : sejours.back().DateDebut;
    // Before the first service placed strictly later: equal dates keep the number order.
    const auto position = std::find_if(places.begin(), places.end(),
                                       [&](const auto& APlace) { return APlace.first > date; });
    places.insert(position, {date, service});
  }
  for (const auto& place : places) AListe.push_back(place.second);
}

// Stops at the first sign of data. A service of the pupil is enough for any teaching; evaluations
// and annual appraisals count only for workshops and interdisciplinary activities, which can thus
// have data without a service.
bool TRequetesLivretScolaire::EleveADonneesDansGenre(uint32_t AFiliere,
                                                     TypeGenreEnseignement AGenre, uint32_t AEleve,
                                                     uint32_t AClasse) {
  const uint32_t niveau = FSources.Classes.NumeroNiveau(AClasse);
  for (uint32_t enseignement : FSources.Enseignements.ListerParFiliereEtGenre(AFiliere, AGenre)) {
    if (!FSources.Enseignements.ArticleExiste(enseignement)) continue;
    const uint32_t metaMatiere = FSources.Enseignements.Donnees(enseignement).NumeroMetaMatiere;
    if (FSources.Correspondances.ServicesDeLEleve(metaMatiere, AGenre, AEleve).Count() > 0)
      return true;
    if (!FSources.MetaMatieres.EstAtelierOuActivitesInterdisciplinaires(metaMatiere)) continue;
    for (uint32_t item : FSources.Items.ListerItemsDeLEnseignement(enseignement))
      if (FSources.Evaluations.GetEvaluation(AEleve, item) > 0) return true;
    TypeAppreciationAnnuelle cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroNiveau = niveau;
    cle.NumeroMetaMatiere = metaMatiere;
    // The appraisal sought is the one stored with service 0, under the level of AClasse; one tied
    // to a real service is not found by this key.
    cle.NumeroService = 0;
    if (FSources.AppreciationsAnnuelles.IndexCle()->ChercherNumero(cle, 4) != 0) return true;
  }
  return false;
}

// Streams from the most to the least followed; pupils without a stream are not counted. The map
// yields ascending numbers and the stable sort keeps them for ties: with 5 pupils in stream 2, 9
// in stream 4 and 5 in stream 7, the list is 4, 2, 7.
void TRequetesLivretScolaire::NumerosFilieresDansLaClasse(uint32_t AClasse,
                                                          std::vector<uint32_t>& AListe) {
  AListe.clear();
  std::map<uint32_t, int32_t> comptes;
  for (uint32_t eleve : FSources.RequetesEleve.ElevesDontClasseSurAnnee(AClasse))
    if (const uint32_t filiere = FSources.Eleves.NumeroFiliere(eleve); filiere != 0)
      ++comptes[filiere];
  std::vector<std::pair<uint32_t, int32_t>> filieres(comptes.begin(), comptes.end());
  std::stable_sort(filieres.begin(), filieres.end(), [](const auto& AGauche, const auto& ADroite) {
    return AGauche.second > ADroite.second;
  });
  for (const auto& filiere : filieres) AListe.push_back(filiere.first);
}

// The stream is not part of the correspondence row: it is read from the row's pupil, so moving a
// pupil to another stream changes the result without any change to the correspondences.
void TRequetesLivretScolaire::CorrespondancesDeFiliere(uint32_t AMetaMatiere,
                                                       TypeGenreEnseignement AGenre,
                                                       uint32_t AFiliere,
                                                       std::vector<uint32_t>& AListe) {
  AListe.clear();
  for (uint32_t correspondance :
       FSources.Correspondances.ListerParMetaMatiereEtGenre(AMetaMatiere, AGenre))
    if (FSources.Eleves.NumeroFiliere(
            FSources.Correspondances.Donnees(correspondance).NumeroEleve) == AFiliere)
      AListe.push_back(correspondance);
}

// Starts a fresh set of visited services for each question; reusing one from an earlier call would
// make services already seen there answer false.
bool TRequetesLivretScolaire::ServiceAfficheDansLivret(uint32_t AService, uint32_t AEleve,
                                                       uint32_t AClasse) {
  std::set<uint32_t> visites;
  return ServiceAfficheDansLivret(AService, AEleve, AClasse, visites);
}

// Marks side of the decision, where the order of tests matters. A pupil whose only mark is an
// absence, in a service with assignments, has no numeric mark: OISB_AucuneNotation shows the
// service at once, otherwise only OISB_Absent can. One numeric mark is enough whatever the
// options.
bool TRequetesLivretScolaire::NotesAffichees(uint32_t AService, uint32_t AEleve) {
  auto& devoirs = FSources.Devoirs;
  const TypeOptionsImpressionServiceBulletin& options =
      FSources.Impression.GetOptionsImpressionServiceBulletin(Service);
  const bool sansDevoir = devoirs.ServiceSansDevoir(AService);
  if (options.Contient(OISB_SansDevoir) && sansDevoir) return true;
  const size_t notees =
      devoirs
          .ListerDevoirsDeLEleveAvecNote(TRequetesDevoir::kToutesNotesNumeriques, AService, AEleve)
          .size();
  if (!sansDevoir && notees == 0 && options.Contient(OISB_AucuneNotation)) return true;
  if (notees > 0) return true;
  static constexpr struct {
    TypeOptionImpressionServiceBulletin Option;
    TypeNote Code;
  } kCodesSpeciaux[] = {{OISB_Absent, KNoteAbsent},
                        {OISB_NonNote, KNoteNonNote},
                        {OISB_Dispense, KNoteDispense},
                        {OISB_Inapte, KNoteInapte},
                        {OISB_NonRendu, KNoteNonRendu}};
  for (const auto& special : kCodesSpeciaux)
    if (options.Contient(special.Option) &&
        !devoirs.ListerDevoirsDeLEleveAvecNote(special.Code, AService, AEleve).empty())
      return true;
  return false;
}

// Finds the services whose appraisals speak for AService: the class's subject service for a group,
// the service itself for a subject, the parent for other sub-services. A sub-service born of
// co-teaching goes up two levels and takes all the sub-services found there, so the result can
// hold several numbers, or none.
std::vector<uint32_t> TRequetesLivretScolaire::ServicesPourAppreciations(uint32_t AService,
                                                                         uint32_t AClasse) {
  auto& services = FSources.Services;
  std::vector<uint32_t> resultat;
  if (services.EstUnServiceDeGroupe(AService))
    resultat.push_back(services.ServiceDeMatiereDansClasse(AService, AClasse));
  else if (services.EstUnServiceDeMatiere(AService))
    resultat.push_back(AService);
  else if (services.EstSousServiceIssuDeCoEnseignement(AService))
    resultat = services.ListerServicesDeSousMatiere(
        services.GetServicePere(services.GetServicePere(AService)));
  else
    resultat.push_back(services.GetServicePere(AService));
  // std::unique drops only adjacent duplicates, hence the sort before it.
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

bool TRequetesLivretScolaire::ServiceAfficheDansLivret(uint32_t AService, uint32_t AEleve,
                                                       uint32_t AClasse,
                                                       std::set<uint32_t>& AVisites) {
  // Guards against links that loop back. Answering false for a service already seen loses nothing:
  // it is either still being decided higher up, or was found not shown, since a true answer ends
  // the whole walk.
  if (!AVisites.insert(AService).second) return false;
  auto& services = FSources.Services;
  TypeEnsembleCardinal lies;
  lies.AddNotSorted(services.ListerServicesRattachesA(AService));
  lies.AddNotSorted(services.ListerServicesDeSousMatiere(AService));
  // A shown linked service returns before the checks below, so this service's own marks,
  // appraisals and coefficients are then not consulted.
  for (uint32_t lie : lies.Items())
    if (ServiceAfficheDansLivret(lie, AEleve, AClasse, AVisites)) return true;

  const TypeOptionsImpressionServiceBulletin& options =
      FSources.Impression.GetOptionsImpressionServiceBulletin(Service);
  bool verdict = NotesAffichees(AService, AEleve);
  const std::vector<uint32_t> pourAppreciations = ServicesPourAppreciations(AService, AClasse);
  // One appraised service suffices: among co-taught sub-services, a later one
  // without appraisal does not hide what an earlier one shows.
  if (!pourAppreciations.empty() && !(verdict && options.Contient(OISB_SansAppreciation))) {
    // The verdict on marks is dropped here and appraisals alone decide. A service with marks but
    // no appraisal is hidden unless OISB_SansAppreciation is set, while one without marks is shown
    // as soon as an appraisal exists.
    verdict = false;
    for (uint32_t service : pourAppreciations) {
      TypeEnsembleCardinal appreciations;
      FSources.Appreciations.AppreciationsDeLEleveSurService(AEleve, service, true, appreciations);
      // Annual appraisals are searched only when the first search finds nothing.
      if (appreciations.Count() == 0)
        FSources.Appreciations.AppreciationsAnnuellesDeLEleveSurService(AEleve, service, true,
                                                                        appreciations);
      if (appreciations.Count() != 0) {
        verdict = true;
        break;
      }
    }
  }
  if (!verdict) return false;
  // The first official period with a zero coefficient decides: with 2, 0, 1 the second period
  // returns the OISB_CoeffNul option and the third is not read.
  for (uint32_t periode : FSources.PeriodesNotation.PeriodesOfficielles().Items())
    if (FSources.ServicesNotation.CoefficientGeneralDuService(AService, periode, 0, 0) == 0)
      return options.Contient(OISB_CoeffNul);
  return true;
}

}  // namespace calvane
