/*
 * Brings the meetings of one session into line with who teaches each pupil and who his legal
 * guardians are. The two public completions build one object holding the session's settings, then
 * run CompleterEleve for each pupil they retain. That step corrects the guardians of existing
 * meetings, collects the teaching team, then for each teacher calls PreparerProfesseur before
 * balancing or deleting his meetings. The methods pass their results through member fields, and
 * PreparerProfesseur resets those of the teacher, so skipping it would mix one teacher's meetings
 * with the next one's.
 */
#include "services/rencontres/InternesServiceRencontre.h"

#include <algorithm>
#include <exception>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/Requetes_Rencontres.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/rencontres/MrvEvalRencontre.h"

namespace calvane {

namespace {

template <class T>
bool Contient(const std::vector<T>& AListe, const T& AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// Turns a missing query object into an EOperationNonApplicable exception, so callers use the
// returned reference without a null check.
template <class T>
T& Requetes(TBaseXiMrv& ABase) {
  T* requetes = ABase.template Requetes<T>();
  if (requetes == nullptr)
    throw EOperationNonApplicable("Opération non applicable : requêtes des rencontres absentes");
  return *requetes;
}

}  // namespace

// Assigns both sets whole, so whatever the caller had put in them is lost. CompleterEleve hands
// the result to the teaching team query.
void TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
    bool AAvecCoursExceptionnels, TypeEnsembleStatut& AStatuts,
    TypeCausesAnnulationCours& AAnnulations) {
  if (AAvecCoursExceptionnels) {
    AStatuts = {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                EnseignementHistorique};
    AAnnulations = {cacAbsence,         cacManuelle,   cacPourFairePlace,
                    cacTemporaire,      cacSubstitut,  cacSessionConseil,
                    cacConseilDeClasse, cacHistorique, cacCalvaneSuperposition};
    return;
  }
  AStatuts = {EnseignementNormal};
  AAnnulations = {};
}

// Loads what stays the same for the whole completion. The base is cast by reference, so one of
// another type throws std::bad_cast instead of yielding null. A session number without an article
// leaves the defaults declared in the class, such as GCMR_LaPlusEnseignee and a duration of 0.
TInternesServiceRencontre::TInternesServiceRencontre(TServiceRencontreDirect& AService,
                                                     uint32_t ANumeroSession,
                                                     uint32_t AChoixResponsable)
    : FServiceRencontre(AService),
      FBaseXiMrv(dynamic_cast<TBaseXiMrv&>(AService.Base())),
      FNoSession(ANumeroSession),
      FChoixResponsable(AChoixResponsable) {
  FNoMatiereVide = TableDeBase<TXiMatiere>(FBaseXiMrv).MatiereVide();
  FDomaineDeLaSession = Requetes<TRequetesRencontres>(FBaseXiMrv).DomaineDeSession(ANumeroSession);
  if (!FDomaineDeLaSession.EstVide()) {
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXiMrv);
    FDateDebut = annee.DateDebutSemaine(FDomaineDeLaSession.PremiereSemaine());
    // The last week counts through its seventh day: if it starts on day 100, the end date is 106.
    // A domain without weeks leaves both dates at 0.
    FDateFin = annee.DateDebutSemaine(FDomaineDeLaSession.DerniereSemaine()) + 6;
  }
  auto& sessions = TableDeBase<TXiSessionRencontre>(FBaseXiMrv);
  if (sessions.ArticleExiste(ANumeroSession)) {
    const TypeSessionRencontre& session = sessions.Donnees(ANumeroSession);
    FDureeParDefaut = session.DureeRencontreParDefaut;
    FDoublerDureeParDefaut = session.DoublerDureeRencontreParDefaut;
    FChoixMatiereRencontre = session.ChoixMatiereRencontre;
    FAvecCoursExceptionnels = session.AvecCoursExceptionnels;
    FAvecCoursGAEV = session.AvecCoursGAEV;
  }
}

