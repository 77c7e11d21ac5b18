#pragma once

// What the averages over a class read for each grade of each of its pupils,
// looked up once for the whole computation: each service's assessments in
// date order with their grades by pupil in flat arrays, a pupil's
// memberships of a class, and the answers that follow from the grading
// context alone (whether an assessment counts for a class, whether a pupil
// follows a service, a pupil's service averages). The answers of one context
// are forgotten when the context changes. No row of the base may change
// while the index lives. Main thread only.
//
// A computation over many pupils opens a TGardeIndexCalculMoyennes; the
// averages it calls use the index it opened, and a computation inside
// another uses the outer one.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/NotesDesDevoirsRetenues.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notes/Note.h"
#include "schooldata/notes/SommesNotesOrdinaires.h"

namespace calvane {

class TClassesDesElevesRetenues;
class TParentesDesServicesRetenues;
class TRequetesCalculMoyenne;
class TRequetesEleve;
class TXiDevoir;
class TXiEleve;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationEleveJeuCoefficient;
class TXiRelationRessourceEleve;
class TXiService;

class TIndexCalculMoyennes {
 public:
  explicit TIndexCalculMoyennes(TBaseXi& ABase);
  TIndexCalculMoyennes(const TIndexCalculMoyennes&) = delete;
  TIndexCalculMoyennes& operator=(const TIndexCalculMoyennes&) = delete;

  // The index open for the base, null without one.
  static TIndexCalculMoyennes* Actif(const TBaseXi& ABase);

  // The tables and query objects every average reads, found once for the computation.
  TXiService& Services() const { return FServices; }
  TXiRelationRessourceEleve& Appartenances() const { return FAppartenances; }
  TXiDevoir& Devoirs() const { return FDevoirs; }
  TXiNoteDEleve& Notes() const { return FNotes; }
  TXiRelationDevoirService& Relations() const { return FRelations; }
  TXiEleve& Eleves() const { return FEleves; }
  TXiRelationEleveJeuCoefficient& JeuxCoefficients() const { return FJeuxCoefficients; }
  TRequetesCalculMoyenne* Calcul() const { return FCalcul; }
  TRequetesServiceNotation* Notation() const { return FNotation; }
  TRequetesEleve* RequetesEleves() const { return FRequetesEleves; }
  // What an assessment's context test reads: asked for each assessment of each class.
  const TTablesContexteDevoir& TablesContexte() const { return FTablesContexte; }

  // Where a pupil's average sums his ordinary grades for the means read without tables: one
  // average at a time, between reading its grades and its means.
  TSommesNotesOrdinaires& SommesOrdinaires() { return FSommesOrdinaires; }

  // The pupils' classes laid out for the whole school and kept across computations, null when
  // the memberships changed since they were laid out and no computation over a class since
  // laid them out again: one pupil's page does not lay the school out for itself.
  const TClassesDesElevesRetenues* ClassesRetenues() const { return FClassesRetenues; }
  // Whether the service has neither sub-services nor services attached to it, as the services'
  // layout kept across computations tells while it is up to date (laid out again by the next
  // computation over a class, as the pupils' classes are); false when it is not.
  bool SansSousServicesNiRattaches(uint32_t AService) const;

  // Forgets what the current grading context does not answer the same way.
  void SuivreContexte();

