/*
 * Computes, for one course tested at one place, the weeks and the quantity it adds to a potential
 * violation. The overrides start from the contribution of their base class, then narrow its weeks
 * or replace its quantity; only a slave, or a course outside the pair, gets one built from
 * scratch. The subject kinds also leave two week sets in the object, and the weekly order keeps
 * the place of the evaluated course, so there one call depends on an earlier one. The first
 * helpers turn a constraint into two subjects and a subject into weeks. DeclarerClassesViolations
 * ties diagnostics to the classes through Fabriquer.
 */
#include "timetable/violations/MrvDefViolations.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/assouplissements/MrvDefAssouplissements.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

namespace {

// Gives every class a creation function of one and the same signature, so that
// DeclarerClasseViolation can take a plain function pointer whatever the class.
template <class T>
std::unique_ptr<TViolationPotentielle> Fabriquer(TBaseXiMrv& ABase,
                                                 const TypePreViolation& APreViolation) {
  return std::make_unique<T>(ABase, APreViolation);
}

// Both bounds are included, and so is whatever the enumeration holds between them: a diagnostic
// inserted inside a range used below joins the class of that range. Bounds in the wrong order give
// an empty set.
TypeDiagnostics Intervalle(TypeDiagnostic APremier, TypeDiagnostic ADernier) {
  TypeDiagnostics diagnostics;
  for (uint32_t d = APremier; d <= ADernier; ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  return diagnostics;
}

// Never 0, because the callers divide by it and take remainders. Without a grid the day has one
// place, so a tested place 4 is day 4, place 0.
uint32_t PlacesParJour(TBaseXiMrv& ABase) {
  const TParametresGrille* grille = ABase.Blocs().Grille;
  const uint32_t places = grille ? grille->GetInfoGrilleCalcul().PlacesParJour : 0;
  return places == 0 ? 1 : places;
}

// The two subjects of the subject constraint of a violation; 0 when none.
void MatieresDeContrainte(TBaseXiMrv& ABase, const TypeIdentiteViolation& AIdentite,
                          uint32_t& AMatiere1, uint32_t& AMatiere2) {
  // Cleared before the early return below: a missing table or constraint leaves two zeros, which
  // SemainesDeMatiere turns into no weeks at all.
  AMatiere1 = 0;
  AMatiere2 = 0;
  auto* contraintes = dynamic_cast<TXiContrainteMatiereClasse*>(
      ABase.GetTableFromType(TXiContrainteMatiereClasse::ClasseStatique()));
  if (!contraintes || !contraintes->ArticleExiste(AIdentite.FNumeroContrainteMatiere)) return;
  const TypeContrainteMatiereClasse& contrainte =
      contraintes->Donnees(AIdentite.FNumeroContrainteMatiere);
  AMatiere1 = contrainte.NumeroMatiere1;
  AMatiere2 = contrainte.NumeroMatiere2;
}

// The weeks on which a course teaches a subject: all of its weeks when it is
// the course's (or its father's) subject, plus those of its links of that subject.
TypeDomaine SemainesDeMatiere(TBaseXiMrv& ABase, uint32_t ANumeroCours, uint32_t AMatiere,
                              const TypeInfosPoseViolation& AInfosPose) {
  // 0 means that the constraint names no subject; without this test it would match a course whose
  // own subject is 0.
  if (AMatiere == 0) return {};
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours& c = cours.Donnees(ANumeroCours);
  // The weeks of the course come first. When it has none yet, its potential weeks stand in, cut to
  // the period being tested.
  TypeDomaine semaines = c.DomaineCours;
  if (semaines.EstVide())
    semaines = c.DomainePotentiel *
               DomaineDePeriode(ABase, static_cast<uint32_t>(AInfosPose.FrequenceTestee));
  uint32_t matiere = c.NumeroMatiere;
  // A child course is judged by the subject of its father; its own number serves only when the
  // father's row does not exist.
  if (c.Parente == CoursFils && cours.ArticleExiste(c.NumeroCoursPere))
    matiere = cours.Donnees(c.NumeroCoursPere).NumeroMatiere;
  // The course's subject gives all of its weeks or none, then the links add theirs even when that
  // subject differs. With subject 5 on weeks 1 to 10 and a link of subject 7 on weeks 3 and 4,
  // asking for 5 gives 1 to 10 and asking for 7 gives 3 and 4.
  TypeDomaine resultat = matiere == AMatiere ? semaines : TypeDomaine{};
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours))
    if (relations.Donnees(relation).NumeroMatiere == AMatiere)
      resultat.AjouterDomaine(relations.Donnees(relation).DomaineRelation);
  return resultat;
}

}  // namespace

