/*
 * Answers questions about linked resources by combining the relation tables with the pupil, place
 * and year queries received at construction. Lists of linked resources come from RessourcesLiees,
 * which dispatches on the kind; the callback, extended and per-kind forms all call it, so a change
 * to its order or flags reaches them too. Questions about weeks enter through DomaineCommun, which
 * settles the cases that need no pupil and hands the remaining weeks to one of two comparison
 * methods, chosen by FMethodeIntervalles. Number 0 means "none" for calendars and for room groups.
 */
#include "schooldata/ressources/Requetes_Ressource.h"

#include <algorithm>
#include <map>
#include <set>

namespace calvane {

namespace {

// Teachers, pupils' resources and rooms never share anything across families.
int32_t FamilleDeGenre(TypeGenreRessource AGenre) {
  // Groups, classes and parts fall in the default family 1, because they can hold the same pupils.
  switch (AGenre) {
    case Professeur:
      return 0;
    case Salle:
      return 2;
    default:
      return 1;
  }
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision;
}

// Puts the numbers in ascending order without duplicates: {7, 3, 7} becomes {3, 7}. The sort has
// to come first, since std::unique only drops equal neighbours.
void Trier(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// A span of dates and the weeks it stands for.
struct TIntervalleSemaines {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  int32_t PremiereSemaine = 0;
  int32_t DerniereSemaine = 0;
};

// Inclusive at both ends: a span 10 to 14 meets 14 to 20 but not 15 to 20.
bool Rencontre(const TIntervalleSemaines& AIntervalle, TDateTime ADebut, TDateTime AFin) {
  return AIntervalle.Fin >= ADebut && AIntervalle.Debut <= AFin;
}

}  // namespace

TRequetesRessource::TRequetesRessource(
    TXiProfesseur& AProfesseurs, TXiGroupe& AGroupes, TXiClasse& AClasses,
    TXiPartieDeClasse& AParties, TXiSalle& ASalles, TXiRelationGroupeComposante& AComposantes,
    TXiRelationPartiesDeClasse& APartiesLiees, TXiRelationSalles& ARelationsSalles,
    TXiRelationRessourceEleve& AMembres, TRequetesDomaines& ADomaines, TRequetesEleve& AEleves,
    TRequetesPlaces& APlaces, TParametresAnnee& AAnnee, const IParametresGrille& AGrille)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FComposantes(AComposantes),
      FPartiesLiees(APartiesLiees),
      FRelationsSalles(ARelationsSalles),
      FMembres(AMembres),
      FDomaines(ADomaines),
      FEleves(AEleves),
      FPlaces(APlaces),
      FAnnee(AAnnee),
      FGrille(AGrille) {}

// Donnees and NumeroClasse are mostly reached through this check or a direct ArticleExiste; a kind
// outside the five listed counts as not existing.
bool TRequetesRessource::Existe(TypeGenreRessource AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case Professeur:
      return FProfesseurs.ArticleExiste(ANumero);
    case Groupe:
      return FGroupes.ArticleExiste(ANumero);
    case TypeGenreRessource::Classe:
      return FClasses.ArticleExiste(ANumero);
    case PartieDivision:
      return FParties.ArticleExiste(ANumero);
    case Salle:
      return FSalles.ArticleExiste(ANumero);
  }
  return false;
}

int32_t TRequetesRessource::NombreDOccurences(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (ANumero == 0 || !Existe(AGenre, ANumero)) return 0;
  // Only teachers and rooms store a count; an existing group, class or part stands for exactly
  // one.
  switch (AGenre) {
    case Professeur:
      return FProfesseurs.Donnees(ANumero).NombreDOccurences;
    case Salle:
      return FSalles.Donnees(ANumero).NombreDOccurences;
    default:
      return 1;
  }
}

bool TRequetesRessource::EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero) {
  // Other kinds count at most 1, so they are answered without touching a table.
  if (AGenre != Professeur && AGenre != Salle) return false;
  return NombreDOccurences(AGenre, ANumero) > 1;
}

