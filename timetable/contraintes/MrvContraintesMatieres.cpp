/*
 * Applies a class's subject constraints to the course under evaluation, when the resource is a
 * class or a class part. TContraintesMatieres picks from the class's rows the couples of subjects
 * that bind the course and builds one TContrainteCoupleMatieres for each. A couple rereads its
 * rows by kind, works out where the course holds either subject, then builds the child constraints
 * that do the evaluating. Calls go Initialiser, then Appliquer with the course and relation tables
 * set on another course, then Finaliser, which destroys the children. The couples read the
 * parent's two subject sets: the evaluated course's, filled before they are initialised, and the
 * cousin's, filled only while Appliquer runs.
 */
#include "timetable/contraintes/MrvContraintesMatieres.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteDeuxJoursMatiere.h"
#include "timetable/contraintes/MrvContrainteIncompatibiliteMatiere.h"
#include "timetable/contraintes/MrvContrainteMaxHeuresMatiere.h"
#include "timetable/contraintes/MrvContrainteOrdreHebdo.h"
#include "timetable/contraintes/MrvContrainteSuccessionImposee.h"
#include "timetable/contraintes/MrvContrainteSuccessionMatieres.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/traces/ProfilCalcul.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// A relation of the default subject (what a new relation is given) has no
// subject of its own: the course's counts.
void AjouterMatiereDeCours(TBaseXiMrv& ABase, uint32_t ACours, uint32_t AMatiereRelation,
                           TypeEnsembleCardinal& AMatieres) {
  const bool propre =
      AMatiereRelation != 0 && AMatiereRelation != TableDeBase<TXiMatiere>(ABase).MatiereVide();
  // The course's own subject may be 0 too; the test below keeps 0 out of the set, so a course
  // without a subject adds nothing.
  const uint32_t matiere =
      propre ? AMatiereRelation : TableDeBase<TXiCours>(ABase).NumeroMatiere(ACours);
  if (matiere) AMatieres.Add(matiere);
}

// Weeks 0..53 of a year's week sets.
constexpr int32_t kNombreSemainesPresence = 54;

// The ordered kinds, where a couple named second also binds the course.
bool EstGenreOrdonne(TypeIncompatibiliteMatiereClasse AGenre) {
  return AGenre == SuccessionInterdite || AGenre == OrdreHebdo || AGenre == SuccessionImposee;
}

}  // namespace

// Collects the subjects a course has for one resource. A parent course answers through its
// children alone, so two children of subjects 5 and 9 give {5, 9} and the parent's own subject is
// not added. An unknown course gives an empty set.
TypeEnsembleCardinal MatieresDeCoursPourRessource(TBaseXiMrv& ABase, uint32_t ACours,
                                                  TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeEnsembleCardinal matieres;
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return matieres;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::vector<uint32_t> concernes{ACours};
  if (cours.Donnees(ACours).Parente == CoursPere) concernes = cours.NumerosCoursFils(ACours);
  for (uint32_t concerne : concernes) {
    const std::vector<uint32_t> liens =
        relations.NumerosDeCoursEtRessource(concerne, AGenre, ANumero);
    // A child with no link to the resource still counts, by its own subject: the 0 passed as the
    // relation's subject forces that fallback.
    if (liens.empty()) AjouterMatiereDeCours(ABase, concerne, 0, matieres);
    for (uint32_t lien : liens)
      AjouterMatiereDeCours(ABase, concerne, relations.Donnees(lien).NumeroMatiere, matieres);
  }
  return matieres;
}