// Master and slave

TViolationMaitreEsclave::TViolationMaitreEsclave(TBaseXiMrv& ABase,
                                                 const TypePreViolation& APreViolation)
    : TViolationPotentielle(ABase, APreViolation),
      FCoursMaitre(APreViolation.FCoursMaitre),
      FCoursEsclave(APreViolation.FCoursEsclave) {}

// The answer depends on the role of the course. The master brings the ordinary contribution and
// names its slave; the slave brings its own weeks and names its master through ANumeroMaitre;
// another course brings nothing.
TypeContributionViolation TViolationMaitreEsclave::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  // Reset first, so that a nonzero value on return can come from the slave branch or the base
  // class, not from the caller's earlier course.
  ANumeroMaitre = 0;
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (ANumeroCours == FCoursMaitre) {
    TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
        ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    // Set even when the contributed weeks are empty. The father is 0 when the slave's row does not
    // exist.
    resultat.FNumeroCompliceEsclave = FCoursEsclave;
    resultat.FNumeroPereDeCompliceEsclave =
        cours.ArticleExiste(FCoursEsclave) ? cours.Donnees(FCoursEsclave).NumeroCoursPere : 0;
    if (!resultat.FDomaineContribue.EstVide() && TraceActive(tcPoserViolation))
      Tracer("   cours maître, dont esclave est " + std::to_string(FCoursEsclave));
    return resultat;
  }
  TypeContributionViolation resultat;
  if (ANumeroCours == FCoursEsclave) {
    if (TraceActive(tcPoserViolation))
      Tracer("   cours esclave de " + std::to_string(FCoursMaitre));
    // The quantity keeps its default here: a derived kind that wants the slave to count has to set
    // it itself.
    resultat.FDomaineContribue = cours.Donnees(ANumeroCours).DomaineCours;
    ANumeroMaitre = FCoursMaitre;
  }
  return resultat;
}

// The pair must be the same in the same roles: master 12 with slave 15 does not merge with master
// 15 with slave 12. The cast also accepts derived kinds, the base test coming on top of it.
bool TViolationMaitreEsclave::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
  const auto* autre = dynamic_cast<const TViolationMaitreEsclave*>(&AViolation);
  return TViolationPotentielle::EstFusionnableAvec(AViolation) && autre &&
         autre->FCoursMaitre == FCoursMaitre && autre->FCoursEsclave == FCoursEsclave;
}

// Either course of the pair counts for one place, on the weeks where the master teaches the first
// subject while the slave teaches the second.
TypeContributionViolation TViolationSuccessionMatiere::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationMaitreEsclave::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (resultat.FDomaineContribue.EstVide() ||
      (ANumeroCours != FCoursMaitre && ANumeroCours != FCoursEsclave))
    return resultat;
  // Set before the existence test below, so a pair with a missing row still returns quantity 1 on
  // weeks that were not narrowed.
  resultat.FQuantiteContribuee.SetPlaces(1);
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!cours.ArticleExiste(FCoursMaitre) || !cours.ArticleExiste(FCoursEsclave)) return resultat;
  uint32_t matiere1 = 0;
  uint32_t matiere2 = 0;
  MatieresDeContrainte(FBase, FIdentite, matiere1, matiere2);
  const TypeDomaine maitre = SemainesDeMatiere(FBase, FCoursMaitre, matiere1, AInfosPose);
  const TypeDomaine esclave = SemainesDeMatiere(FBase, FCoursEsclave, matiere2, AInfosPose);
  // The same narrowing applies to both roles. A contribution on weeks 1 to 10, a master teaching
  // its subject on 1 to 8 and a slave on 5 to 12 leave weeks 5 to 8. A constraint that no longer
  // exists gives two empty sets, hence no weeks.
  resultat.FDomaineContribue = resultat.FDomaineContribue * maitre * esclave;
  if (TraceActive(tcPoserViolation))
    Tracer("       (dommat maître " + maitre.ToString() + " dommat esclave " + esclave.ToString() +
           ")");
  return resultat;
}