uint32_t TRequetesRessource::RessourceVide(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return FProfesseurs.ProfesseurVide;
    case Groupe:
      return FGroupes.NumeroGroupeVide;
    case TypeGenreRessource::Classe:
      return FClasses.NumeroClasseVide;
    case PartieDivision:
      return FParties.NumeroPartieVide;
    case Salle:
      return FSalles.SalleVide();
  }
  // Reached only by a kind value outside the five cases.
  return 0;
}

// Handles classes and parts; other kinds, groups included, give 0. A part recurses once, into the
// class branch, where the existence check also covers a part whose class row is absent.
uint32_t TRequetesRessource::CalendrierDeComposante(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (ANumero == 0 || !Existe(AGenre, ANumero)) return 0;
  if (AGenre == TypeGenreRessource::Classe)
    return FClasses.Donnees(ANumero).NumeroCalendrierPreferentiel;
  if (AGenre == PartieDivision)
    return CalendrierDeComposante(TypeGenreRessource::Classe, FParties.NumeroClasse(ANumero));
  return 0;
}

uint32_t TRequetesRessource::CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (AGenre != Groupe) return CalendrierDeComposante(AGenre, ANumero);
  if (ANumero == 0 || !Existe(AGenre, ANumero)) return 0;
  // The set folds equal calendars together and components without one are left out, so they do not
  // count as disagreement: 4, 0, 4 gives 4, while 4 and 5 give 0, as does a group where no
  // component has a calendar.
  std::set<uint32_t> calendriers;
  for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(ANumero)) {
    const uint32_t calendrier = CalendrierDeComposante(composante.Genre, composante.Numero);
    if (calendrier != 0) calendriers.insert(calendrier);
  }
  return calendriers.size() == 1 ? *calendriers.begin() : 0;
}

std::vector<uint32_t> TRequetesRessource::GroupesDePartie(uint32_t APartie) {
  std::vector<uint32_t> groupes = FComposantes.GroupesDeComposante(PartieDivision, APartie);
  Trier(groupes);
  return groupes;
}

// Collects the groups that hold the class itself and those that hold one of its parts. A group
// holding two parts of the class is found twice, and Trier reduces it to one entry.
std::vector<uint32_t> TRequetesRessource::GroupesDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> groupes =
      FComposantes.GroupesDeComposante(TypeGenreRessource::Classe, AClasse);
  for (uint32_t partie : FParties.NumerosPartiesDeClasse(AClasse))
    for (uint32_t groupe : FComposantes.GroupesDeComposante(PartieDivision, partie))
      groupes.push_back(groupe);
  Trier(groupes);
  return groupes;
}

bool TRequetesRessource::EstSalleMultiple(uint32_t ASalle) const {
  return FSalles.ArticleExiste(ASalle) && FSalles.Donnees(ASalle).NombreDOccurences > 1;
}

// Adds the rooms below a group but not the group itself, which is left to the caller. The walk
// stops at the second level and a group found there is neither listed nor opened, so it ends
// whatever the relations contain.
void TRequetesRessource::AjouterSallesDeGroupe(uint32_t AGroupe,
                                               TypeListeGenreRessourceEtNumero& AListe) {
  std::vector<uint32_t> membres = FRelationsSalles.SallesMembres(AGroupe);
  Trier(membres);
  for (uint32_t membre : membres) {
    AListe.Ajouter({Salle, membre});
    if (!EstSalleMultiple(membre)) continue;
    // One level down: the simple rooms of a member that is itself a group.
    std::vector<uint32_t> sousMembres = FRelationsSalles.SallesMembres(membre);
    Trier(sousMembres);
    for (uint32_t sousMembre : sousMembres)
      if (!EstSalleMultiple(sousMembre)) AListe.Ajouter({Salle, sousMembre});
  }
}

