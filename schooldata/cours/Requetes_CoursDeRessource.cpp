/*
 * Answers which teachers, classes, class parts, groups and rooms are in which courses on which
 * weeks, and derives from this a course's subject, weighting, alternation, duration, conflicts and
 * missing resources. Many queries first widen the resource to its linked ones through Liees, then
 * look for course relations whose weeks meet a given domain. Domains are sets of weeks: *
 * intersects, - subtracts, and >= or <= test inclusion. Single-value queries build on
 * ValeursDeCoursPourRessource, dated ones on CoursALaDate, and conflict queries on copies of
 * relation rows whose weeks have been replaced. Results go to new containers or to the caller's
 * output arguments, some of which are appended to without being cleared.
 */
#include "schooldata/cours/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "schooldata/calendrier/TableMrv_Calendrier.h"

namespace calvane {

namespace {

// Default date of effect, passed on by methods that receive no date themselves or that look up
// links without regard to the one they receive.
const TypeDateEffet kAnneeEntiere{};

// An empty list excludes nothing, which is what callers passing {} rely on.
bool EstExclue(const TypeRelationsExclues& AExclues, uint32_t ARelation) {
  return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}

// Lets a single week go through the queries that expect a domain.
TypeDomaine DomaineSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// Threshold for simplifying an alternation: AlternanceDeCoursPourRessource does so only for a
// course whose potential weeks include all of these.
TypeDomaine SemainesUnACinquanteDeux() {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, 52);
  return domaine;
}

// These two kinds are handled together because both can be components of a group and both are
// compared week by week in conflicts.
bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision;
}

// The kinds whose relations bring pupils into a course.
bool PorteEleves(TypeGenreRessource AGenre) {
  return AGenre == Groupe || EstClasseOuPartie(AGenre);
}

}  // namespace

// The calendar table and the modality queries are not among the arguments. CoursPereIncomplet and
// PeutEtreCoEnseignement test those pointers and throw when they reach them null.
TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource& ARelations, TXiRelationGroupeComposante& AComposantes,
    TXiRelationCoursSubstitut& ASubstituts, TXiCours& ACours, TXiMatiere& AMatieres,
    TXiAlternance& AAlternances, TXiSalle& ASalles, TXiPartieDeClasse& AParties,
    TXiAnnulationCours& AAnnulations, TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
    TRequetesRessource& ARessources, TRequetesCours& ARequetesCours,
    TRequetesAlternance& AAlternancesRequetes, TRequetesDomaines& ADomaines)
    : FRelations(ARelations),
      FComposantes(AComposantes),
      FSubstituts(ASubstituts),
      FCours(ACours),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FSalles(ASalles),
      FParties(AParties),
      FAnnulations(AAnnulations),
      FAnnee(AAnnee),
      FPlaces(APlaces),
      FRessources(ARessources),
      FRequetesCours(ARequetesCours),
      FRequetesAlternance(AAlternancesRequetes),
      FDomaines(ADomaines) {}

// The flags go in the order components, parents, groups, whole room group. Several callers declare
// their own flags in another order, so match them by meaning and not by position when changing a
// call.
std::vector<TypeGenreRessourceEtNumero> TRequetesCoursDeRessource::Liees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    bool AAvecComposantes, bool AAvecParents, bool AAvecGroupes, bool AGroupeSallesEntier) {
  TypeListeGenreRessourceEtNumero liste;
  FRessources.RessourcesLiees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents,
                              AAvecGroupes, AGroupeSallesEntier, liste);
  return liste.VersTableau();
}

// Takes the union of the courses of the resource and of its linked resources. The two flags are
// negative ("without") while Liees expects positive ones, hence the negations. A course reached
// through several links appears once in the set.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    bool ASansParents, bool ASansComposantes) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, !ASansComposantes, !ASansParents))
    cours.Add(FRelations.CoursDeRessource(liee.Genre, liee.Numero, AStatuts, ADomaine,
                                          AParentesExclues, false));
  return cours;
}

// Gives the week of a date and returns whether that week's place is open. The week can be set even
// when the result is false, so a caller may use it while ignoring the answer, as
// CoursActifsDeRessourceEnSemaine does.
bool TRequetesCoursDeRessource::SemaineDeDate(TDateTime ADate, int32_t& ASemaine) {
  // Reset first so that a date without a place leaves 0, which callers read as "no week".
  ASemaine = 0;
  const int32_t place = FPlaces.PremierePlaceDeDate(std::floor(ADate));
  // The sign must be tested before the cast below, which would turn a negative result into a huge
  // place number.
  if (place < 0) return false;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(static_cast<uint32_t>(place), ASemaine, ouvert);
  return ouvert;
}

// Lists the courses of the resource itself, without linked ones, for the whole week containing
// ADate. Narrowing to the day is left to CoursALaDate.
std::vector<uint32_t> TRequetesCoursDeRessource::CoursActifsDeRessourceEnSemaine(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues) {
  int32_t semaine = 0;
  // The returned flag is ignored on purpose of the week-level question: a closed day still belongs
  // to a week, and only the lack of a week number ends the search.
  SemaineDeDate(ADate, semaine);
  if (semaine <= 0) return {};
  const TypeDomaine domaine = DomaineSemaine(semaine);
  std::vector<uint32_t> actifs;
  for (uint32_t cours :
       FRelations.CoursDeRessource(AGenre, ANumero, AStatuts, domaine, AParentesExclues, false)) {
    // Only normal courses are checked for a cancellation or a substitute in that week. Courses of
    // the other statuses requested, replacements for example, are kept as they are.
    if (FCours.StatutCours(cours) == EnseignementNormal &&
        (FAnnulations.EstAnnuleHistoriqueDansDomaine(cours, domaine) ||
         FSubstituts.EstSubstitueHistoriqueEnSemaine(cours, semaine)))
      continue;
    actifs.push_back(cours);
  }
  return actifs;
}

// Keeps, among the week's active courses, those whose real place falls on the given day. APlaces
// narrows them further to certain places; a null pointer means no such restriction.
std::vector<uint32_t> TRequetesCoursDeRessource::CoursALaDate(TypeGenreRessource AGenre,
                                                              uint32_t ANumero, TDateTime ADate,
                                                              TypeEnsembleStatut AStatuts,
                                                              TypeParentesCours AParentesExclues,
                                                              const TypeEnsembleCardinal* APlaces) {
  // The time of day is cut off because the day is compared for equality with the date of a place
  // further down.
  const TDateTime jour = std::floor(ADate);
  int32_t semaine = 0;
  // A bank holiday or a day outside the year is closed as a day off is.
  if (!SemaineDeDate(jour, semaine) || !FPlaces.JourOuvre(true, jour)) return {};
  std::vector<uint32_t> resultat;
  for (uint32_t cours :
       CoursActifsDeRessourceEnSemaine(AGenre, ANumero, jour, AStatuts, AParentesExclues)) {
    const TypeCours& ligne = FCours.Donnees(cours);
    // The relation was found on this week, but the course has weeks of its own, and both must
    // contain it.
    if (!ligne.DomaineCours.Contient(semaine)) continue;
    const uint32_t place = FCours.PlaceReelle(ligne);
    if (APlaces != nullptr && !APlaces->Contains(place)) continue;
    // A place and a week together give one date. A course of the right week placed on another day
    // is dropped here.
    if (FPlaces.DateDePlaceSemaine(place, semaine) == jour) resultat.push_back(cours);
  }
  return resultat;
}

std::vector<uint32_t> TRequetesCoursDeRessource::CoursDeRessourceALaDate(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues) {
  return CoursALaDate(AGenre, ANumero, ADate, AStatuts, AParentesExclues, nullptr);
}

// An empty APlaces lets no course through, unlike the null pointer passed by
// CoursDeRessourceALaDate, which lets every place through.
std::vector<uint32_t> TRequetesCoursDeRessource::CoursDeRessourceALaDateAuxPlaces(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues, const TypeEnsembleCardinal& APlaces) {
  return CoursALaDate(AGenre, ANumero, ADate, AStatuts, AParentesExclues, &APlaces);
}

// Runs the day query once for each linked resource and merges the answers, so a course shared by a
// class and one of its parts is returned once. The links are those in force for ADateEffet, while
// the courses are those of ADate.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLieesALaDate(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues, bool ASansParents,
    bool ASansComposantes) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, !ASansComposantes, !ASansParents))
    for (uint32_t numero :
         CoursALaDate(liee.Genre, liee.Numero, ADate, AStatuts, AParentesExclues, nullptr))
      cours.Add(numero);
  return cours;
}