// Only the master is given a quantity, one place whatever its length, so the pair is not counted a
// second time through its slave.
TypeContributionViolation TViolationSite::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationMaitreEsclave::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (ANumeroCours == FCoursMaitre && !resultat.FDomaineContribue.EstVide())
    resultat.FQuantiteContribuee.SetPlaces(1);
  return resultat;
}

// Subject constraints

std::string TViolationCumulMatiere::FormatViolation() const {
  // The subjects are looked up again at each call. Constraint 12 on subjects 3 and 7 adds " cmat
  // 12 (3+7)"; a constraint that is gone shows (0+0).
  uint32_t matiere1 = 0;
  uint32_t matiere2 = 0;
  MatieresDeContrainte(FBase, FIdentite, matiere1, matiere2);
  return TViolationPotentielle::FormatViolation() + " cmat " +
         std::to_string(FIdentite.FNumeroContrainteMatiere) + " (" + std::to_string(matiere1) +
         "+" + std::to_string(matiere2) + ")";
}

// Returns the base contribution unchanged; the work done here is to fill FDomaineMat1 and
// FDomaineMat2 for this course. Derived kinds must call it before they read either set, which
// otherwise holds the weeks of the previous course asked.
TypeContributionViolation TViolationCumulMatiere::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  uint32_t matiere1 = 0;
  uint32_t matiere2 = 0;
  MatieresDeContrainte(FBase, FIdentite, matiere1, matiere2);
  FDomaineMat1 = SemainesDeMatiere(FBase, ANumeroCours, matiere1, AInfosPose);
  FDomaineMat2 = SemainesDeMatiere(FBase, ANumeroCours, matiere2, AInfosPose);
  // Only the subjects the course teaches to the violation's resource count.
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  bool enseigne1 = false;
  bool enseigne2 = false;
  const uint32_t matiereCours = TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).NumeroMatiere;
  for (uint32_t relation : relations.NumerosDeCoursEtRessource(
           ANumeroCours, FIdentite.FGenreRessource, FIdentite.FNumeroRessource)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    // A link whose weeks miss the contribution proves nothing about what the resource is taught
    // during it.
    if (ligne.DomaineRelation.EstDisjoint(resultat.FDomaineContribue)) continue;
    // A link without a subject of its own teaches the subject of the course.
    const uint32_t matiere = ligne.NumeroMatiere != 0 ? ligne.NumeroMatiere : matiereCours;
    enseigne1 = enseigne1 || matiere == matiere1;
    enseigne2 = enseigne2 || matiere == matiere2;
  }
  // For a constraint on subjects 5 and 7, a resource linked to the course through subject 7 alone
  // loses the weeks of 5 and keeps those of 7. With no suitable link, both sets end up empty.
  if (!enseigne1) FDomaineMat1 = {};
  if (!enseigne2) FDomaineMat2 = {};
  return resultat;
}

TypeContributionViolation TViolationCumulMatiereSymetrique::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationCumulMatiere::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // Either subject will do, so the two week sets are joined before the cut. Contributed weeks 1 to
  // 10, with subject 1 on 2 to 4 and subject 2 on 8 to 12, leave 2 to 4 and 8 to 10.
  resultat.FDomaineContribue.Intersecter(FDomaineMat1 + FDomaineMat2);
  return resultat;
}

TypeContributionViolation TViolationIncompatibiliteMatieres::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationCumulMatiereSymetrique::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // A course of three places counts as one, while a quantity of 0 stays 0 and is not raised to
  // one.
  if (resultat.FQuantiteContribuee.Places() > 0) resultat.FQuantiteContribuee.SetPlaces(1);
  return resultat;
}

// FCoursEsclave is read as a flag here, not as a course to look up: nonzero means that the cousins
// are sought on the first subject and the evaluated course on the second.
TViolationOrdreHebdo::TViolationOrdreHebdo(TBaseXiMrv& ABase, const TypePreViolation& APreViolation)
    : TViolationCumulMatiere(ABase, APreViolation),
      FComplicesSontMat1(APreViolation.FCoursEsclave != 0) {}

