/*
 * Lists the resources of one kind that could join a course or replace one of its resources, each
 * with the reasons that stand against it. A placed or child course is judged on a temporary copy:
 * the replaced resource leaves it, the candidates are linked to it together, and one evaluation by
 * the constraint set collects the reasons, read back per candidate. For rooms, a second trial
 * swaps them one at a time to find the site reasons they cause for the other resources. The
 * replacing methods take the course number by reference, since a change made through the
 * substitute service may hand back another number, which later steps must use.
 */
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"

#include <algorithm>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/classes/ServiceIntegriteGAEV.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// Only the trial's own courses change: its copy and the substitutes made from it.
bool EstSubstitutDeLEssai(TBaseXiMrv& ABase, uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  // Existence is tested first, so the row is read only for a number the table still holds.
  return cours.ArticleExiste(ACours) &&
         cours.Donnees(ACours).StatutCours == EnseignementRemplacement;
}

// The rows of the table that may be deleted: no reserved row.
template <class X>
std::vector<uint32_t> Supprimables(TBaseXiMrv& ABase) {
  X& table = TableDeBase<X>(ABase);
  std::vector<uint32_t> numeros;
  for (uint32_t numero : table.ListeNumeros().Items())
    if (table.ArticleSupprimable(numero)) numeros.push_back(numero);
  return numeros;
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

}  // namespace

// Gives an empty reference when the base has no services or does not register this one; the
// candidate loop then leaves out the compatibility test.
TRef<IServiceIntegriteGAEV> TDiagnosticRessourcesDeCours::ServiceIntegriteGAEV() const {
  TListeProxiesServicesInvocables* services = FBase.Services();
  if (!services || !services->ProxyRecense(IServiceIntegriteGAEV::IID)) return {};
  return services->GetProxyParInterface<IServiceIntegriteGAEV>();
}

// Tells how the course narrows the candidates: 0 keeps GAEV resources only, 1 keeps the others
// only, 2 keeps both. Kinds other than group, class and part give 2, as does a base without these
// queries; APartitions is then left as the caller passed it.
uint8_t TDiagnosticRessourcesDeCours::ModeGAEV(uint32_t ACours,
                                               TypeEnsembleCardinal& APartitions) const {
  if (Genre() != Groupe && Genre() != Classe && Genre() != PartieDivision) return 2;
  auto* gaev = FBase.Requetes<TRequetesGAEV>();
  if (!gaev) return 2;
  // A course mixing both kinds restricts nothing.
  switch (gaev->EtatGAEVCours(ACours, 2, APartitions)) {
    case eGAEV_Tous:
      return 0;
    case eGAEV_Aucun:
      return 1;
    default:
      return 2;
  }
}

// Collects the deletable rows of the kind, takes out the replaced resource, then applies the GAEV
// mode. The result holds numbers only; whether a candidate suits this course is tested by the
// caller.
std::vector<uint32_t> TDiagnosticRessourcesDeCours::CandidatsPossibles(
    uint32_t ANumeroRemplace, uint8_t AModeGAEV,
    const TypeEnsembleCardinal& APartitionsGAEV) const {
  std::vector<uint32_t> candidats;
  switch (Genre()) {
    case Professeur: {
      auto& professeurs = TableDeBase<TXiProfesseur>(FBase);
      // Number 0 and teachers the table does not count as real are left out, even where their row
      // may be deleted.
      for (uint32_t numero : Supprimables<TXiProfesseur>(FBase))
        if (numero != 0 && professeurs.EstProfesseurReel(numero)) candidats.push_back(numero);
      break;
    }
    case Groupe: {
      auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBase);
      // An empty group is no candidate.
      for (uint32_t numero : Supprimables<TXiGroupe>(FBase))
        if (!composantes.EstSansComposante(numero)) candidats.push_back(numero);
      break;
    }
    case Classe:
      candidats = Supprimables<TXiClasse>(FBase);
      break;
    case PartieDivision:
      candidats = Supprimables<TXiPartieDeClasse>(FBase);
      break;
    case Salle:
      candidats = Supprimables<TXiSalle>(FBase);
      break;
  }
  // With ANumeroRemplace at 0 nothing is being replaced, and no real candidate is lost here.
  std::erase(candidats, ANumeroRemplace);
  auto* gaev = FBase.Requetes<TRequetesGAEV>();
  if (AModeGAEV == 2 || !gaev) return candidats;
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  // Returning true drops the candidate. Mode 1 drops every GAEV resource and mode 0 every other
  // one. In mode 0 a part is also dropped when its partition is in the set: with {4}, a GAEV part
  // of partition 4 goes and one of partition 5 stays.
  std::erase_if(candidats, [&](uint32_t ACandidat) {
    const bool soutien = gaev->EstRessourceGAEV(Genre(), ACandidat);
    if (AModeGAEV == 1) return soutien;
    if (!soutien) return true;
    return Genre() == PartieDivision && parties.ArticleExiste(ACandidat) &&
           APartitionsGAEV.Contains(parties.Donnees(ACandidat).NumeroPartition);
  });
  return candidats;
}