  // One assessment that a pupil's average of a service reads, with what his grade needs of it:
  // a pupil's grades are then read from flat arrays gathered once for the whole class instead
  // of through the base's indexes and rows for each pupil.
  struct TDevoirAPlat {
    uint32_t Devoir = 0;
    // Its link to Service, the service whose walk meets it (a part, for a service without
    // class): what its context test makes current.
    uint32_t Relation = 0;
    uint32_t Service = 0;
    TDateTime Date = 0;
    TDateTime Publication = 0;
    TypeNote Coefficient = 0;
    TypeNote Bareme = 0;
    bool Facultatif = false;
    bool Bonus = false;
    bool RamenerSur20 = false;
    // Its grades' places in the index's flat array, by pupil.
    uint32_t PremiereNote = 0;
    uint32_t FinNotes = 0;
    // The context test's answer for ClasseContexte, valid while Generation is the index's.
    uint32_t Generation = 0;
    uint32_t ClasseContexte = 0;
    bool DansContexte = false;
  };
  // The assessments of the service's walk in the order it meets them: its links sorted as
  // TListeTrieeDateEtNumero sorts them in that order, a service without class walking its
  // parts, each assessment once and only those that exist.
  std::vector<TDevoirAPlat>& DevoirsDuService(uint32_t AService, bool AChronologique);
  // The pupil's grade of the assessment (the first in the index's order), none without one.
  std::optional<TypeNote> NoteDe(const TDevoirAPlat& ADevoir, uint32_t AEleve) const;
  // A class's pupils and their memberships of it laid out flat, gathered in one look-up the
  // first time one of them is asked about: a pupil's memberships are then read without a descent
  // of the memberships' index or a row read for each.
  struct TClasseAPlat {
    // Every pupil with a membership of the class, in increasing order.
    std::vector<uint32_t> Eleves;
    // Pupil Eleves[i]'s memberships are Periodes[Debuts[i]] up to Periodes[Debuts[i + 1]].
    std::vector<uint32_t> Debuts;
    std::vector<std::pair<TDateTime, TDateTime>> Periodes;
    // The pupil's place in Eleves, Eleves.size() when he has no membership of the class.
    uint32_t Rang(uint32_t AEleve) const;
    // One of the memberships of the pupil at ARang covers [ADebut, AFin], as a membership's
    // CouvrePeriode tells; none for ARang == Eleves.size().
    bool Couvre(uint32_t ARang, TDateTime ADebut, TDateTime AFin) const {
      if (ARang >= Eleves.size()) return false;
      for (uint32_t place = Debuts[ARang]; place < Debuts[ARang + 1]; ++place)
        if (Periodes[place].first <= AFin && Periodes[place].second >= ADebut) return true;
      return false;
    }
    // One membership of the pupil at ARang covers [ADebut, AFin] whole: then every date between
    // them is covered, as Couvre would tell date by date.
    bool CouvreEnUne(uint32_t ARang, TDateTime ADebut, TDateTime AFin) const {
      if (ARang >= Eleves.size()) return false;
      for (uint32_t place = Debuts[ARang]; place < Debuts[ARang + 1]; ++place)
        if (Periodes[place].first <= ADebut && Periodes[place].second >= AFin) return true;
      return false;
    }
  };
  const TClasseAPlat& ClasseAPlat(uint32_t AClasse);
  // One of the pupil's memberships of the class covers [ADebut, AFin].
  bool EleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    const TClasseAPlat& classe = ClasseAPlat(AClasse);
    return classe.Couvre(classe.Rang(AEleve), ADebut, AFin);
  }

  // The services an average of AService reads (with its sub-services and attached services
  // when asked), computed by ACalculer the first time.
  template <class F>
  const TypeEnsembleCardinal& ServicesALire(uint32_t AService, bool ASousServices, bool ARattaches,
                                            F ACalculer) {
    return TrouverOuCalculer(FServicesALire, std::make_tuple(AService, ASousServices, ARattaches),
                             ACalculer);
  }

  // Whether a service is a line of a pupil's general average in the class, computed by
  // ACalculer the first time: the same for each pupil who has the service.
  template <class F>
  bool LigneMatiere(uint32_t AService, uint32_t AClasse, F ACalculer) {
    return Retenir(FLignesMatiere, (uint64_t{AService} << 32) | AClasse, ACalculer);
  }