// Components and parents are both requested here, with no flag to leave them out.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLieesALaDateAuxPlaces(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    const TypeEnsembleCardinal& APlaces) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee : Liees(ADateEffet, AGenre, ANumero, true, true))
    for (uint32_t numero :
         CoursALaDate(liee.Genre, liee.Numero, ADate, AStatuts, AParentesExclues, &APlaces))
      cours.Add(numero);
  return cours;
}

// Finds the first relation, in the table's order, that ties this exact resource to the course, is
// not excluded and meets the weeks. ARelation receives its number, or 0 when there is none. Linked
// resources are the caller's business.
bool TRequetesCoursDeRessource::RelationDeRessourceDansCours(TypeGenreRessource AGenre,
                                                             uint32_t ANumero, uint32_t& ARelation,
                                                             const TypeRelationsExclues& AExclues,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ACours) {
  for (uint32_t relation : FRelations.NumerosDeCoursEtRessource(ACours, AGenre, ANumero)) {
    if (EstExclue(AExclues, relation)) continue;
    // A partial overlap is enough: a relation on weeks 1 to 10 answers a question about weeks 10
    // to 20, because they share week 10.
    if (!FRelations.Donnees(relation).DomaineRelation.EstDisjoint(ADomaine)) {
      ARelation = relation;
      return true;
    }
  }
  ARelation = 0;
  return false;
}

// Reads the course's relations once and compares each with the whole list, so the number of table
// reads does not grow with the list. Kind and number must both match, since numbers are only
// compared within a kind. An empty list gives false.
bool TRequetesCoursDeRessource::CoursAvecRessourceParmi(
    uint32_t ACours, const std::vector<TypeGenreRessourceEtNumero>& ARessources,
    const TypeDomaine& ADomaine) {
  for (uint32_t relation : FRelations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& lien = FRelations.Donnees(relation);
    if (lien.DomaineRelation.EstDisjoint(ADomaine)) continue;
    for (const TypeGenreRessourceEtNumero& ressource : ARessources)
      if (ressource.Genre == lien.GenreRessource && ressource.Numero == lien.NumeroRessource)
        return true;
  }
  return false;
}

// Looks for the resource itself in the course, then, if AParFils is set, for it or its linked
// resources in the children. Linked resources are not tried on the course itself: a class present
// there only through a part is not found by the first step.
bool TRequetesCoursDeRessource::RessourceDansCoursOuFils(uint32_t& ARelation,
                                                         TypeGenreRessource AGenre,
                                                         const TypeRelationsExclues& AExclues,
                                                         bool AParFils, const TypeDomaine& ADomaine,
                                                         uint32_t ACours, uint32_t ANumero) {
  if (RelationDeRessourceDansCours(AGenre, ANumero, ARelation, AExclues, ADomaine, ACours))
    return true;
  if (!AParFils) return false;
  // A class is widened downwards to its components and a part upwards to its parents; the other
  // kinds request neither.
  const std::vector<TypeGenreRessourceEtNumero> liees =
      Liees(kAnneeEntiere, AGenre, ANumero, AGenre == TypeGenreRessource::Classe,
            AGenre == PartieDivision);
  for (uint32_t fils : FCours.NumerosCoursFils(ACours))
    for (const TypeGenreRessourceEtNumero& liee : liees)
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                       fils))
        return true;
  ARelation = 0;
  return false;
}

// Finds a relation of the resource or of a linked one, in the course or, with AParFils, in its
// children. AEtroit only has an effect together with ALarge, where it limits components to
// classes.
bool TRequetesCoursDeRessource::RelationDeRessourceLieeDansCours(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, const TypeRelationsExclues& AExclues,
    bool AParFils, bool AEtroit, bool ALarge, const TypeDomaine& ADomaine, uint32_t ACours,
    uint32_t ANumero, TypeGenreRessource AGenre) {
  // Needed for the early return, and for the case where there is no child or linked resource and
  // the loops never write to it.
  ARelation = 0;
  if (!FCours.ArticleExiste(ACours)) return false;
  bool parents = AGenre == PartieDivision;
  bool composantes = AGenre == TypeGenreRessource::Classe;
  // For a group, ALarge alone takes parents and components, ALarge with AEtroit takes parents
  // only, and without ALarge neither is taken. Rooms get neither in any of these cases.
  if (ALarge) {
    parents = AGenre != Salle;
    composantes = AEtroit ? AGenre == TypeGenreRessource::Classe : AGenre != Salle;
  }
  const std::vector<TypeGenreRessourceEtNumero> liees =
      Liees(ADateEffet, AGenre, ANumero, composantes, parents);
  // For a parent course the children replace it: its own relations are not read, and a parent
  // without children gives false. A course that is not a parent is searched itself even when
  // AParFils is set.
  const std::vector<uint32_t> cours = AParFils && FCours.EstCoursPere(ACours)
                                          ? FCours.NumerosCoursFils(ACours)
                                          : std::vector<uint32_t>{ACours};
  for (uint32_t numero : cours)
    for (const TypeGenreRessourceEtNumero& liee : liees)
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                       numero))
        return true;
  return false;
}

// Variant where the caller chooses every widening flag and can shut out kinds of linked resources.
// It stays on the one course and does not go down to children. The flags arrive as room group,
// groups, parents, components, the reverse of the order Liees takes.
bool TRequetesCoursDeRessource::RelationDeRessourceLieeHorsGenres(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, const TypeRelationsExclues& AExclues,
    TEnsemble<TypeGenreRessource> AGenresExclus, bool AGroupeSallesEntier, bool AAvecGroupes,
    bool AAvecParents, bool AAvecComposantes, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours) {
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents, AAvecGroupes,
             AGroupeSallesEntier)) {
    if (AGenresExclus.Contient(liee.Genre)) continue;
    if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                     ACours))
      return true;
  }
  // Covers an empty list, or one made only of excluded kinds, where no inner search has reset the
  // number.
  ARelation = 0;
  return false;
}

// True when neither the resource nor a linked one is in the course on these weeks.
// ASansComposantes only counts for a group.
bool TRequetesCoursDeRessource::RessourceAbsenteDuCours(const TypeDateEffet& ADateEffet,
                                                        TypeGenreRessource AGenre,
                                                        bool ASansComposantes,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t ACours, uint32_t ANumero) {
  // A multiple room is reported absent without looking at the course's relations.
  if (AGenre == Salle && FSalles.EstSalleMultiple(ANumero)) return true;
  // Components are taken for a group unless refused, for a class without condition, and for a part
  // only while FLiensPossibles is off. Teachers and rooms keep false.
  bool composantes = false;
  if (AGenre == Groupe)
    composantes = !ASansComposantes;
  else if (AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision)
    composantes = !(FLiensPossibles && AGenre == PartieDivision);
  for (const TypeGenreRessourceEtNumero& liee : FRessources.RessourcesLieesEtendues(
           ADateEffet, AGenre, ANumero, composantes, AGenre != Salle, false, false)) {
    // A teacher or room marked multiple does not count as present, so finding one in the course
    // must not end the search with false.
    if ((liee.Genre == Professeur || liee.Genre == Salle) &&
        FRessources.EstRessourceMultiple(liee.Genre, liee.Numero))
      continue;
    uint32_t relation = 0;
    if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, relation, {}, ADomaine, ACours))
      return false;
  }
  return true;
}

// Gives the largest number of matching relations in any one week, not their total. With relations
// on weeks 1 to 10, 5 to 20 and 30 to 40, week 5 has two and no week has three, so the result is
// 2.
int32_t TRequetesCoursDeRessource::NombreMaxRelationsParSemaine(TypeGenreRessource AGenre,
                                                                uint32_t ANumero, bool AAvecLiees,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t ACours) {
  if (ADomaine.EstVide()) return 0;
  std::vector<TypeDomaine> domaines;
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    // With AAvecLiees, relations of linked resources of the same kind count as if they were the
    // resource's own.
    if (ligne.NumeroRessource == ANumero ||
        (AAvecLiees && FRessources.RessourcesDeMemeGenreLiees(kAnneeEntiere, AGenre, ANumero,
                                                              ligne.NumeroRessource)))
      domaines.push_back(ligne.DomaineRelation * ADomaine);
  }
  int32_t maximum = 0;
  // Weeks are counted one at a time because overlaps cannot be read from the domains separately.
  // Only weeks 1 to 52 are considered.
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    const auto nombre = std::count_if(domaines.begin(), domaines.end(),
                                      [&](const TypeDomaine& d) { return d.Contient(semaine); });
    maximum = std::max(maximum, static_cast<int32_t>(nombre));
  }
  return maximum;
}