// Finds the parts that would have pupils in two sibling courses at once. It applies only to parts,
// with the option on, and to a child course; otherwise the list is empty and excludes nothing.
std::vector<uint32_t> TDiagnosticRessourcesDeCours::PartiesExclues(uint32_t ACours) const {
  std::vector<uint32_t> exclues;
  if (Genre() != PartieDivision || !FBase.OptionsRequetes().EmpecherElevesEnCommunCoursFreres)
    return exclues;
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  const TypeCours cours = tableCours.Donnees(ACours);
  if (cours.Parente != CoursFils) return exclues;
  auto* ressources = FBase.Requetes<TRequetesRessource>();
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto ajouter = [&](uint32_t APartie) {
    if (!Contient(exclues, APartie)) exclues.push_back(APartie);
  };
  // The siblings come from the parent's list, which also holds the course itself; without the
  // skip, its own parts would be excluded.
  for (uint32_t frere : tableCours.NumerosCoursFils(cours.NumeroCoursPere)) {
    if (frere == ACours) continue;
    const TypeCours& autre = tableCours.Donnees(frere);
    // Siblings sit at their place within the parent: they meet when their spans and their
    // weeks do.
    const bool memeTemps =
        autre.Place < cours.Place + cours.Duree && cours.Place < autre.Place + autre.Duree;
    // Only the pair of week A against week B is disjoint; any other pair of periods counts as
    // meeting. For the spans, a course at place 10 lasting 4 meets a sibling starting at 12, but
    // not one starting at 14, since 14 < 10 + 4 is false.
    const bool memesSemaines = !((autre.Periode == SemaineA && cours.Periode == SemaineB) ||
                                 (autre.Periode == SemaineB && cours.Periode == SemaineA));
    if (!memeTemps || !memesSemaines) continue;
    for (uint32_t relation : relations.NumerosDeCoursEtGenre(frere, PartieDivision)) {
      const uint32_t partie = relations.Donnees(relation).NumeroRessource;
      ajouter(partie);
      // Parts linked to the sibling's part at the effect date are excluded with it; without the
      // resource queries only the part itself is.
      if (ressources)
        for (uint32_t liee : ressources->PartiesLiees(FDateEffet, partie)) ajouter(liee);
    }
  }
  return exclues;
}

// Finds the groups whose components clash with what the course already holds, by going from each
// resource of the course to components and from these to the groups that contain them. Empty for
// any kind but groups.
std::vector<uint32_t> TDiagnosticRessourcesDeCours::GroupesExclus(uint32_t ACours) const {
  std::vector<uint32_t> exclus;
  if (Genre() != Groupe) return exclus;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBase);
  // A parent course excludes more: groups containing the very class or part it holds, besides
  // those reached through the class's parts or the part's class.
  const bool pere = TableDeBase<TXiCours>(FBase).EstCoursPere(ACours);
  auto ajouter = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    for (uint32_t groupe : composantes.GroupesDeComposante(AGenre, ANumero))
      if (!Contient(exclus, groupe)) exclus.push_back(groupe);
  };
  for (uint32_t relation : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    switch (ligne.GenreRessource) {
      // A class leads to the groups made of one of its parts; the next case goes the other way,
      // from a part to the groups made of its whole class.
      case Classe:
        for (uint32_t partie : parties.NumerosPartiesDeClasse(ligne.NumeroRessource))
          ajouter(PartieDivision, partie);
        if (pere) ajouter(Classe, ligne.NumeroRessource);
        break;
      case PartieDivision:
        if (parties.ArticleExiste(ligne.NumeroRessource))
          ajouter(Classe, parties.Donnees(ligne.NumeroRessource).NumeroClasse);
        if (pere) ajouter(PartieDivision, ligne.NumeroRessource);
        break;
      // A group excludes those sharing at least one component with it. If it holds components X
      // and Y, a group made of Y and Z is excluded because of Y.
      case Groupe:
        for (const TypeGenreRessourceEtNumero& composante :
             composantes.ListeComposantes(ligne.NumeroRessource))
          ajouter(composante.Genre, composante.Numero);
        break;
      default:
        break;
    }
  }
  return exclus;
}

