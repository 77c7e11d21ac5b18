/*
 * Writes throw-away courses, course-resource relations and right precisions into the in-memory
 * tables for a trial, and takes them out again. Courses and substitutes go through the base's
 * services when it lists them and straight to the tables otherwise; relations are written to their
 * own table in both cases. No counter of temporary identifiers is kept: the next free one is read
 * from the table itself just before a row is created. CreerCoursTmpAvecRessources builds on the
 * rest, making the substitute first because its relations need the course number. A caller opens a
 * TEssaiAnnule before creating rows and hands it the course numbers, so that its destructor can
 * undo them.
 */
#include "timetable/temporaires/MrvCoursTemporaires.h"

#include <functional>

#include "foundation/xi/IndexXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

namespace calvane {

namespace {

// Whether the course holds the resource, or one linked to it, on the weeks;
// two class parts are linked by the pupils they share over those weeks' dates.
bool RessourcePresente(TBaseXiMrv& ABase, uint32_t ACours, TypeGenreRessource AGenre,
                       uint32_t ANumero, const TypeDomaine& ADomaine) {
  // Rooms and other kinds without a link rule below match on the exact resource alone; classes and
  // class parts also match through each other.
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  std::vector<uint32_t> partiesLiees;
  // The parts sharing pupils are looked up once, before the loop, and only for a class part while
  // the base does not allow links inside courses. Without the request object the list stays empty,
  // so two different parts never count as linked.
  if (AGenre == PartieDivision && !ABase.OptionsRequetes().LiensPossiblesDansCoursEtGroupe)
    if (auto* ressources = ABase.Requetes<TRequetesRessource>()) {
      const TParametresAnnee* annee = ABase.Blocs().Annee;
      // The weeks are turned into dates through the year's parameters; with no year loaded, a
      // default date range is passed instead.
      partiesLiees = ressources->PartiesLiees(
          annee ? annee->DateEffetDomaine(ADomaine) : TypeDateEffet{}, ANumero);
    }
  for (uint32_t relation : relations.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    // A relation on other weeks does not count: one held on weeks 1 to 10 is no obstacle to a
    // request for weeks 11 to 20.
    if ((ligne.DomaineRelation * ADomaine).EstVide()) continue;
    if (ligne.GenreRessource == AGenre && ligne.NumeroRessource == ANumero) return true;
    // A class is present through one of its parts: asked for class 5, a relation to part 12 whose
    // NumeroClasse is 5 answers true. The part's existence is tested before its row is read.
    if (AGenre == Classe && ligne.GenreRessource == PartieDivision &&
        parties.ArticleExiste(ligne.NumeroRessource) &&
        parties.Donnees(ligne.NumeroRessource).NumeroClasse == ANumero)
      return true;
    // The reverse link: asked for part 12 of class 5, a relation to the whole class 5 answers
    // true.
    if (AGenre == PartieDivision && ligne.GenreRessource == Classe &&
        parties.ArticleExiste(ANumero) &&
        parties.Donnees(ANumero).NumeroClasse == ligne.NumeroRessource)
      return true;
    if (AGenre == PartieDivision && ligne.GenreRessource == PartieDivision)
      for (uint32_t liee : partiesLiees)
        if (liee == ligne.NumeroRessource) return true;
  }
  return false;
}

// Exact relation on any weeks, with no link followed, unlike RessourcePresente, which looks at the
// weeks and at linked classes and parts.
bool ARelationAvec(TBaseXiMrv& ABase, uint32_t ACours, TypeGenreRessource AGenre,
                   uint32_t ANumero) {
  return !TableDeBase<TXiRelationCoursRessource>(ABase)
              .NumerosDeCoursEtRessource(ACours, AGenre, ANumero)
              .empty();
}

}  // namespace

// Nothing is reserved here: two calls with no creation between them give the same identifier, so
// the row must be created before the next one is asked for. Three ways are tried, from the
// cheapest to the slowest: two reads at known ranks, a halving search, then a walk down from the
// top.
uint32_t PremierIdentTemporaireLibre(TXiClientServeur_& ATable) {
  constexpr uint32_t kHaut = 0xFFFFFFFFu;
  // Temporary rows take identifiers down from the top, so the ones in use sit side by side in
  // the identifier index, kHaut last, then kHaut - 1 just before it, and so on: with unique
  // identifiers, the entry k places before kHaut's holds kHaut - k while none above it is free,
  // and another from the first free one on. Halving over those places finds it in a few
  // look-ups, where trying each identifier down from the top made a trial of n temporary rows
  // cost n² look-ups.
  TIndexComparaison_* index = ATable.IndexIdent();
  // Both fast ways count places in the index as if they were identifiers, which holds only when no
  // identifier appears twice.
  const bool unique = index && index->EstUnique();
  if (unique) {
    // The index compares identifiers as signed numbers: the temporary ones lead it, kHaut the
    // last of them. When the first entry's identifier and kHaut's entry span as many places as
    // identifiers, the run between them is whole, and the free identifier is the one just
    // below the first: two reads at known places, where a trial creates a row per candidate.
    // That identifier sorts before the first entry, so no row holds it: a run of that length
    // has fewer rows than the signed order's temporary range, and the identifier stays in it.
    const int32_t nombre = index->Nombre();
    // An empty index has no rank 1 to read.
    if (nombre > 0) {
      const uint32_t premier = ATable.IdentDeNumero(index->NumeroParRang(1));
      const uint32_t etendue = kHaut - premier;
      // With identifiers FFFFFFFD, FFFFFFFE, FFFFFFFF, 5 and 9, premier is FFFFFFFD and etendue 2;
      // rank 3 holds kHaut, so FFFFFFFC is returned. With ordinary rows 5 and 9 alone, etendue is
      // huge and fails the first test, which also keeps the cast and the rank within the index.
      if (etendue < static_cast<uint32_t>(nombre) &&
          ATable.IdentDeNumero(index->NumeroParRang(static_cast<int32_t>(etendue) + 1)) == kHaut)
        return premier - 1;
    }
  }
  const uint32_t tout = ATable.NumeroDIdent(kHaut);
  // Row number 0 means that no row carries the identifier. The top one is then the answer, even if
  // lower temporary identifiers are in use.
  if (tout == 0) return kHaut;
  if (unique) {
    const int32_t rangHaut = index->RangDeNumero(tout);
    int32_t bas = 1;  // kHaut itself is taken
    int32_t haut = rangHaut;
    // Before each turn, every place nearer to kHaut than bas is known to be taken, and the first
    // free one is at most haut. Since milieu stays below rangHaut, the rank read is at least 1.
    // With FFFFFFF0, FFFFFFFD, FFFFFFFE and FFFFFFFF, rangHaut is 4: milieu 2 matches and bas
    // becomes 3, milieu 3 finds FFFFFFF0 and haut becomes 3, which gives FFFFFFFC.
    while (bas < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      if (ATable.IdentDeNumero(index->NumeroParRang(rangHaut - milieu)) ==
          kHaut - static_cast<uint32_t>(milieu))
        bas = milieu + 1;
      else
        haut = milieu;
    }
    const uint32_t ident = kHaut - static_cast<uint32_t>(bas);
    // The result is looked up once more before it is trusted; if kHaut had no rank or the
    // identifier is in use, the walk below decides.
    if (rangHaut > 0 && ATable.NumeroDIdent(ident) == 0) return ident;
  }
  // Reached when the index is absent or not unique, or when the search gave no usable answer. It
  // costs one look-up per identifier in use.
  uint32_t ident = kHaut;
  while (ATable.NumeroDIdent(ident) != 0) --ident;
  return ident;
}

TRef<IServiceCoursLocal> ServiceCoursLocal(TBaseXiMrv& ABase) {
  TListeProxiesServicesInvocables* services = ABase.Services();
  // The list is asked whether it has the service before a proxy is requested. Callers test the
  // empty reference to choose between the service and direct writes to the tables.
  if (!services || !services->ProxyRecense(IServiceCoursLocal::IID)) return {};
  return services->GetProxyParInterface<IServiceCoursLocal>();
}

TRef<IServiceSubstitut> ServiceSubstitut(TBaseXiMrv& ABase) {
  TListeProxiesServicesInvocables* services = ABase.Services();
  if (!services || !services->ProxyRecense(IServiceSubstitut::IID)) return {};
  return services->GetProxyParInterface<IServiceSubstitut>();
}

// The caller's record is changed too: its Ident is overwritten, and without the service its
// NumeroCoursPere may be as well.
uint32_t CreerCoursTemporaire(TBaseXiMrv& ABase, TypeCours& ACours) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  ACours.Ident = PremierIdentTemporaireLibre(cours);
  if (const TRef<IServiceCoursLocal> local = ServiceCoursLocal(ABase))
    return local->DoCreerCoursLocal(ACours);
  // The qualified call runs TCustomXi's own creation, not a version the course table may define
  // over it.
  const uint32_t numero = cours.TCustomXi::Creer(&ACours);
  // A course without a parent becomes its own parent. Its number is known only once the row
  // exists, hence a creation followed by a second write.
  if (ACours.NumeroCoursPere == 0) {
    ACours.NumeroCoursPere = numero;
    cours.TCustomXi::Modifier(numero, &ACours);
  }
  return numero;
}

