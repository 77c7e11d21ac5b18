#include "schooldata/moyennes/MoyenneEleveService.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/ListeTrieeDateEtNumero.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

using TReglagesService = TIndexCalculMoyennes::TReglagesService;
using TServicePrepare = TIndexCalculMoyennes::TServicePrepare;
using TNoteLue = TIndexCalculMoyennes::TNoteLue;

// One line of the work table for one pupil: his grades of the services sharing a (subject,
// sub-subject, group, teacher), with their settings.
struct TypeMoyenneSousMatiere {
  const TReglagesService* Reglages = nullptr;
  TypeNote MoyenneNette = 0;
  TypeNote MoyenneBrute = 0;
  TypeTableauDeNotes Notes;
};

// What the steps of one computation share.
struct TCalculEleveService {
  TBaseXi& Base;
  const TRequetesCalculMoyenne& Calcul;
  TRequetesServiceNotation& Notation;
  TRequetesEleve& Eleves;
  // Looked up once: the steps below run for every grade.
  TXiDevoir& Devoirs;
  TXiNoteDEleve& Notes;
  TXiRelationRessourceEleve& Appartenances;
  TXiService& Services;
  TXiRelationDevoirService& Relations;
  // The look-ups shared by the pupils of the computation in progress, when one is open.
  TIndexCalculMoyennes* Index;
  uint32_t Eleve;
  bool Chronologique;
  TDateTime DatePublication;
  // The pupil's memberships of each class asked about, read once rather
  // than for each of his grades.
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> RelationsParClasse;
};

// One of the memberships covers the date.
bool CouvreLaDate(const TCalculEleveService& ACalcul, const std::vector<uint32_t>& ARelations,
                  TDateTime ADate) {
  return std::any_of(ARelations.begin(), ARelations.end(), [&](uint32_t ARelation) {
    return ACalcul.Appartenances.Donnees(ARelation).CouvrePeriode(ADate, ADate);
  });
}

bool EleveDansClasseALaDate(TCalculEleveService& ACalcul, uint32_t AClasse, TDateTime ADate) {
  if (ACalcul.Index) return ACalcul.Index->EleveDansClasse(ACalcul.Eleve, AClasse, ADate, ADate);
  auto classe = std::find_if(ACalcul.RelationsParClasse.begin(), ACalcul.RelationsParClasse.end(),
                             [AClasse](const auto& AEntree) { return AEntree.first == AClasse; });
  if (classe == ACalcul.RelationsParClasse.end()) {
    ACalcul.RelationsParClasse.emplace_back(
        AClasse,
        ACalcul.Appartenances.RelationsDEleveEtRessource(
            ACalcul.Eleve, TypeGenreRessource::Classe, AClasse,
            std::numeric_limits<TDateTime>::lowest(), std::numeric_limits<TDateTime>::max()));
    classe = ACalcul.RelationsParClasse.end() - 1;
  }
  return CouvreLaDate(ACalcul, classe->second, ADate);
}

// The service whose grades are read, made current (its tables and the assessments' saved
// first) only when a step reads the current rows: with the shared look-ups, the first time an
// assessment is tested against the grading context, not every pupil.
class TServiceCourant {
 public:
  TServiceCourant(TCalculEleveService& ACalcul, uint32_t AService)
      : FCalcul(ACalcul), FService(AService) {}
  uint32_t Service() const { return FService; }
  void Rendre() {
    if (FGarde) return;
    FGarde.emplace(FCalcul.Services, FCalcul.Relations, FCalcul.Devoirs);
    FCalcul.Services.Courant().Acceder(FService);
  }

 private:
  TCalculEleveService& FCalcul;
  uint32_t FService;
  std::optional<TGardeLignesCourantes> FGarde;
};

// Without shared look-ups. ARelation links the assessment ANumero to the service, which is
// current: the assessment and its link are made current for the grading context's test.
void AjouterNoteEleveDevoir(TCalculEleveService& ACalcul, uint32_t ANumero, uint32_t ARelation,
                            uint32_t AClasse, TypeMoyenneSousMatiere& ALigne) {
  auto& devoirs = ACalcul.Devoirs;
  auto& notes = ACalcul.Notes;
  const TypeDevoir& devoir = devoirs.Donnees(ANumero);
  const uint32_t classe =
      AClasse != 0 ? AClasse : ACalcul.Eleves.ClasseDEleveALaDate(ACalcul.Eleve, devoir.DateDevoir);
  devoirs.Courant().Acceder(ANumero);
  ACalcul.Relations.Courant().Acceder(ARelation);
  if (!DevoirDansContexte(ACalcul.Base, classe)) return;
  if (ACalcul.DatePublication != 0 && devoir.DatePublication > ACalcul.DatePublication) return;
  if (!EleveDansClasseALaDate(ACalcul, classe, devoir.DateDevoir)) return;
  const uint32_t note = notes.ChercherNote(ANumero, ACalcul.Eleve);
  if (note == 0) return;
  ACalcul.Calcul.AjouterNote(ALigne.Notes, notes.Donnees(note).Note, devoir.Coefficient,
                             devoir.Facultatif && !devoir.Bonus, devoir.Facultatif && devoir.Bonus,
                             ALigne.Reglages->UniquementNotesSupA10, devoir.Bareme,
                             devoir.RamenerSur20);
}