// Returns one entry per candidate, with an empty set when no reason was found or none was looked
// for; a resource left out by the filters has no entry. Null means that the kind handled is not a
// resource. Without a constraint set the candidates are still listed, but without reasons.
std::unique_ptr<TDiagnosticsParCandidat> TDiagnosticRessourcesDeCours::GetDiagsToutesCandidates(
    TJeuDeContraintesCours* AJeu, uint32_t ACours, uint32_t ANumeroRemplace) {
  if (FGenreRessource > SalleEx) return nullptr;
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  const TypeCours cours = tableCours.Donnees(ACours);
  auto resultat = std::make_unique<TDiagnosticsParCandidat>();
  // Replacing in a parent is worked out on the children that hold the replaced resource, and the
  // sets are joined: reasons {a} for one child and {b} for another give {a, b}. With nothing to
  // replace, the parent is handled as a course of its own.
  if (cours.Parente == CoursPere && ANumeroRemplace != 0) {
    // A candidate that fits one child but not another has every child's reasons.
    for (uint32_t fils : tableCours.NumerosCoursFils(ACours)) {
      if (relations.NumerosDeCoursEtRessource(fils, Genre(), ANumeroRemplace).empty()) continue;
      // The result can be dereferenced unchecked: null depends only on the kind, which is the same
      // for the child and was tested above.
      const std::unique_ptr<TDiagnosticsParCandidat> duFils =
          GetDiagsToutesCandidates(AJeu, fils, ANumeroRemplace);
      for (const auto& [candidat, diagnostics] : *duFils) (*resultat)[candidat] += diagnostics;
    }
    return resultat;
  }

  // The weeks judged are those asked for that the course also has, narrowed again to its A or B
  // weeks when it is held only on these.
  TypeDomaine semaines = FDomaine * cours.DomaineCours;
  if (cours.Periode == SemaineA || cours.Periode == SemaineB)
    semaines = semaines * DomaineDePeriode(FBase, cours.Periode);
  const bool pose = cours.Etat == Impose || cours.Etat == Pose;
  const uint32_t place = pose ? tableCours.PlaceReelle(cours) : cours.Place;
  // A course that is neither placed nor a child is not copied, so it is not evaluated: its
  // candidates come out with empty reasons.
  const bool avecCopie = pose || cours.Parente == CoursFils;
  // Declared outside the block because the collected reasons are read after the trial has ended,
  // while the temporary copy is needed only until the evaluation.
  std::unique_ptr<TDiagnostics> diagnostics;
  {
    // Opened before the copy is made, so that the temporary course and its links are created
    // within the trial.
    TEssaiAnnule essai(FBase);
    uint32_t regarde = ACours;
    if (avecCopie) {
      regarde = CreerCopieTemporaire(ACours);
      essai.AjouterSubstitut(regarde);
      // A new resource of 0 means removal only. The replaced resource has to leave first, or it
      // would be evaluated beside the candidates meant to take its place. The call may change
      // regarde.
      if (ANumeroRemplace != 0) RemplacerRessource(regarde, Genre(), ANumeroRemplace, 0, place);
    }
    std::vector<uint32_t> exclus = GroupesExclus(ACours);
    for (uint32_t partie : PartiesExclues(ACours)) exclus.push_back(partie);
    TypeEnsembleCardinal partitionsGAEV;
    const uint8_t modeGAEV = ModeGAEV(ACours, partitionsGAEV);
    if (avecCopie && modeGAEV >= 1 && FBase.OptionsRequetes().LiensPossiblesDansCoursEtGroupe) {
      // The course's own parts and classes would stand in the way of the ones tried.
      std::vector<std::pair<TypeGenreRessource, uint32_t>> retirees;
      // The links to remove are listed first and removed afterwards, because each removal changes
      // the relations being walked through and may give regarde another number.
      for (uint32_t relation : relations.NumerosDeCours(regarde)) {
        const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
        if ((ligne.GenreRessource == PartieDivision &&
             (Genre() == Groupe || Genre() == PartieDivision)) ||
            (ligne.GenreRessource == Classe && Genre() == Groupe))
          retirees.emplace_back(ligne.GenreRessource, ligne.NumeroRessource);
      }
      for (const auto& [genre, numero] : retirees)
        RemplacerRessource(regarde, genre, numero, 0, place);
    }
    auto* deRessource = FBase.Requetes<TRequetesCoursDeRessource>();
    const TRef<IServiceIntegriteGAEV> integrite = ServiceIntegriteGAEV();
    // The candidates that pass the filters are all linked to the same copy, so a single evaluation
    // after the loop serves them all, instead of one per candidate.
    for (uint32_t candidat : CandidatsPossibles(ANumeroRemplace, modeGAEV, partitionsGAEV)) {
      if (Contient(exclus, candidat)) continue;
      if (integrite && !integrite->RessourceCompatibleGAEVDuCours(Genre(), candidat, FDomaine,
                                                                  ANumeroRemplace, ACours))
        continue;
      if (avecCopie) {
        const uint32_t relation =
            CreerRelationTemporaireDe(FBase, regarde, candidat, Genre(), FDomaine);
        // A group weighs on the course through its components, so these are linked too, from the
        // relation just made.
        AjouterComposantesDeGroupeDeRelation(FBase, relation);
      } else if (deRessource
                     ? !deRessource->RessourceAbsenteDuCours(FDateEffet, Genre(), false, semaines,
                                                             ACours, candidat)
                     : !relations.NumerosDeCoursEtRessource(ACours, Genre(), candidat).empty()) {
        // The course holds it, or a resource linked to it, on the weeks.
        continue;
      }
      (*resultat)[candidat] = TypeDiagnostics();
    }
    // Must come after the loop, once every candidate is on the copy, and before the block closes
    // the trial.
    if (avecCopie && AJeu) diagnostics = Evaluer(*AJeu, regarde, place, semaines, {});
  }
  if (diagnostics)
    for (auto& [candidat, raisons] : *resultat)
      raisons = diagnostics->DiagnosticsRessourceGroupeCumulard(Genre(), candidat, place, semaines);
  // Site reasons need at least two sites to arise between places. Dereferencing AJeu is allowed
  // here, as diagnostics is set only when AJeu is not null.
  if (diagnostics && Genre() == Salle && TableDeBase<TXiSite>(FBase).NombreArticles() > 1)
    AjouterDiagnosticsSites(*AJeu, ACours, ANumeroRemplace, place, semaines, *resultat);
  return resultat;
}