bool EstCoursTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ANumeroCours)) return false;
  const uint32_t ident = cours.Donnees(ANumeroCours).Ident;
  // The walk stops at the first identifier no row carries, so with FFFFFFFF and FFFFFFFD in use
  // and FFFFFFFE free, the course carrying FFFFFFFD is not counted as temporary.
  for (uint32_t candidat = 0xFFFFFFFFu; cours.NumeroDIdent(candidat) != 0; --candidat)
    if (candidat == ident) return true;
  return false;
}

void SupprimerCoursTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours) {
  // When the service is listed it does the whole removal and the tables are not touched from here.
  // An absent course is skipped, so a second removal does nothing.
  if (const TRef<IServiceCoursLocal> local = ServiceCoursLocal(ABase)) {
    if (TableDeBase<TXiCours>(ABase).ArticleExiste(ANumeroCours))
      local->DoSupprimerCoursLocal(ANumeroCours);
    return;
  }
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // Relations go before the course, so that none is left pointing at a deleted row.
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours)) relations.Supprimer(relation);
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (cours.ArticleExiste(ANumeroCours)) cours.Supprimer(ANumeroCours);
}

namespace {

// Works on a copy of the row and writes it back whole, so the fields AChangement leaves alone keep
// their values. The row is read without an existence test: the caller passes the number of a
// course that is there.
void ModifierCoursLocal(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                        const std::function<void(TypeCours&)>& AChangement) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  TypeCours ligne = cours.Donnees(ANumeroCours);
  AChangement(ligne);
  if (const TRef<IServiceCoursLocal> local = ServiceCoursLocal(ABase))
    local->DoModifierCoursLocal(ANumeroCours, ligne);
  else
    cours.TCustomXi::Modifier(ANumeroCours, &ligne);
}

}  // namespace