// Whether a gathered assessment counts for a pupil of AClasse: the grading context's test (its
// answer kept by the look-ups) and the publication limit, neither of which depends on the pupil.
// With the class given, the test reads the assessment's links to the class's services laid out
// once and the rows themselves, making none current. Without it, the service, the assessment and
// its link are made current for the test, the first time it is asked; ACourant keeps the walk's
// service current over its assessments, as the walk of each part does.
bool DevoirRetenuPourLaClasse(TCalculEleveService& ACalcul,
                              TIndexCalculMoyennes::TDevoirAPlat& ADevoir, uint32_t AClasse,
                              std::optional<TServiceCourant>& ACourant) {
  TIndexCalculMoyennes& index = *ACalcul.Index;
  auto dansContexte = [&] {
    auto avecEleves = [&](uint32_t AClasseDevoir, uint32_t AGroupe, TDateTime ADate) {
      return index.ClasseAvecEleves(AClasseDevoir, AGroupe, ADate, [&] {
        return ClasseAvecElevesALaDate(ACalcul.Base, AClasseDevoir, AGroupe, ADate);
      });
    };
    if (AClasse != 0)
      return DevoirDansContexteDuDevoir(index.TablesContexte(), ADevoir.Devoir, AClasse,
                                        index.LiensDuDevoirDansClasse(ADevoir.Devoir, AClasse),
                                        avecEleves);
    if (!ACourant || ACourant->Service() != ADevoir.Service)
      ACourant.emplace(ACalcul, ADevoir.Service);
    ACourant->Rendre();
    ACalcul.Devoirs.Courant().Acceder(ADevoir.Devoir);
    ACalcul.Relations.Courant().Acceder(ADevoir.Relation);
    return DevoirDansContexteAvecEleves(ACalcul.Base, AClasse, avecEleves);
  };
  if (!index.DevoirDansContexte(ADevoir, AClasse, dansContexte)) return false;
  return ACalcul.DatePublication == 0 || ADevoir.Publication <= ACalcul.DatePublication;
}

// The same over the assessments the shared look-ups gathered for the service's walk, each one
// once, with their grades: one pass over flat arrays for each pupil. The service, the assessment
// and its link are made current only for the context test, the first time it is asked.
void LireNotesEleveServiceRetenus(TCalculEleveService& ACalcul,
                                  TIndexCalculMoyennes::TLectureService& ALecture, uint32_t AClasse,
                                  std::vector<TNoteLue>& ALues) {
  TIndexCalculMoyennes& index = *ACalcul.Index;
  if (!ALecture.Devoirs)
    ALecture.Devoirs = &index.DevoirsDuService(ALecture.Service, ACalcul.Chronologique);
  std::optional<TServiceCourant> courant;
  // The class given, the pupil's place among its memberships is found once for all the
  // assessments.
  const TIndexCalculMoyennes::TClasseAPlat* classeDonnee =
      AClasse != 0 ? &index.ClasseAPlat(AClasse) : nullptr;
  const uint32_t rang = classeDonnee ? classeDonnee->Rang(ACalcul.Eleve) : 0;
  for (TIndexCalculMoyennes::TDevoirAPlat& devoir : *ALecture.Devoirs) {
    const uint32_t classe =
        AClasse != 0 ? AClasse : ACalcul.Eleves.ClasseDEleveALaDate(ACalcul.Eleve, devoir.Date);
    if (!DevoirRetenuPourLaClasse(ACalcul, devoir, classe, courant)) continue;
    if (!(classeDonnee ? classeDonnee->Couvre(rang, devoir.Date, devoir.Date)
                       : EleveDansClasseALaDate(ACalcul, classe, devoir.Date)))
      continue;
    const std::optional<TypeNote> note = index.NoteDe(devoir, ACalcul.Eleve);
    if (!note) continue;
    ALues.push_back({ALecture.Ligne, *note, devoir.Coefficient, devoir.Bareme,
                     devoir.Facultatif && !devoir.Bonus, devoir.Facultatif && devoir.Bonus,
                     devoir.RamenerSur20});
  }
}

// The means of the pooled grades read without tables. With no row averaged apart, every grade
// ordinary and neutral extreme coefficients, the raw and net tables would hold the rows' grades
// one row after another, as they are: the calculator reads the same means off the grades. False,
// nothing computed, otherwise.
// The service's settings let its means be read off ordinary grades: neutral extreme
// coefficients and no row averaged apart.
bool PreparationOrdinaire(const TServicePrepare& APrepare) {
  return APrepare.CoefficientNoteHaute == KNoteUn && APrepare.CoefficientNoteBasse == KNoteUn &&
         std::none_of(APrepare.Lignes.begin(), APrepare.Lignes.end(),
                      [](const TReglagesService& ALigne) { return ALigne.MoyenneParSousMatiere; });
}

// The raw and net averages of a pupil's ordinary grades, his bonus points and the service's
// rounding applied to the net one.
void ConclureOrdinaires(const TRequetesCalculMoyenne& ACalcul, const TServicePrepare& APrepare,
                        const TSommesNotesOrdinaires& ANotes, TypeNote ABonus, TypeNote& ANette,
                        TypeNote& ABrute) {
  ACalcul.ConclureMoyennesOrdinaires(ANotes, ABonus, APrepare.Arrondi, ABrute, ANette);
}

bool MoyennesOrdinaires(const TCalculEleveService& ACalcul, const TServicePrepare& APrepare,
                        const std::vector<TNoteLue>& ALues, TypeNote ABonus, TypeNote& ANette,
                        TypeNote& ABrute) {
  if (!PreparationOrdinaire(APrepare)) return false;
  const std::vector<TReglagesService>& lignes = APrepare.Lignes;
  for (const TNoteLue& lue : ALues)
    if (lue.FacultatifNote || lue.FacultatifBonus || lignes[lue.Ligne].UniquementNotesSupA10)
      return false;
  const TRequetesCalculMoyenne& calcul = ACalcul.Calcul;
  const TypeNote bareme = calcul.BaremeCalcul();
  TSommesNotesOrdinaires& notes = ACalcul.Index->SommesOrdinaires();
  notes.Vider();
  for (uint32_t ligne = 0; ligne < lignes.size(); ++ligne)
    for (const TNoteLue& lue : ALues)
      if (lue.Ligne == ligne)
        notes.Ajouter(lue.Note, lue.Coefficient, lue.Bareme, lue.RamenerSur20, bareme);
  ConclureOrdinaires(calcul, APrepare, notes, ABonus, ANette, ABrute);
  return true;
}