// The flags decide between the room, its parent and their members. With room 12 in group 40, whose
// members are 12 and 13: parents and components give 40, 12, 13; parents alone give 40, 12;
// components alone give 12.
void TRequetesRessource::SallesLiees(uint32_t ASalle, bool AAvecComposantes, bool AAvecParents,
                                     bool AGroupeSallesEntier,
                                     TypeListeGenreRessourceEtNumero& AListe) {
  const bool multiple = EstSalleMultiple(ASalle);
  const uint32_t parent = FRelationsSalles.GroupeDeSalle(ASalle);
  // A simple room outside any group has nothing to link, whatever the flags. Past this point a
  // room that is not multiple has a non-zero parent.
  if (!multiple && parent == 0) {
    AListe.Ajouter({Salle, ASalle});
    return;
  }
  // The whole-group request starts from the root and takes precedence over the parent and
  // component flags.
  if (AGroupeSallesEntier) {
    const uint32_t racine = FRelationsSalles.RacineDeSalle(ASalle);
    AListe.Ajouter({Salle, racine});
    AjouterSallesDeGroupe(racine, AListe);
    return;
  }
  if (AAvecParents && parent != 0) AListe.Ajouter({Salle, parent});
  // A simple room has components to show only through its parent, so without AAvecParents it goes
  // to the last branch and is listed alone.
  if (AAvecComposantes && (AAvecParents || multiple)) {
    if (multiple) {
      AListe.Ajouter({Salle, ASalle});
      AjouterSallesDeGroupe(ASalle, AListe);
    } else {
      // The room is not added separately here: it comes in as one of its parent's members. The
      // parent is non-zero because of the early return above.
      AjouterSallesDeGroupe(parent, AListe);
    }
  } else {
    AListe.Ajouter({Salle, ASalle});
  }
}

// The returned function captures this pointer, so it must not be called after this object is
// destroyed. It queries the tables at each call and builds a fresh list each time.
TFonctionRessourcesLiees TRequetesRessource::FonctionRessourcesLiees() {
  return [this](const TypeDemandeRessourcesLiees& ADemande) {
    TypeListeGenreRessourceEtNumero liste;
    // Four bool parameters follow one another here, and a swapped pair would still compile; keep
    // them in the order of the declaration.
    RessourcesLiees(ADemande.DateEffet, ADemande.Genre, ADemande.Numero, ADemande.AvecComposantes,
                    ADemande.AvecParents, ADemande.AvecGroupes, ADemande.GroupeDeSallesEntier,
                    liste);
    return liste.VersTableau();
  };
}

// Replaces the content of AListe, so callers that accumulate must copy between calls. ANumero is
// listed without checking that its row exists. A flag that has no meaning for a kind is ignored,
// for instance all of them for a teacher, and ADateEffet matters only for a part asked with its
// components.
void TRequetesRessource::RessourcesLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                         uint32_t ANumero, bool AAvecComposantes, bool AAvecParents,
                                         bool AAvecGroupes, bool AGroupeSallesEntier,
                                         TypeListeGenreRessourceEtNumero& AListe) {
  AListe.Vider();
  switch (AGenre) {
    case Professeur:
      AListe.Ajouter({AGenre, ANumero});
      break;
    case Groupe:
      AListe.Ajouter({AGenre, ANumero});
      if (AAvecComposantes)
        for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(ANumero))
          AListe.Ajouter(composante);
      break;
    case TypeGenreRessource::Classe:
      AListe.Ajouter({AGenre, ANumero});
      // The class comes first, then its groups, then its parts, both in ascending order.
      if (AAvecGroupes)
        for (uint32_t groupe : GroupesDeClasse(ANumero)) AListe.Ajouter({Groupe, groupe});
      if (AAvecComposantes) {
        std::vector<uint32_t> parties = FParties.NumerosPartiesDeClasse(ANumero);
        Trier(parties);
        for (uint32_t partie : parties) AListe.Ajouter({PartieDivision, partie});
      }
      break;
    case PartieDivision:
      // A part is preceded by its groups and its class, and followed by the parts linked to it, so
      // the resource asked for is not necessarily the first entry.
      if (AAvecGroupes)
        for (uint32_t groupe : GroupesDePartie(ANumero)) AListe.Ajouter({Groupe, groupe});
      if (AAvecParents && FParties.ArticleExiste(ANumero))
        AListe.Ajouter({TypeGenreRessource::Classe, FParties.NumeroClasse(ANumero)});
      AListe.Ajouter({AGenre, ANumero});
      if (AAvecComposantes)
        for (uint32_t partie : PartiesLiees(ADateEffet, ANumero))
          AListe.Ajouter({PartieDivision, partie});
      break;
    case Salle:
      SallesLiees(ANumero, AAvecComposantes, AAvecParents, AGroupeSallesEntier, AListe);
      break;
  }
}