void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(
    TServiceRencontreDirect& AService, uint32_t ANumeroSession, uint32_t ANumeroClasse) {
  TInternesServiceRencontre internes(AService, ANumeroSession, 3);
  TBaseXiMrv& base = internes.FBaseXiMrv;
  auto& eleves = Requetes<TRequetesEleve>(base);
  const TypeSessionRencontre& session =
      TableDeBase<TXiSessionRencontre>(base).Donnees(ANumeroSession);
  // With GCCR_ALaDateRencontre, membership of the class is judged on the session's day alone; any
  // other answer judges it over the span from FDateDebut to FDateFin.
  const TypeEnsembleCardinal numeros =
      Requetes<TRequetesRencontres>(base).ChoixClasseDeSession(ANumeroSession, true) ==
              GCCR_ALaDateRencontre
          ? eleves.ElevesDeClasseALaDate(ANumeroClasse, session.Jour)
          : eleves.ElevesDeClasse(ANumeroClasse, false, internes.FDateDebut, internes.FDateFin);
  auto& responsables = TableDeBase<TXiRelationEleveResponsable>(base);
  // A pupil without any guardian relation is passed over entirely: his existing meetings are
  // neither realigned nor removed here.
  for (uint32_t eleve : numeros)
    if (!responsables.RelationsDEleve(eleve).empty()) internes.CompleterEleve(eleve, ANumeroClasse);
}

void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
    TServiceRencontreDirect& AService, uint32_t ANumeroSession, uint32_t ANumeroEleve,
    uint32_t AChoixResponsable) {
  TInternesServiceRencontre internes(AService, ANumeroSession, AChoixResponsable);
  TBaseXiMrv& base = internes.FBaseXiMrv;
  const TypeEnsembleCardinal classes =
      Requetes<TRequetesEleve>(base).ClassesDEleveALaDate(ANumeroEleve, internes.FDateDebut);
  if (classes.Count() == 0) return;
  // Only the first class in the set's order is considered; the test below and the whole completion
  // rest on it.
  const uint32_t classe = *classes.begin();
  if (!TableDeBase<TXiRelationClasseSessionRencontre>(base).ClasseDansSession(classe,
                                                                              ANumeroSession) ||
      TableDeBase<TXiRelationEleveResponsable>(base).RelationsDEleve(ANumeroEleve).empty())
    return;
  internes.CompleterEleve(ANumeroEleve, classe);
}

// Order matters here. Guardians are aligned first, because separating or reuniting depends on how
// many guardians each meeting has, and both come before the teacher loop, which reads the meetings
// in their corrected form.
void TInternesServiceRencontre::CompleterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
  auto& legaux = TableDeBase<TXiRelationEleveResponsable>(FBaseXiMrv);
  auto& rencontres = Requetes<TRequetesRencontres>(FBaseXiMrv);
  FNoEleve = ANumeroEleve;
  FRencontresSeparees =
      TableDeBase<TXiEleve>(FBaseXiMrv).Donnees(ANumeroEleve).RencontresSepareesDesResponsables;
  // One object serves all the pupils of a class, so the domain restarts empty and nothing of the
  // previous pupil's presence carries over.
  FDomainePresence = TypeDomaine();
  Requetes<TRequetesEleve>(FBaseXiMrv)
      .DomaineDEleveDansClasse(ANumeroEleve, ANumeroClasse, true, FDateDebut, FDateFin,
                               FDomainePresence);
  AlignerResponsables();
  if (!legaux.RelationsDEleve(ANumeroEleve).empty()) {
    // The pupil's setting may differ from the meetings already made, so each conversion runs only
    // when a meeting of the opposite shape is found: one with several guardians when they should
    // be separate, one with a single guardian when they should be together.
    if (FRencontresSeparees &&
        rencontres.UneRencontreAvecPlusieursResponsables(FNoEleve, FNoSession))
      FServiceRencontre.SeparerResponsablesDElevePourSession(FNoEleve, FNoSession);
    if (!FRencontresSeparees && rencontres.UneRencontreAvecUnSeulResponsable(FNoEleve, FNoSession))
      FServiceRencontre.ReunirResponsablesDElevePourSession(FNoEleve, FNoSession);
  }
  // Emptied before the team query, which receives its address. The teacher loop and
  // PreparerProfesseur then read from it the subjects of each teacher.
  FListeMatiereDureeParProf.Vider();
  TypeEnsembleStatut statuts;
  TypeCausesAnnulationCours causes;
  DeterminerStatutsCoursEtAnnulationsPrisEnCompte(FAvecCoursExceptionnels, statuts, causes);
  const TypeEnsembleCardinal professeurs =
      Requetes<TRequetesEquipePedagogique>(FBaseXiMrv)
          .EquipePedagogiqueDEleve(FNoEleve, FDomainePresence, ANumeroClasse, causes, statuts,
                                   &FListeMatiereDureeParProf, FAvecCoursGAEV ? 0 : 1, true, false,
                                   false);
  FResponsables.clear();
  FAutreResponsableEleveSepareParResponsable.clear();
  // Without a teacher the pupil's remaining meetings are left as they are.
  if (professeurs.Count() == 0) return;
  const uint32_t premier = legaux.ResponsableLegal1(FNoEleve);
  const uint32_t second = legaux.ResponsableLegal2(FNoEleve);
  // A number of 0 means that no guardian holds the rank. With legal guardians 12 and 15, choice 3
  // gives {12, 15} and choice 2 gives {15}. CreerRencontres follows this order: the first entry
  // gets the original meeting, the second its duplicate when they are separate.
  if ((FChoixResponsable == 1 || FChoixResponsable == 3) && premier != 0)
    FResponsables.push_back(premier);
  if ((FChoixResponsable == 2 || FChoixResponsable == 3) && second != 0)
    FResponsables.push_back(second);
  // Stored in both directions, 12 to 15 and 15 to 12, so the partner is found from either side.
  // The other methods take an empty map to mean that there is nobody to pair, which is also the
  // case when one of the two ranks is vacant.
  if (FRencontresSeparees && premier != 0 && second != 0) {
    FAutreResponsableEleveSepareParResponsable[premier] = second;
    FAutreResponsableEleveSepareParResponsable[second] = premier;
  }
  // Reached when the choice is outside 1 to 3 or the chosen rank is vacant. The alignment above
  // has already taken effect; only the work per teacher is skipped.
  if (FResponsables.empty()) return;
  for (uint32_t professeur : FListeMatiereDureeParProf.NumerosRessource()) {
    if (!professeurs.Contains(professeur)) continue;
    PreparerProfesseur(professeur);
    // No subject is left, for instance when the most taught one is the blank subject: the
    // teacher's collected meetings are deleted rather than balanced.
    if (FMatieresATraiter.empty())
      FServiceRencontre.SupprimerTableau(FRencontresExistantes, OOT_ContinuerSiErreurRetourSucces);
    else
      EquilibrerRencontres();
  }
}

