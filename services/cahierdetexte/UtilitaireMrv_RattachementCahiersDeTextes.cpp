/*
 * Finds a course for each detached entry by narrowing sets of candidates. LancerTraitementAuto
 * resets the state, then PreTraiterCDTs indexes the entries by detachment and
 * PreTraiterCoursProfesseurs indexes the usable courses by teacher and by place. Traiter
 * intersects these indexes for each entry and lets EssayerCours compare subject and groups before
 * it calls the homework-book service. FCDTsEnEchec starts with the indexed entries and shrinks as
 * they are settled, so what remains in it is the result. The preparation has to come first, since
 * Traiter takes its candidates from those maps alone.
 */
#include "services/cahierdetexte/UtilitaireMrv_RattachementCahiersDeTextes.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "foundation/chemins/QSFile.h"
#include "foundation/formatage/DateHeure.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/journaux/FileLogger.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The timetable's test that a course can carry an entry in a week.
constexpr int32_t KContexteCahierDeTexte = 2;
// Inclusive bound of the week loop in PreTraiterCoursProfesseurs, which probes weeks 1 to 55.
constexpr int32_t KDerniereSemaineStockeeRattachement = 55;

// Bit n of the filter selects the cause whose ordinal is n: 5 (binary 101) gives causes 0 and 2.
// Bits beyond cacCalvaneSuperposition are ignored.
TypeCausesAnnulationCours CausesDeFiltre(uint32_t AFiltre) {
  TypeCausesAnnulationCours causes;
  for (uint8_t cause = 0; cause <= cacCalvaneSuperposition; ++cause)
    if ((AFiltre >> cause) & 1u) causes.Inclure(static_cast<TypeCauseAnnulationCours>(cause));
  return causes;
}

// The modulo keeps the last two digits, so a year such as 2024 gives "24", and it also keeps the
// text within the buffer.
std::string Deux(int AValeur) {
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d", AValeur % 100);
  return texte;
}
std::string Trois(int AValeur) {
  char texte[8];
  std::snprintf(texte, sizeof texte, "%03d", AValeur % 1000);
  return texte;
}

// "dd/mm/yy hh:nn:ss:zzz"
std::string DateHeureTrace(TDateTime AMoment) {
  const TypeDateHeureDecodee d = DecoderDateHeure(AMoment);
  return Deux(d.Jour) + "/" + Deux(d.Mois) + "/" + Deux(d.Annee) + " " + Deux(d.Heure) + ":" +
         Deux(d.Minute) + ":" + Deux(d.Seconde) + ":" + Trois(d.Milli);
}

// An elapsed time as a time of day, "hh:nn:ss:zzz".
std::string DureeTrace(TDateTime ADuree) {
  // A TDateTime counts days, hence the 86400000 milliseconds per day. A negative span, possible if
  // the clock is set back during the run, counts as zero. Half a day gives 43200000 ms, written
  // "12:00:00:000"; the hours are not folded at 24, so a day and a half gives "36:00:00:000".
  const auto millis = static_cast<int64_t>(std::llround(std::max(0.0, ADuree) * 86400000.0));
  const auto heures = static_cast<int>(millis / 3600000);
  return Deux(heures) + ":" + Deux(static_cast<int>(millis / 60000 % 60)) + ":" +
         Deux(static_cast<int>(millis / 1000 % 60)) + ":" + Trois(static_cast<int>(millis % 1000));
}

}  // namespace

// For base X on 5 March 2024 at 14:07:09.045 the name is "CDTsAuto_X_050324_140709045.log".
std::string TUtilitaireMrvRattachementCahiersDeTextes::NomFichierTrace(const std::string& ANomBase,
                                                                       TDateTime AMaintenant) {
  const TypeDateHeureDecodee d = DecoderDateHeure(AMaintenant);
  return "CDTsAuto_" + ANomBase + "_" + Deux(d.Jour) + Deux(d.Mois) + Deux(d.Annee) + "_" +
         Deux(d.Heure) + Deux(d.Minute) + Deux(d.Seconde) + Trois(d.Milli) + ".log";
}