std::vector<TypeGenreRessourceEtNumero> TRequetesRessource::RessourcesLieesEtendues(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    bool AAvecComposantes, bool AAvecParents, bool AAvecGroupes, bool AGroupeSallesEntier) {
  TypeListeGenreRessourceEtNumero liste;
  RessourcesLiees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents, AAvecGroupes,
                  AGroupeSallesEntier, liste);
  // Other requests keep the order of RessourcesLiees; only the expansion below goes through the
  // set.
  if (AGenre != Groupe || !AAvecComposantes) return liste.VersTableau();
  TypeEnsembleGenreRessourceEtNumero ensemble;
  TypeListeGenreRessourceEtNumero expansion;
  for (const TypeGenreRessourceEtNumero& ressource : liste.VersTableau()) {
    ensemble.Ajouter(ressource);
    // The group is already in the set and its components are the rest of this list, so expanding
    // it again would bring nothing new.
    if (ressource == TypeGenreRessourceEtNumero{AGenre, ANumero}) continue;
    // Components are expanded with their own parents and components whatever AAvecParents says. A
    // group made of part 8 of class 2 therefore also yields class 2 and the parts linked to part
    // 8. The call empties expansion first, which lets one list serve every turn.
    RessourcesLiees(ADateEffet, ressource.Genre, ressource.Numero, true, true, AAvecGroupes, false,
                    expansion);
    for (const TypeGenreRessourceEtNumero& liee : expansion.VersTableau()) ensemble.Ajouter(liee);
  }
  return ensemble.VersTableau();
}

void TRequetesRessource::RessourcesLieesParGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeEnsemblesRessources& AEnsembles) {
  ViderEnsemblesRessources(AEnsembles);
  TypeListeGenreRessourceEtNumero liste;
  // Parts are listed only for a class, groups only for a class or a part, and parents never. A
  // part is thus asked without its components, which is why the default date is passed without
  // being read.
  RessourcesLiees(TypeDateEffet{}, AGenre, ANumero, AGenre == TypeGenreRessource::Classe, false,
                  EstClasseOuPartie(AGenre), false, liste);
  for (const TypeGenreRessourceEtNumero& ressource : liste.VersTableau())
    AEnsembles[ressource.Genre].Add(ressource.Numero);
  // GroupesDeClasse already holds the groups of the class's parts.
}

// Symmetric use is expected by the callers, which pass the two parts in either order.
bool TRequetesRessource::PartiesPartagentEleves(const TypeDateEffet& ADateEffet, uint32_t APartie1,
                                                uint32_t APartie2) {
  return FEleves.PartiesLiees(ADateEffet, APartie1, APartie2);
}

std::vector<uint32_t> TRequetesRessource::PartiesLiees(const TypeDateEffet& ADateEffet,
                                                       uint32_t APartie) {
  // A part can be both recorded as linked and found through a shared pupil; Trier keeps it once.
  std::vector<uint32_t> parties = FPartiesLiees.PartiesLieesA(APartie);
  for (uint32_t autre : FParties.AutresPartiesDeClasse(APartie))
    if (PartiesPartagentEleves(ADateEffet, APartie, autre)) parties.push_back(autre);
  Trier(parties);
  return parties;
}

// Resources of different families never overlap, and a resource overlaps itself. Two different
// groups, two different classes or two different teachers answer false, even where two groups have
// a component in common.
bool TRequetesRessource::RessourcesSeRecouvrent(const TypeDateEffet& ADateEffet,
                                                TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                TypeGenreRessource AGenre2, uint32_t ANumero2) {
  if (FamilleDeGenre(AGenre1) != FamilleDeGenre(AGenre2)) return false;
  if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
  switch (AGenre1) {
    case Groupe:
      return EstClasseOuPartie(AGenre2) && FComposantes.EstComposante(ANumero1, AGenre2, ANumero2);
    case TypeGenreRessource::Classe:
      if (AGenre2 == Groupe) return FComposantes.EstComposante(ANumero2, AGenre1, ANumero1);
      if (AGenre2 == PartieDivision)
        return FParties.ArticleExiste(ANumero2) && FParties.NumeroClasse(ANumero2) == ANumero1;
      return false;
    case PartieDivision:
      if (AGenre2 == Groupe) return FComposantes.EstComposante(ANumero2, AGenre1, ANumero1);
      if (AGenre2 == TypeGenreRessource::Classe)
        return FParties.ArticleExiste(ANumero1) && FParties.NumeroClasse(ANumero1) == ANumero2;
      // Both kinds are parts here, the other kinds of the family having returned above. The
      // recorded link is tested first, so pupils are compared only when there is none.
      return FPartiesLiees.SontLiees(ANumero1, ANumero2) ||
             PartiesPartagentEleves(ADateEffet, ANumero1, ANumero2);
    case Salle:
      // Either room may be the group, so the relation is tried in both directions.
      return FRelationsSalles.EstDansGroupe(ANumero1, ANumero2) ||
             FRelationsSalles.EstDansGroupe(ANumero2, ANumero1);
    case Professeur:
      return false;
  }
  return false;
}