// Looks at every guardian of every meeting the pupil has in the session, whatever the teacher. One
// who is not a legal guardian is replaced by a legal one where possible, otherwise removed. With
// no legal guardian at all, no replacement exists and each of them is removed.
void TInternesServiceRencontre::AlignerResponsables() {
  auto& legaux = TableDeBase<TXiRelationEleveResponsable>(FBaseXiMrv);
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv);
  auto& table = TableDeBase<TXiRencontre>(FBaseXiMrv);
  std::vector<uint32_t> legauxEleve;
  for (uint32_t responsable :
       {legaux.ResponsableLegal1(FNoEleve), legaux.ResponsableLegal2(FNoEleve)})
    if (responsable != 0) legauxEleve.push_back(responsable);
  for (uint32_t rencontre : table.RencontresDEleveDansSession(FNoEleve, FNoSession)) {
    const uint32_t professeur = table.Donnees(rencontre).NumeroProfesseur;
    for (uint32_t responsable : liens.ResponsablesDeRencontre(rencontre)) {
      // The removal below may delete the meeting itself, so its existence is checked again before
      // each guardian.
      if (!table.ArticleExiste(rencontre)) break;
      if (Contient(legauxEleve, responsable)) continue;
      // Read afresh for each guardian, since a replacement made just before changes who is present
      // and the same legal guardian must not be linked twice.
      const std::vector<uint32_t> presents = liens.ResponsablesDeRencontre(rencontre);
      uint32_t remplacant = 0;
      // A candidate must be absent from this meeting and must not already meet this teacher about
      // this pupil. With legal guardians 3 and 4 and a meeting attached to 3 and 7, guardian 4
      // takes the place of 7, unless 4 already has a meeting with the teacher.
      for (uint32_t legal : legauxEleve)
        if (!Contient(presents, legal) &&
            !liens.ARencontreAvecProfesseur(FNoSession, legal, professeur, FNoEleve)) {
          remplacant = legal;
          break;
        }
      if (remplacant == 0) {
        FServiceRencontre.SupprimerOuDetacherResponsable(rencontre, responsable);
        continue;
      }
      const uint32_t lien = liens.RelationDeRencontreEtResponsable(rencontre, responsable);
      TypeRelationRencontreResponsable ligne = liens.Donnees(lien);
      ligne.NumeroResponsable = remplacant;
      liens.Modifier(lien, ligne);
      // The meeting's place was chosen with the former guardian, so it is moved when the new one
      // cannot attend then.
      if (FServiceRencontre.Evaluateur().PlaceRencontreImpossiblePourResponsable(rencontre,
                                                                                 remplacant))
        FServiceRencontre.Deplacer(rencontre);
    }
  }
}