// ALigne only names the class and the ordered couple. All the class's rows for that couple are
// read again here, so one object gathers every kind set on it, and the caller need pass just one
// row of each couple. (A, B) and (B, A) are different couples.
TContrainteCoupleMatieres::TContrainteCoupleMatieres(TBaseXiMrv* ABase,
                                                     TContraintesMatieres& AParent,
                                                     const TypeContrainteMatiereClasse& ALigne)
    : TContrainteIndirecteCours(ABase, DiagnosticsMatieres(), DiagAucun, &AParent),
      FParent(AParent),
      FMatiere1(ALigne.NumeroMatiere1),
      FMatiere2(ALigne.NumeroMatiere2) {
  auto& table = TableDeBase<TXiContrainteMatiereClasse>(*ABase);
  for (uint32_t numero : table.ContraintesDeClasse(ALigne.NumeroClasse)) {
    // Kinds from Rien upwards are skipped: the kind indexes the two arrays filled below, so this
    // test also keeps the index within the real kinds.
    const TypeContrainteMatiereClasse& ligne = table.Donnees(numero);
    if (ligne.NumeroMatiere1 != FMatiere1 || ligne.NumeroMatiere2 != FMatiere2 ||
        ligne.Incompatibilite >= Rien)
      continue;
    // An imposed succession with no kind of succession is treated as if the row did not exist, so
    // no child is built for it.
    if (ligne.Incompatibilite == SuccessionImposee && ligne.GenreSuccessionImposee == gsiAucune)
      continue;
    FSeuil[ligne.Incompatibilite] = ligne.MaxHeures;
    // A number above 0 is what later tells CreerContraintesFilles that the kind exists for this
    // couple.
    FNumeroContrainte[ligne.Incompatibilite] = numero;
  }
}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

std::string TContrainteCoupleMatieres::StrPourTrace() const {
  auto& matieres = TableDeBase<TXiMatiere>(*FBaseXiMrv);
  auto libelle = [&](uint32_t AMatiere) {
    return matieres.ArticleExiste(AMatiere) ? matieres.Donnees(AMatiere).Libelle : std::string();
  };
  const std::string libelle1 = libelle(FMatiere1);
  const std::string libelle2 = libelle(FMatiere2);
  // The 48 spare bytes cover the fixed text (11 characters), two numbers of up to 10 digits each
  // and the final null, 32 in all. A longer format needs this raised, or snprintf cuts the text.
  std::vector<char> texte(libelle1.size() + libelle2.size() + 48);
  std::snprintf(texte.data(), texte.size(), "(%s, %s) = (%u, %u)", libelle1.c_str(),
                libelle2.c_str(), FMatiere1, FMatiere2);
  return TContrainteIndirecteCours::StrPourTrace() + ", matières " + texte.data();
}

// Tells which of the two subjects the course holds at any time in a week. For a heterogeneous
// parent it reads the extra last entry of the week, which sums up the offsets; a week that was not
// evaluated gives an absent presence. Otherwise the week does not matter.
const TypePresenceMatieres& TContrainteCoupleMatieres::PresenceDansCoursAEvaluer(
    int32_t ASemaine) const {
  if (!FPereHeterogene) return FPresence;
  static const TypePresenceMatieres kAbsente;
  if (ASemaine < 0 || static_cast<size_t>(ASemaine) >= FPresenceParSemaine.size() ||
      FPresenceParSemaine[ASemaine].empty())
    return kAbsente;
  return FPresenceParSemaine[ASemaine].back();
}

// Same reading for one offset within the course. The last entry is the week's summary and must not
// be taken for an offset: a course of 4 places has 5 entries, so offsets 0 to 3 are valid and 4
// gives an absent presence.
const TypePresenceMatieres& TContrainteCoupleMatieres::PresenceALaPosition(
    int32_t ASemaine, uint32_t APosition) const {
  if (!FPereHeterogene) return FPresence;
  static const TypePresenceMatieres kAbsente;
  if (ASemaine < 0 || static_cast<size_t>(ASemaine) >= FPresenceParSemaine.size() ||
      APosition + 1 >= FPresenceParSemaine[ASemaine].size())
    return kAbsente;
  return FPresenceParSemaine[ASemaine][APosition];
}

