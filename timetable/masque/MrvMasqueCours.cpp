/*
 * Records, by offset and by week, where a course occupies one resource and how many occurrences of
 * another it needs. The constructor cuts the weeks, then hands the course, or each child of a
 * parent, to RemplirMasqueCours, which walks the resource relations and keeps those that match.
 * RemplirPlacesPourRessource turns a match into offsets: the resource after feeds the needed
 * counts, the resource before feeds Ajouter, which writes occupation, course number, duration and
 * weight. Filling by course or by resource reads FBase, so a mask built from a duration alone
 * takes only Ajouter.
 */
#include "timetable/masque/MrvMasqueCours.h"

#include <algorithm>
#include <span>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/domaines/SemainesDuDomaine.h"
#include "timetable/domaines/ValeursHebdoParPlace.h"
#include "timetable/masque/MrvRelationsCoursParRessource.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"

namespace calvane {

TMasqueCours::TMasqueCours(uint32_t ADuree, const TypeDomaine& ADomaine)
    : FDomaine(ADomaine), FTable(std::max<uint32_t>(ADuree, 1)) {
  // The first place starts one past the last offset, so that the first std::min in Ajouter
  // replaces it. With a duration of 4 the weeks start at 4, and recording offset 2 brings them to
  // 2.
  FPlacesDebut.SetValeurEntiere(ADomaine, static_cast<int32_t>(FTable.size()));
}

TMasqueCours::TMasqueCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                           uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                           uint32_t ANoRessourceApres, TypeGenreRessource AGenreRessourceAvant,
                           TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                           const TypeDomaine& ADomaine,
                           const TRelationsCoursParRessource* ARelationsParRessource)
    : FBase(&ABase),
      FRelationsParRessource(ARelationsParRessource),
      FDateEffet(ADateEffet),
      FGenreRessourceApres(AGenreRessourceApres),
      FNoRessourceApres(ANoRessourceApres),
      FGenreRessourceAvant(AGenreRessourceAvant),
      FNoRessourceAvant(ANoRessourceAvant) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours& ligne = cours.Donnees(ANumeroCours);
  FTable.resize(ASurUneSeulePlace ? 1 : std::max<uint32_t>(ligne.Duree, 1));
  FPlacesDebut.SetValeurEntiere(ADomaine, static_cast<int32_t>(FTable.size()));
  // Set before any filling, since RemplirMasqueCours cuts each course's weeks with FDomaine. When
  // nothing is left the table keeps its offsets, all empty.
  FDomaine = ligne.DomaineCours * ADomaine;
  if (FDomaine.EstVide()) return;
  // A parent adds no relations of its own: its mask is the sum of its children's, each laid at its
  // own offset. Both flags must be set before the loop, because the filling of each child reads
  // them.
  if (ligne.Parente == CoursPere) {
    FCoursPere = true;
    FCoursPereEnHebdo = ligne.Periode == SemaineAB;
    for (uint32_t fils : cours.NumerosCoursFils(ANumeroCours)) RemplirMasqueCours(fils);
  } else {
    FCoursPereEnHebdo = ligne.Parente == CoursFils && ligne.NumeroCoursPere != ANumeroCours &&
                        cours.ArticleExiste(ligne.NumeroCoursPere) &&
                        cours.Donnees(ligne.NumeroCoursPere).Periode == SemaineAB;
    RemplirMasqueCours(ANumeroCours);
  }
}

TypeDomaine TMasqueCours::GetDomaine(uint32_t APlace) const {
  return APlace < FTable.size() ? FTable[APlace].DomaineALaPlace : TypeDomaine();
}

int32_t TMasqueCours::GetNombreNecessairesHebdomadaire(int32_t ASemaine, uint32_t APlace) const {
  return APlace < FTable.size()
             ? FTable[APlace].NombreNecessairesALaPlace.GetValeurEntiereHebdomadaire(ASemaine)
             : 0;
}

int32_t TMasqueCours::GetNumeroCoursHebdomadaire(int32_t ASemaine, uint32_t APlace) const {
  return APlace < FTable.size()
             ? FTable[APlace].NumeroCoursALaPlace.GetValeurEntiereHebdomadaire(ASemaine)
             : 0;
}

// Only occupation counts here: a mask that holds needed counts, but no week for the resource
// before, is still empty.
bool TMasqueCours::EstVide() const {
  return std::all_of(FTable.begin(), FTable.end(), [](const TypeMasqueALaPlace& AEntree) {
    return AEntree.DomaineALaPlace.EstVide();
  });
}