// Gathers all that EquilibrerRencontres needs for one teacher: the subjects to treat, the existing
// meetings, their pairs, and the flags for duration and absence. The pupil's guardians must
// already be set, as they filter the meetings.
void TInternesServiceRencontre::PreparerProfesseur(uint32_t ANumeroProfesseur) {
  FNoProfesseur = ANumeroProfesseur;
  FRencontresParMatiereExistantes.clear();
  FRencontresExistantes.clear();
  FAutreRencontreAutreResponsableParRencontre.clear();
  FMatieresATraiter.clear();
  FRencontresTraitees.clear();
  FMatieresModifieesParRencontreExistante.clear();
  // Worked on as a copy, because the fallback below concerns this teacher alone and must not alter
  // the session's choice for the next one.
  FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;
  const std::vector<uint32_t> enseignees =
      FListeMatiereDureeParProf.NumerosMatieresDeRessource(ANumeroProfesseur);
  if (FChoixMatiereRencontreATraiter == GCMR_PreferentielleProf) {
    const uint32_t preferee =
        TableDeBase<TXiProfesseur>(FBaseXiMrv).Donnees(ANumeroProfesseur).NumeroMatierePref;
    if (preferee == 0 || preferee == FNoMatiereVide)
      FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
    else
      FMatieresATraiter.insert(preferee);
  }
  // A separate test rather than an else, so that a teacher without a usable preferred subject,
  // just switched to GCMR_LaPlusEnseignee, is handled here too.
  if (FChoixMatiereRencontreATraiter == GCMR_LaPlusEnseignee) {
    const uint32_t principale =
        FListeMatiereDureeParProf.MatiereMaxDureeDeRessource(ANumeroProfesseur);
    if (principale != 0 && principale != FNoMatiereVide) FMatieresATraiter.insert(principale);
  } else if (FChoixMatiereRencontreATraiter == GCMR_Toutes ||
             FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    FMatieresATraiter.insert(enseignees.begin(), enseignees.end());
  }
  const bool parMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
  auto& table = TableDeBase<TXiRencontre>(FBaseXiMrv);
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv);
  for (uint32_t rencontre : table.RencontresDeSessionEtEleve(FNoSession, FNoEleve, FNoProfesseur)) {
    const std::vector<uint32_t> presents = liens.ResponsablesDeRencontre(rencontre);
    // Meetings attached to none of the invited guardians are ignored. If only rank 1 is invited, a
    // meeting held with rank 2 alone is neither counted as existing nor deleted as surplus.
    if (std::none_of(presents.begin(), presents.end(),
                     [&](uint32_t AResponsable) { return Contient(FResponsables, AResponsable); }))
      continue;
    FRencontresExistantes.push_back(rencontre);
    // A meeting carrying two subjects is listed under both; MettreAJourMatieres later settles
    // which one it keeps.
    if (parMatiere)
      for (uint32_t matiere : TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv)
                                  .MatieresCalculeesDeRencontre(rencontre))
        FRencontresParMatiereExistantes[matiere].push_back(rencontre);
  }
  if (parMatiere && !FAutreResponsableEleveSepareParResponsable.empty())
    ApparierRencontresExistantes();
  // Doubling applies when one meeting has to cover a teacher's several subjects. With one meeting
  // per subject, or a single subject taught, the plain duration is kept.
  FDoublerDureeParDefautATraiter = FDoublerDureeParDefaut && !parMatiere && enseignees.size() > 1;
  FForcerPasRencontre = Requetes<TRequetesRencontres>(FBaseXiMrv)
                            .ProfesseurAbsentLeJourDeSession(FNoProfesseur, FNoSession);
}