// An empty THorloge falls back to the system clock; passing one lets the caller fix the times that
// appear in the trace and in its file name. Without a data folder FLogger stays null, and the
// tracing methods then do nothing.
TUtilitaireMrvRattachementCahiersDeTextes::TUtilitaireMrvRattachementCahiersDeTextes(
    TBaseXiMrv& ABaseXi, const std::string& ADossierDonnees, const std::string& ANomBase,
    THorloge AMaintenant)
    : FBaseXi(ABaseXi),
      FMaintenant(AMaintenant ? std::move(AMaintenant)
                              : THorloge(&TUtilitaireDateTime::Maintenant)) {
  if (ADossierDonnees.empty()) return;
  try {
    const std::filesystem::path dossier = std::filesystem::path(ADossierDonnees) / "Debug";
    if (!TFile::DroitReelDEcrireDansRepertoire(dossier.string())) return;
    const std::filesystem::path fichier = dossier / NomFichierTrace(ANomBase, FMaintenant());
    std::error_code erreur;
    // The error_code overload does not throw for a file that cannot be removed, so a leftover of
    // the same name does not by itself stop the trace from being opened.
    std::filesystem::remove(fichier, erreur);
    FLogger = std::make_unique<TFileLogger>(fichier.string());
    // Set only once the logger exists, so that FichierTrace does not name a file whose opening
    // threw.
    FFichierTrace = fichier.string();
  } catch (const std::exception&) {
    // The run goes on without its trace.
    FLogger.reset();
    FFichierTrace.clear();
  }
}

// Defined here rather than in the header, where TLogger is only forward-declared and the
// unique_ptr could not destroy it.
TUtilitaireMrvRattachementCahiersDeTextes::~TUtilitaireMrvRattachementCahiersDeTextes() = default;

void TUtilitaireMrvRattachementCahiersDeTextes::Tracer(const std::string& ALigne) {
  if (FLogger) FLogger->adln(ALigne);
}

// Writes the Ident of each entry rather than its row number, and 0 for a row that no longer
// exists. The early return spares the table reads when there is no trace.
void TUtilitaireMrvRattachementCahiersDeTextes::TracerListe(const TypeEnsembleCardinal& ACahiers) {
  if (!FLogger) return;
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(FBaseXi);
  std::string ligne;
  for (const uint32_t cahier : ACahiers)
    ligne +=
        " " + std::to_string(cahiers.ArticleExiste(cahier) ? cahiers.Donnees(cahier).Ident : 0u);
  FLogger->adln(ligne);
}

void TUtilitaireMrvRattachementCahiersDeTextes::LancerTraitementAuto(
    const std::vector<uint32_t>& ACDTsDetaches, const TypeDomaine& ADomaineImport,
    std::vector<uint32_t>& ACDTsEnEchec) {
  // Cleared before anything else, so each early return below hands back an empty list instead of
  // what the caller had in it.
  ACDTsEnEchec.clear();
  FCDTsDetaches.Clear();
  FCDTsDetaches.AddNotSorted(ACDTsDetaches);
  FCDTsEnEchec.Clear();
  FDomaineImport = ADomaineImport;
  const TDateTime debut = FMaintenant();
  Tracer("Debut LancerTraitementAuto : " + DateHeureTrace(debut));
  Tracer("Nombre de CDTs nouvellement détachés : " + std::to_string(FCDTsDetaches.Count()));
  TracerListe(FCDTsDetaches);
  // The indexes and both resource caches describe the base as an earlier call saw it; keeping them
  // would mix stale courses into this run.
  FDetachementCDTs.clear();
  FCDTs.clear();
  FProfsCours.clear();
  FPlaceZAVCours.clear();
  FInfosCours.clear();
  FInfosDetachements.clear();
  if (FCDTsDetaches.Count() == 0) return;

  PreTraiterCDTs();
  PreTraiterCoursProfesseurs();
  Tracer("Fin PreTraitement : " + DureeTrace(FMaintenant() - debut));
  const TDateTime milieu = FMaintenant();
  if (FDetachementCDTs.empty() || FCDTs.empty()) return;

  Traiter();
  ACDTsEnEchec = FCDTsEnEchec.Items();
  const TDateTime fin = FMaintenant();
  Tracer("Fin Traitement : " + DureeTrace(fin - milieu));
  Tracer("Duree Totale : " + DureeTrace(fin - debut));
  Tracer("Nombre de CDTs nouvellement détachés non rattachés: " +
         std::to_string(FCDTsEnEchec.Count()));
  TracerListe(FCDTsEnEchec);
}

// Each entry that has a detachment is entered as failed from the start, and Traiter takes it out
// on success; whatever Traiter skips is thus reported without further code. An entry without
// detachment is left out of the maps and of the failures alike.
void TUtilitaireMrvRattachementCahiersDeTextes::PreTraiterCDTs() {
  FCDTsEnEchec.Clear();
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(FBaseXi);
  auto& detachements = TableDeBase<TXiDetachementCDT>(FBaseXi);
  for (const uint32_t cahier : FCDTsDetaches) {
    uint32_t detachement = 0;
    if (!cahiers.DetachementDeCahier(cahier, detachement)) continue;
    FDetachementCDTs[detachement].Add(cahier);
    FCDTs[cahier] = {cahiers.Semaine(cahier), detachement, detachements.Place(detachement)};
    FCDTsEnEchec.Add(cahier);
  }
}