// Reduces the places the course takes in each part of the day to those where it holds one of the
// two subjects. A course that is not a heterogeneous parent keeps all of them or none.
TypeDJEmpietees TContrainteCoupleMatieres::PlacesCoursAEvaluer(
    int32_t ASemaine, const TypeDJEmpietees& AEmpietees) const {
  if (!FPereHeterogene)
    return FPresence.Matiere1 || FPresence.Matiere2 ? AEmpietees : TypeDJEmpietees{};
  TypeDJEmpietees resultat;
  // A week enters FDomainePresence only once its entries are filled, so past this test the vector
  // is not empty and size() - 1 cannot wrap.
  if (!FDomainePresence.Contient(ASemaine)) return resultat;
  const std::vector<TypePresenceMatieres>& entrees = FPresenceParSemaine[ASemaine];
  const TMasqueCours* masque = ContexteCours().CoursAEvaluerPlus.Masque;
  const uint32_t duree = static_cast<uint32_t>(entrees.size() - 1);
  // The mask's first and last offsets of the week.
  uint32_t premiere = duree;
  uint32_t derniere = 0;
  for (uint32_t position = 0; position < duree; ++position)
    if (!masque || masque->GetDomaine(position).Contient(ASemaine)) {
      premiere = std::min(premiere, position);
      derniere = position;
    }
  // When no offset is active, premiere is still duree and derniere 0, so there is nothing to
  // count.
  if (premiere > derniere) return resultat;
  auto compte = [&](uint32_t APosition) {
    return entrees[APosition].Matiere1 || entrees[APosition].Matiere2 ? 1u : 0u;
  };
  // The morning is counted from the first active offset forwards, the evening from the last one
  // backwards. With active offsets 0 to 3, subjects at 1 to 3 and 2 offsets on each side, the
  // morning looks at 0 and 1 and counts 1, the evening looks at 3 and 2 and counts 2.
  if (AEmpietees.NbPlacesMatin > 0)
    for (uint32_t i = 0; i < AEmpietees.NbPlacesMatinPlusTrous && premiere + i <= derniere; ++i)
      resultat.NbPlacesMatin += compte(premiere + i);
  // The bound on i keeps derniere - i from going below premiere, and so from wrapping round as an
  // unsigned number.
  if (AEmpietees.NbPlacesSoir > 0)
    for (uint32_t i = 0; i < AEmpietees.NbPlacesSoirPlusTrous && i + premiere <= derniere; ++i)
      resultat.NbPlacesSoir += compte(derniere - i);
  // The day and joker counts take the whole active span, with no split between its two ends.
  for (uint32_t position = premiere; position <= derniere; ++position) {
    if (AEmpietees.NbPlacesJournee > 0) resultat.NbPlacesJournee += compte(position);
    if (AEmpietees.NbPlacesJoker > 0) resultat.NbPlacesJoker += compte(position);
  }
  return resultat;
}

// Fills the presence week by week and offset by offset for a parent whose children differ. Each
// evaluated week gets duree + 1 entries, the last one joining all the others; weeks outside
// ADomaine keep an empty vector, which the readers take as absence. FPresence ends as the union
// over the weeks.
void TContrainteCoupleMatieres::InitialiserPresencePereHeterogene(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  auto& cours = contexte.TableCours();
  const uint32_t pere = contexte.CoursAEvaluer.Numero;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t matierePere = cours.NumeroMatiere(pere);
  // The parent's own subject counts at every active offset, whichever child is there. Subject 0
  // means none and must not match, hence the test against 0 here and for the children.
  const bool a1 = matierePere != 0 && matierePere == FMatiere1;
  const bool a2 = matierePere != 0 && matierePere == FMatiere2;
  // The child at each offset, by its own place within the parent, when no mask says.
  std::vector<uint32_t> filsALaPosition(duree, pere);
  // A child at place 2 lasting 2 in a parent of 4 takes offsets 2 and 3; offsets 0 and 1 stay with
  // the parent. The second bound stops a child that runs past the parent's end.
  for (uint32_t fils : cours.NumerosCoursFils(pere)) {
    const TypeCours& ligne = cours.Donnees(fils);
    for (uint32_t position = ligne.Place; position < ligne.Place + ligne.Duree && position < duree;
         ++position)
      filsALaPosition[position] = fils;
  }
  FDomainePresence = TypeDomaine();
  FPresenceParSemaine.assign(kNombreSemainesPresence, {});
  FPresence = {false, false, pere};
  for (int32_t semaine = 0; semaine < kNombreSemainesPresence; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    std::vector<TypePresenceMatieres>& entrees = FPresenceParSemaine[semaine];
    entrees.assign(duree + 1, TypePresenceMatieres{});
    for (uint32_t position = 0; position < duree; ++position) {
      // An offset the mask does not hold in this week keeps its blank entry, so the course counts
      // as absent there.
      if (masque && !masque->GetDomaine(position).Contient(semaine)) continue;
      uint32_t fils = filsALaPosition[position];
      if (masque) {
        // With a mask, the child is the one the mask gives for this very week, and it replaces the
        // child found by place. A number that is not positive or not in the table falls back on
        // the parent.
        const int32_t numero = masque->GetNumeroCoursHebdomadaire(semaine, position);
        // Several children at once stand for the parent itself.
        fils = numero > 0 && cours.ArticleExiste(static_cast<uint32_t>(numero))
                   ? static_cast<uint32_t>(numero)
                   : pere;
      }
      const uint32_t matiere = cours.NumeroMatiere(fils);
      const bool m1 = (matiere != 0 && matiere == FMatiere1) || a1;
      const bool m2 = (matiere != 0 && matiere == FMatiere2) || a2;
      if (!m1 && !m2) continue;
      // Only weeks where a subject is really present are added, so FDomainePresence can be
      // narrower than ADomaine.
      FDomainePresence.AjouterSemaine(semaine);
      entrees[position] = {m1, m2, fils};
      // The offsets stop at duree - 1, so the summary in the last entry is only ever added to,
      // never overwritten by an offset.
      entrees.back().Matiere1 = entrees.back().Matiere1 || m1;
      entrees.back().Matiere2 = entrees.back().Matiere2 || m2;
    }
    FPresence.Matiere1 = FPresence.Matiere1 || entrees.back().Matiere1;
    FPresence.Matiere2 = FPresence.Matiere2 || entrees.back().Matiere2;
  }
}