// Pairs the meetings of separated guardians so that both halves later receive the same subject.
// Meetings sharing a subject are paired first; the second pass takes those left over, whatever
// their subjects.
void TInternesServiceRencontre::ApparierRencontresExistantes() {
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv);
  // A meeting and the first one, among the candidates, attached to the partner of its first
  // guardian.
  const auto apparier = [&](const std::vector<uint32_t>& ACandidates) {
    for (uint32_t rencontre : ACandidates) {
      if (EstAppariee(rencontre)) continue;
      const auto partenaire =
          FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(rencontre));
      if (partenaire == FAutreResponsableEleveSepareParResponsable.end()) continue;
      for (uint32_t autre : ACandidates)
        if (autre != rencontre && !EstAppariee(autre) &&
            liens.EstResponsableDeRencontre(autre, partenaire->second)) {
          Apparier(rencontre, autre);
          break;
        }
    }
  };
  for (const auto& [matiere, rencontres] : FRencontresParMatiereExistantes) apparier(rencontres);
  // Each pair adds two entries to the map, so equal sizes mean that every meeting is paired. With
  // 4 meetings and one pair, 2 is below 4 and the second pass runs.
  if (FAutreRencontreAutreResponsableParRencontre.size() < FRencontresExistantes.size())
    apparier(FRencontresExistantes);
}

void TInternesServiceRencontre::Apparier(uint32_t ARencontre1, uint32_t ARencontre2) {
  FAutreRencontreAutreResponsableParRencontre[ARencontre1] = ARencontre2;
  FAutreRencontreAutreResponsableParRencontre[ARencontre2] = ARencontre1;
}

bool TInternesServiceRencontre::EstAppariee(uint32_t ARencontre) const {
  return FAutreRencontreAutreResponsableParRencontre.count(ARencontre) != 0;
}

uint32_t TInternesServiceRencontre::Appariee(uint32_t ARencontre) const {
  const auto paire = FAutreRencontreAutreResponsableParRencontre.find(ARencontre);
  return paire == FAutreRencontreAutreResponsableParRencontre.end() ? 0 : paire->second;
}

uint32_t TInternesServiceRencontre::PremierResponsable(uint32_t ARencontre) const {
  const std::vector<uint32_t> presents =
      TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv).ResponsablesDeRencontre(ARencontre);
  return presents.empty() ? 0 : presents.front();
}

void TInternesServiceRencontre::LierMatiere(uint32_t ARencontre, uint32_t AMatiere) {
  // A subject that cannot be linked leaves the meeting without it.
  try {
    TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv).Creer({0, ARencontre, AMatiere, 0});
  } catch (const std::exception&) {
  }
}

// Creates one meeting, or one per invited guardian when they are separate, and adds each to
// FRencontresExistantes, which is what lets the loop in EquilibrerRencontres end. The first number
// returned is the original. An empty set of subjects is allowed: MettreAJourMatieres links them
// afterwards.
std::vector<uint32_t> TInternesServiceRencontre::CreerRencontres(
    const std::set<uint32_t>& AMatieres, uint32_t AResponsable) {
  auto& table = TableDeBase<TXiRencontre>(FBaseXiMrv);
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv);
  TypeRencontre modele = table.NouvelArticle();
  modele.NumeroSessionRencontre = FNoSession;
  modele.NumeroEleve = FNoEleve;
  modele.NumeroProfesseur = FNoProfesseur;
  // A default of 15 gives 30 when doubling applies to this teacher, 15 otherwise.
  modele.Duree = FDureeParDefaut * (FDoublerDureeParDefautATraiter ? 2 : 1);
  if (FForcerPasRencontre) modele.VoeuProfesseur = PasRencontre;
  uint32_t rencontre = 0;
  FServiceRencontre.CreerSurModele(modele, rencontre);
  std::vector<uint32_t> creees{rencontre};
  FRencontresExistantes.push_back(rencontre);
  auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv);
  for (uint32_t matiere : AMatieres) matieres.Creer({0, rencontre, matiere, 0});
  if (AResponsable != 0) {
    liens.Creer({0, rencontre, AResponsable});
    return creees;
  }
  for (size_t rang = 0; rang < FResponsables.size(); ++rang) {
    // Guardians who are not separate all keep this target, and so share the one meeting.
    uint32_t cible = rencontre;
    // Separated guardians each get a copy of their own.
    if (rang > 0 && FRencontresSeparees) {
      FServiceRencontre.Dupliquer(rencontre, cible);
      FRencontresExistantes.push_back(cible);
      creees.push_back(cible);
    }
    liens.Creer({0, cible, FResponsables[rang]});
  }
  return creees;
}