// Runs the constraint set on the copy at its single place and hands the caller the collector
// holding the reasons. The grid is a local one, made for this evaluation and dropped with it;
// reasons listed in AInactifs are switched off.
std::unique_ptr<TDiagnostics> TDiagnosticRessourcesDeCours::Evaluer(
    TJeuDeContraintesCours& AJeu, uint32_t ACopie, uint32_t APlace, const TypeDomaine& ASemaines,
    const TypeDiagnostics& AInactifs) const {
  TValeursPlaces grille(FBase.Blocs().Grille->GetInfoGrilleCalcul());
  auto collecteur = std::make_unique<TDiagnostics>(FBase, FDomaine);
  std::unique_ptr<TAssociationCardinalCardinal> occurrences;
  if (Genre() != Professeur) occurrences = std::make_unique<TAssociationCardinalCardinal>(1);
  // Every candidate's reasons count, also where another one already refused.
  struct TSurdiagnostics {
    TJeuDeContraintesCours& Jeu;
    bool Avant;
    ~TSurdiagnostics() { Jeu.ActiverSurdiagnostics = Avant; }
  } surdiagnostics{AJeu, AJeu.ActiverSurdiagnostics};
  AJeu.ActiverSurdiagnostics = true;
  AJeu.DiagnosticCoursAPlaceUnique(FDateEffet, ACopie, ASemaines, APlace, grille, AInactifs,
                                   collecteur.get(), nullptr, cModeManuel, std::move(occurrences));
  return collecteur;
}