// Meaningful only while the parent's Appliquer runs: the set is emptied at its end, and this then
// answers false.
bool TContrainteCoupleMatieres::CousinAMatiere1() const {
  return FParent.MatieresDuCousin().Contains(FMatiere1);
}

bool TContrainteCoupleMatieres::CousinAMatiere2() const {
  return FParent.MatieresDuCousin().Contains(FMatiere2);
}

// Takes one day off NombreJoursASucrer for the course under the table cursor, at most once per
// family: children are recorded under their parent's number. The record is in the constraint set,
// so the couples share it and a second couple meeting the same family changes nothing.
void TContrainteCoupleMatieres::DecompterJourASucrer(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ASemaines) {
  const TContexteContraintesCours& contexte = ContexteCours();
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(FJeu);
  // Beyond limiting the work to the best place option, this keeps the count from falling below
  // zero.
  if (!jeu || AValeursPlaces.NombreJoursASucrer <= 0 ||
      !contexte.OptionsEvaluation.Contient(oeAvecMeilleurePlace))
    return;
  auto& cours = contexte.TableCours().Courant();
  const uint32_t pere = cours.Fenetre().NumeroCoursPere ? cours.Fenetre().NumeroCoursPere
                                                        : cours.NumeroArticleCourant();
  if (jeu->FCoursIncompatiblesDejaTraites.Contains(pere)) return;
  jeu->FCoursIncompatiblesDejaTraites.Add(pere);
  // Counts only if the weeks given meet a week where the evaluated course holds one of the
  // couple's subjects.
  if (!(ASemaines * FDomainePresence).EstVide()) --AValeursPlaces.NombreJoursASucrer;
}