// Keeps only the cousins on the wrong side of the evaluated course. If that course teaches the
// second subject at place 12, a cousin teaching the first at place 20 contributes, one at place 5
// does not.
TypeContributionViolation TViolationOrdreHebdo::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationCumulMatiere::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (resultat.FQuantiteContribuee.Places() > 0) resultat.FQuantiteContribuee.SetPlaces(1);
  TypeDomaine choisies;
  if (AEstCoursEvalue) {
    // Kept for the cousins asked afterwards, which are compared with this place.
    FPlaceCoursEvalue = AInfosPose.PlaceTestee;
    choisies = FComplicesSontMat1 ? FDomaineMat2 : FDomaineMat1;
  } else {
    const uint32_t place = AInfosPose.PlaceTestee;
    // The comparisons are strict, so a cousin at the same place as the evaluated course leaves
    // choisies empty and loses all its weeks.
    if (FComplicesSontMat1 && place > FPlaceCoursEvalue && FPlaceCoursEvalue != 0xFFFFFFFF)
      choisies = FDomaineMat1;
    else if (!FComplicesSontMat1 && place < FPlaceCoursEvalue)
      choisies = FDomaineMat2;
  }
  resultat.FDomaineContribue.Intersecter(choisies);
  return resultat;
}

// The others

TypeContributionViolation TViolationPoidsPedagogiques::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  TCachePoidsCours* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase);
  // The places become a weighted amount: 2 places of weight 3 give 6. Without a weight cache the
  // plain number of places stays.
  if (poids && resultat.FQuantiteContribuee.Places() != 0)
    resultat.FQuantiteContribuee.SetPlaces(
        resultat.FQuantiteContribuee.Places() *
        poids->GetPoids(FIdentite.FGenreRessource, FIdentite.FNumeroRessource, ANumeroCours, true));
  return resultat;
}

TypeContributionViolation TViolationPicOccurrences::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // A base quantity of 0 stays 0; otherwise the number of links replaces the places. With three
  // links to the resource, one of them outside the weeks of the violation, a course of four places
  // counts 2.
  if (resultat.FQuantiteContribuee.Places() == 0) return resultat;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  int32_t nombre = 0;
  for (uint32_t relation : relations.NumerosDeCoursEtRessource(
           ANumeroCours, FIdentite.FGenreRessource, FIdentite.FNumeroRessource))
    if (!relations.Donnees(relation).DomaineRelation.EstDisjoint(FDomaine)) ++nombre;
  resultat.FQuantiteContribuee.SetPlaces(nombre);
  return resultat;
}

TypeContributionViolation TViolationRepartitionDemiJournees::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // The place count gives way to one flag per part of the day, three for each day. Without a grid
  // the flags stay at their default and the weeks are kept.
  resultat.FQuantiteContribuee = TypeQuantiteViolation{};
  const TParametresGrille* grille = FBase.Blocs().Grille;
  if (!grille) return resultat;
  const uint32_t parJour = PlacesParJour(FBase);
  // Capped at the seventh day, so the highest index written below is 20.
  const uint32_t jour = std::min<uint32_t>(AInfosPose.PlaceTestee / parJour, 6);
  const uint32_t place = AInfosPose.PlaceTestee % parJour;
  const uint32_t fin = place + TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).Duree;
  const uint32_t debutDP = grille->GetDebutDemiPension();
  const uint32_t finDP = grille->GetFinDemiPension();
  // Morning, midday, afternoon of the day.
  const size_t base = static_cast<size_t>(jour) * 3;
  // A course may touch several parts, and its end is exclusive. With 10 places a day and midday
  // from 4 to 6, a course of 3 at place 23 is on day 2 from 3 to 6: it sets 6 and 7, but not 8.
  if (place < debutDP) resultat.FQuantiteContribuee.SetEntier(base, 1);
  if (debutDP < fin && place < finDP) resultat.FQuantiteContribuee.SetEntier(base + 1, 1);
  if (finDP < fin) resultat.FQuantiteContribuee.SetEntier(base + 2, 1);
  return resultat;
}