// For rooms the order of the numbers counts: ANumero1 must be the direct or the root group of
// ANumero2, and a group in between is not recognised. The zero test is needed because
// GroupeDeSalle gives 0 for a room without a group, which would otherwise match ANumero1 = 0.
bool TRequetesRessource::RessourcesDeMemeGenreLiees(const TypeDateEffet& ADateEffet,
                                                    TypeGenreRessource AGenre, uint32_t ANumero1,
                                                    uint32_t ANumero2) {
  if (AGenre == PartieDivision)
    return FPartiesLiees.SontLiees(ANumero1, ANumero2) ||
           PartiesPartagentEleves(ADateEffet, ANumero1, ANumero2);
  if (AGenre == Salle)
    return ANumero1 != 0 && (FRelationsSalles.GroupeDeSalle(ANumero2) == ANumero1 ||
                             FRelationsSalles.GroupeRacineDeSalle(ANumero2) == ANumero1);
  return false;
}

// With 50 places a week and 10 a day this gives 5, one more than the last of the day ranks 0 to 4.
// An empty grid gives 0 instead of dividing by zero.
int32_t TRequetesRessource::JourSemaineEntiere() const {
  const uint32_t parJour = FGrille.GetPlacesParJour();
  return parJour == 0 ? 0 : static_cast<int32_t>(FGrille.GetPlacesParSemaine() / parJour);
}

// Accepts the pair in either order, and checks the part's row before reading its class.
bool TRequetesRessource::ClasseEtSaPartie(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                          TypeGenreRessource AGenre2, uint32_t ANumero2) const {
  if (AGenre1 == TypeGenreRessource::Classe && AGenre2 == PartieDivision)
    return FParties.ArticleExiste(ANumero2) && FParties.NumeroClasse(ANumero2) == ANumero1;
  if (AGenre1 == PartieDivision && AGenre2 == TypeGenreRessource::Classe)
    return FParties.ArticleExiste(ANumero1) && FParties.NumeroClasse(ANumero1) == ANumero2;
  return false;
}