void ModifierMatiereCoursLocal(TBaseXiMrv& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere) {
  ModifierCoursLocal(ABase, ANumeroCours,
                     [&](TypeCours& ALigne) { ALigne.NumeroMatiere = ANumeroMatiere; });
}

void ModifierSiteCoursLocal(TBaseXiMrv& ABase, uint32_t ANumeroCours, uint32_t ANumeroSite) {
  ModifierCoursLocal(ABase, ANumeroCours,
                     [&](TypeCours& ALigne) { ALigne.NumeroSite = ANumeroSite; });
}

uint32_t CreerRelationTemporaire(TBaseXiMrv& ABase, TypeRelationCoursRessource& ARelation) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // Replaces whatever identifier the caller's record had.
  ARelation.Ident = PremierIdentTemporaireLibre(relations);
  return relations.TCustomXi::Creer(&ARelation);
}

uint32_t CreerRelationTemporaireDe(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                   uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                   const TypeDomaine& ADomaine) {
  // Starts from the table's new-row record, so the fields not set below keep its defaults.
  TypeRelationCoursRessource relation =
      TableDeBase<TXiRelationCoursRessource>(ABase).NouvelArticle();
  relation.NumeroCours = ANumeroCours;
  relation.NumeroRessource = ANumeroRessource;
  relation.GenreRessource = AGenre;
  relation.DomaineRelation = ADomaine;
  return CreerRelationTemporaire(ABase, relation);
}

void SupprimerRelationTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroRelation) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // A relation may already be gone, taken with its course or its group; that is not an error.
  if (relations.ArticleExiste(ANumeroRelation)) relations.Supprimer(ANumeroRelation);
}