// Tells whether a link really names a value. Subjects and alternations have a special "empty" row
// with a number of its own, which counts as unset just like 0. For any other field, such as the
// weighting, only 0 means unset.
bool TRequetesCoursDeRessource::ValeurLienRenseignee(TValeurLien AChamp, uint32_t AValeur) const {
  if (AChamp == &TypeRelationCoursRessource::NumeroMatiere)
    return AValeur != 0 && AValeur != FMatieres.MatiereVide();
  if (AChamp == &TypeRelationCoursRessource::NumeroAlternance)
    return AValeur != 0 && AValeur != FAlternances.AlternancePredefinie(OCA_Vide);
  return AValeur != 0;
}

// Appends to AListe the values the course has for the resource, without clearing it and without
// removing duplicates. A parent course gathers from its children, a child gives its own value, and
// an ordinary course prefers the values named on teacher links. Nothing is added for a child or
// ordinary course the resource is not in on these weeks.
void TRequetesCoursDeRessource::ValeursDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre,
    TMembre AChampCours, TValeurLien AChampLien) {
  FCours.VerifierArticleExiste(ACours, false);
  const TypeCours& cours = FCours.Donnees(ACours);
  const uint32_t propre = cours.*AChampCours;
  uint32_t relation = 0;
  // The children are asked without AAjouterPropre; otherwise each child containing the resource
  // would add the parent's value again. The parent adds it once itself, even if the resource is in
  // none of the children.
  if (cours.Parente == CoursPere) {
    for (uint32_t fils : FCours.NumerosCoursFils(ACours))
      ValeursDeCoursPourRessource(ADateEffet, fils, AListe, ADomaine, false, ANumero, AGenre,
                                  AChampCours, AChampLien);
    if (AAjouterPropre) AListe.push_back(propre);
    return;
  }
  // A teacher's linked resources are himself alone: his relations of the course, read once,
  // tell both whether he is in it on the weeks and the values he gives it.
  std::vector<uint32_t> siennes;
  if (AGenre == Professeur) {
    siennes = FRelations.NumerosDeCoursEtRessource(ACours, Professeur, ANumero);
    // all_of is true on an empty list, so a teacher with no relation in the course leaves here as
    // well.
    if (std::all_of(siennes.begin(), siennes.end(), [&](uint32_t ALien) {
          return FRelations.Donnees(ALien).DomaineRelation.EstDisjoint(ADomaine);
        }))
      return;
  } else if (!RelationDeRessourceLieeHorsGenres(ADateEffet, relation, {}, {}, false, false, true,
                                                true, ADomaine, AGenre, ANumero, ACours)) {
    return;
  }
  // Values named on links are ignored for a child. AAjouterPropre here means the value of the
  // parent course, since the child's own has already been added.
  if (cours.Parente == CoursFils) {
    AListe.push_back(propre);
    if (AAjouterPropre && FCours.ArticleExiste(cours.NumeroCoursPere))
      AListe.push_back(FCours.Donnees(cours.NumeroCoursPere).*AChampCours);
    return;
  }
  bool ajoute = false;
  // A room takes no value from teacher links and falls through to the course's own value.
  if (AGenre != Salle) {
    // A teacher sees only the values of his own links. A class, part or group sees those of all
    // the course's teachers on the weeks, since its own relation is not where the value is read.
    const std::vector<uint32_t> relations =
        AGenre == Professeur ? std::move(siennes)
                             : FRelations.NumerosDeCoursEtGenre(ACours, Professeur);
    for (uint32_t lien : relations) {
      const TypeRelationCoursRessource& ligne = FRelations.Donnees(lien);
      const uint32_t valeur = ligne.*AChampLien;
      if (!ValeurLienRenseignee(AChampLien, valeur) || ligne.DomaineRelation.EstDisjoint(ADomaine))
        continue;
      AListe.push_back(valeur);
      ajoute = true;
    }
  }
  // The course's own value stands in when no link named one. With an own value of 5 and links
  // naming 7 and 9, the list gains 7, 9, or 7, 9, 5 with AAjouterPropre; if no link names anything
  // it gains a single 5.
  if (!ajoute || AAjouterPropre) AListe.push_back(propre);
}

// The two member pointers must designate the same notion on the course and on the link, because
// ValeursDeCoursPourRessource mixes their values in one list. The same holds for the two methods
// below.
void TRequetesCoursDeRessource::MatieresDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroMatiere,
                              &TypeRelationCoursRessource::NumeroMatiere);
}

// A weighting has no "empty" row in ValeurLienRenseignee, so every non-zero number on a link
// counts as named.
void TRequetesCoursDeRessource::PonderationsDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroPonderation,
                              &TypeRelationCoursRessource::NumeroPonderation);
}

// Gives the raw alternation numbers, without the simplification AlternanceDeCoursPourRessource can
// apply.
void TRequetesCoursDeRessource::AlternancesDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroAlternance,
                              &TypeRelationCoursRessource::NumeroAlternance);
}

// Reduces the course's values to one. Anything but a teacher gets the course's own value, or 0 if
// it is not in the course on these weeks. A teacher gets the value his links agree on, or the
// course's own if they differ: 7, 7 gives 7, while 7, 9 gives the course's own.
uint32_t TRequetesCoursDeRessource::ValeurDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ANumero,
    TypeGenreRessource AGenre, bool AComposantesPartie, TMembre AChampCours,
    TValeurLien AChampLien) {
  if (AGenre != Professeur) {
    uint32_t relation = 0;
    // A class is found through its components without condition; a part only when the caller asks.
    // The subject query asks for it, the weighting and alternation queries do not.
    const bool composantes =
        AGenre == TypeGenreRessource::Classe || (AComposantesPartie && AGenre == PartieDivision);
    if (!RelationDeRessourceLieeHorsGenres(ADateEffet, relation, {}, {}, false, false,
                                           AGenre == PartieDivision, composantes, ADomaine, AGenre,
                                           ANumero, ACours))
      return 0;
    return FCours.Donnees(ACours).*AChampCours;
  }
  // Must start empty, because the call below appends and the agreement test reads the whole list.
  std::vector<uint32_t> liste;
  ValeursDeCoursPourRessource(kAnneeEntiere, ACours, liste, ADomaine, false, ANumero, AGenre,
                              AChampCours, AChampLien);
  if (liste.empty()) return 0;
  // One value however often it comes, else the course's own; told without a set made per course.
  if (std::all_of(liste.begin(), liste.end(),
                  [&](uint32_t AValeur) { return AValeur == liste.front(); }))
    return liste.front();
  return FCours.Donnees(ACours).*AChampCours;
}

// Passes true for the components of a part, so a part can obtain the subject through a component
// where its weighting and alternation would come back as 0.
uint32_t TRequetesCoursDeRessource::MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                uint32_t ACours,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t ANumero,
                                                                TypeGenreRessource AGenre) {
  return ValeurDeCoursPourRessource(ADateEffet, ACours, ADomaine, ANumero, AGenre, true,
                                    &TypeCours::NumeroMatiere,
                                    &TypeRelationCoursRessource::NumeroMatiere);
}

uint32_t TRequetesCoursDeRessource::PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                    uint32_t ACours,
                                                                    const TypeDomaine& ADomaine,
                                                                    uint32_t ANumero,
                                                                    TypeGenreRessource AGenre) {
  return ValeurDeCoursPourRessource(ADateEffet, ACours, ADomaine, ANumero, AGenre, false,
                                    &TypeCours::NumeroPonderation,
                                    &TypeRelationCoursRessource::NumeroPonderation);
}

// With ASimplifier, returns 0 when the alternation repeats what the course's period already
// expresses. A 0 can therefore also mean that the resource is not in the course or that no
// alternation is set.
uint32_t TRequetesCoursDeRessource::AlternanceDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, bool ASimplifier, const TypeDomaine& ADomaine,
    uint32_t ANumero, TypeGenreRessource AGenre) {
  const uint32_t alternance = ValeurDeCoursPourRessource(
      ADateEffet, ACours, ADomaine, ANumero, AGenre, false, &TypeCours::NumeroAlternance,
      &TypeRelationCoursRessource::NumeroAlternance);
  if (!ASimplifier || alternance == 0 || !FCours.ArticleExiste(ACours)) return alternance;
  const TypeCours& cours = FCours.Donnees(ACours);
  // Simplification needs a course whose potential weeks include all of 1 to 52. With even one of
  // them absent, the alternation is returned unchanged.
  if (!(cours.DomainePotentiel >= SemainesUnACinquanteDeux())) return alternance;
  // An alternation that only says what the course's period already says.
  const auto predefinie = [&](TypeOrigineCreationAlternance AOrigine) {
    const uint32_t numero = FAlternances.AlternancePredefinie(AOrigine);
    return numero != 0 && numero == alternance;
  };
  // This period is settled first and alone: only OCA_Pre_H is redundant with it, and the tests
  // below, which concern the other periods, must not be reached.
  if (cours.Periode == SemaineAB) return predefinie(OCA_Pre_H) ? 0 : alternance;
  if (predefinie(OCA_Pre_Q)) return 0;
  if (cours.Periode == SemaineA && predefinie(OCA_Pre_Q1)) return 0;
  if (cours.Periode == SemaineB && predefinie(OCA_Pre_Q2)) return 0;
  return alternance;
}