// Builds a child for each kind that has a row and at least one diagnostic still active. Some kinds
// share a child: half day and day incompatibilities use one class, and half day and day maximum
// hours another.
void TContrainteCoupleMatieres::CreerContraintesFilles() {
  const TypeDiagnostics& inactifs = ContexteCours().DiagnosticsInactifs();
  // True only when all the listed diagnostics are inactive. If morning and evening are off but the
  // "morning or evening" one is on, the half day kind is kept.
  auto inactif = [&](std::initializer_list<TypeDiagnostic> ADiagnostics) {
    return std::all_of(ADiagnostics.begin(), ADiagnostics.end(),
                       [&](TypeDiagnostic ADiagnostic) { return inactifs.Contient(ADiagnostic); });
  };
  std::array<bool, kNombreGenresContrainteMatiere> genres{};
  for (size_t genre = 0; genre < genres.size(); ++genre)
    genres[genre] = FNumeroContrainte[genre] > 0;
  if (inactif({DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
               DiagMatieresIncompatiblesMatinOuSoir}))
    genres[MemeDemiJournee] = false;
  if (inactif({DiagMatieresIncompatiblesJournee})) genres[MemeJournee] = false;
  if (inactif({DiagMatieresIncompatiblesDeuxJours})) genres[DeuxJours] = false;
  if (inactif({DiagSuccessionMatiere})) genres[SuccessionInterdite] = false;
  if (inactif({DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
               DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereMatinQ,
               DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ}))
    genres[MaxHDemiJournee] = false;
  if (inactif({DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ}))
    genres[MaxHJournee] = false;
  if (inactif({DiagOrdreHebdo})) genres[OrdreHebdo] = false;
  if (inactif({DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee}))
    genres[SuccessionImposee] = false;
  std::vector<std::unique_ptr<TContrainteIndirecteCours>> filles;
  if (genres[MemeDemiJournee] || genres[MemeJournee])
    filles.push_back(std::make_unique<TContrainteIncompatibiliteMatiere>(FBaseXiMrv, *this));
  if (genres[SuccessionInterdite])
    filles.push_back(std::make_unique<TContrainteSuccessionMatieres>(FBaseXiMrv, *this));
  if (genres[OrdreHebdo])
    filles.push_back(std::make_unique<TContrainteOrdreHebdo>(FBaseXiMrv, *this));
  if (genres[SuccessionImposee])
    filles.push_back(std::make_unique<TContrainteSuccessionImposee>(FBaseXiMrv, *this));
  if (genres[DeuxJours])
    filles.push_back(std::make_unique<TContrainteDeuxJoursMatiere>(FBaseXiMrv, *this));
  if (genres[MaxHDemiJournee] || genres[MaxHJournee]) {
    filles.push_back(std::make_unique<TContrainteMaxHeuresMatiere>(FBaseXiMrv, *this, false));
    // Never twin weeks for a substitute.
    if (!ContexteCours().PourSubstitut())
      filles.push_back(std::make_unique<TContrainteMaxHeuresMatiere>(FBaseXiMrv, *this, true));
  }
  // Each child reports to the detailed profile of its kind.
  auto genreDeFille = [&](const TContrainteIndirecteCours& AFille) {
    // A child serving two kinds is charged to the half day one when it is in force, otherwise to
    // the day one, so its time is counted once.
    if (dynamic_cast<const TContrainteIncompatibiliteMatiere*>(&AFille))
      return genres[MemeDemiJournee] ? MemeDemiJournee : MemeJournee;
    if (dynamic_cast<const TContrainteSuccessionMatieres*>(&AFille)) return SuccessionInterdite;
    if (dynamic_cast<const TContrainteOrdreHebdo*>(&AFille)) return OrdreHebdo;
    if (dynamic_cast<const TContrainteSuccessionImposee*>(&AFille)) return SuccessionImposee;
    if (dynamic_cast<const TContrainteDeuxJoursMatiere*>(&AFille)) return DeuxJours;
    // Anything not recognised above ends here as maximum hours. A new class of child needs its own
    // test before this line, or its time goes to the wrong profile.
    return genres[MaxHDemiJournee] ? MaxHDemiJournee : MaxHJournee;
  };
  for (auto& fille : filles)
    if (TProfilCalcul* profil = fille->Profil())
      if (TProfilCalcul* detaille = FParent.ProfilDetaille(genreDeFille(*fille)))
        profil->AssignerPere(detaille);
  // Filled from the end.
  std::reverse(filles.begin(), filles.end());
  // The children therefore run in the reverse of the order they were built. With MemeJournee and
  // DeuxJours, the two-day child comes before the incompatibility child.
  FContraintesFilles = std::move(filles);
}

// Settles the presence first, then creates and initialises the children, which are given this
// couple and can ask it for that presence. Without a set of type TJeuDeContraintesCours the course
// is treated as homogeneous.
void TContrainteCoupleMatieres::Initialiser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(FJeu);
  FPereHeterogene = jeu && jeu->EstCoursPereHeterogene(ContexteCours().CoursAEvaluer.Numero);
  FPresenceParSemaine.clear();
  if (FPereHeterogene) {
    InitialiserPresencePereHeterogene(ADomaine);
  } else {
    // These are the subjects the parent collected for the evaluated course, so its Initialiser
    // must fill them before it initialises any couple.
    const TypeEnsembleCardinal& matieres = FParent.MatieresDuCoursAEvaluer();
    FPresence = {matieres.Contains(FMatiere1), matieres.Contains(FMatiere2),
                 ContexteCours().CoursAEvaluer.Numero};
    // With one presence for the whole course, every evaluated week counts, even if neither subject
    // is held.
    FDomainePresence = ADomaine;
  }
  CreerContraintesFilles();
  const bool profiler =
      TraceActive(tcProfilage) && !ContexteCours().OptionsEvaluation.Contient(oeAvecPlaceUnique);
  for (auto& fille : FContraintesFilles) {
    // PreparerViolation comes before each call into a child, here as in Appliquer and Finaliser. A
    // new call into the children should keep that order.
    fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    TProfilCalcul* profil = profiler ? fille->Profil() : nullptr;
    if (profil) profil->Lancer();
    fille->Initialiser(AValeursPlaces, ADomaine);
    if (profil) profil->ClorePassage();
  }
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  for (auto& fille : FContraintesFilles) {
    fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    fille->Appliquer(AValeursPlaces, ADomaine);
  }
}