// With APlaceDebut 10 and offsets 0 and 2 occupied in the week, the result holds places 10 and 12.
TypeEnsemblePlaces TMasqueCours::MasqueHebdomadaire(int32_t ASemaine, uint32_t APlaceDebut) const {
  TypeEnsemblePlaces places;
  for (uint32_t i = 0; i < FTable.size(); ++i)
    if (FTable[i].DomaineALaPlace.Contient(ASemaine)) places.Inclure(APlaceDebut + i);
  return places;
}

void TMasqueCours::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours,
                           int32_t APoid) {
  // Number 0 is refused because in NumeroCoursALaPlace it marks a week without a course.
  if (ADomaine.EstVide() || ANumeroCours == 0 || APlace >= FTable.size()) return;
  TypeMasqueALaPlace& entree = FTable[APlace];
  // Must come before the weeks join DomaineALaPlace: only weeks new to this offset lengthen the
  // duration. If the offset holds weeks 1 to 3 and weeks 3 to 5 are added, weeks 4 and 5 gain one
  // and week 3 does not.
  FDureesHebdomadaires.Ajouter(1, ADomaine - entree.DomaineALaPlace);
  // Unlike the duration, the weight is added on all the weeks at each call, so a course of two
  // offsets with weight 3 counts 6 in a week.
  FPoidsHebdomadaires.Ajouter(APoid, ADomaine);
  entree.DomaineALaPlace.AjouterDomaine(ADomaine);
  const int32_t numero = static_cast<int32_t>(ANumeroCours);
  int32_t bas = kValeurInfinie;
  int32_t haut = 0;
  // The weeks of the set from its word: a mask is made for every candidate of a trial, on the
  // one week it asks for.
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    const int32_t present = entree.NumeroCoursALaPlace.GetValeurEntiereHebdomadaire(ASemaine);
    bas = std::min(bas, present);
    haut = std::max(haut, present);
  });
  const bool autreCours = (bas != 0 && bas != numero) || (haut != 0 && haut != numero);
  const int32_t place = static_cast<int32_t>(APlace);
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    const int32_t present = entree.NumeroCoursALaPlace.GetValeurEntiereHebdomadaire(ASemaine);
    // A week with no course yet, or already held by this one, takes the number whatever the other
    // weeks hold. A week at kValeurInfinie stays there, since haut then keeps autreCours true.
    entree.NumeroCoursALaPlace.SetValeurEntiereHebdomadaire(
        ASemaine, autreCours && present != 0 && present != numero ? kValeurInfinie : numero);
    FPlacesDebut.SetValeurEntiereHebdomadaire(
        ASemaine, std::min(FPlacesDebut.GetValeurEntiereHebdomadaire(ASemaine), place));
    FPlacesFin.SetValeurEntiereHebdomadaire(
        ASemaine, std::max(FPlacesFin.GetValeurEntiereHebdomadaire(ASemaine), place));
  });
}

// The weeks kept are those the course may use, within the mask's own. Each relation then narrows
// them again, so a resource attached for part of the year counts on that part alone.
void TMasqueCours::RemplirMasqueCours(uint32_t ACours) {
  auto& cours = TableDeBase<TXiCours>(*FBase);
  const TypeCours& ligne = cours.Donnees(ACours);
  TypeDomaine domaine = ligne.DomainePotentiel * FDomaine;
  // Under a parent in SemaineAB, a child counts only on the weeks of its own period; under other
  // parents its weeks are not cut this way.
  if (ligne.Parente == CoursFils && FCoursPere && FCoursPereEnHebdo)
    domaine.Intersecter(DomaineDePeriode(*FBase, ligne.Periode));
  if (domaine.EstVide()) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(*FBase);
  // A teacher stands for no other resource: a mask of one teacher alone needs only his own
  // relations of the course, which the index gives, instead of every resource of it.
  const bool professeurSeul = FNoRessourceApres != 0 && FNoRessourceApres == FNoRessourceAvant &&
                              FGenreRessourceApres == Professeur &&
                              FGenreRessourceAvant == Professeur;
  // Declared outside the branches because liens may point into it and is read until the end of the
  // loop.
  std::vector<uint32_t> parIndex;
  std::span<const uint32_t> liens;
  // Checked for each course, not once per mask: the children of a parent pass here one by one, and
  // those not covered fall back on the table.
  if (professeurSeul && FRelationsParRessource && FRelationsParRessource->Couvre(ACours)) {
    liens = FRelationsParRessource->Relations(Professeur, FNoRessourceApres);
  } else {
    parIndex = professeurSeul
                   ? relations.NumerosDeCoursEtRessource(ACours, Professeur, FNoRessourceApres)
                   : relations.NumerosDeCours(ACours);
    liens = parIndex;
  }
  for (uint32_t relation : liens) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    // Told first: a mask is made for each resource of a course, and most of the course's other
    // resources concern neither of its two and add nothing to it.
    const bool apres = CorrespondApres(lien.GenreRessource, lien.NumeroRessource);
    const bool avant = CorrespondAvant(lien.GenreRessource, lien.NumeroRessource);
    if (!apres && !avant) continue;
    const TypeDomaine domaineLien = domaine * lien.DomaineRelation;
    if (!domaineLien.EstVide())
      RemplirPlacesPourRessource(ligne, lien.GenreRessource, lien.NumeroRessource, ACours,
                                 domaineLien, apres, avant);
  }
}