uint32_t TInternesServiceRencontre::CreerRencontrePourAutreResponsable(uint32_t ARencontre) {
  const auto partenaire =
      FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
  // A meeting without a guardian ends here too: PremierResponsable gives 0, which is never a key
  // of the map.
  if (partenaire == FAutreResponsableEleveSepareParResponsable.end()) return 0;
  return CreerRencontres({}, partenaire->second).front();
}

// Brings the number of meetings with the prepared teacher to what the choice requires, then
// settles their subjects and drops the excess. When none exists, creation alone suffices, since
// new meetings receive their subjects and guardians at once.
void TInternesServiceRencontre::EquilibrerRencontres() {
  const bool parMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
  if (FRencontresExistantes.empty()) {
    if (parMatiere)
      for (uint32_t matiere : FMatieresATraiter) CreerRencontres({matiere});
    else
      CreerRencontres(FMatieresATraiter);
    return;
  }
  // With 3 subjects, one meeting per subject and 2 separated guardians, 3 * 2 = 6 meetings are
  // needed; when all subjects share a meeting, the same guardians need 1 * 2 = 2.
  const size_t necessaires = (parMatiere ? FMatieresATraiter.size() : 1) *
                             (FRencontresSeparees ? FResponsables.size() : 1);
  size_t surplus = 0;
  if (FRencontresExistantes.size() < necessaires) {
    if (!FAutreResponsableEleveSepareParResponsable.empty()) {
      // Iterates over a copy, because creating a meeting appends to FRencontresExistantes and
      // could invalidate the iteration.
      const std::vector<uint32_t> existantes = FRencontresExistantes;
      for (uint32_t rencontre : existantes) {
        if (EstAppariee(rencontre)) continue;
        if (const uint32_t autre = CreerRencontrePourAutreResponsable(rencontre))
          Apparier(rencontre, autre);
      }
    }
    while (FRencontresExistantes.size() < necessaires) {
      const std::vector<uint32_t> creees = CreerRencontres({});
      if (creees.size() >= 2) Apparier(creees[0], creees[1]);
    }
  } else {
    surplus = FRencontresExistantes.size() - necessaires;
  }
  // Must come before the removal below: it fills FRencontresTraitees, which protects the meetings
  // that now carry the required subjects. With 3 meetings for 1 needed, surplus is 2, the first is
  // marked as treated and the other two are candidates for deletion.
  MettreAJourMatieres(necessaires);
  auto& table = TableDeBase<TXiRencontre>(FBaseXiMrv);
  for (uint32_t rencontre : FRencontresExistantes) {
    if (surplus == 0) break;
    if (FRencontresTraitees.count(rencontre) != 0) continue;
    --surplus;
    // A meeting made by hand stays, though it counts as one too many.
    if (table.ArticleExiste(rencontre) && !table.Donnees(rencontre).CreationManuelle)
      FServiceRencontre.Supprimer(rencontre);
  }
}

// Existing links to the subject are kept rather than recreated, so what they hold, such as the
// user's own subject, survives.
void TInternesServiceRencontre::GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere) {
  auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv);
  bool garde = false;
  for (uint32_t lien : matieres.NumerosDeRencontre(ARencontre)) {
    if (matieres.Donnees(lien).NumeroMatiere == AMatiere) {
      garde = true;
      continue;
    }
    matieres.Supprimer(lien);
  }
  if (!garde) LierMatiere(ARencontre, AMatiere);
}