uint32_t CreerPrecisionDroitTemporaire(TBaseXiMrv& ABase, TypePrecisionDroit& APrecision) {
  auto& droits = TableDeBase<TXiPrecisionDroit>(ABase);
  APrecision.Ident = PremierIdentTemporaireLibre(droits);
  return droits.TCustomXi::Creer(&APrecision);
}

uint32_t CreerPrecisionDroitTemporaireDe(TBaseXiMrv& ABase, TypeGenrePrecisionDroit AGenre,
                                         const TypePrecisionDroitPour& APour,
                                         const TypePrecisionDroitSur& ASur) {
  TypePrecisionDroit precision = TableDeBase<TXiPrecisionDroit>(ABase).NouvelArticle();
  precision.Genre = AGenre;
  precision.Pour = APour;
  precision.Sur = ASur;
  return CreerPrecisionDroitTemporaire(ABase, precision);
}

void SupprimerPrecisionDroit(TBaseXiMrv& ABase, uint32_t ANumero) {
  auto& droits = TableDeBase<TXiPrecisionDroit>(ABase);
  if (droits.ArticleExiste(ANumero)) droits.Supprimer(ANumero);
}

// Both branches must leave a course number in numero, since the weeks are filled in afterwards for
// either one.
uint32_t CreerSubstitutTemporaire(TBaseXiMrv& ABase, const TypeDomaine& ADomaine, uint32_t ADuree,
                                  bool AAvecDroit, const TypePrecisionDroitPour& ADroitPour) {
  uint32_t numero = 0;
  if (const TRef<IServiceSubstitut> substituts = ServiceSubstitut(ABase)) {
    numero = AAvecDroit ? substituts->CreerSubstitutTmpAvecDroitSuppression(
                              0, TypeDomaine(), ADomaine, ADuree, ADroitPour)
                        : substituts->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
  } else {
    // An empty domain is refused before anything is written, so no half-made course remains. This
    // test belongs to the direct path alone.
    if (ADomaine.EstVide()) throw EArgumentInvalide("Création cours sans domaine ");
    auto& tableCours = TableDeBase<TXiCours>(ABase);
    TypeCours ligne = tableCours.NouvelArticle();
    ligne.StatutCours = EnseignementRemplacement;
    ligne.Duree = ADuree;
    // The place is set to the number of places in the week, or to 0 when the base has no grid;
    // together with the state APoser this makes the row an unplaced course.
    ligne.Place = ABase.Blocs().Grille ? ABase.Blocs().Grille->GetPlacesParSemaine() : 0;
    ligne.Periode = SemaineAB;
    ligne.ChoixSemaine = {S1, S2};
    ligne.DomainePotentiel = ADomaine;
    ligne.Etat = APoser;
    numero = CreerCoursTemporaire(ABase, ligne);
    // The right names the course it applies to, so it can only be written once the course has its
    // number.
    if (AAvecDroit)
      CreerPrecisionDroitTemporaireDe(ABase, GPD_SuppressionCours, ADroitPour,
                                      {GPDS_Cours, numero});
  }
  // A substitute is made without weeks of its own until it is placed, and a
  // course without them occupies none of its resources: the trial would meet
  // nothing, not even its teacher's own lessons.
  ModifierCoursLocal(ABase, numero,
                     [&](TypeCours& ALigne) { ALigne.DomaineCours = ALigne.DomainePotentiel; });
  return numero;
}

// With the service listed, rights and course are left to it, and a course already gone is skipped.
void LibererSubstitutTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours) {
  if (const TRef<IServiceSubstitut> substituts = ServiceSubstitut(ABase)) {
    if (TableDeBase<TXiCours>(ABase).ArticleExiste(ANumeroCours))
      substituts->LibererSubstitutTmp(ANumeroCours);
    return;
  }
  // The rights go first, while the course they name still exists. A base may have no table of
  // rights, in which case there are none to remove.
  if (auto* droits = TableDeBaseSiPresente<TXiPrecisionDroit>(ABase))
    for (uint32_t droit : droits->PrecisionsDuCours(ANumeroCours)) droits->Supprimer(droit);
  SupprimerCoursTemporaire(ABase, ANumeroCours);
}