// AVisites keeps an assessment linked to two class shares of a service
// without class from being added twice.
void AjouterNotesEleveService(TCalculEleveService& ACalcul, uint32_t AService, uint32_t AClasse,
                              TypeMoyenneSousMatiere& ALigne, TypeEnsembleCardinal& AVisites) {
  auto& services = ACalcul.Services;
  auto& devoirs = ACalcul.Devoirs;
  auto& relations = ACalcul.Relations;
  if (!services.ArticleExiste(AService)) return;
  if (services.Donnees(AService).NumeroClasse == 0) {
    for (const uint32_t part : services.ListerSousServices(AService))
      AjouterNotesEleveService(ACalcul, part, AClasse, ALigne, AVisites);
    return;
  }
  TListeTrieeDateEtNumero liste(ACalcul.Chronologique);
  for (const uint32_t relation : relations.ListerRelationsDuService(AService))
    liste.Add(devoirs.GetDateDevoir(relations.Donnees(relation).NumeroDevoir), relation);
  liste.Sort();
  TGardeLignesCourantes garde(services, relations, devoirs);
  services.Courant().Acceder(AService);
  for (const TypeDateEtNumero& paire : liste) {
    const uint32_t devoir = relations.Donnees(paire.LeNumero).NumeroDevoir;
    if (AVisites.Contains(devoir) || !devoirs.ArticleExiste(devoir)) continue;
    AVisites.Add(devoir);
    AjouterNoteEleveDevoir(ACalcul, devoir, paire.LeNumero, AClasse, ALigne);
  }
}

bool EleveSuitLeService(TRequetesServiceNotation& ANotation, TIndexCalculMoyennes* AIndex,
                        uint32_t AEleve, uint32_t AService, TDateTime ADebut, TDateTime AFin,
                        uint32_t AClasse) {
  if (AIndex) {
    // A class's own service: the pupil's memberships of the class, already at hand.
    const TypeService* service = AIndex->Services().ArticleExiste(AService)
                                     ? &AIndex->Services().Donnees(AService)
                                     : nullptr;
    if (service && service->NumeroClasse != 0 && service->NumeroGroupe == 0)
      return AIndex->EleveDansClasse(AEleve, AClasse != 0 ? AClasse : service->NumeroClasse, ADebut,
                                     AFin);
  }
  auto suit = [&] {
    return ANotation.EleveSuitLeServiceEntreDates(AEleve, AService, ADebut, AFin, AClasse);
  };
  return AIndex ? AIndex->EleveSuitLeService({AEleve, AService, AClasse, ADebut, AFin}, suit)
                : suit();
}

// The current service becomes AService.
TIndexCalculMoyennes::TReglagesService ReglagesService(TBaseXi& ABase,
                                                       TRequetesServiceNotation& ANotation,
                                                       uint32_t AService) {
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  TableDeBase<TXiService>(ABase).Courant().Acceder(AService);
  TIndexCalculMoyennes::TReglagesService reglages;
  reglages.MoyenneParSousMatiere = MoyenneParSousMatiereService(ABase);
  const TRequetesServiceNotation::TReglagesDuContexte duContexte =
      ANotation.ReglagesDuContexte(contexte, AService);
  reglages.UniquementNotesSupA10 = duContexte.UniquementNotesSupA10;
  reglages.Coefficient = duContexte.CoefficientService;
  reglages.CoefficientNoteHaute = duContexte.CoefficientNoteHaute;
  reglages.CoefficientNoteBasse = duContexte.CoefficientNoteBasse;
  reglages.Arrondi = duContexte.Arrondi;
  reglages.ReglagesAvecBonus =
      ANotation.ReglagesAvecBonus(AService, false, contexte.NumeroPeriodeNotation);
  return reglages;
}

// The rows of AService's work table and the services read into them (AALire, in that order),
// with the service's own settings: none of it depends on the pupil. AReglagesDe gives a
// service's settings, making it current.
template <class Reglages>
TServicePrepare PreparerService(TBaseXi& ABase, TIndexCalculMoyennes* AIndex, TXiService& AServices,
                                const TypeEnsembleCardinal& AALire, uint32_t AService,
                                uint32_t AProfesseur, bool AFormule, Reglages AReglagesDe) {
  TServicePrepare prepare;
  // A row's (subject, sub-subject, group, teacher), in the order of prepare.Lignes.
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> cles;
  for (const uint32_t numero : AALire) {
    const TypeService& service = AServices.Donnees(numero);
    if (AProfesseur != 0 && service.NumeroProfesseur != AProfesseur) continue;
    const uint32_t matiere = service.GenreService == GS_Matiere
                                 ? service.NumeroMatiere
                                 : AServices.GetNumeroMatiere(AServices.GetServicePere(numero));
    const uint32_t sousMatiere = service.GenreService == GS_Matiere ? 0 : service.NumeroMatiere;
    const auto cle =
        std::make_tuple(matiere, sousMatiere, service.NumeroGroupe, service.NumeroProfesseur);
    auto ligne = std::find(cles.begin(), cles.end(), cle);
    if (ligne == cles.end()) {
      TReglagesService reglages = AReglagesDe(numero);
      // A formula of a sub-subject's own average shows its grades, not its rows' averages.
      if (AFormule && numero == AService && service.GenreService != GS_Matiere)
        reglages.MoyenneParSousMatiere = false;
      prepare.Lignes.push_back(reglages);
      cles.push_back(cle);
      ligne = cles.end() - 1;
    }
    prepare.Lectures.push_back({numero, static_cast<uint32_t>(ligne - cles.begin()), nullptr});
  }
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  TRequetesServiceNotation& notation =
      AIndex ? *AIndex->Notation() : *RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (AIndex) {
    const TReglagesService& reglages = AReglagesDe(AService);
    prepare.Arrondi = reglages.Arrondi;
    prepare.ReglagesAvecBonus = reglages.ReglagesAvecBonus;
  } else {
    prepare.Arrondi = notation.ArrondiDuContexte(contexte, AService);
    prepare.ReglagesAvecBonus =
        notation.ReglagesAvecBonus(AService, false, contexte.NumeroPeriodeNotation);
  }
  // A subject's own extreme coefficients, when no row is averaged apart.
  if (AServices.EstUnServiceDeMatiere(AService)) {
    const TReglagesService reglages = AReglagesDe(AService);
    if (!reglages.MoyenneParSousMatiere) {
      prepare.CoefficientNoteHaute = reglages.CoefficientNoteHaute;
      prepare.CoefficientNoteBasse = reglages.CoefficientNoteBasse;
    }
  }
  return prepare;
}