void TContrainteCoupleMatieres::Finaliser(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  // The children leave with their borrowed grids whatever happens.
  struct TLiberation {
    std::vector<std::unique_ptr<TContrainteIndirecteCours>>& Filles;
    // Being a destructor, this runs on an exception as well as on a normal return, and after the
    // base Finaliser below. The couple has no children left afterwards and needs Initialiser
    // before it can apply anything again.
    ~TLiberation() { Filles.clear(); }
  } liberation{FContraintesFilles};
  for (auto& fille : FContraintesFilles) {
    fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    fille->Finaliser(AValeursPlaces, ADomaine);
  }
  if (TraceActive(tcEvaluationContraintes)) Tracer("(" + StrPourTrace() + " ==> Finaliser)");
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

TContraintesMatieres::TContraintesMatieres(TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, DiagnosticsMatieres(), DiagAucun) {}

// The body of a destructor runs before the members are destroyed. Clearing here makes sure the
// profiles still exist when the children go, whatever order the members are declared in.
TContraintesMatieres::~TContraintesMatieres() {
  // The couples' children report to the detailed profiles when they go.
  FContraintesFilles.clear();
}

// The detailed profiles, one per kind, are created on the first call and only reset on later ones.
void TContraintesMatieres::InitialiserProfil() {
  TContrainteIndirecteCours::InitialiserProfil();
  for (size_t genre = 0; genre < FProfilsDetailles.size(); ++genre) {
    std::string libelle;
    TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(
        static_cast<TypeIncompatibiliteMatiereClasse>(genre), libelle);
    if (FProfilsDetailles[genre])
      FProfilsDetailles[genre]->Initialiser();
    else
      FProfilsDetailles[genre] = std::make_unique<TProfilCalcul>(false, " filles pour " + libelle);
  }
}

void TContraintesMatieres::TracerProfil(const std::string& APrefixe) {
  TContrainteIndirecteCours::TracerProfil(APrefixe);
  // Kinds with no accumulated time are left out of the trace.
  for (const auto& profil : FProfilsDetailles)
    if (profil && profil->Cumul() != 0) profil->TracerProfil(APrefixe + " -> ");
}

bool TContraintesMatieres::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TypeGenreRessource genre = ContexteCours().RessourceAEvaluer.Genre;
  return genre == Classe || genre == PartieDivision;
}