void SupprimerRelation(TBaseXiMrv& ABase, uint32_t ANumeroRelation, bool ASansComposantes) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  if (!relations.ArticleExiste(ANumeroRelation)) return;
  // Taken by value: the kind, the resource and the course number are still read after the row
  // itself is deleted.
  const TypeRelationCoursRessource ligne = relations.Donnees(ANumeroRelation);
  relations.Supprimer(ANumeroRelation);
  if (ASansComposantes) return;
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  std::vector<TypeGenreRessourceEtNumero> lies;
  if (ligne.GenreRessource == Groupe)
    lies = composantes.ListeComposantes(ligne.NumeroRessource);
  else if (ligne.GenreRessource == Classe || ligne.GenreRessource == PartieDivision)
    for (uint32_t groupe :
         composantes.GroupesDeComposante(ligne.GenreRessource, ligne.NumeroRessource))
      lies.push_back({Groupe, groupe});
  // Linked relations are deleted directly, not through this function, so the removal goes one step
  // and no further: removing a class takes the relation to its group but leaves the group's other
  // components. Their weeks are not compared with those of the removed relation.
  for (const TypeGenreRessourceEtNumero& lie : lies)
    for (uint32_t relation :
         relations.NumerosDeCoursEtRessource(ligne.NumeroCours, lie.Genre, lie.Numero))
      relations.Supprimer(relation);
}

void SupprimerRelationsDeGenre(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                               TypeGenreRessource AGenre) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // Removing one relation can take others with it; a number of this list that has gone by its turn
  // is ignored by SupprimerRelation.
  for (uint32_t relation : relations.NumerosDeCoursEtGenre(ANumeroCours, AGenre))
    SupprimerRelation(ABase, relation, false);
}

void SupprimerRelationsDeRessources(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                    const TypeEnsemblesRessources& ARessources,
                                    const TypeDomaine& ADomaine, bool ASansComposantes) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours)) {
    // A group's removal may already have taken its components' relations.
    if (!relations.ArticleExiste(relation)) continue;
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    // One common week is enough, and the relation then goes entirely, including its weeks outside
    // ADomaine.
    if ((ligne.DomaineRelation * ADomaine).EstVide()) continue;
    const size_t genre = static_cast<size_t>(ligne.GenreRessource);
    // The kind serves as an index into ARessources, so it is checked against the size first; a
    // kind beyond the end matches nothing.
    if (genre < ARessources.size() && ARessources[genre].Contains(ligne.NumeroRessource))
      SupprimerRelation(ABase, relation, ASansComposantes);
  }
}

// A relation of another kind than a group is left without effect, so callers need not test it. A
// component the course already holds keeps its own relation and weeks, even if they differ from
// the group's.
void AjouterComposantesDeGroupe(TBaseXiMrv& ABase, const TypeRelationCoursRessource& ARelation) {
  if (ARelation.GenreRessource != Groupe) return;
  for (const TypeGenreRessourceEtNumero& composante :
       TableDeBase<TXiRelationGroupeComposante>(ABase).ListeComposantes(ARelation.NumeroRessource))
    if (!ARelationAvec(ABase, ARelation.NumeroCours, composante.Genre, composante.Numero))
      CreerRelationTemporaireDe(ABase, ARelation.NumeroCours, composante.Numero, composante.Genre,
                                ARelation.DomaineRelation);
}

void AjouterComposantesDeGroupeDeRelation(TBaseXiMrv& ABase, uint32_t ANumeroRelation) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  if (relations.ArticleExiste(ANumeroRelation))
    AjouterComposantesDeGroupe(ABase, relations.Donnees(ANumeroRelation));
}