// AService's preparation: the services it reads, the rows of its work table and its own
// settings. The rows' settings make each service current: they are put back once the rows are
// known.
TServicePrepare PreparerCalcul(TBaseXi& ABase, TIndexCalculMoyennes* AIndex,
                               TRequetesServiceNotation& ANotation, TXiService& AServices,
                               TXiDevoir& ADevoirs, uint32_t AService, uint32_t AProfesseur,
                               bool AFormule, bool AAvecServicesRattaches, bool AAvecSousServices) {
  TGardeLignesCourantes garde(AServices, ADevoirs);
  auto reglagesDe = [&](uint32_t AServiceRegle) -> TReglagesService {
    return AIndex
               ? AIndex->Reglages(AServiceRegle,
                                  [&] { return ReglagesService(ABase, ANotation, AServiceRegle); })
               : ReglagesService(ABase, ANotation, AServiceRegle);
  };
  auto servicesALire = [&] {
    TypeEnsembleCardinal aLire;
    aLire.Add(AService);
    // Most services have neither, which the services' layout tells without a descent of either
    // index.
    if (AIndex && AIndex->SansSousServicesNiRattaches(AService)) return aLire;
    if (AAvecSousServices)
      for (const uint32_t sousService : ListerSousServices(ABase, AService)) aLire.Add(sousService);
    if (AAvecServicesRattaches)
      for (const uint32_t rattache : AServices.ListerServicesRattachesA(AService)) {
        aLire.Add(rattache);
        if (AAvecSousServices)
          for (const uint32_t sousService : ListerSousServices(ABase, rattache))
            aLire.Add(sousService);
      }
    return aLire;
  };
  std::optional<TypeEnsembleCardinal> propres;
  if (!AIndex) propres = servicesALire();
  const TypeEnsembleCardinal& aLire =
      AIndex ? AIndex->ServicesALire(AService, AAvecSousServices, AAvecServicesRattaches,
                                     servicesALire)
             : *propres;
  return PreparerService(ABase, AIndex, AServices, aLire, AService, AProfesseur, AFormule,
                         reglagesDe);
}

// The rows of the work table, each with its table.
std::vector<TypeMoyenneSousMatiere> DonnerLignes(const TRequetesCalculMoyenne& ACalcul,
                                                 const TServicePrepare& APrepare) {
  std::vector<TypeMoyenneSousMatiere> lignes(APrepare.Lignes.size());
  for (size_t rang = 0; rang < lignes.size(); ++rang) {
    lignes[rang].Reglages = &APrepare.Lignes[rang];
    lignes[rang].Notes = ACalcul.Tableaux().Prendre();
  }
  return lignes;
}