// Adds one resource without reading the course's relations. ADomaine is used as given, not cut by
// FDomaine, so the caller must pass weeks that are already right.
void TMasqueCours::RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                              uint32_t ACours, const TypeDomaine& ADomaine) {
  RemplirPlacesPourRessource(TableDeBase<TXiCours>(*FBase).Donnees(ACours), AGenre, ARessource,
                             ACours, ADomaine, CorrespondApres(AGenre, ARessource),
                             CorrespondAvant(AGenre, ARessource));
}

bool TMasqueCours::CorrespondApres(TypeGenreRessource AGenre, uint32_t ARessource) const {
  return FNoRessourceApres == 0 ||
         RessourceCorrespond(FGenreRessourceApres, FNoRessourceApres, AGenre, ARessource);
}

bool TMasqueCours::CorrespondAvant(TypeGenreRessource AGenre, uint32_t ARessource) const {
  return FNoRessourceAvant == 0 ||
         RessourceCorrespond(FGenreRessourceAvant, FNoRessourceAvant, AGenre, ARessource);
}

void TMasqueCours::RemplirPlacesPourRessource(const TypeCours& ALigne, TypeGenreRessource AGenre,
                                              uint32_t ARessource, uint32_t ACours,
                                              const TypeDomaine& ADomaine, bool AApres,
                                              bool AAvant) {
  // In a parent's mask a child starts at its own offset; otherwise the course starts at 0. With a
  // parent mask of 4 offsets, a child at place 2 with duration 3 fills offsets 2 and 3, as the end
  // is held to 4. A start beyond the end makes both loops do nothing.
  const uint32_t debut = FCoursPere && ALigne.Parente == CoursFils ? ALigne.Place : 0;
  const uint32_t fin = std::min<uint32_t>(Duree(), debut + ALigne.Duree);
  // One is added per matching relation, so two matching resources on the same weeks make the
  // offset need 2.
  if (AApres)
    for (uint32_t place = debut; place < fin; ++place)
      FTable[place].NombreNecessairesALaPlace.Ajouter(1, ADomaine);
  if (!AAvant) return;
  // Stays 0 for other kinds of resource, and when no open cache can give a weight; occupation is
  // recorded all the same.
  int32_t poids = 0;
  if (AGenre == Classe || AGenre == PartieDivision) {
    TCachePoidsCours* cache = CachePoidsCoursDeBase(*FBase);
    if (cache && cache->Ouvert())
      poids = cache->GetPoids(AGenre, ARessource, ACours, FNoRessourceApres == 0);
  }
  for (uint32_t place = debut; place < fin; ++place) Ajouter(ADomaine, place, ACours, poids);
}

bool TMasqueCours::RessourceCorrespond(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                       TypeGenreRessource AGenre2, uint32_t ANumero2) const {
  // Equality comes before the teacher test, or a teacher would not match himself. The cheap
  // refusals then come before the query on overlapping resources, and without a query object
  // different resources do not match.
  if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
  // Two teachers never stand for each other: no query to ask.
  if (AGenre1 == Professeur && AGenre2 == Professeur) return false;
  if (GenresDeFamillesDifferentes(AGenre1, AGenre2)) return false;
  auto* requetes = FBase->Requetes<TRequetesRessource>();
  return requetes &&
         requetes->RessourcesSeRecouvrent(FDateEffet, AGenre1, ANumero1, AGenre2, ANumero2);
}

TCachePoidsCours* TMasqueCours::CachePoidsCoursDeBase(TBaseXiMrv& ABase) {
  return TCachePoidsCours::CachePoidsCoursDeBase(ABase);
}

}  // namespace calvane