// Scales ABase by n/g, the share of the course's weeks that are held, then by p/h, the share of
// ADomaine2 on which the resource attends. With a base of 60 and n=18, g=36, p=9, h=18, the result
// is 60 * 0.5 * 0.5 = 15. A course that does not exist gives a default duration.
TypeDuree TRequetesCoursDeRessource::DureeDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                               uint32_t ACours, int64_t AAlternance,
                                                               const TypeDomaine& ADomaine1,
                                                               const TypeDomaine& ADomaine2,
                                                               TypeDuree ABase, uint32_t ANumero,
                                                               TypeGenreRessource AGenre) {
  if (!FCours.ArticleExiste(ACours)) return TypeDuree();
  const TypeCours& cours = FCours.Donnees(ACours);
  uint32_t alternance = 0;
  // Zero or more imposes an alternation; a negative value asks for the one that applies to the
  // resource. Groups and rooms then take the course's own.
  if (AAlternance >= 0)
    alternance = static_cast<uint32_t>(AAlternance);
  else if (AGenre == Professeur || AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision)
    alternance =
        AlternanceDeCoursPourRessource(kAnneeEntiere, ACours, false, ADomaine2, ANumero, AGenre);
  else
    alternance = cours.NumeroAlternance;
  (void)ADateEffet;
  // An alternation without a row gives 0, which leads to the count by weeks below.
  int64_t n =
      FAlternances.ArticleExiste(alternance) ? FAlternances.Donnees(alternance).Numerateur : 0;
  int64_t g = 0, p = 0, h = 0;
  // Weeks counted for the resource: those where it is in the course, restricted to both domains.
  // It feeds p only, while h is measured on ADomaine2 alone.
  const TypeDomaine f = FRelations.DomaineCoursAvecRessource(AGenre, ANumero, ACours, ADomaine2) *
                        ADomaine2 * ADomaine1;
  bool hebdomadaire = false;
  if (n > 0) {
    g = FRequetesAlternance.NumerateurAlternanceHebdomadaire(cours.DomainePotentiel,
                                                             cours.NumeroCalendrier);
    p = FRequetesAlternance.NumerateurAlternanceHebdomadaire(f, cours.NumeroCalendrier);
    h = FRequetesAlternance.NumerateurAlternanceHebdomadaire(ADomaine2, cours.NumeroCalendrier);
    // Equal numerators cancel out, so both become 1 and the result is ABase * n / h. This includes
    // both being 0, which would otherwise trigger the count by weeks; the flag prevents that.
    if (h > 0 && g == p) {
      g = p = 1;
      hebdomadaire = true;
    }
  }
  // When one term is missing, all four are recomputed as numbers of weeks. Replacing only the
  // missing one would mix alternation numerators and week counts in the same fraction.
  if (!hebdomadaire && (n == 0 || g == 0 || p == 0 || h == 0)) {
    n = FRequetesCours.NombreSemainesDeCours(cours, FAnnee.GetDomaineAnneeScolaire());
    g = FDomaines.NombreSemainesOuvertes(cours.DomainePotentiel);
    p = FDomaines.NombreSemainesOuvertes(f);
    h = FDomaines.NombreSemainesOuvertes(ADomaine2);
  }
  // Both are divisors. A zero p needs no test, as it simply brings the duration to zero.
  if (g == 0 || h == 0) return TypeDuree();
  // The casts keep the division real: as integers, 18 / 36 would give 0.
  return ABase * static_cast<double>(n) / static_cast<double>(g) * static_cast<double>(p) /
         static_cast<double>(h);
}

// Collects the distinct subjects of the resource's courses on these weeks. ASiennes only serves
// for a teacher, whose case is handed over entirely to MatieresDeProfesseur.
TypeEnsembleCardinal TRequetesCoursDeRessource::MatieresDeRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>* ASiennes) {
  if (AGenre == Professeur) return MatieresDeProfesseur(ANumero, AStatuts, ADomaine, ASiennes);
  TypeEnsembleCardinal matieres;
  TypeParentesCours peres;
  // Parent courses are left out of the search, so their subject is not added on top of those of
  // their children.
  peres.Inclure(CoursPere);
  const TypeEnsembleCardinal cours =
      FRelations.CoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, peres, false);
  // Anything but a teacher takes the course's own subject once a resource linked to it is in
  // the course over the weeks. The linked resources do not depend on the course: listed once.
  // Each course here was found through a link of the resource itself over the weeks, so when
  // the resource is among its linked ones (a class, a part, a group) every course qualifies
  // and its links need not be read again.
  std::vector<TypeGenreRessourceEtNumero> liees;
  // The links are listed at the first existing course, so a resource without courses does not cost
  // that look-up.
  bool lieesListees = false;
  bool toutesLiees = false;
  for (uint32_t numero : cours) {
    if (!FCours.ArticleExiste(numero)) continue;
    if (!lieesListees) {
      liees = Liees(ADateEffet, AGenre, ANumero,
                    AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision,
                    AGenre == PartieDivision);
      toutesLiees = std::find(liees.begin(), liees.end(),
                              TypeGenreRessourceEtNumero{AGenre, ANumero}) != liees.end();
      lieesListees = true;
    }
    if (!toutesLiees && !CoursAvecRessourceParmi(numero, liees, ADomaine)) continue;
    const uint32_t matiere = FCours.Donnees(numero).NumeroMatiere;
    // Leaves out both a course without a subject and a subject number that has no row.
    if (matiere != 0 && FMatieres.ArticleExiste(matiere)) matieres.Add(matiere);
  }
  return matieres;
}

// ASiennes, when given, replaces the table read and must hold the relation numbers of this
// teacher: they are not checked against ANumero. Their order does not matter, as they are sorted
// here.
TypeEnsembleCardinal TRequetesCoursDeRessource::MatieresDeProfesseur(
    uint32_t ANumero, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>* ASiennes) {
  // His relations, read once and put in order of course, give each of his courses the subject
  // it has for him (MatiereDeCoursPourRessource) without a look-up of them per course: the one
  // his links meeting the weeks name when they name one alone, else the course's own. A course
  // counts once one of his links meets the weeks; a parent counts through its children, a child
  // with its own subject.
  std::vector<std::pair<uint32_t, uint32_t>> parCours;
  std::vector<uint32_t> lues;
  if (!ASiennes) lues = FRelations.NumerosDeRessource(Professeur, ANumero);
  for (uint32_t relation : ASiennes ? *ASiennes : lues)
    parCours.emplace_back(FRelations.Donnees(relation).NumeroCours, relation);
  // Brings the relations of one course next to each other. The loop below relies on this to cut
  // the list into one run per course.
  std::sort(parCours.begin(), parCours.end());
  TypeEnsembleCardinal matieres;
  for (auto debut = parCours.begin(); debut != parCours.end();) {
    const uint32_t numero = debut->first;
    auto fin = debut;
    while (fin != parCours.end() && fin->first == numero) ++fin;
    const auto siennes = std::span(debut, fin);
    // Moved on before the first continue, otherwise a skipped course would be examined again
    // without end. The span still points into parCours, which no longer changes.
    debut = fin;
    if (!FCours.ArticleExiste(numero)) continue;
    const TypeCours& ligne = FCours.Donnees(numero);
    if (!AStatuts.Contient(ligne.StatutCours) || ligne.Parente == CoursPere) continue;
    bool rencontre = false;
    bool plusieurs = false;
    uint32_t nommee = 0;
    for (const auto& [cours, relation] : siennes) {
      const TypeRelationCoursRessource& lien = FRelations.Donnees(relation);
      if (lien.DomaineRelation.EstDisjoint(ADomaine)) continue;
      rencontre = true;
      // A link on the weeks that names no subject proves presence but does not count as
      // disagreement: links with 7 and with none still give 7.
      if (!ValeurLienRenseignee(&TypeRelationCoursRessource::NumeroMatiere, lien.NumeroMatiere))
        continue;
      // The flag stays set once two subjects differ. With 7, 9, 7 the last value equals the first,
      // and comparing only those two would wrongly find agreement.
      if (nommee != 0 && nommee != lien.NumeroMatiere) plusieurs = true;
      nommee = lien.NumeroMatiere;
    }
    if (!rencontre) continue;
    const uint32_t matiere =
        ligne.Parente != CoursFils && nommee != 0 && !plusieurs ? nommee : ligne.NumeroMatiere;
    if (matiere != 0 && FMatieres.ArticleExiste(matiere)) matieres.Add(matiere);
  }
  return matieres;
}