// The averages of the grades read: with the shared look-ups from ALues (ALignes empty, taken
// here when the means need tables), without them from the rows' tables already filled.
void ConclureMoyennes(TCalculEleveService& AEtapes, const TServicePrepare& APrepare,
                      std::vector<TypeMoyenneSousMatiere>& ALignes,
                      const std::vector<TNoteLue>& ALues, TDescriptionCalculMoyenne* AFormule,
                      TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute) {
  const TRequetesCalculMoyenne* calcul = &AEtapes.Calcul;
  TIndexCalculMoyennes* AIndex = AEtapes.Index;
  TBaseXi& ABase = AEtapes.Base;
  const TypeNote bareme = calcul->BaremeCalcul();
  const TypeNote bonus =
      AEtapes.Notation.BonusDeLEleveDansReglages(AEtapes.Eleve, APrepare.ReglagesAvecBonus);
  if (AIndex) {
    if (!AFormule && MoyennesOrdinaires(AEtapes, APrepare, ALues, bonus, ANette, ABrute)) {
      AHyper = KNoteSansValeur;
      return;
    }
    ALignes = DonnerLignes(*calcul, APrepare);
    for (const TNoteLue& lue : ALues) {
      TypeMoyenneSousMatiere& ligne = ALignes[lue.Ligne];
      calcul->AjouterNote(ligne.Notes, lue.Note, lue.Coefficient, lue.FacultatifNote,
                          lue.FacultatifBonus, ligne.Reglages->UniquementNotesSupA10, lue.Bareme,
                          lue.RamenerSur20);
    }
  }
  // Without a row averaged apart, the raw and net tables get the same grades: with the shared
  // look-ups, the net table alone is filled (the first row's table taken as it is) and the raw
  // mean read from it before the extreme coefficients change it.
  const bool memesTables =
      AIndex && !AFormule && std::none_of(ALignes.begin(), ALignes.end(), [](const auto& ALigne) {
        return ALigne.Reglages->MoyenneParSousMatiere;
      });
  TypeTableauDeNotes brutes = memesTables ? TypeTableauDeNotes() : calcul->Tableaux().Prendre();
  TypeTableauDeNotes nettes = calcul->Tableaux().Prendre();
  for (TypeMoyenneSousMatiere& ligne : ALignes) {
    if (memesTables && nettes.NombreTotalNotes == 0) {
      std::swap(nettes, ligne.Notes);
      continue;
    }
    const TReglagesService& reglages = *ligne.Reglages;
    if (!reglages.MoyenneParSousMatiere) {
      if (!memesTables)
        calcul->ExtraireNotes(ligne.Notes, brutes, true, false, false, false, false);
      calcul->ExtraireNotes(ligne.Notes, nettes, true, false, false, false, false);
      continue;
    }
    ligne.MoyenneBrute =
        calcul->CalculerMoyenne(ligne.Notes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
    ligne.MoyenneNette = calcul->CalculerMoyenne(ligne.Notes, true, reglages.CoefficientNoteHaute,
                                                 reglages.CoefficientNoteBasse, reglages.Arrondi);
    calcul->AjouterNote(brutes, ligne.MoyenneBrute, KNoteUn, false, false, false, bareme, false);
    calcul->AjouterNote(nettes, ligne.MoyenneNette, reglages.Coefficient, false, false, false,
                        bareme, false);
  }
  if (memesTables)
    ABrute = calcul->CalculerMoyenne(nettes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);

  // Only a formula shows the grades before the extreme coefficients.
  std::optional<TypeTableauDeNotes> nettesAvantExtremes;
  if (AFormule) nettesAvantExtremes = nettes;
  const TypeNote haute = APrepare.CoefficientNoteHaute, basse = APrepare.CoefficientNoteBasse;
  const TypeArrondiNote arrondi = APrepare.Arrondi;
  if (haute != KNoteUn || basse != KNoteUn) nettes.AppliquerCoefficientsExtremes(haute, basse);
  if (AFormule) {
    if (auto* visu = RequetesDeBaseMrv<TRequetesVisuCalculMoyenne>(ABase)) {
      if (AFormule->PourMoyenneNette)
        visu->DecrireCalculMoyenne(*AFormule, *nettesAvantExtremes, haute, basse, bonus, arrondi);
      else
        visu->DecrireCalculMoyenne(*AFormule, brutes, KNoteUn, KNoteUn, 0,
                                   TypeArrondiNote::PasDArrondi);
    }
  }
  if (!memesTables)
    ABrute = calcul->CalculerMoyenne(brutes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  ANette = calcul->CalculerMoyenne(nettes, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  ANette = calcul->AppliquerBonusMalus(ANette, bonus);
  calcul->Arrondir(ANette, arrondi);
  AHyper = KNoteSansValeur;
  for (TypeMoyenneSousMatiere& ligne : ALignes) calcul->Tableaux().Rendre(std::move(ligne.Notes));
  calcul->Tableaux().Rendre(std::move(brutes));
  calcul->Tableaux().Rendre(std::move(nettes));
}

TCalculEleveService Etapes(TBaseXi& ABase, TIndexCalculMoyennes* AIndex,
                           const TRequetesCalculMoyenne& ACalcul,
                           TRequetesServiceNotation& ANotation, TRequetesEleve& AEleves,
                           uint32_t AEleve, bool AChronologique, TDateTime ADatePublication) {
  return {ABase,
          ACalcul,
          ANotation,
          AEleves,
          AIndex ? AIndex->Devoirs() : TableDeBase<TXiDevoir>(ABase),
          AIndex ? AIndex->Notes() : TableDeBase<TXiNoteDEleve>(ABase),
          AIndex ? AIndex->Appartenances() : TableDeBase<TXiRelationRessourceEleve>(ABase),
          AIndex ? AIndex->Services() : TableDeBase<TXiService>(ABase),
          AIndex ? AIndex->Relations() : TableDeBase<TXiRelationDevoirService>(ABase),
          AIndex,
          AEleve,
          AChronologique,
          ADatePublication,
          {}};
}

void CalculerMoyennes(TBaseXi& ABase, TIndexCalculMoyennes* AIndex, uint32_t AService,
                      uint32_t AProfesseur, uint32_t AClasse, bool AChronologique,
                      TDescriptionCalculMoyenne* AFormule, TypeNote& AHyper, TypeNote& ANette,
                      TypeNote& ABrute, TDateTime ADatePublication, bool AAvecServicesRattaches,
                      bool AAvecSousServices) {
  auto* calcul = AIndex ? AIndex->Calcul() : RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = AIndex ? AIndex->Notation() : RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  auto* eleves = AIndex ? AIndex->RequetesEleves() : RequetesDeBaseMrv<TRequetesEleve>(ABase);
  auto& services = AIndex ? AIndex->Services() : TableDeBase<TXiService>(ABase);
  auto& devoirs = AIndex ? AIndex->Devoirs() : TableDeBase<TXiDevoir>(ABase);
  const uint32_t eleve =
      (AIndex ? AIndex->Eleves() : TableDeBase<TXiEleve>(ABase)).Courant().NumeroArticleCourant();
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  AHyper = ANette = ABrute = KNoteNonRenseignee;
  if (!calcul || !notation || !eleves || !services.ArticleExiste(AService)) return;
  const TDateTime debut = contexte.DateDebutNotation, fin = contexte.DateFinNotation;
  if (!EleveSuitLeService(*notation, AIndex, eleve, AService, debut, fin, AClasse)) return;

  // Without shared look-ups, the walk of each service's assessments moves the current
  // assessment too.
  auto preparer = [&] {
    return PreparerCalcul(ABase, AIndex, *notation, services, devoirs, AService, AProfesseur,
                          AFormule != nullptr, AAvecServicesRattaches, AAvecSousServices);
  };
  // With the shared look-ups, prepared once for all the pupils; a formula's rows are its own.
  std::optional<TServicePrepare> propre;
  if (!AIndex || AFormule) propre = preparer();
  TServicePrepare& prepare =
      propre ? *propre
             : AIndex->ServicePrepare({AService, AProfesseur, AChronologique,
                                       AAvecServicesRattaches, AAvecSousServices},
                                      preparer);

  TCalculEleveService etapes =
      Etapes(ABase, AIndex, *calcul, *notation, *eleves, eleve, AChronologique, ADatePublication);
  std::vector<TypeMoyenneSousMatiere> lignes;
  // With the shared look-ups, the rows' tables are taken only when the means need them.
  if (!AIndex) lignes = DonnerLignes(*calcul, prepare);
  std::vector<TNoteLue> sansIndex;
  std::vector<TNoteLue>& lues = AIndex ? AIndex->NotesLues() : sansIndex;
  lues.clear();
  TypeEnsembleCardinal visites;
  {
    std::optional<TGardeLignesCourantes> garde;
    if (!AIndex) garde.emplace(services, devoirs);
    for (TIndexCalculMoyennes::TLectureService& lecture : prepare.Lectures) {
      // The service itself was tested first.
      if (lecture.Service != AService &&
          !EleveSuitLeService(*notation, AIndex, eleve, lecture.Service, debut, fin, AClasse))
        continue;
      if (AIndex) {
        LireNotesEleveServiceRetenus(etapes, lecture, AClasse, lues);
        continue;
      }
      visites.Clear();
      AjouterNotesEleveService(etapes, lecture.Service, AClasse, lignes[lecture.Ligne], visites);
    }
  }
  ConclureMoyennes(etapes, prepare, lignes, lues, AFormule, AHyper, ANette, ABrute);
}

// The averages that the shared look-ups hold under ACle, given in the three outputs.
bool DonnerMoyennesRetenues(TIndexCalculMoyennes& AIndex,
                            const TIndexCalculMoyennes::TCleMoyennes& ACle, TypeNote& AHyper,
                            TypeNote& ANette, TypeNote& ABrute) {
  const TIndexCalculMoyennes::TMoyennes* retenues = AIndex.MoyennesRetenues(ACle);
  if (!retenues) return false;
  AHyper = retenues->Hyper;
  ANette = retenues->Nette;
  ABrute = retenues->Brute;
  return true;
}

// A service's gathered assessments that count for a class, with where the walk of their
// grades by pupil stands.
struct TDevoirDeLaClasse {
  const TIndexCalculMoyennes::TDevoirAPlat* Devoir = nullptr;
  uint32_t Curseur = 0;
};

// A gathered assessment as the ordinary pass of a class adds its pupils' grades: its read
// service's place in the preparation, its walk and its coefficient and scale weighed.
struct TColonneOrdinaire {
  uint32_t Rang = 0;
  TDevoirDeLaClasse* Retenu = nullptr;
  TSommesNotesOrdinaires::TDevoirPese Pese;
};

// Every pupil of ACle's class at the context's dates averaged with ACle's options in one pass,
// the results kept by the shared look-ups as a pupil's own computation keeps them: what does
// not depend on the pupil (the preparation, each assessment's context test and publication) is
// read once for the class, each assessment's grades are walked once in pupil order, and each
// pupil's memberships of the class found once for all the services read. The pupils already
// averaged (ACle's own among them) are left as they are.
void CalculerMoyennesDeLaClasse(TBaseXi& ABase, TIndexCalculMoyennes& AIndex,
                                TIndexCalculMoyennes::TCleMoyennes ACle) {
  // Named locals rather than a structured binding: the lambdas below capture them, which the
  // fuzzing build's older clang refuses for bindings.
  const uint32_t numeroService = std::get<1>(ACle), professeur = std::get<2>(ACle),
                 classe = std::get<3>(ACle);
  const bool chronologique = std::get<4>(ACle);
  const TDateTime publication = std::get<5>(ACle);
  const bool rattaches = std::get<6>(ACle), sousServices = std::get<7>(ACle);
  auto* calcul = AIndex.Calcul();
  auto* notation = AIndex.Notation();
  auto* eleves = AIndex.RequetesEleves();
  auto& services = AIndex.Services();
  if (!calcul || !notation || !eleves || !services.ArticleExiste(numeroService)) return;
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  const TDateTime debut = contexte.DateDebutNotation, fin = contexte.DateFinNotation;
  const TypeEnsembleCardinal& membres = AIndex.ElevesDeClasse(
      classe, debut, fin, [&] { return eleves->ElevesDeClasse(classe, false, debut, fin); });
  TServicePrepare& prepare = AIndex.ServicePrepare(
      {numeroService, professeur, chronologique, rattaches, sousServices}, [&] {
        return PreparerCalcul(ABase, &AIndex, *notation, services, AIndex.Devoirs(), numeroService,
                              professeur, false, rattaches, sousServices);
      });
  TCalculEleveService etapes =
      Etapes(ABase, &AIndex, *calcul, *notation, *eleves, 0, chronologique, publication);
  // By read service, in the order of prepare.Lectures.
  std::vector<std::vector<TDevoirDeLaClasse>> retenus(prepare.Lectures.size());
  {
    std::optional<TServiceCourant> courant;
    for (size_t rang = 0; rang < prepare.Lectures.size(); ++rang) {
      TIndexCalculMoyennes::TLectureService& lecture = prepare.Lectures[rang];
      if (!lecture.Devoirs)
        lecture.Devoirs = &AIndex.DevoirsDuService(lecture.Service, chronologique);
      for (TIndexCalculMoyennes::TDevoirAPlat& devoir : *lecture.Devoirs)
        if (DevoirRetenuPourLaClasse(etapes, devoir, classe, courant))
          retenus[rang].push_back({&devoir, devoir.PremiereNote});
    }
  }
  // Whether a pupil follows each read service is his memberships of the class for the class's
  // own services (no group), which the class's flat memberships answer without a look-up.
  std::vector<bool> deLaClasse(prepare.Lectures.size());
  for (size_t rang = 0; rang < prepare.Lectures.size(); ++rang) {
    const uint32_t lu = prepare.Lectures[rang].Service;
    deLaClasse[rang] = services.ArticleExiste(lu) && services.Donnees(lu).NumeroClasse != 0 &&
                       services.Donnees(lu).NumeroGroupe == 0;
  }
  // Every assessment read ordinary, no row counting grades only above half the scale and the
  // settings neutral: each pupil's grades go straight to the ordinary grades in the order of
  // their rows (as MoyennesOrdinaires puts them), his means read off them, without the list of
  // grades read and its tests for each pupil.
  bool ordinaire =
      PreparationOrdinaire(prepare) &&
      std::none_of(prepare.Lignes.begin(), prepare.Lignes.end(),
                   [](const TReglagesService& ALigne) { return ALigne.UniquementNotesSupA10; });
  for (const std::vector<TDevoirDeLaClasse>& devoirs : retenus)
    for (const TDevoirDeLaClasse& retenu : devoirs)
      ordinaire = ordinaire && !retenu.Devoir->Facultatif;
  std::vector<size_t> parLigne(prepare.Lectures.size());
  std::iota(parLigne.begin(), parLigne.end(), size_t{0});
  std::stable_sort(parLigne.begin(), parLigne.end(), [&](size_t AUne, size_t AAutre) {
    return prepare.Lectures[AUne].Ligne < prepare.Lectures[AAutre].Ligne;
  });
  const TypeNote bareme = calcul->BaremeCalcul();
  // The ordinary pass's assessments in the order their grades are added (by row, then read
  // service), each one's coefficient and scale weighed once for the class, and the span of
  // their dates: a pupil whose one membership covers it is in the class at each of them.
  std::vector<TColonneOrdinaire> colonnes;
  TDateTime premiereDate = 0, derniereDate = 0;
  if (ordinaire)
    for (const size_t rang : parLigne)
      for (TDevoirDeLaClasse& retenu : retenus[rang]) {
        const TIndexCalculMoyennes::TDevoirAPlat& devoir = *retenu.Devoir;
        if (colonnes.empty() || devoir.Date < premiereDate) premiereDate = devoir.Date;
        if (colonnes.empty() || devoir.Date > derniereDate) derniereDate = devoir.Date;
        colonnes.push_back({static_cast<uint32_t>(rang), &retenu,
                            TSommesNotesOrdinaires::Peser(devoir.Coefficient, devoir.Bareme,
                                                          devoir.RamenerSur20, bareme)});
      }
  const TIndexCalculMoyennes::TClasseAPlat& aPlat = AIndex.ClasseAPlat(classe);
  const std::vector<std::pair<uint32_t, TypeNote>>& notes = AIndex.NotesAPlat();
  std::vector<TNoteLue>& lues = AIndex.NotesLues();
  std::vector<TypeMoyenneSousMatiere> lignes;
  // The averages held for the key, in pupil order as the class's pupils come: each pupil's
  // place is found by walking them, his averages put there.
  TIndexCalculMoyennes::TCleMoyennes sansEleve = ACle;
  std::get<0>(sansEleve) = 0;
  TIndexCalculMoyennes::TMoyennesParEleve& retenues = AIndex.MoyennesDeLaCle(sansEleve);
  size_t curseur = 0;
  // The class's pupils come in increasing order, as its flat memberships list them: each one's
  // place there is found by walking them too.
  uint32_t curseurAPlat = 0;
  const auto nombreAPlat = static_cast<uint32_t>(aPlat.Eleves.size());
  for (const uint32_t eleve : membres) {
    while (curseur < retenues.size() && retenues[curseur].first < eleve) ++curseur;
    if (curseur < retenues.size() && retenues[curseur].first == eleve) continue;
    TIndexCalculMoyennes::TMoyennes moyennes{KNoteNonRenseignee, KNoteNonRenseignee,
                                             KNoteNonRenseignee};
    auto retenir = [&] {
      retenues.insert(retenues.begin() + static_cast<std::ptrdiff_t>(curseur), {eleve, moyennes});
      ++curseur;
    };
    while (curseurAPlat < nombreAPlat && aPlat.Eleves[curseurAPlat] < eleve) ++curseurAPlat;
    const uint32_t place = curseurAPlat < nombreAPlat && aPlat.Eleves[curseurAPlat] == eleve
                               ? curseurAPlat
                               : nombreAPlat;
    auto suit = [&](size_t ARang) {
      return deLaClasse[ARang]
                 ? aPlat.Couvre(place, debut, fin)
                 : EleveSuitLeService(*notation, &AIndex, eleve, prepare.Lectures[ARang].Service,
                                      debut, fin, classe);
    };
    // The service is the class's own: followed by the pupils of the class over the period.
    if (!aPlat.Couvre(place, debut, fin)) {
      retenir();
      continue;
    }
    etapes.Eleve = eleve;
    // AAjouter(devoir, note) for each of the pupil's grades that a read service gives him.
    // The pupil's grade of a gathered assessment, null without one. The class's pupils come in
    // order: the grades before this one's are passed for good.
    auto noteDe = [&](TDevoirDeLaClasse& ARetenu) -> const TypeNote* {
      const uint32_t fin = ARetenu.Devoir->FinNotes;
      while (ARetenu.Curseur < fin && notes[ARetenu.Curseur].first < eleve) ++ARetenu.Curseur;
      if (ARetenu.Curseur == fin || notes[ARetenu.Curseur].first != eleve) return nullptr;
      return &notes[ARetenu.Curseur].second;
    };
    auto lire = [&](size_t ARang, auto AAjouter) {
      const TIndexCalculMoyennes::TLectureService& lecture = prepare.Lectures[ARang];
      if (lecture.Service != numeroService && !suit(ARang)) return;
      for (TDevoirDeLaClasse& retenu : retenus[ARang]) {
        const TIndexCalculMoyennes::TDevoirAPlat& devoir = *retenu.Devoir;
        if (!aPlat.Couvre(place, devoir.Date, devoir.Date)) continue;
        if (const TypeNote* note = noteDe(retenu)) AAjouter(devoir, *note);
      }
    };
    if (ordinaire) {
      // The pupil's own sums, made new for him, rather than the look-ups' emptied for him and
      // added into through a reference that the compiler must read and write for each grade.
      TSommesNotesOrdinaires ordinaires;
      const bool toutesLesDates = aPlat.CouvreEnUne(place, premiereDate, derniereDate);
      // Whether the pupil follows the read service of the columns being walked.
      size_t rangLu = prepare.Lectures.size();
      bool suivi = false;
      for (const TColonneOrdinaire& colonne : colonnes) {
        if (colonne.Rang != rangLu) {
          rangLu = colonne.Rang;
          suivi = prepare.Lectures[rangLu].Service == numeroService || suit(rangLu);
        }
        if (!suivi) continue;
        const TDateTime date = colonne.Retenu->Devoir->Date;
        if (!toutesLesDates && !aPlat.Couvre(place, date, date)) continue;
        if (const TypeNote* note = noteDe(*colonne.Retenu))
          ordinaires.AjouterPese(*note, colonne.Pese);
      }
      ConclureOrdinaires(*calcul, prepare, ordinaires,
                         notation->BonusDeLEleveDansReglages(eleve, prepare.ReglagesAvecBonus),
                         moyennes.Nette, moyennes.Brute);
      moyennes.Hyper = KNoteSansValeur;
      retenir();
      continue;
    }
    lues.clear();
    for (size_t rang = 0; rang < prepare.Lectures.size(); ++rang)
      lire(rang, [&](const TIndexCalculMoyennes::TDevoirAPlat& ADevoir, TypeNote ANote) {
        lues.push_back({prepare.Lectures[rang].Ligne, ANote, ADevoir.Coefficient, ADevoir.Bareme,
                        ADevoir.Facultatif && !ADevoir.Bonus, ADevoir.Facultatif && ADevoir.Bonus,
                        ADevoir.RamenerSur20});
      });
    lignes.clear();
    ConclureMoyennes(etapes, prepare, lignes, lues, nullptr, moyennes.Hyper, moyennes.Nette,
                     moyennes.Brute);
    retenir();
  }
}

}  // namespace

void CalculerMoyennesEleveService(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                  uint32_t AClasse, bool AChronologique,
                                  TDescriptionCalculMoyenne* AFormule, TypeNote& AHyper,
                                  TypeNote& ANette, TypeNote& ABrute, TDateTime ADatePublication,
                                  bool AAvecServicesRattaches, bool AAvecSousServices) {
  TIndexCalculMoyennes* index = TIndexCalculMoyennes::Actif(ABase);
  if (index) index->SuivreContexte();
  // A formula describes the computation, which must then run.
  if (!index || AFormule) {
    CalculerMoyennes(ABase, index, AService, AProfesseur, AClasse, AChronologique, AFormule, AHyper,
                     ANette, ABrute, ADatePublication, AAvecServicesRattaches, AAvecSousServices);
    return;
  }
  const TIndexCalculMoyennes::TCleMoyennes cle{index->Eleves().Courant().NumeroArticleCourant(),
                                               AService,
                                               AProfesseur,
                                               AClasse,
                                               AChronologique,
                                               ADatePublication,
                                               AAvecServicesRattaches,
                                               AAvecSousServices};
  if (DonnerMoyennesRetenues(*index, cle, AHyper, ANette, ABrute)) return;
  // A class's computation asks about its pupils one after the other: from the second, the
  // whole class is averaged at once. Only for the class's own services: a group's pupils are
  // a few of each of its classes'.
  auto& services = index->Services();
  const bool serviceDeLaClasse = AClasse != 0 && services.ArticleExiste(AService) &&
                                 services.Donnees(AService).NumeroClasse == AClasse &&
                                 services.Donnees(AService).NumeroGroupe == 0;
  if (serviceDeLaClasse && index->PasseDeClasseDue(cle)) {
    CalculerMoyennesDeLaClasse(ABase, *index, cle);
    if (DonnerMoyennesRetenues(*index, cle, AHyper, ANette, ABrute)) return;
  }
  CalculerMoyennes(ABase, index, AService, AProfesseur, AClasse, AChronologique, nullptr, AHyper,
                   ANette, ABrute, ADatePublication, AAvecServicesRattaches, AAvecSousServices);
  index->RetenirMoyennes(cle, {AHyper, ANette, ABrute});
}

bool MoyennesEleveServiceRetenues(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                  uint32_t AProfesseur, uint32_t AClasse, bool AChronologique,
                                  TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute,
                                  TDateTime ADatePublication, bool AAvecServicesRattaches,
                                  bool AAvecSousServices) {
  TIndexCalculMoyennes* index = TIndexCalculMoyennes::Actif(ABase);
  if (!index) return false;
  index->SuivreContexte();
  return DonnerMoyennesRetenues(*index,
                                {AEleve, AService, AProfesseur, AClasse, AChronologique,
                                 ADatePublication, AAvecServicesRattaches, AAvecSousServices},
                                AHyper, ANette, ABrute);
}

}  // namespace calvane