  // A class's rounding of a period's general averages, computed by ACalculer the first time:
  // the same for each of its pupils, whatever the grading context.
  template <class F>
  TypeArrondiNote ArrondiClasse(uint32_t AClasse, uint32_t APeriode, F ACalculer) {
    return TrouverOuCalculer(FArrondisClasses, (uint64_t{AClasse} << 32) | APeriode, ACalculer);
  }

  // A class's services as a pupil's list of his services reads them: the same for each of the
  // class's pupils, whatever the grading context.
  const TRequetesServiceNotation::TServicesDeClasse& ServicesDeClasse(uint32_t AClasse);

  // The lines of a general average in AClasse of a pupil AEleve whose classes between ADebut and
  // AFin (read from the layout without making their set) are AClasses, none of which has
  // class-and-group services: his services are then his classes' own, the same for every pupil
  // with those classes. Null unless kept by the last RetenirLignesDesClasses, which keeps ALignes
  // for AClasses and AClasse; the lines given stay valid until the next one (a service's average,
  // which a general average may compute meanwhile, keeps none).
  const std::vector<uint32_t>* LignesDesClasses(const TClassesDesElevesRetenues& AClassesRetenues,
                                                uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                uint32_t AClasse) const;
  const std::vector<uint32_t>& RetenirLignesDesClasses(const TypeEnsembleCardinal& AClasses,
                                                       uint32_t AClasse,
                                                       std::vector<uint32_t> ALignes) {
    FClassesDesLignes = AClasses;
    FClasseDesLignes = AClasse;
    FLignesDesClasses = std::move(ALignes);
    return FLignesDesClasses;
  }