// Gathers the teachers of the detachments over the import's weeks, then works out for each of them
// the courses and weeks that can take an entry. FProfsCours and FPlaceZAVCours are filled from the
// same filtered courses, which lets Traiter intersect them directly. With no teacher at all both
// stay empty, and each entry remains a failure.
void TUtilitaireMrvRattachementCahiersDeTextes::PreTraiterCoursProfesseurs() {
  auto& ressources = TableDeBase<TXiRelationDetachementCDTRessource>(FBaseXi);
  TypeEnsembleCardinal professeurs;
  for (const auto& [detachement, cahiers] : FDetachementCDTs)
    professeurs.Add(
        ressources.RessourcesDeDetachementDeGenre(detachement, Professeur, FDomaineImport));
  if (professeurs.Count() == 0) return;
  auto* emploiDuTemps = FBaseXi.Requetes<TRequetesEmploiDuTemps>();
  // Traiter asks for these queries again without a test: it uses them only on candidate courses,
  // which exist only once this check has passed.
  if (!emploiDuTemps) throw EErreurAnormale("Requêtes absentes");
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  // 384 is 256 + 128, so the causes with ordinals 7 and 8 are selected here; Traiter uses a wider
  // filter to tell which courses really take place.
  const TypeCausesAnnulationCours causes = CausesDeFiltre(384);
  for (const uint32_t professeur : professeurs) {
    std::map<uint32_t, TypeDomaine> coursDuProfesseur;
    const TypeListeNumerosEtDomaines liste = liens.CoursEtDomainesDeRessource(
        Professeur, professeur, TypeEnsembleStatut{EnseignementNormal}, FDomaineImport);
    for (int32_t i = 0; i < liste.Count(); ++i) {
      const uint32_t unCours = liste[i].Numero;
      const TypeDomaine semaines =
          emploiDuTemps->DomaineEffectifCours(unCours, liste[i].Domaine * FDomaineImport, causes);
      TypeDomaine possibles;
      for (int32_t semaine = 1; semaine <= KDerniereSemaineStockeeRattachement; ++semaine)
        if (semaines.Contient(semaine) &&
            emploiDuTemps->EstCoursUtilisable(unCours, semaine, true, KContexteCahierDeTexte))
          possibles.AjouterSemaine(semaine);
      // A course with no usable week stays out of both maps and can never become a candidate.
      if (possibles.EstVide()) continue;
      // The weeks are added to those already noted, because the list may name a course more than
      // once for a teacher: weeks 3 to 5 from one line and 10 from another give 3, 4, 5 and 10.
      coursDuProfesseur[unCours].AjouterDomaine(possibles);
      FPlaceZAVCours[cours.PlaceReelleDeCours(unCours)].Add(unCours);
    }
    if (!coursDuProfesseur.empty()) FProfsCours[professeur] = std::move(coursDuProfesseur);
  }
}

// Applied to courses and detachments alike, so that a group listed together with its own class
// compares equal to the same group listed alone. The removals touch the class and class-part sets
// only, which leaves the group set being walked unchanged.
void TUtilitaireMrvRattachementCahiersDeTextes::RetirerComposantesDeGroupes(
    TypeEnsemblesRessources& ARessources) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBaseXi);
  for (const uint32_t groupe : ARessources[Groupe])
    for (const TypeGenreRessourceEtNumero& composante : composantes.ListeComposantes(groupe))
      if (composante.Genre == TypeGenreRessource::Classe || composante.Genre == PartieDivision)
        ARessources[composante.Genre].Remove(composante.Numero);
}

// Reads the resources once per course and week and keeps them for the run. The returned reference
// stays valid while other keys are added, since a std::map does not move its elements; an
// unordered or vector-based cache would need another look at the callers.
const TypeEnsemblesRessources& TUtilitaireMrvRattachementCahiersDeTextes::RessourcesCours(
    uint32_t ACours, int32_t ASemaine) {
  const TypeInfosSemaine cle{ACours, ASemaine};
  if (auto trouve = FInfosCours.find(cle); trouve != FInfosCours.end()) return trouve->second;
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  TypeEnsemblesRessources ressources =
      TableDeBase<TXiRelationCoursRessource>(FBaseXi).RessourcesDeCoursParGenre(ACours, semaine);
  RetirerComposantesDeGroupes(ressources);
  return FInfosCours.emplace(cle, std::move(ressources)).first->second;
}

// Same caching, keyed by detachment: several entries of one detachment in the same week share a
// single read. Traiter holds the reference while it tries course after course.
const TypeEnsemblesRessources& TUtilitaireMrvRattachementCahiersDeTextes::RessourcesDetachement(
    uint32_t ADetachement, int32_t ASemaine) {
  const TypeInfosSemaine cle{ADetachement, ASemaine};
  if (auto trouve = FInfosDetachements.find(cle); trouve != FInfosDetachements.end())
    return trouve->second;
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  TypeEnsemblesRessources ressources =
      TableDeBase<TXiRelationDetachementCDTRessource>(FBaseXi).RessourcesDeDetachementParGenre(
          ADetachement, semaine);
  RetirerComposantesDeGroupes(ressources);
  return FInfosDetachements.emplace(cle, std::move(ressources)).first->second;
}