uint32_t CreerCoursTmpAvecRessources(TBaseXiMrv& ABase, const std::vector<uint32_t>& ASalles,
                                     const TypeEnsembleGenreRessourceEtNumero& ARessources,
                                     bool AAvecDroit, const TypePrecisionDroitPour& ADroitPour,
                                     const TypeDomaine& ADomaine, uint32_t ADuree,
                                     TypeEnsembleGenreRessourceEtNumero& ARessourcesRefusees) {
  const uint32_t cours = CreerSubstitutTemporaire(ABase, ADomaine, ADuree, AAvecDroit, ADroitPour);
  // Emptied after the course is made: if the creation throws, the caller's set is unchanged.
  ARessourcesRefusees.Vider();
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  // Order matters, since each resource is checked against those attached before it. With a group
  // containing class 5, then class 5, the group brings the class in and the class is passed over;
  // with class 5 first, the group is the one refused.
  for (int32_t i = 0; i < ARessources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ARessources[i];
    if (ressource.Genre == Salle && !ASalles.empty()) continue;
    // An exact relation already there is passed over without being added to the refused ones.
    if (ARelationAvec(ABase, cours, ressource.Genre, ressource.Numero)) continue;
    if (ressource.Genre != Groupe) {
      if (RessourcePresente(ABase, cours, ressource.Genre, ressource.Numero, ADomaine))
        ARessourcesRefusees.Ajouter(ressource);
      else
        CreerRelationTemporaireDe(ABase, cours, ressource.Numero, ressource.Genre, ADomaine);
      continue;
    }
    // The components are checked before anything is attached, so a refused group leaves no
    // relation behind, neither its own nor a component's.
    bool refuse = false;
    for (const TypeGenreRessourceEtNumero& composante :
         composantes.ListeComposantes(ressource.Numero))
      refuse =
          refuse || RessourcePresente(ABase, cours, composante.Genre, composante.Numero, ADomaine);
    if (refuse) {
      ARessourcesRefusees.Ajouter(ressource);
    } else {
      // The group's relation is created first, because the components take their course and weeks
      // from it.
      AjouterComposantesDeGroupeDeRelation(
          ABase, CreerRelationTemporaireDe(ABase, cours, ressource.Numero, Groupe, ADomaine));
    }
  }
  // Rooms go through the same check, so one listed twice in ASalles is attached the first time and
  // refused the second.
  for (uint32_t salle : ASalles) {
    if (RessourcePresente(ABase, cours, Salle, salle, ADomaine))
      ARessourcesRefusees.Ajouter({Salle, salle});
    else
      CreerRelationTemporaireDe(ABase, cours, salle, Salle, ADomaine);
  }
  return cours;
}

TEssaiAnnule::TEssaiAnnule(TBaseXiMrv& ABase) : FBase(ABase) {
  // FTransaction can stay null when the base gives no transaction; the destructor tests it before
  // relying on a rollback.
  FBase.CreerTransaction(false, FTransaction);
}

namespace {

// Whether the removal of a trial's courses, their relations and their rights would reach anyone
// but the tables: no service keeps them, and no one is told of those tables' changes but
// listeners that the rollback serves. The rollback then takes them away alone.
bool RetraitMuet(TBaseXiMrv& ABase) {
  if (ServiceSubstitut(ABase) || ServiceCoursLocal(ABase)) return false;
  // These are the three tables that the removal writes to when no service is listed; a listener on
  // one of them, other than those served by the rollback, makes the explicit removal necessary.
  TPublisherBaseXi& publisher = ABase.Publisher();
  return !publisher.TableEcouteeHorsAnnulation(&TableDeBase<TXiCours>(ABase)) &&
         !publisher.TableEcouteeHorsAnnulation(&TableDeBase<TXiRelationCoursRessource>(ABase)) &&
         !publisher.TableEcouteeHorsAnnulation(TableDeBaseSiPresente<TXiPrecisionDroit>(ABase));
}

}  // namespace

TEssaiAnnule::~TEssaiAnnule() {
  // Emptying the list skips the loop. Without a transaction it is kept in full, since the loop is
  // then the only thing that undoes the courses.
  if (FTransaction && RetraitMuet(FBase)) FCours.clear();
  // Last given, first removed: courses added as 1, 2, 3 leave as 3, 2, 1, the reverse of the order
  // in which they were handed over.
  for (auto cours = FCours.rbegin(); cours != FCours.rend(); ++cours) {
    // Caught for each course, so one failed removal neither stops the others nor leaves the
    // destructor, which would end the program and skip the rollback.
    try {
      if (cours->Substitut)
        LibererSubstitutTemporaire(FBase, cours->Numero);
      else
        SupprimerCoursTemporaire(FBase, cours->Numero);
    } catch (const std::exception&) {
      // The rollback below undoes it as well.
    }
  }
  // Comes last, once the removals have gone through the services and listeners, and it also takes
  // back the relations and other rows written since the constructor.
  if (FTransaction) FTransaction->Rollback();
}

}  // namespace calvane