// Merges the classes placed directly in the course with the classes of its parts. Groups are not
// expanded, so a class present only through a group is not returned.
TypeEnsembleCardinal TRequetesCoursDeRessource::ClassesDeCours(uint32_t ACours,
                                                               const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal classes;
  for (uint32_t relation :
       FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, TypeGenreRessource::Classe, ADomaine))
    classes.Add(FRelations.Donnees(relation).NumeroRessource);
  for (uint32_t relation :
       FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, PartieDivision, ADomaine)) {
    const uint32_t classe = FParties.NumeroClasse(FRelations.Donnees(relation).NumeroRessource);
    // A part may have no class, in which case there is nothing to add.
    if (classe != 0) classes.Add(classe);
  }
  return classes;
}

// Picks the widening flags for course queries. A room with its whole group uses a fixed set of
// flags and ignores AAvecComposantes; otherwise parents are requested for every kind except rooms.
std::vector<TypeGenreRessourceEtNumero> TRequetesCoursDeRessource::RessourcesLieesPourCours(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AAvecComposantes,
    bool AGroupeSallesEntier, uint32_t ANumero) {
  if (AGroupeSallesEntier && AGenre == Salle)
    return Liees(ADateEffet, AGenre, ANumero, true, true, false, true);
  return Liees(ADateEffet, AGenre, ANumero, AAvecComposantes, AGenre != Salle);
}

// Returns relation numbers, not courses, for the resource and its linked ones. The set removes a
// relation reached twice.
TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeRessourceEtLiees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupesSeuls,
    bool AAvecComposantes, bool AGroupeSallesEntier, const TypeDomaine& ADomaine,
    TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  // AGroupesSeuls has no effect unless the resource is itself a group.
  const bool groupesSeuls = AGenre == Groupe && AGroupesSeuls;
  TypeEnsembleCardinal relations;
  for (const TypeGenreRessourceEtNumero& liee : RessourcesLieesPourCours(
           ADateEffet, AGenre, AAvecComposantes, AGroupeSallesEntier, ANumero)) {
    // Keeps either groups alone or everything except groups. For a group without AGroupesSeuls,
    // this leaves out its own relations and keeps those of its linked classes and parts.
    if ((liee.Genre == Groupe) != groupesSeuls) continue;
    for (uint32_t relation :
         FRelations.ListeCoursDeRessource(liee.Genre, liee.Numero, AStatuts, ADomaine, false))
      relations.Add(relation);
  }
  return relations;
}

// Turns the relations into distinct courses. Groups are excluded by the false argument, so a
// course tied to the resource only through a group relation is not in the result.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLiees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupeSallesEntier,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  TypeEnsembleCardinal cours;
  for (uint32_t relation : RelationsDeRessourceEtLiees(
           ADateEffet, AGenre, false, true, AGroupeSallesEntier, ADomaine, AStatuts, ANumero))
    cours.Add(FRelations.NumeroCoursDeRelation(relation));
  return cours;
}

// Maps each course to the weeks on which the resource or a linked one is in it, within ADomaine.
// For weeks 5 to 15, relations on 1 to 10 and 8 to 20 add 5 to 10 and 8 to 15 under the same
// course. The caller owns the returned map.
std::unique_ptr<TDomainePar<uint32_t>> TRequetesCoursDeRessource::DomainesDesCoursDeRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupeSallesEntier,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  auto domaines = std::make_unique<TDomainePar<uint32_t>>();
  for (uint32_t relation : RelationsDeRessourceEtLiees(
           ADateEffet, AGenre, false, true, AGroupeSallesEntier, ADomaine, AStatuts, ANumero)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    domaines->AddDomaine(ligne.NumeroCours, ligne.DomaineRelation * ADomaine);
  }
  return domaines;
}

// Children where the resource is not found are left out, not listed with 0. An empty domain gives
// an empty list.
std::vector<TypeCoursEtNombreRelations> TRequetesCoursDeRessource::NombreRelationsParFils(
    const TypeDateEffet& ADateEffet, uint32_t APere, const TypeDomaine& ADomaine, uint32_t ANumero,
    TypeGenreRessource AGenre) {
  std::vector<TypeCoursEtNombreRelations> resultat;
  if (ADomaine.EstVide()) return resultat;
  for (uint32_t fils : FCours.NumerosCoursFils(APere)) {
    uint32_t relation = 0;
    if (!RelationDeRessourceLieeDansCours(ADateEffet, relation, {}, false, false, false, ADomaine,
                                          fils, ANumero, AGenre))
      continue;
    // The relation found may belong to a linked resource. The count is then made for that one, and
    // relations of other linked resources in the same child are not added to it.
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    resultat.push_back({fils, static_cast<int32_t>(FRelations
                                                       .NumerosDeCoursEtRessourceDansDomaine(
                                                           fils, ligne.GenreRessource,
                                                           ligne.NumeroRessource, ADomaine)
                                                       .size())});
  }
  return resultat;
}

// Gathers the resources of the requested kind that share weeks of the course with the given
// resource or a linked one. If a class attends on weeks 1 to 10 and a room is used on 11 to 20,
// the room is not gathered for that class.
void TRequetesCoursDeRessource::RessourcesDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreDemande,
    TypeEnsemblesRessources& AEnsembles, bool ACumuler, const TypeDomaine& ADomaine,
    bool AGroupeSallesEntier, bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes,
    uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ACours, bool AAvecComposantesGroupes) {
  // With ACumuler the caller's earlier contents stay, which allows several courses to be added up
  // in one result.
  if (!ACumuler) ViderEnsemblesRessources(AEnsembles);
  const auto ajouterComposantes = [&](const TypeEnsembleCardinal& AGroupes) {
    for (uint32_t groupe : AGroupes)
      AjouterRessources(AEnsembles, FComposantes.ListeComposantes(groupe));
  };
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents, AAvecGroupes,
             AGroupeSallesEntier)) {
    // Each linked resource brings its own weeks, and everything gathered in this pass is limited
    // to them.
    const TypeDomaine semaines =
        FRelations.DomaineCoursAvecRessource(liee.Genre, liee.Numero, ACours, ADomaine) * ADomaine;
    if (semaines.EstVide()) continue;
    // Returns the numbers of this pass as well as adding them, so that only the groups just found
    // are expanded and not those accumulated earlier.
    const auto ajouter = [&](TypeGenreRessource AGenreAjoute) {
      const TypeEnsembleCardinal numeros =
          FRelations.RessourcesDeCoursDeGenre(ACours, AGenreAjoute, semaines);
      AEnsembles[AGenreAjoute].Add(numeros);
      return numeros;
    };
    switch (AGenreDemande) {
      case Professeur:
      case Salle:
        ajouter(AGenreDemande);
        break;
      case Groupe: {
        const TypeEnsembleCardinal groupes = ajouter(Groupe);
        if (AAvecComposantesGroupes) ajouterComposantes(groupes);
        break;
      }
      case TypeGenreRessource::Classe:
      case PartieDivision: {
        // Asking for classes or for parts fills both, and the groups too, since a group can bring
        // either. Here the groups are expanded whatever AAvecComposantesGroupes says, so the
        // caller must read only the kinds it wants.
        const TypeEnsembleCardinal groupes = ajouter(Groupe);
        ajouter(TypeGenreRessource::Classe);
        ajouter(PartieDivision);
        ajouterComposantes(groupes);
        break;
      }
    }
  }
}