// Teachers and place are not compared here, because Traiter has already narrowed the candidates by
// both. The subject is tested first, as a mismatch then costs no resource read, and a refusal
// leaves the base untouched.
bool TUtilitaireMrvRattachementCahiersDeTextes::EssayerCours(
    uint32_t ACahier, const TypeInfosCDT& AInfos, const TypeEnsemblesRessources& ARessources,
    uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  if (cours.NumeroMatiere(ACours) !=
      TableDeBase<TXiDetachementCDT>(FBaseXi).NumeroMatiere(AInfos.NumeroDetachement))
    return false;
  const TypeEnsemblesRessources& ressourcesCours = RessourcesCours(ACours, AInfos.NumeroSemaine);
  // The sets must be equal, not merely overlap: a course with groups 4 and 7 does not fit a
  // detachment with group 4 alone.
  for (const TypeGenreRessource genre : {Groupe, TypeGenreRessource::Classe, PartieDivision})
    if (!(ressourcesCours[genre] == ARessources[genre])) return false;
  const TRef<IServiceCahierDeTexte> service = ServiceListeCliente<IServiceCahierDeTexte>(FBaseXi);
  service->ReporterSemaineAppelDansDomaineAppelCours(AInfos.NumeroDetachement, AInfos.NumeroSemaine,
                                                     ACours, true);
  if (TableDeBase<TXiCahierDeTexte>(FBaseXi).CahierDeCoursEtSemaine(ACours, AInfos.NumeroSemaine) ==
      0)
    service->RattacherAuCours(ACahier, ACours, false);
  return true;
}

// For each entry, intersects the courses its teachers have that week, keeps those at its place,
// and tries the remainder until one is accepted. An entry whose place has no usable course, or
// whose detachment has no teacher that week, is passed over and so stays among the failures.
void TUtilitaireMrvRattachementCahiersDeTextes::Traiter() {
  auto* emploiDuTemps = FBaseXi.Requetes<TRequetesEmploiDuTemps>();
  // 1023 sets bits 0 to 9, so the causes with ordinals 0 to 9 count as far as the enumeration
  // goes.
  const TypeCausesAnnulationCours toutesCauses = CausesDeFiltre(1023);
  for (const auto& [cahier, infos] : FCDTs) {
    if (!FCDTsEnEchec.Contains(cahier)) continue;
    const auto place = FPlaceZAVCours.find(infos.PlaceZAV);
    if (place == FPlaceZAVCours.end()) continue;
    const TypeEnsemblesRessources& ressources =
        RessourcesDetachement(infos.NumeroDetachement, infos.NumeroSemaine);
    if (ressources[Professeur].Count() == 0) continue;
    TypeEnsembleCardinal candidats;
    bool premier = true;
    for (const uint32_t professeur : ressources[Professeur]) {
      TypeEnsembleCardinal siens;
      if (const auto trouve = FProfsCours.find(professeur); trouve != FProfsCours.end())
        for (const auto& [unCours, semaines] : trouve->second)
          if (semaines.Contient(infos.NumeroSemaine)) siens.Add(unCours);
      // The first teacher's courses seed the set, since intersecting with the initial empty set
      // would always give nothing. With courses 3, 5, 8 for one teacher and 5, 8, 9 for the next,
      // 5 and 8 remain; a place holding 8 and 12 then leaves 8.
      if (premier)
        candidats = siens;
      else
        candidats.Intersect(siens);
      premier = false;
      if (candidats.Count() == 0) break;
    }
    if (candidats.Count() != 0) candidats.Intersect(place->second);
    if (candidats.Count() == 0) continue;
    TypeDomaine semaine;
    semaine.AjouterSemaine(infos.NumeroSemaine);
    TypeEnsembleCardinal absents;
    for (const uint32_t unCours : candidats)
      if (emploiDuTemps->DomaineEffectifCours(unCours, semaine, toutesCauses).EstVide())
        absents.Add(unCours);
    // The absent courses are removed after the loop, not inside it, because the loop is walking
    // candidats.
    candidats.Remove(absents);
    // A course that does not take place that week serves only when none that does fits.
    bool rattache = false;
    for (const TypeEnsembleCardinal* liste : {&candidats, &absents})
      for (const uint32_t unCours : *liste) {
        // Leaves the inner loop only; the pass over the second list then stops at its first
        // course, so no further course is tried after a success.
        if (rattache) break;
        rattache = EssayerCours(cahier, infos, ressources, unCours);
      }
    if (rattache) FCDTsEnEchec.Remove(cahier);
  }
}

}  // namespace calvane