// Gives the site reasons that the copy, as it stands, raises for its resources other than rooms.
// Comparing two calls, before and after a room joins, shows what that room causes.
TypeDiagnostics TDiagnosticRessourcesDeCours::DiagnosticsSitesNonSalles(
    TJeuDeContraintesCours& AJeu, uint32_t ACopie, uint32_t APlace,
    const TypeDomaine& ASemaines) const {
  const TypeDiagnostics gardes{DiagSitesIncompatiblesHeureTransition,
                               DiagSitesIncompatiblesDureeTrajet,
                               DiagSitesIncompatiblesNbTransitionsJour,
                               DiagOccupeCoursPrioritaire,
                               DiagOccupe,
                               DiagOccupeVerrouilleDure,
                               DiagHorsGrille,
                               DiagSitesIncompatiblesNbTransitionsHebdo};
  // The set of reasons to switch off is built as the complement of those kept. The counter is a
  // plain integer because it must go one past kMax to end the loop.
  TypeDiagnostics inactifs;
  for (int32_t diagnostic = TypeDiagnostics::kMin; diagnostic <= TypeDiagnostics::kMax;
       ++diagnostic)
    if (!gardes.Contient(static_cast<TypeDiagnostic>(diagnostic)))
      inactifs.Inclure(static_cast<TypeDiagnostic>(diagnostic));
  const std::unique_ptr<TDiagnostics> diagnostics =
      Evaluer(AJeu, ACopie, APlace, ASemaines, inactifs);
  // Narrower than the reasons left active: occupation and off-grid reasons take part in the
  // evaluation but are cut from the result by the intersection below.
  const TypeDiagnostics sites{
      DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
      DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo};
  TypeDiagnostics resultat;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  for (uint32_t relation : relations.NumerosDeCours(ACopie)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    // Rooms are passed over because their own reasons were already read from the first evaluation.
    if (ligne.GenreRessource == Salle) continue;
    TypeDiagnostics siens = diagnostics->DiagnosticsRessourceGroupeCumulard(
        ligne.GenreRessource, ligne.NumeroRessource, APlace, ASemaines);
    siens *= sites;
    resultat += siens;
  }
  return resultat;
}

// Adds to each room the site reasons its presence would create for the teachers, classes and other
// resources of the course. Since such a reason falls on the others and not on the room, the joint
// evaluation cannot tell which room caused it; hence one swap and one evaluation per room.
void TDiagnosticRessourcesDeCours::AjouterDiagnosticsSites(
    TJeuDeContraintesCours& AJeu, uint32_t ACours, uint32_t ANumeroRemplace, uint32_t APlace,
    const TypeDomaine& ASemaines, TDiagnosticsParCandidat& AResultat) {
  TEssaiAnnule essai(FBase);
  // Releases the fixed optimisations on every way out. Being declared after the trial, it is
  // destroyed before it, so they are released while the trial is still open. A constraint set
  // without optimisations gives null, and nothing is fixed or released.
  struct TOptimisationsFixees {
    TOptimisationsCoursPeres* Optim;
    ~TOptimisationsFixees() {
      if (Optim) Optim->LibererOptimisationsCoursPeres();
    }
  } optimisations{AJeu.OptimPere()};
  if (optimisations.Optim) optimisations.Optim->FixerOptimisationsCoursPeres(ACours, ASemaines);
  uint32_t regarde = CreerCopieTemporaire(ACours);
  essai.AjouterSubstitut(regarde);
  if (ANumeroRemplace != 0) RemplacerRessource(regarde, Salle, ANumeroRemplace, 0, APlace);
  // The measure taken without the replaced room is the baseline. If it holds {travel time} and a
  // room gives {travel time, transition hour}, only the transition hour is added to that room.
  const TypeDiagnostics sansSalle = DiagnosticsSitesNonSalles(AJeu, regarde, APlace, ASemaines);
  // The room now on the copy, 0 before the first swap. It moves on only after a successful swap,
  // so that after a refused one the next call still removes the room that is really there.
  uint32_t precedente = 0;
  for (auto& [salle, raisons] : AResultat) {
    // An occupied room is already refused, so the costly evaluation is spared and its entry gets
    // no site reasons.
    if (raisons.Contient(DiagOccupe) || raisons.Contient(DiagOccupeVerrouilleDure)) continue;
    if (!RemplacerRessource(regarde, Salle, precedente, salle, APlace)) continue;
    precedente = salle;
    TypeDiagnostics nouveaux = DiagnosticsSitesNonSalles(AJeu, regarde, APlace, ASemaines);
    nouveaux -= sansSalle;
    raisons += nouveaux;
  }
}

// Sends the extended kinds to the right method: up to SalleEx they are resource kinds and convert
// directly, MatiereEx changes the subject and ignores ARemplacee and APlace, and any further kind
// is refused with false.
bool TDiagnosticRessourcesDeCours::RemplacerRessourceEx(uint32_t& ACours,
                                                        TypeGenreRessourceEx AGenre,
                                                        uint32_t ARemplacee, uint32_t ANouvelle,
                                                        uint32_t APlace) {
  if (AGenre <= SalleEx)
    return RemplacerRessource(ACours, static_cast<TypeGenreRessource>(AGenre), ARemplacee,
                              ANouvelle, APlace);
  return AGenre == MatiereEx && RemplacerMatiere(ACours, ANouvelle);
}