// Gives the existing meetings the subjects to treat and marks as treated those that must stay.
// ANombre limits how many are served when all subjects share a meeting; with one meeting per
// subject, the number of uncovered subjects sets the limit instead.
void TInternesServiceRencontre::MettreAJourMatieres(size_t ANombre) {
  auto& matieres = TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv);
  for (uint32_t rencontre : FRencontresExistantes) {
    // The subjects set by the user are noted before any link is deleted, since they are stored on
    // the links themselves. They are put back at the end.
    std::vector<uint32_t> utilisateur;
    for (uint32_t lien : matieres.NumerosDeRencontre(rencontre)) {
      const TypeRelationRencontreMatiere& relation = matieres.Donnees(lien);
      if (relation.NumeroMatiereUtilisateur != 0 &&
          relation.NumeroMatiereUtilisateur != FNoMatiereVide &&
          !Contient(utilisateur, relation.NumeroMatiereUtilisateur))
        utilisateur.push_back(relation.NumeroMatiereUtilisateur);
    }
    if (!utilisateur.empty()) FMatieresModifieesParRencontreExistante[rencontre] = utilisateur;
    for (uint32_t lien : matieres.NumerosDeRencontre(rencontre))
      if (FMatieresATraiter.count(matieres.Donnees(lien).NumeroMatiere) == 0)
        matieres.Supprimer(lien);
  }
  if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    std::set<uint32_t> utilisees;
    std::set<uint32_t> couvertes;
    // Reserves a meeting for one subject and does the same for its paired meeting, so that two
    // separated guardians see the teacher about the same subject.
    const auto garder = [&](uint32_t ARencontre, uint32_t AMatiere) {
      GarderSeulementMatiere(ARencontre, AMatiere);
      utilisees.insert(ARencontre);
      FRencontresTraitees.insert(ARencontre);
      if (const uint32_t autre = Appariee(ARencontre); autre != 0 && utilisees.count(autre) == 0) {
        GarderSeulementMatiere(autre, AMatiere);
        utilisees.insert(autre);
        FRencontresTraitees.insert(autre);
      }
    };
    // First pass: each subject goes to the first unused meeting that already carries it. Suppose
    // meetings 8 and 9 both carry subject 5 and are not paired: 8 keeps it, while 9 loses all its
    // links and becomes available for another subject. The lists date from PreparerProfesseur, so
    // 9 can still be found under a later subject, and the link is then made again.
    for (uint32_t matiere : FMatieresATraiter) {
      for (uint32_t rencontre : FRencontresParMatiereExistantes[matiere]) {
        if (utilisees.count(rencontre) != 0) continue;
        if (couvertes.count(matiere) == 0) {
          couvertes.insert(matiere);
          garder(rencontre, matiere);
        } else {
          for (uint32_t lien : matieres.NumerosDeRencontre(rencontre)) matieres.Supprimer(lien);
        }
      }
    }
    // Second pass: meetings still unused, including those just created without a subject, take the
    // subjects not yet covered, in ascending number order. Once every subject is covered, the rest
    // stay untreated and may be deleted as surplus.
    for (uint32_t rencontre : FRencontresExistantes) {
      if (utilisees.count(rencontre) != 0) continue;
      const auto libre =
          std::find_if(FMatieresATraiter.begin(), FMatieresATraiter.end(),
                       [&](uint32_t AMatiere) { return couvertes.count(AMatiere) == 0; });
      if (libre == FMatieresATraiter.end()) break;
      couvertes.insert(*libre);
      garder(rencontre, *libre);
    }
  } else {
    // All subjects share a meeting, so the first ANombre meetings each receive whichever subjects
    // they lack. The minimum keeps the index within the list.
    for (size_t rang = 0; rang < std::min(ANombre, FRencontresExistantes.size()); ++rang) {
      const uint32_t rencontre = FRencontresExistantes[rang];
      FRencontresTraitees.insert(rencontre);
      const std::vector<uint32_t> portees = TableDeBase<TXiRelationRencontreMatiere>(FBaseXiMrv)
                                                .MatieresCalculeesDeRencontre(rencontre);
      for (uint32_t matiere : FMatieresATraiter)
        if (!Contient(portees, matiere)) LierMatiere(rencontre, matiere);
    }
  }
  auto& table = TableDeBase<TXiRencontre>(FBaseXiMrv);
  // Done last, once the links have their final form, so that the deletions above cannot undo the
  // user's choices.
  for (const auto& [rencontre, utilisateur] : FMatieresModifieesParRencontreExistante)
    if (table.ArticleExiste(rencontre))
      FServiceRencontre.ModifierMatieresUtilisateur(rencontre, utilisateur, {});
  // CreerRencontres sets this wish on new meetings; here it also reaches those that existed before
  // the teacher was found absent on the session's day.
  if (FForcerPasRencontre)
    for (uint32_t rencontre : FRencontresExistantes)
      if (table.ArticleExiste(rencontre))
        FServiceRencontre.ModifierVoeuProfesseur(rencontre, PasRencontre);
}

}  // namespace calvane