// Replaces AEnsembles with the course's resources over the school year, then adds the components
// of its groups. A child course also receives the groups of its parent, but not the parent's other
// resources.
void TRequetesCoursDeRessource::RessourcesDeCoursParGenreEtendues(
    uint32_t ACours, TypeEnsemblesRessources& AEnsembles) {
  const TypeDomaine annee = FAnnee.GetDomaineAnneeScolaire();
  AEnsembles = FRelations.RessourcesDeCoursParGenre(ACours, annee);
  if (FCours.EstCoursFils(ACours))
    AEnsembles[Groupe].Add(
        FRelations.RessourcesDeCoursDeGenre(FCours.NumeroCoursPere(ACours), Groupe, annee));
  // A copy is walked because AjouterRessources receives AEnsembles itself and could change the set
  // being read. It is taken after the parent's groups are added, so those are expanded too.
  const TypeEnsembleCardinal groupes = AEnsembles[Groupe];
  for (uint32_t groupe : groupes)
    AjouterRessources(AEnsembles, FComposantes.ListeComposantes(groupe));
}

TypeRessourcesParGenre TRequetesCoursDeRessource::RessourcesParGenreDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeRessourcesParGenre resultat;
  if (!FCours.ArticleExiste(ACours)) return resultat;
  for (TypeGenreRessource genre :
       {Professeur, Groupe, TypeGenreRessource::Classe, PartieDivision, Salle}) {
    const TypeEnsembleCardinal numeros =
        FRelations.RessourcesDeCoursDeGenre(ACours, genre, ADomaine);
    // A kind without resources is not written, so a value to compare through
    // MemesRessourcesParGenre should be built in the same manner, without empty entries.
    if (numeros.Count() > 0) resultat[genre] = numeros.Items();
  }
  return resultat;
}

// Demands equality on every kind: one extra or one missing resource on these weeks is enough for
// false.
bool TRequetesCoursDeRessource::MemesRessourcesParGenre(uint32_t ACours,
                                                        const TypeRessourcesParGenre& ARessources,
                                                        const TypeDomaine& ADomaine) {
  return RessourcesParGenreDeCours(ACours, ADomaine) == ARessources;
}

// Finds the class or part relations that duplicate a group of the same course. Group and component
// are each tested against ADomaine separately: with weeks 1 to 10, a group on 1 to 5 and its class
// on 6 to 10 still match.
TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeComposantesDeGroupes(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal relations;
  if (!EstClasseOuPartie(AGenre)) return relations;
  const TypeEnsembleCardinal groupes =
      FRelations.RessourcesDeCoursDeGenre(ACours, Groupe, ADomaine);
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, AGenre, ADomaine)) {
    const uint32_t numero = FRelations.Donnees(relation).NumeroRessource;
    for (uint32_t groupe : groupes)
      if (FComposantes.EstComposante(groupe, AGenre, numero)) {
        relations.Add(relation);
        // One containing group is enough; the others would add the same relation.
        break;
      }
  }
  return relations;
}

// Returns a mask saying how the component is present over the listed courses: through a group,
// without one, both, or 0 if it is in none. AGroupe is non-zero only if the same group explains
// every presence. Groups 4 and 4 give 4; groups 4 and 6 give 0 with only the group bit; group 4
// then no group gives 0 with both bits.
int32_t TRequetesCoursDeRessource::GroupeDeComposanteDansCours(
    TypeGenreRessource AGenre, uint32_t AComposante, uint32_t& AGroupe, const TypeDomaine& ADomaine,
    const std::vector<uint32_t>& ACours) {
  AGroupe = 0;
  if (!EstClasseOuPartie(AGenre)) return kComposanteSansGroupe;
  const std::vector<uint32_t> groupesDeComposante =
      FComposantes.GroupesDeComposante(AGenre, AComposante);
  int32_t bits = 0;
  bool unSeulGroupe = true;
  for (uint32_t cours : ACours) {
    const uint32_t relation = FRelations.RelationDeCoursEtRessource(cours, AGenre, AComposante);
    // A course the component is not in on these weeks contributes no bit and does not spoil the
    // single group.
    if (relation == 0 || !FRelations.ArticleExiste(relation) ||
        FRelations.Donnees(relation).DomaineRelation.EstDisjoint(ADomaine))
      continue;
    uint32_t trouve = 0;
    // If several of the component's groups are in the course, the first in the list is retained.
    for (uint32_t groupe : groupesDeComposante)
      if (!FRelations.NumerosDeCoursEtRessourceDansDomaine(cours, Groupe, groupe, ADomaine)
               .empty()) {
        trouve = groupe;
        break;
      }
    if (trouve == 0) {
      bits |= kComposanteSansGroupe;
      unSeulGroupe = false;
    } else {
      // The bit tells whether a group has already been recorded, so it must be tested before being
      // set below. Set earlier, the first group would be compared with 0 and taken for a second
      // one.
      if ((bits & kComposanteParGroupe) != 0 && trouve != AGroupe) unSeulGroupe = false;
      if ((bits & kComposanteParGroupe) == 0) AGroupe = trouve;
      bits |= kComposanteParGroupe;
    }
    // With both bits set the single group is already ruled out, so the remaining courses cannot
    // change the answer.
    if (bits == (kComposanteSansGroupe | kComposanteParGroupe)) break;
  }
  if (!unSeulGroupe) AGroupe = 0;
  return bits;
}

// Applies the mask to a single course. AGroupe is the group found, or 0 when the component is
// there without one or not at all.
bool TRequetesCoursDeRessource::ComposanteParGroupeDansCours(TypeGenreRessource AGenre,
                                                             uint32_t AComposante,
                                                             uint32_t& AGroupe,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ACours) {
  return (GroupeDeComposanteDansCours(AGenre, AComposante, AGroupe, ADomaine, {ACours}) &
          kComposanteParGroupe) != 0;
}

// True if at least one week remains where the given resources are in the course and no other
// pupils are. With a given class on weeks 1 to 20 and another on 1 to 10, weeks 11 to 20 remain;
// if the other is also there on 1 to 20, nothing remains and the answer is false.
bool TRequetesCoursDeRessource::RessourcesCouvrentCours(TypeGenreRessource AGenre,
                                                        const std::vector<uint32_t>& ARessources,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t ACours) {
  TypeDomaine semaines;
  // The weeks in which a class or part is there through a given group or class.
  std::map<TypeGenreRessourceEtNumero, TypeDomaine> notees;
  for (uint32_t numero : ARessources) {
    const TypeDomaine avec = FRelations.DomaineCoursAvecRessource(AGenre, numero, ACours, ADomaine);
    semaines.AjouterDomaine(avec);
    // The components of a given group, or the parts of a given class, are the same pupils and must
    // not count as others. A given part has nothing below it to record.
    if (AGenre == Groupe) {
      for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(numero))
        if (EstClasseOuPartie(composante.Genre)) notees[composante].AjouterDomaine(avec);
    } else if (AGenre == TypeGenreRessource::Classe) {
      for (uint32_t partie : FParties.NumerosPartiesDeClasse(numero))
        notees[{PartieDivision, partie}].AjouterDomaine(avec);
    }
  }
  if (semaines.EstVide()) return false;
  // Teachers and rooms bring no pupils: only the other pupil-carrying
  // relations keep the given resources from covering the course.
  for (uint32_t relation : FRelations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    if (!PorteEleves(ligne.GenreRessource)) continue;
    if (ligne.GenreRessource == AGenre && std::find(ARessources.begin(), ARessources.end(),
                                                    ligne.NumeroRessource) != ARessources.end())
      continue;
    // When classes or parts are given, group relations are passed over and only class and part
    // relations can remove weeks.
    if (EstClasseOuPartie(AGenre) && ligne.GenreRessource == Groupe) continue;
    // A copy, because weeks are removed from it next and the table row must stay intact.
    TypeDomaine domaine = ligne.DomaineRelation;
    const auto notee = notees.find({ligne.GenreRessource, ligne.NumeroRessource});
    // Only the weeks explained by a given resource are forgiven. A class in the course on 1 to 20
    // whose given group is there on 1 to 10 still counts as other pupils on 11 to 20.
    if (notee != notees.end()) domaine.EnleverDomaine(notee->second);
    semaines.EnleverDomaine(domaine);
    if (semaines.EstVide()) return false;
  }
  return true;
}

// Counts relations and not distinct rooms: a room tied twice to the course on these weeks counts
// for two.
int32_t TRequetesCoursDeRessource::NombreRelationsSallesDuGroupe(uint32_t ASalle, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal salles;
  // Added explicitly so that the room is counted whether or not the list of linked rooms repeats
  // it.
  salles.Add(ASalle);
  for (const TypeGenreRessourceEtNumero& liee :
       RessourcesLieesPourCours(kAnneeEntiere, Salle, true, true, ASalle))
    salles.Add(liee.Numero);
  int32_t nombre = 0;
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, Salle, ADomaine))
    if (salles.Contains(FRelations.Donnees(relation).NumeroRessource)) ++nombre;
  return nombre;
}