// Flags the shortened ends of the day that the course occupies, two flags per day, start then end.
// A course that touches neither contributes no weeks.
TypeContributionViolation TViolationJoursEcourtesGarantis::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  resultat.FQuantiteContribuee = TypeQuantiteViolation{};
  if (resultat.FDomaineContribue.EstVide()) return resultat;
  const uint32_t parJour = PlacesParJour(FBase);
  const uint32_t jour = std::min<uint32_t>(AInfosPose.PlaceTestee / parJour, 6);
  const uint32_t place = AInfosPose.PlaceTestee % parJour;
  const uint32_t fin = place + TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).Duree;
  // These starting values switch both tests off for a course inside the day: no place lies before
  // 0, no end passes parJour. A limit replaces its value only when both its number of days and its
  // number of hours are positive.
  uint32_t tot = 0;
  uint32_t tard = parJour;
  if (FIdentite.FGenreRessource == Professeur || FIdentite.FGenreRessource == Classe ||
      FIdentite.FGenreRessource == PartieDivision) {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, FIdentite.FGenreRessource, FIdentite.FNumeroRessource);
    if (c.JoursEcourtesAuPlusTotGarantis > 0 && c.NombreHeuresEcourteesAuPlusTot > 0)
      tot = c.NombreHeuresEcourteesAuPlusTot;
    // The min keeps the unsigned subtraction from wrapping when the limit exceeds the day. With 10
    // places and 3 hours, tard is 7: a course of 2 at place 6 ends at 8 and sets the second flag
    // of its day.
    if (c.JoursEcourtesAuPlusTardGarantis > 0 && c.NombreHeuresEcourteesAuPlusTard > 0)
      tard = parJour - std::min(parJour, c.NombreHeuresEcourteesAuPlusTard);
  }
  const bool avant = place < tot;
  const bool apres = tard < fin;
  const size_t base = static_cast<size_t>(jour) * 2;
  if (avant) resultat.FQuantiteContribuee.SetEntier(base, 1);
  if (apres) resultat.FQuantiteContribuee.SetEntier(base + 1, 1);
  if (!avant && !apres) resultat.FDomaineContribue = {};
  return resultat;
}

TypeContributionViolation TViolationDemiPension::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat = TViolationPotentielle::ContributionCoursCourant(
      ANumeroCours, AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  resultat.FQuantiteContribuee = TypeQuantiteViolation{};
  const TParametresGrille* grille = FBase.Blocs().Grille;
  const uint32_t place = AInfosPose.PlaceTestee % PlacesParJour(FBase);
  const uint32_t fin = place + TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).Duree;
  // One bit per lunch service that the course overlaps, both ends being exclusive. With service 0
  // from 4 to 5 and service 1 from 5 to 6, a course of 2 at place 4 gives 1 + 2 = 3. Without a
  // grid it stays 0 and the weeks are emptied.
  int32_t services = 0;
  for (int32_t i = 0; grille && i < 4; ++i)
    if (grille->GetServiceDemiPensionActif(i) && grille->GetDebutServiceDemiPension(i) < fin &&
        place < grille->GetFinServiceDemiPension(i))
      services |= 1 << i;
  resultat.FQuantiteContribuee.SetEntier(0, services);
  if (services == 0) resultat.FDomaineContribue = {};
  return resultat;
}

// The classes are initialised before the first declaration. TViolationMaitreEsclave and
// TViolationCumulMatiere are not declared: they serve here as bases for the kinds that are.
void DeclarerClassesViolations() {
  InitialiserClassesViolation();
  DeclarerClasseViolation(
      Intervalle(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ),
      &Fabriquer<TViolationCumulMatiereSymetrique>);
  DeclarerClasseViolation(
      Intervalle(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir),
      &Fabriquer<TViolationPoidsPedagogiques>);
  DeclarerClasseViolation(TypeDiagnostics{DiagSuccessionMatiere},
                          &Fabriquer<TViolationSuccessionMatiere>);
  DeclarerClasseViolation(
      Intervalle(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours),
      &Fabriquer<TViolationIncompatibiliteMatieres>);
  DeclarerClasseViolation(
      TypeDiagnostics{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet},
      &Fabriquer<TViolationSite>);
  DeclarerClasseViolation(TypeDiagnostics{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee},
                          &Fabriquer<TViolationRepartitionDemiJournees>);
  DeclarerClasseViolation(TypeDiagnostics{DiagJoursEcourtesGarantis},
                          &Fabriquer<TViolationJoursEcourtesGarantis>);
  DeclarerClasseViolation(TypeDiagnostics{DiagDemiPensionPasDeService},
                          &Fabriquer<TViolationDemiPension>);
  DeclarerClasseViolation(TypeDiagnostics{DiagPicOccupation}, &Fabriquer<TViolationPicOccurrences>);
  DeclarerClasseViolation(
      TypeDiagnostics{DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
      &Fabriquer<TViolationSuccessionImposee>);
  DeclarerClasseViolation(TypeDiagnostics{DiagOrdreHebdo}, &Fabriquer<TViolationOrdreHebdo>);
}

}  // namespace calvane