// Not symmetric: only AGenre1 is tested for being a class or a part, and any other kind there
// gives the whole domain. AResultat must be a different object from ADomaine, since it is emptied
// before ADomaine is read again.
void TRequetesRessource::DomaineCommun(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre1,
                                       uint32_t ANumero1, int32_t AJour1,
                                       TypeGenreRessource AGenre2, uint32_t ANumero2,
                                       int32_t AJour2, const TypeDomaine& ADomaine,
                                       uint32_t ACalendrier, bool ADetaille,
                                       TypeDomaine& AResultat) {
  (void)ADateEffet;
  const int32_t semaineEntiere = JourSemaineEntiere();
  const bool memeRessource = AGenre1 == AGenre2 && ANumero1 == ANumero2;
  // These pairs share pupils by construction, or are not compared through pupils at all, so the
  // domain is returned as it came.
  if (!EstClasseOuPartie(AGenre1) ||
      (memeRessource &&
       (AJour1 == AJour2 || AJour1 == semaineEntiere || AJour2 == semaineEntiere)) ||
      ClasseEtSaPartie(AGenre1, ANumero1, AGenre2, ANumero2)) {
    AResultat = ADomaine;
    return;
  }
  AResultat.Vider();
  if (memeRessource || (AGenre1 == PartieDivision && AGenre2 == PartieDivision &&
                        FPartiesLiees.SontLiees(ANumero1, ANumero2))) {
    AResultat = ADomaine;
    return;
  }
  const bool deuxParties = AGenre1 == PartieDivision && AGenre2 == PartieDivision;
  // Without detail only two parts go on to a comparison of pupils; any other pair still here keeps
  // the empty result.
  if (!ADetaille && !deuxParties) return;
  TypeDomaine semaines;
  if (ADetaille) {
    semaines = FAnnee.GetDomaineAnneeScolaire() * ADomaine;
  } else {
    TypeDomaine touchees;
    // Without detail the search widens to the whole periods that the domain touches. If ADomaine
    // is week 10 and its period covers weeks 8 to 14, a pupil shared in week 12 is enough to
    // return week 10.
    FDomaines.DomaineDesPeriodesTouchees(ADomaine, ACalendrier, touchees);
    semaines = FAnnee.GetDomaineAnneeScolaire() * touchees;
  }
  if (FMethodeIntervalles) {
    DomaineCommunParIntervalles(AGenre1, ANumero1, AJour1, AGenre2, ANumero2, AJour2, semaines,
                                ADetaille, AResultat);
    // The interval method answers with the widened weeks, so a non-empty answer is turned back
    // into the domain that was asked for.
    if (!ADetaille && !AResultat.EstVide()) AResultat = ADomaine;
  } else {
    DomaineCommunParSemaines(AGenre1, ANumero1, AJour1, AGenre2, ANumero2, AJour2, semaines,
                             ADomaine, ADetaille, AResultat);
  }
}

void TRequetesRessource::DomaineLienStd(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                        TypeDomaine& ADomaine, bool APourSubstitut,
                                        uint32_t ANumeroCalendrier,
                                        const TypeDomaine& ADomaineSource, int32_t AJour,
                                        uint32_t ANumeroRessource,
                                        TypeGenreRessource AGenreRessource, int32_t AJourEvalue,
                                        uint32_t ANumeroEvalue) {
  // The evaluated resource goes first, because DomaineCommun tests the kind of its first resource
  // only. The substitute flag becomes ADetaille.
  DomaineCommun(ADateEffet, AGenre, ANumeroEvalue, AJourEvalue, AGenreRessource, ANumeroRessource,
                AJour, ADomaineSource, ANumeroCalendrier, APourSubstitut, ADomaine);
}

// Compares the pupils of both resources for each week in turn, and adds to AResultat, which
// DomaineCommun has emptied beforehand.
void TRequetesRessource::DomaineCommunParSemaines(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                  int32_t AJour1, TypeGenreRessource AGenre2,
                                                  uint32_t ANumero2, int32_t AJour2,
                                                  const TypeDomaine& ASemaines,
                                                  const TypeDomaine& ADomaine, bool ADetaille,
                                                  TypeDomaine& AResultat) {
  const int32_t semaineEntiere = JourSemaineEntiere();
  const bool entiere = AJour1 == semaineEntiere || AJour2 == semaineEntiere;
  for (int32_t semaine = 1; semaine <= 55; ++semaine) {
    if (!ASemaines.Contient(semaine)) continue;
    TDateTime debut1, fin1, debut2, fin2;
    // One whole-week day is enough to compare both resources over the full week. Otherwise each is
    // read on its own day, so a pupil who changes during the week is seen where he is on that day.
    if (entiere) {
      debut1 = debut2 = FAnnee.DateDebutSemaine(semaine);
      fin1 = fin2 = FAnnee.DateFinSemaine(semaine);
    } else {
      debut1 = fin1 = FPlaces.DateDuJourOuvre(AJour1, semaine);
      debut2 = fin2 = FPlaces.DateDuJourOuvre(AJour2, semaine);
    }
    const TypeEnsembleCardinal eleves1 =
        FEleves.ElevesDeRessource(AGenre1, ANumero1, debut1, fin1, 0);
    // No pupil on the first side settles the week and saves the second lookup.
    if (eleves1.Count() == 0) continue;
    const TypeEnsembleCardinal eleves2 =
        FEleves.ElevesDeRessource(AGenre2, ANumero2, debut2, fin2, 0);
    if (!eleves1.Intersects(eleves2)) continue;
    AResultat.AjouterSemaine(semaine);
    if (!ADetaille) {
      // One shared week is enough: the week just added is overwritten by the full source domain,
      // not by the widened ASemaines.
      AResultat = ADomaine;
      return;
    }
  }
}