  // A class's pupils between two dates, computed by ACalculer the first time: each of the
  // class's service averages lists them.
  template <class F>
  const TypeEnsembleCardinal& ElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                             F ACalculer) {
    return TrouverOuCalculer(FElevesDeClasse, std::make_tuple(AClasse, ADebut, AFin), ACalculer);
  }

  // The context's answers, computed by ACalculer the first time.
  template <class F>
  bool DevoirDansContexte(uint32_t ADevoir, uint32_t AClasse, F ACalculer) {
    return Retenir(FDevoirsDansContexte, (uint64_t{ADevoir} << 32) | AClasse, ACalculer);
  }
  // The same, kept in the assessment's entry: asked for every pupil, mostly for one class.
  template <class F>
  bool DevoirDansContexte(TDevoirAPlat& ADevoir, uint32_t AClasse, F ACalculer) {
    if (ADevoir.Generation != FGeneration || ADevoir.ClasseContexte != AClasse) {
      ADevoir.DansContexte = DevoirDansContexte(ADevoir.Devoir, AClasse, ACalculer);
      ADevoir.Generation = FGeneration;
      ADevoir.ClasseContexte = AClasse;
    }
    return ADevoir.DansContexte;
  }
  // The assessment's links to the services of AClasse (not 0), read from the links of the class's
  // services laid out by assessment the first time one of its assessments is asked about: the
  // context test of each of a class's assessments reads them instead of a look-up of its links.
  std::span<const uint32_t> LiensDuDevoirDansClasse(uint32_t ADevoir, uint32_t AClasse);
  // Whether a class (its share of a group when AGroupe is not 0) has pupils at a date, computed
  // by ACalculer the first time: the context test of each of its assessments asks, and a
  // class's assessments share their dates. The grading context does not change it.
  template <class F>
  bool ClasseAvecEleves(uint32_t AClasse, uint32_t AGroupe, TDateTime ADate, F ACalculer) {
    return Retenir(FClassesAvecEleves, std::make_tuple(AClasse, AGroupe, ADate), ACalculer);
  }
  using TCleSuivi = std::tuple<uint32_t, uint32_t, uint32_t, TDateTime, TDateTime>;
  template <class F>
  bool EleveSuitLeService(const TCleSuivi& ACle, F ACalculer) {
    return Retenir(FSuivis, ACle, ACalculer);
  }

  // A service's settings for the context period.
  struct TReglagesService {
    bool MoyenneParSousMatiere = false;
    bool UniquementNotesSupA10 = false;
    TypeNote Coefficient = 0;
    TypeNote CoefficientNoteHaute = 0;
    TypeNote CoefficientNoteBasse = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    // The context period's settings of the service that allow bonuses, 0 when none do.
    uint32_t ReglagesAvecBonus = 0;
  };
  template <class F>
  const TReglagesService& Reglages(uint32_t AService, F ACalculer) {
    return TrouverOuCalculer(FReglages, AService, ACalculer);
  }

  // What a general average reads of one of its services for a period and a coefficient set,
  // computed by ACalculer the first time: the same for each pupil who has the service.
  struct TServiceDeMoyenneGenerale {
    bool DeMatiere = false;
    bool Facultatif = false;
    // Its general coefficient, for a subject's service.
    TypeNote Coefficient = 0;
  };
  template <class F>
  const TServiceDeMoyenneGenerale& ServiceDeMoyenneGenerale(uint32_t AService, uint32_t APeriode,
                                                            uint32_t AJeu, F ACalculer) {
    return TrouverOuCalculer(FServicesDeMoyennesGenerales,
                             std::make_tuple(AService, APeriode, AJeu), ACalculer);
  }

  // A pupil's grade as his average of a service reads it with the shared look-ups, for one row
  // of its work table, before it goes to the row's table or to the means read without tables.
  struct TNoteLue {
    uint32_t Ligne = 0;
    TypeNote Note = 0;
    TypeNote Coefficient = 0;
    TypeNote Bareme = 0;
    bool FacultatifNote = false;
    bool FacultatifBonus = false;
    bool RamenerSur20 = false;
  };
  // Where a pupil's average puts the grades it reads: one average at a time.
  std::vector<TNoteLue>& NotesLues() { return FNotesLues; }

  // What an average of a service reads that is the same for every pupil: the rows of its work
  // table (one for each subject, sub-subject, group and teacher of the services it reads) with
  // their settings, the services it reads in their order with the row each one's grades go to,
  // and the service's own settings. Found for the first pupil averaged, read by the others.
  struct TLectureService {
    uint32_t Service = 0;
    uint32_t Ligne = 0;
    // Its gathered assessments, found the first time a pupil follows it.
    std::vector<TDevoirAPlat>* Devoirs = nullptr;
  };
  struct TServicePrepare {
    std::vector<TReglagesService> Lignes;
    std::vector<TLectureService> Lectures;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    // The net table's extreme coefficients.
    TypeNote CoefficientNoteHaute = KNoteUn;
    TypeNote CoefficientNoteBasse = KNoteUn;
    // The context period's settings of the service that allow bonuses, 0 when none do.
    uint32_t ReglagesAvecBonus = 0;
  };
  // Service, teacher, order, attached services, sub-services.
  using TCleServicePrepare = std::tuple<uint32_t, uint32_t, bool, bool, bool>;
  template <class F>
  TServicePrepare& ServicePrepare(const TCleServicePrepare& ACle, F APreparer) {
    auto trouve = FServicesPrepares.find(ACle);
    if (trouve == FServicesPrepares.end())
      trouve = FServicesPrepares.emplace(ACle, APreparer()).first;
    return trouve->second;
  }

  // A pupil's service averages as the computation gave them: pupil, service, teacher, class,
  // order, publication limit, attached services, sub-services.
  using TCleMoyennes =
      std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool, TDateTime, bool, bool>;
  struct TMoyennes {
    TypeNote Hyper = 0;
    TypeNote Nette = 0;
    TypeNote Brute = 0;
  };
  struct THachageCleMoyennes {
    size_t operator()(const TCleMoyennes& ACle) const;
  };
  const TMoyennes* MoyennesRetenues(const TCleMoyennes& ACle);
  void RetenirMoyennes(const TCleMoyennes& ACle, const TMoyennes& AMoyennes);
  // The averages held for one key without its pupil (its pupil 0): by pupil, in increasing
  // order. A class's pupils are asked about one after the other, so one key's averages are
  // kept together rather than one entry of a hash table each.
  using TMoyennesParEleve = std::vector<std::pair<uint32_t, TMoyennes>>;
  TMoyennesParEleve& MoyennesDeLaCle(const TCleMoyennes& ACleSansEleve);

  // A general average's lines as its pupils read them: each subject service of the lines asked
  // with what the average reads of it, and the list where the look-ups hold its pupils' averages
  // for the class, teacher and publication limit. The same for each pupil of a class who has the
  // same services and coefficient set, so kept for the last ones asked until they change.
  struct TLigneGenerale {
    bool Facultatif = false;
    TypeNote Coefficient = 0;
    TMoyennesParEleve* Moyennes = nullptr;
    // Where the pupil after the last one found would be: the pupils are asked about in order.
    size_t Suivante = 0;
  };
  struct TLignesGenerales {
    std::vector<TLigneGenerale> Lignes;
    // None of the lines is an optional service.
    bool SansFacultatif = true;
  };
  template <class F>
  TLignesGenerales& LignesGenerales(const std::vector<uint32_t>& AServices, uint32_t APeriode,
                                    uint32_t AJeu, uint32_t AProfesseur, uint32_t AClasse,
                                    TDateTime APublication, F ALireService);
  // AEleve's averages held in ALigne's list, as MoyennesRetenues finds them; null when not held.
  const TMoyennes* MoyennesDeLaLigne(TLigneGenerale& ALigne, uint32_t AEleve);

  // Whether the averages asked by ACle are due from one pass over the pupils of its class: true
  // once, when a second pupil of the class is asked about with the same options (a computation
  // over the class), never for the first (one pupil's page pays for his averages alone). The
  // first pass lays the pupils' classes out again when they changed.
  bool PasseDeClasseDue(const TCleMoyennes& ACle);
  // How many such passes were due.
  size_t PassesDeClasse() const { return FPassesFaites; }

  // Every gathered assessment's grades, at the places its entry gives; valid until another
  // service's assessments are gathered or a class's pass begins.
  const std::vector<std::pair<uint32_t, TypeNote>>& NotesAPlat() const {
    return FNotesRetenues ? FNotesRetenues->Notes() : FNotesAPlat;
  }

 private:
  friend class TGardeIndexCalculMoyennes;

  // AMap's value for ACle, computed by ACalculer the first time.
  template <class M, class K, class F>
  static const typename M::mapped_type& TrouverOuCalculer(M& AMap, const K& ACle, F ACalculer) {
    auto trouve = AMap.find(ACle);
    if (trouve == AMap.end()) trouve = AMap.emplace(ACle, ACalculer()).first;
    return trouve->second;
  }
  template <class M, class K, class F>
  static bool Retenir(M& AMap, const K& ACle, F ACalculer) {
    auto trouve = AMap.find(ACle);
    if (trouve != AMap.end()) return trouve->second;
    const bool reponse = ACalculer();
    AMap.emplace(ACle, reponse);
    return reponse;
  }

  TBaseXi& FBase;
  TXiDevoir& FDevoirs;
  TXiNoteDEleve& FNotes;
  TXiRelationDevoirService& FRelations;
  TXiRelationRessourceEleve& FAppartenances;
  TXiService& FServices;
  TXiEleve& FEleves;
  TXiRelationEleveJeuCoefficient& FJeuxCoefficients;
  TRequetesCalculMoyenne* FCalcul;
  TRequetesServiceNotation* FNotation;
  TRequetesEleve* FRequetesEleves;
  TTablesContexteDevoir FTablesContexte;
  TIndexCalculMoyennes* FPrecedent = nullptr;
  TClassesDesElevesRetenues* FClassesRetenues = nullptr;
  const TParentesDesServicesRetenues* FParentesRetenues = nullptr;
  // The grades laid out for the whole school and kept across computations, when they were up to
  // date as the index opened or a class's pass laid them out; the index's own gathered grades
  // (FNotesAPlat) otherwise.
  const TNotesDesDevoirsRetenues* FNotesRetenues = nullptr;
  // Whether a class's pass asked for the kept grades: once for the index.
  bool FNotesDemandees = false;
  void LireNotesRetenues(const TNotesDesDevoirsRetenues& ARetenues);

  // AVisites, in increasing order, keeps an assessment linked to two class shares of a service
  // without class from being added twice.
  void AjouterDevoirsAPlat(uint32_t AService, bool AChronologique,
                           std::vector<TDevoirAPlat>& ADevoirs, std::vector<uint32_t>& AVisites);
  std::pair<uint32_t, uint32_t> NotesDuDevoir(uint32_t ADevoir);

  // Every gathered assessment's grades, (pupil, grade) by pupil, one assessment after another.
  std::vector<std::pair<uint32_t, TypeNote>> FNotesAPlat;
  // An assessment's places in FNotesAPlat.
  std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> FNotesParDevoir;
  // By service in the high half, the order in the low one.
  std::unordered_map<uint64_t, std::vector<TDevoirAPlat>> FDevoirsParService;
  std::unordered_map<uint32_t, TClasseAPlat> FClassesAPlat;
  // A class's services' links: Liens[i] is a link of assessment Devoirs[i] to service
  // Services[i], by assessment and link in increasing order.
  struct TLiensDeClasse {
    std::vector<uint32_t> Devoirs;
    std::vector<uint32_t> Liens;
    std::vector<uint32_t> Services;
  };
  std::unordered_map<uint32_t, TLiensDeClasse> FLiensParClasse;
  const TLiensDeClasse* FDerniersLiens = nullptr;
  uint32_t FClasseDerniersLiens = 0;
  // Every link of AClasse's services (with groups), laid out the first time it is asked for.
  const TLiensDeClasse& LiensDeClasse(uint32_t AClasse);
  // Every link of AClasse's services, by assessment.
  void DisposerLiens(uint32_t AClasse, TLiensDeClasse& ALiens) const;
  // The last class asked about: its pupils are asked about one after the other.
  const TClasseAPlat* FDerniereClasse = nullptr;
  uint32_t FNumeroDerniereClasse = 0;
  std::map<std::tuple<uint32_t, bool, bool>, TypeEnsembleCardinal> FServicesALire;
  std::map<std::tuple<uint32_t, TDateTime, TDateTime>, TypeEnsembleCardinal> FElevesDeClasse;
  // By service in the high half, class in the low one.
  std::unordered_map<uint64_t, bool> FLignesMatiere;
  std::unordered_map<uint32_t, TRequetesServiceNotation::TServicesDeClasse> FServicesDeClasse;
  // By class in the high half, period in the low one.
  std::unordered_map<uint64_t, TypeArrondiNote> FArrondisClasses;
  std::optional<TypeEnsembleCardinal> FClassesDesLignes;
  uint32_t FClasseDesLignes = 0;
  std::vector<uint32_t> FLignesDesClasses;
  std::map<std::tuple<uint32_t, uint32_t, TDateTime>, bool> FClassesAvecEleves;

  // Valid for FContexte only; FGeneration counts the contexts followed.
  std::optional<TContexteNotationSauve> FContexte;
  uint32_t FGeneration = 1;
  TypeChoixParNotationParGenre FChoix{};
  // By assessment in the high half, class in the low one: asked for every grade.
  std::unordered_map<uint64_t, bool> FDevoirsDansContexte;
  std::map<TCleSuivi, bool> FSuivis;
  // Asked three times for each pupil and service of a class (his average, his general one,
  // the class's).
  std::unordered_map<TCleMoyennes, TMoyennesParEleve, THachageCleMoyennes> FMoyennes;
  // The last keys asked about, without their pupil: a pupil's general average asks for each of
  // his services in turn, a class's average for each of its pupils.
  static constexpr size_t kClesRecentes = 8;
  struct TCleRecente {
    TCleMoyennes Cle{};
    TMoyennesParEleve* Moyennes = nullptr;
    // Where the pupil after the last one found would be: the pupils are asked about in order.
    size_t Suivante = 0;
  };
  TCleRecente FClesRecentes[kClesRecentes]{};
  size_t FProchaineCleRecente = 0;
  TCleRecente& CleRecente(const TCleMoyennes& ACleSansEleve);
  // By the key without its pupil: the first pupil asked about, 0 once the class's pass ran.
  std::unordered_map<TCleMoyennes, uint32_t, THachageCleMoyennes> FPassesDeClasse;
  size_t FPassesFaites = 0;
  std::unordered_map<uint32_t, TReglagesService> FReglages;
  std::map<TCleServicePrepare, TServicePrepare> FServicesPrepares;
  TSommesNotesOrdinaires FSommesOrdinaires;
  std::vector<TNoteLue> FNotesLues;
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, TServiceDeMoyenneGenerale>
      FServicesDeMoyennesGenerales;
  // The last general average's lines and what they were found for; valid for FGeneration
  // FGenerationLignes only, since the held averages they point into go with the context.
  TLignesGenerales FLignesGenerales;
  std::vector<uint32_t> FServicesDesLignes;
  std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, TDateTime> FCleDesLignes{};
  uint32_t FGenerationLignes = 0;
};