// Chooses the couples that bind the course and initialises one object for each. The evaluated
// course's subjects must be known before this choice, which uses them to avoid taking a couple
// from both sides.
void TContraintesMatieres::Initialiser(TValeursPlaces& AValeursPlaces,
                                       const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  FContraintesFilles.clear();
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  // Constraint rows belong to the class, so a part uses its class's rows. Applicable lets in only
  // classes and parts, which is why any other genre can be read as a class here.
  const uint32_t classe = ressource.Genre == PartieDivision
                              ? TableDeBase<TXiPartieDeClasse>(base).NumeroClasse(ressource.Numero)
                              : ressource.Numero;
  // The subjects are asked for the resource itself, part or class, since a link to a part can
  // carry its own subject.
  FMatieresDuCours = MatieresDeCoursPourRessource(base, contexte.CoursAEvaluer.Numero,
                                                  ressource.Genre, ressource.Numero);
  auto& table = TableDeBase<TXiContrainteMatiereClasse>(base);
  std::vector<uint32_t> lignes = table.ContraintesDeClasse(classe);
  // The order of the table's unique key.
  std::sort(lignes.begin(), lignes.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    const TypeContrainteMatiereClasse& g = table.Donnees(AGauche);
    const TypeContrainteMatiereClasse& d = table.Donnees(ADroite);
    return std::tie(g.NumeroMatiere1, g.NumeroMatiere2, g.Incompatibilite, AGauche) <
           std::tie(d.NumeroMatiere1, d.NumeroMatiere2, d.Incompatibilite, ADroite);
  });
  std::vector<uint32_t> prises;
  std::set<std::pair<uint32_t, uint32_t>> couples;
  // Keeps the first row met for each ordered couple. The others are not lost: the couple's
  // constructor reads them again by kind.
  auto prendre = [&](uint32_t ANumero) {
    const TypeContrainteMatiereClasse& ligne = table.Donnees(ANumero);
    if (couples.insert({ligne.NumeroMatiere1, ligne.NumeroMatiere2}).second)
      prises.push_back(ANumero);
  };
  for (uint32_t matiere : contexte.NumerosMatieresAEvaluer.Items()) {
    std::set<uint32_t> autres;
    for (uint32_t numero : lignes) {
      const TypeContrainteMatiereClasse& ligne = table.Donnees(numero);
      if (ligne.NumeroMatiere1 != matiere || ligne.Incompatibilite >= Rien ||
          autres.contains(ligne.NumeroMatiere2))
        continue;
      // A couple of two of the course's subjects is taken from its smaller one.
      if (FMatieresDuCours.Contains(ligne.NumeroMatiere2) && ligne.NumeroMatiere2 < matiere &&
          ligne.Incompatibilite != SuccessionInterdite)
        continue;
      // If the course has subjects 5 and 9, a MemeJournee row (9, 5) does not reach this point,
      // but a SuccessionInterdite row (9, 5) does, because there the order matters. The couple it
      // brings in then carries all the kinds set on (9, 5).
      autres.insert(ligne.NumeroMatiere2);
      prendre(numero);
    }
    // Ordered kinds also bind the course through their second subject. For a course of subject 7
    // alone, a SuccessionImposee row (3, 7) is taken here, while a MemeJournee row (3, 7) does not
    // bring the couple in by itself.
    for (uint32_t numero : lignes) {
      const TypeContrainteMatiereClasse& ligne = table.Donnees(numero);
      if (ligne.NumeroMatiere2 == matiere && EstGenreOrdonne(ligne.Incompatibilite) &&
          !FMatieresDuCours.Contains(ligne.NumeroMatiere1))
        prendre(numero);
    }
  }
  for (uint32_t numero : prises) {
    // The couples are held by pointer, so they do not move when the vector grows and the
    // references their children keep to them stay valid.
    FContraintesFilles.push_back(
        std::make_unique<TContrainteCoupleMatieres>(FBaseXiMrv, *this, table.Donnees(numero)));
    FContraintesFilles.back()->Initialiser(AValeursPlaces, ADomaine);
  }
}

// Works on the rows under the cursors of the course and relation tables, so the caller must have
// set both on the course to compare with and on its link to the resource.
void TContraintesMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto& cours = contexte.TableCours().Courant();
  const TypeRelationCoursRessource& relation = contexte.TableRelations().Courant().Fenetre();
  FMatieresDuCousin.Clear();
  // A parent course brings its children's subjects. Any other course brings the subject of its
  // link, or its own when the link has none or the default one.
  if (cours.Fenetre().Parente == CoursPere)
    FMatieresDuCousin = MatieresDeCoursPourRessource(
        base, cours.NumeroArticleCourant(), relation.GenreRessource, relation.NumeroRessource);
  else
    AjouterMatiereDeCours(base, cours.NumeroArticleCourant(), relation.NumeroMatiere,
                          FMatieresDuCousin);
  for (auto& couple : FContraintesFilles) couple->Appliquer(AValeursPlaces, ADomaine);
  // Emptied so that CousinAMatiere1 and CousinAMatiere2 cannot answer for this course once the
  // call is over.
  FMatieresDuCousin.Clear();
}

void TContraintesMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  struct TLiberation {
    std::vector<std::unique_ptr<TContrainteCoupleMatieres>>& Couples;
    ~TLiberation() { Couples.clear(); }
  } liberation{FContraintesFilles};
  // Each couple frees its own children as it finishes; the couples themselves go when this method
  // returns or throws, after the base Finaliser.
  for (auto& couple : FContraintesFilles) couple->Finaliser(AValeursPlaces, ADomaine);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