// Tells whether something the parent course has is not found in its children. A course that is not
// a parent has nothing to miss and gives false.
bool TRequetesCoursDeRessource::RessourceManquanteDansFils(const TypeDateEffet& ADateEffet,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ACours, uint32_t ANumero) {
  if (!FCours.EstCoursPere(ACours)) return false;
  const TypeDomaine annee = FAnnee.GetDomaineAnneeScolaire();
  // Rooms are compared by quantity, as one room can be tied several times. If the parent uses it
  // twice in a week and the children's maxima add up to 1, then 1 < 2 and the room is missing. The
  // children's maxima may come from different weeks.
  if (AGenre == Salle) {
    int32_t dansFils = 0;
    for (uint32_t fils : FCours.NumerosCoursFils(ACours))
      dansFils += NombreMaxRelationsParSemaine(Salle, ANumero, false, annee, fils);
    return dansFils < NombreMaxRelationsParSemaine(Salle, ANumero, false, annee, ACours);
  }
  return !RessourceLieeDansCours(ADateEffet, {}, true, true, true, annee, ACours, ANumero, AGenre);
}

// Stops at the first missing resource. Teachers are not examined, and rooms only when AAvecSalles
// is set.
bool TRequetesCoursDeRessource::RessourceManquanteDansFilsDuPere(uint32_t ACours,
                                                                 bool AAvecSalles) {
  for (const TypeGenreRessourceEtNumero& ressource :
       FRelations.RessourcesDeCours(ACours, true, false, TypeDomaine())) {
    if (ressource.Genre == Professeur || (ressource.Genre == Salle && !AAvecSalles)) continue;
    if (RessourceManquanteDansFils(kAnneeEntiere, ressource.Genre, ACours, ressource.Numero))
      return true;
  }
  return false;
}

bool TRequetesCoursDeRessource::CoursPereIncomplet(const TypeCours& ACours,
                                                   bool AAvecControlePeriodes) {
  if (ACours.Parente == CoursPere && RessourceManquanteDansFilsDuPere(ACours.NumeroCoursPere, true))
    return true;
  if (!AAvecControlePeriodes) return false;
  // Reached only if the period check is requested and the first test has not already answered, so
  // the calendar table is not required for the other calls.
  if (FCalendriers == nullptr) throw Exception("Table des calendriers non fournie");
  const TypeDomaine cloturees =
      FDomaines.SemainesPeriodesCloturees(FCalendriers->Rang(ACours.NumeroCalendrier));
  // The emptiness test matters because an empty domain is included in any other, so a course
  // without potential weeks would otherwise be reported as lying entirely in closed periods.
  return !ACours.DomainePotentiel.EstVide() && ACours.DomainePotentiel <= cloturees;
}

// True when the course has exactly one group on these weeks and each of its classes and parts is a
// component of it. The components need not be present: a group alone gives true.
bool TRequetesCoursDeRessource::ComposantesDuGroupeUnique(uint32_t ACours,
                                                          const TypeDomaine& ADomaine) {
  const TypeEnsembleCardinal groupes =
      FRelations.RessourcesDeCoursDeGenre(ACours, Groupe, ADomaine);
  if (groupes.Count() != 1) return false;
  const uint32_t groupe = groupes.GetVal(0);
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, PartieDivision})
    for (uint32_t numero : FRelations.RessourcesDeCoursDeGenre(ACours, genre, ADomaine))
      if (!FComposantes.EstComposante(groupe, genre, numero)) return false;
  return true;
}

// The single group may differ from one period to the next, since each is tested separately. A
// course without periods gives true.
bool TRequetesCoursDeRessource::ComposantesDuGroupeUniqueParPeriode(uint32_t ACours) {
  TypeListeDomaine periodes;
  FRequetesAlternance.DomainesDesPeriodesDeCours(ACours, 0, periodes, TypeDomaine::Plein());
  for (const TypeDomaine& periode : periodes)
    if (!ComposantesDuGroupeUnique(ACours, periode)) return false;
  return true;
}

// Returns the course's only group if its components fill the domain, or 0. It is stricter than
// ComposantesDuGroupeUnique, because every component must be in the course on all the weeks of
// ADomaine.
uint32_t TRequetesCoursDeRessource::GroupeUniqueDeCours(uint32_t ACours,
                                                        const TypeDomaine& ADomaine) {
  const TypeEnsembleCardinal groupes =
      FRelations.RessourcesDeCoursDeGenre(ACours, Groupe, ADomaine);
  if (groupes.Count() != 1) return 0;
  const uint32_t groupe = groupes.GetVal(0);
  const auto toutLeDomaine = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    return FRelations.DomaineCoursAvecRessource(AGenre, ANumero, ACours, ADomaine) >= ADomaine;
  };
  for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(groupe))
    if (!toutLeDomaine(composante.Genre, composante.Numero)) return 0;
  // An outsider disqualifies the group only if it is there on the whole domain. Over weeks 1 to
  // 20, a foreign class on 1 to 10 is tolerated, while on 1 to 20 it gives 0.
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, PartieDivision})
    for (uint32_t numero : FRelations.RessourcesDeCoursDeGenre(ACours, genre, ADomaine))
      if (!FComposantes.EstComposante(groupe, genre, numero) && toutLeDomaine(genre, numero))
        return 0;
  return groupe;
}

// Applies the conditions one after the other: modality, pupils, distribution mode, then teachers.
// AAvecMatieres is only computed at the last step and can be true together with a false result.
bool TRequetesCoursDeRessource::PeutEtreCoEnseignement(uint32_t ACours, const TypeCours& AArticle,
                                                       bool& AAvecMatieres,
                                                       bool AAvecControleGroupe) {
  AAvecMatieres = false;
  if (FRequetesModalite == nullptr) throw Exception("Requêtes des modalités non fournies");
  if (!FRequetesModalite->CoEnseignementDeModalite(AArticle.NumeroModalite)) return false;
  // The pupils must form one unit: either a single complete group, or exactly one class or part
  // counted together. One class plus one part makes 2 and is refused.
  if (AAvecControleGroupe && GroupeUniqueDeCours(ACours, AArticle.DomainePotentiel) == 0 &&
      FRelations.NombreRessourcesDeCoursDeGenre(ACours, TypeGenreRessource::Classe,
                                                AArticle.DomainePotentiel, true) +
              FRelations.NombreRessourcesDeCoursDeGenre(ACours, PartieDivision,
                                                        AArticle.DomainePotentiel, true) !=
          1)
    return false;
  if (AArticle.ModeRepartition != TypeModeRepartition::Aucun) return false;
  // These are relation numbers and not teacher numbers, which is why the lambda below looks up
  // their rows.
  const std::vector<uint32_t> professeurs = FRelations.NumerosDeCoursEtGenreDansDomaine(
      ACours, Professeur, FAnnee.GetDomaineAnneeScolaire());
  if (professeurs.size() < 2) return false;
  const auto propre = [&](uint32_t ARelation) {
    return ValeurLienRenseignee(&TypeRelationCoursRessource::NumeroMatiere,
                                FRelations.Donnees(ARelation).NumeroMatiere);
  };
  AAvecMatieres = std::any_of(professeurs.begin(), professeurs.end(), propre);
  // Subjects on the teacher links are all or nothing. With two links of which one names a subject,
  // AAvecMatieres is true and the result false; with none or both, the result is true.
  return !AAvecMatieres || std::all_of(professeurs.begin(), professeurs.end(), propre);
}

// Lists the siblings that share the course's teacher. A course that is not a child, or has no
// existing parent or no teacher, gives an empty list.
std::vector<uint32_t> TRequetesCoursDeRessource::FreresAvecMemeProfesseur(uint32_t ACours) {
  std::vector<uint32_t> freres;
  if (!FCours.EstCoursFils(ACours)) return freres;
  const TypeCours& cours = FCours.Donnees(ACours);
  if (!FCours.ArticleExiste(cours.NumeroCoursPere)) return freres;
  const TypeEnsembleCardinal professeurs =
      FRelations.RessourcesDeCoursDeGenre(ACours, Professeur, cours.DomainePotentiel);
  if (professeurs.Count() == 0) return freres;
  // Only the first teacher of the set is compared. Siblings that share just another of the
  // course's teachers are not returned.
  const uint32_t professeur = professeurs.GetVal(0);
  // Siblings are searched on the parent's weeks and not on the course's, since they may take place
  // on other weeks than it does.
  const TypeDomaine domainePere = FCours.Donnees(cours.NumeroCoursPere).DomainePotentiel;
  for (uint32_t frere : FCours.CoursFreres(ACours))
    if (RessourceLieeDansCours(kAnneeEntiere, {}, false, false, false, domainePere, frere,
                               professeur, Professeur))
      freres.push_back(frere);
  return freres;
}