template <class F>
TIndexCalculMoyennes::TLignesGenerales& TIndexCalculMoyennes::LignesGenerales(
    const std::vector<uint32_t>& AServices, uint32_t APeriode, uint32_t AJeu, uint32_t AProfesseur,
    uint32_t AClasse, TDateTime APublication, F ALireService) {
  SuivreContexte();
  const auto cle = std::make_tuple(APeriode, AJeu, AProfesseur, AClasse, APublication);
  if (FGenerationLignes == FGeneration && FCleDesLignes == cle && FServicesDesLignes == AServices)
    return FLignesGenerales;
  FGenerationLignes = 0;
  FLignesGenerales.Lignes.clear();
  FLignesGenerales.SansFacultatif = true;
  for (const uint32_t service : AServices) {
    const TServiceDeMoyenneGenerale& lu =
        ServiceDeMoyenneGenerale(service, APeriode, AJeu, [&] { return ALireService(service); });
    if (!lu.DeMatiere) continue;
    TLigneGenerale ligne;
    ligne.Facultatif = lu.Facultatif;
    ligne.Coefficient = lu.Coefficient;
    ligne.Moyennes =
        &MoyennesDeLaCle({0, service, AProfesseur, AClasse, true, APublication, true, true});
    FLignesGenerales.Lignes.push_back(ligne);
    FLignesGenerales.SansFacultatif = FLignesGenerales.SansFacultatif && !lu.Facultatif;
  }
  FServicesDesLignes = AServices;
  FCleDesLignes = cle;
  FGenerationLignes = FGeneration;
  return FLignesGenerales;
}

// Opens an index for the base unless one is open; closes the one it opened.
class TGardeIndexCalculMoyennes {
 public:
  explicit TGardeIndexCalculMoyennes(TBaseXi& ABase);
  ~TGardeIndexCalculMoyennes();
  TGardeIndexCalculMoyennes(const TGardeIndexCalculMoyennes&) = delete;
  TGardeIndexCalculMoyennes& operator=(const TGardeIndexCalculMoyennes&) = delete;

 private:
  std::optional<TIndexCalculMoyennes> FIndex;
};

}  // namespace calvane