// Starts from the membership rows of resource 1 and looks for the same pupil in resource 2,
// instead of building pupil sets for each week. The two interval lists run in parallel: the same
// index means the same weeks in both, and starts ascend, which the loops below rely on.
void TRequetesRessource::DomaineCommunParIntervalles(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                     int32_t AJour1, TypeGenreRessource AGenre2,
                                                     uint32_t ANumero2, int32_t AJour2,
                                                     const TypeDomaine& ASemaines, bool ADetaille,
                                                     TypeDomaine& AResultat) {
  // PremiereSemaine and front() below need at least one week.
  if (ASemaines.EstVide()) return;
  const int32_t semaineEntiere = JourSemaineEntiere();
  std::vector<TIntervalleSemaines> intervalles1, intervalles2;
  if (AJour1 == semaineEntiere || AJour2 == semaineEntiere) {
    // Runs of consecutive weeks give one interval each, the same for both.
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!ASemaines.Contient(semaine)) continue;
      // Weeks 3, 4, 5 and 8 give two intervals, 3 to 5 and 8 alone.
      if (!intervalles1.empty() && intervalles1.back().DerniereSemaine == semaine - 1) {
        intervalles1.back().DerniereSemaine = semaine;
        intervalles1.back().Fin = FAnnee.DateFinSemaine(semaine);
      } else {
        intervalles1.push_back(
            {FAnnee.DateDebutSemaine(semaine), FAnnee.DateFinSemaine(semaine), semaine, semaine});
      }
    }
    intervalles2 = intervalles1;
  } else {
    const int32_t premiere = ASemaines.PremiereSemaine();
    const TDateTime date1 = FPlaces.DateDuJourOuvre(AJour1, premiere);
    const TDateTime date2 = FPlaces.DateDuJourOuvre(AJour2, premiere);
    for (int32_t semaine = premiere; semaine <= 55; ++semaine) {
      if (!ASemaines.Contient(semaine)) continue;
      // Only the first week's dates are looked up; later ones are offset in days, so with a first
      // week 10, week 12 lies 14 days further.
      const double decalage = 7.0 * (semaine - premiere);
      intervalles1.push_back({date1 + decalage, date1 + decalage, semaine, semaine});
      intervalles2.push_back({date2 + decalage, date2 + decalage, semaine, semaine});
    }
  }
  const TDateTime debutPremier = intervalles1.front().Debut;
  for (uint32_t relation : FMembres.RelationsDeRessource(ANumero1, AGenre1)) {
    const TypeRelationRessourceEleve& membre = FMembres.Donnees(relation);
    if (membre.DateFin < debutPremier) continue;
    // Indexes of the intervals during which this pupil belongs to resource 1; only those are tried
    // against resource 2.
    std::vector<size_t> choisis;
    for (size_t i = 0; i < intervalles1.size(); ++i) {
      // Later intervals start later still, so none of them can meet this membership.
      if (intervalles1[i].Debut > membre.DateFin) break;
      if (Rencontre(intervalles1[i], membre.DateDebut, membre.DateFin)) choisis.push_back(i);
    }
    if (choisis.empty()) continue;
    // All the pupil's memberships of resource 2 are requested, without narrowing the dates, since
    // each is checked against the chosen intervals just below.
    for (uint32_t relation2 : FMembres.RelationsDEleveEtRessource(membre.NumeroEleve, AGenre2,
                                                                  ANumero2, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& membre2 = FMembres.Donnees(relation2);
      for (size_t i : choisis) {
        if (intervalles2[i].Debut > membre2.DateFin) break;
        if (!Rencontre(intervalles2[i], membre2.DateDebut, membre2.DateFin)) continue;
        if (!ADetaille) {
          // Any non-empty result would do here, as DomaineCommun replaces it with the requested
          // domain.
          AResultat = ASemaines;
          return;
        }
        AResultat.AjouterIntervalle(intervalles2[i].PremiereSemaine,
                                    intervalles2[i].DerniereSemaine);
      }
    }
  }
}

}  // namespace calvane