// Goes through the substitute service when the base has one, otherwise edits the temporary
// relations directly. ARemplacee leaves and ANouvelle joins, 0 meaning that nothing joins. On
// false, ACours keeps its number.
bool TDiagnosticRessourcesDeCoursParSemaine::RemplacerRessource(uint32_t& ACours,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ARemplacee,
                                                                uint32_t ANouvelle,
                                                                uint32_t APlace) {
  if (const TRef<IServiceSubstitut> substituts = ServiceSubstitut(FBase)) {
    if (!EstSubstitutDeLEssai(FBase, ACours)) return false;
    try {
      // The course of the week is what the substitute stands for: room is made
      // for it there, save on locked weeks. Its last resource may leave it: the
      // candidates join it next.
      const uint32_t substitut = substituts->ModifierRessourceSubstitut(
          ACours, AGenre, ARemplacee, ANouvelle, 0, FDomaine, FDomaine, APlace, 0,
          cForcerSemainesSaufVerrouillees, {cAutoriserEnleverDerniereRessource});
      if (substitut == 0) return false;
      // The caller's number must follow the substitute returned, or the next replacement would
      // work on a course that is no longer the one changed.
      ACours = substitut;
      return true;
    } catch (const EOperationNonApplicable&) {
      // A refusal by the service is an ordinary outcome of a trial: it becomes false and the
      // caller goes on with the next candidate.
      return false;
    } catch (const EErreurPoseSubstitut&) {
      return false;
    }
  }
  // Without the service the rows are edited in place, so any course that is not temporary is
  // refused before a relation is deleted.
  if (!EstCoursTemporaire(FBase, ACours)) return false;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  for (uint32_t relation : relations.NumerosDeCoursEtRessource(ACours, AGenre, ARemplacee))
    SupprimerRelation(FBase, relation, false);
  if (ANouvelle != 0) {
    const uint32_t relation = CreerRelationTemporaireDe(FBase, ACours, ANouvelle, AGenre, FDomaine);
    AjouterComposantesDeGroupeDeRelation(FBase, relation);
  }
  return true;
}

// Takes the same two routes as the replacement of a resource, with the same contract: ACours may
// receive a new number on success and is unchanged on false.
bool TDiagnosticRessourcesDeCoursParSemaine::RemplacerMatiere(uint32_t& ACours, uint32_t AMatiere) {
  if (const TRef<IServiceSubstitut> substituts = ServiceSubstitut(FBase)) {
    if (!EstSubstitutDeLEssai(FBase, ACours)) return false;
    try {
      const uint32_t substitut = substituts->ModifierMatiere(ACours, AMatiere, 0, FDomaine);
      if (substitut == 0) return false;
      ACours = substitut;
      return true;
    } catch (const EOperationNonApplicable&) {
      return false;
    } catch (const EErreurPoseSubstitut&) {
      return false;
    }
  }
  // Only a temporary copy: the course itself stays as it is.
  if (!EstCoursTemporaire(FBase, ACours)) return false;
  ModifierMatiereCoursLocal(FBase, ACours, AMatiere);
  return true;
}

// Makes a temporary substitute with the duration, subject, site and resources of the course. No
// place is passed on: the callers keep it aside and give it to each replacement and evaluation.
uint32_t TDiagnosticRessourcesDeCoursParSemaine::CreerCopieTemporaire(uint32_t ACours) {
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  // The row is copied by value, so what is read from it below does not depend on the table while
  // the substitute is being created.
  const TypeCours modele = tableCours.Donnees(ACours);
  const uint32_t copie = CreerSubstitutTemporaire(FBase, FDomaine, modele.Duree, false, {});
  ModifierMatiereCoursLocal(FBase, copie, modele.NumeroMatiere);
  if (modele.NumeroSite != 0) ModifierSiteCoursLocal(FBase, copie, modele.NumeroSite);
  // The course's resources on the weeks come along: the one replaced leaves the copy, and the
  // others' site reasons are measured on it.
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  for (uint32_t relation : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    // A link that touches the weeks at all is copied over all of them: with weeks 10 to 12 asked
    // for and a resource present in week 11 only, the copy is given it for 10 to 12.
    if (!(lien.DomaineRelation * FDomaine).EstVide())
      CreerRelationTemporaireDe(FBase, copie, lien.NumeroRessource, lien.GenreRessource, FDomaine);
  }
  return copie;
}

}  // namespace calvane