// True if all the group's courses are historical or stand in for a historical one, which includes
// a group without courses. ACours is appended to, and on false it may already hold the courses
// accepted before the refusal.
bool TRequetesCoursDeRessource::GroupeDeCoursHistoriques(uint32_t AGroupe,
                                                         std::vector<uint32_t>& ACours) {
  // A set, so that a course tied to the group by several relations is examined and appended only
  // once.
  TypeEnsembleCardinal cours;
  for (uint32_t relation : FRelations.NumerosDeRessource(Groupe, AGroupe))
    cours.Add(FRelations.NumeroCoursDeRelation(relation));
  for (uint32_t numero : cours) {
    switch (FCours.StatutCours(numero)) {
      case EnseignementHistorique:
        break;
      case EnseignementRemplacement:
      case EnseignementAnnule:
      case EnseignementPermanence: {
        // These statuses are judged by the normal course they derive from: without one, or if it
        // is not historical itself, the whole group is refused.
        const uint32_t normal = FSubstituts.CoursNormalDeSubstitut(numero);
        if (normal == 0 || !FCours.ArticleExiste(normal) ||
            FCours.StatutCours(normal) != EnseignementHistorique)
          return false;
        break;
      }
      case EnseignementNormal:
      case ConseilDeClasse:
        return false;
      default:
        StatutCoursNonTraite();
        return false;
    }
    ACours.push_back(numero);
  }
  return true;
}

// Returns the relations of other courses that use the same or linked resources on the weeks of
// ADomaine. They are copies whose DomaineRelation holds only the conflicting weeks, so they must
// not be taken for the stored rows. APlace serves only to derive the day used when comparing
// classes and parts.
std::vector<TypeRelationCoursRessource> TRequetesCoursDeRessource::RelationsEnConflit(
    const TypeDateEffet& ADateEffet, uint32_t ACours, bool ALimiterAuPotentiel,
    bool AGroupeSallesEntier, const TypeDomaine& ADomaine, uint32_t APlace,
    TypeEnsembleStatut AStatuts) {
  std::vector<TypeRelationCoursRessource> resultat;
  if (!FCours.ArticleExiste(ACours)) return resultat;
  const TypeCours& cours = FCours.Donnees(ACours);
  // Weeks to ignore because the course cannot take place on them. It stays empty when no limit is
  // requested, so the subtraction further down changes nothing.
  const TypeDomaine hors = ALimiterAuPotentiel ? ADomaine - cours.DomainePotentiel : TypeDomaine();
  // Also protects the divisions by the number of places per day, here and in the loop.
  const bool avecJour = APlace != kAucunePlace && FPlaces.PlacesParJour() != 0;
  // Whole division gives a day counted from 0: with 20 places per day, place 47 is on day 2.
  const int32_t jour = avecJour ? static_cast<int32_t>(APlace / FPlaces.PlacesParJour()) : 0;
  // Set when the course is neither normal nor a class council, or when one of four particular
  // statuses is requested. It is only passed on to DomaineCommun.
  const bool detaille =
      (cours.StatutCours != EnseignementNormal && cours.StatutCours != ConseilDeClasse) ||
      AStatuts.Contient(EnseignementRemplacement) || AStatuts.Contient(EnseignementAnnule) ||
      AStatuts.Contient(EnseignementPermanence) || AStatuts.Contient(EnseignementHistorique);
  TDomainePar<uint32_t> notees;
  // Notes the conflicts of one pair: the Org side is the resource in the course, the Cousine side
  // the linked resource whose relations are searched. Results gather in notees by relation, so
  // several pairs can contribute weeks to the same one.
  const auto traiter = [&](const UTypeDeuxRessources& ACle, const TypeDomaine& ASemaines) {
    for (uint32_t relation : FRelations.ListeCoursDeRessource(ACle.GenreCousine, ACle.NumeroCousine,
                                                              AStatuts, ASemaines, false)) {
      const TypeRelationCoursRessource& autre = FRelations.Donnees(relation);
      // The course's own relations are not a conflict with itself.
      if (autre.NumeroCours == ACours) continue;
      TypeDomaine semaines = autre.DomaineRelation * ASemaines;
      // Linked classes and parts do not necessarily clash on every shared week. DomaineCommun
      // receives both resources and both days and gives the weeks to keep. Without a known day,
      // all the shared weeks are kept.
      if (avecJour && EstClasseOuPartie(ACle.GenreOrg) && EstClasseOuPartie(autre.GenreRessource)) {
        // Weeks already noted for this relation are taken out first, so DomaineCommun only has to
        // deal with the rest.
        if (FFonctionDomaineLien) semaines.EnleverDomaine(notees.GetDomaine(relation));
        const int32_t jourAutre = static_cast<int32_t>(
            FCours.PlaceReelleDeCours(autre.NumeroCours) / FPlaces.PlacesParJour());
        TypeDomaine communes;
        FRessources.DomaineCommun(ADateEffet, ACle.GenreOrg, ACle.NumeroOrg, jour,
                                  autre.GenreRessource, autre.NumeroRessource, jourAutre, semaines,
                                  cours.NumeroCalendrier, detaille, communes);
        semaines = communes;
      }
      notees.AddDomaine(relation, semaines);
    }
  };
  // Rooms are set aside so that several relations of one room add up their weeks under one key and
  // are searched once per pair after the loop.
  TDomainePar<UTypeDeuxRessources> salles;
  for (uint32_t relation : FRelations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    // A group's own relation is not used as a starting point; only the course's teachers, classes,
    // parts and rooms are.
    if (ligne.GenreRessource == Groupe) continue;
    const TypeDomaine semaines = ligne.DomaineRelation * ADomaine - hors;
    if (semaines.EstVide()) continue;
    for (const TypeGenreRessourceEtNumero& liee : RessourcesLieesPourCours(
             ADateEffet, ligne.GenreRessource, true, AGroupeSallesEntier, ligne.NumeroRessource)) {
      // Both kinds come first, then both numbers, each time with the course's resource before the
      // linked one. Swapping them would make the search start from the wrong resource.
      const UTypeDeuxRessources cle{ligne.GenreRessource, liee.Genre, ligne.NumeroRessource,
                                    liee.Numero};
      if (ligne.GenreRessource == Salle)
        salles.AddDomaine(cle, semaines);
      else
        traiter(cle, semaines);
    }
  }
  for (const auto& [cle, semaines] : salles) traiter(cle, semaines);
  resultat.reserve(static_cast<size_t>(notees.Count()));
  for (const auto& [relation, semaines] : notees) {
    // The copy receives the conflicting weeks in place of its own, leaving the table row as it
    // was.
    TypeRelationCoursRessource copie = FRelations.Donnees(relation);
    copie.DomaineRelation = semaines;
    resultat.push_back(std::move(copie));
  }
  return resultat;
}

// For each part in the other course, finds the children's relations on parts linked to it. A
// relation reached from two different parts is returned twice, each time with the weeks of the
// part that led to it.
std::vector<TypeRelationCoursRessource> TRequetesCoursDeRessource::RelationsDesFilsSurPartiesLiees(
    uint32_t APere, uint32_t AAutreCours, const TypeDomaine& ADomaine) {
  std::vector<TypeRelationCoursRessource> resultat;
  const std::vector<uint32_t> fils = FCours.NumerosCoursFils(APere);
  for (uint32_t partie :
       FRelations.RessourcesDeCoursDeGenre(AAutreCours, PartieDivision, ADomaine)) {
    const TypeDomaine semaines =
        FRelations.DomaineCoursAvecRessource(PartieDivision, partie, AAutreCours, ADomaine);
    if (semaines.EstVide()) continue;
    for (uint32_t liee : FRessources.PartiesLiees(kAnneeEntiere, partie))
      for (uint32_t enfant : fils) {
        // The other course may itself be one of the children, and must not be compared with
        // itself.
        if (enfant == AAutreCours) continue;
        for (uint32_t relation :
             FRelations.NumerosDeCoursEtRessource(enfant, PartieDivision, liee)) {
          TypeRelationCoursRessource copie = FRelations.Donnees(relation);
          // The copy carries the weeks of the part in the other course, not those of the child's
          // relation, and the two are not intersected. If the part is there on 1 to 10 and the
          // child's relation covers 5 to 20, the copy says 1 to 10.
          copie.DomaineRelation = semaines;
          resultat.push_back(std::move(copie));
        }
      }
  }
  return resultat;
}

}  // namespace calvane
