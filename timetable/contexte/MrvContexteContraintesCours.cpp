/*
 * Works out at which start slots of a day, and on which weeks, the course being evaluated would
 * clash with another course, the cousin, that is linked to it by a resource. A search is either
 * run at once or left pending in a cache shared between copied contexts. Selecting an entry makes
 * it FCourant, and Genants then returns its table, running the pending search first if needed. The
 * search breaks courses down into their children where these occupy slots separately, then
 * compares them pair by pair. The context also answers which places, days and weeks count, and
 * remembers one resource's constraints during a pass.
 */
#include "timetable/contexte/MrvContexteContraintesCours.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// A base without a grid gives a value-initialised description instead of failing; the methods
// below test PlacesParJour for 0 before they divide by it.
TypeInfoGrilleCalcul InfoGrilleDeBase(const TBaseXiMrv& ABase) {
  const TParametresGrille* grille = ABase.Blocs().Grille;
  return grille ? grille->GetInfoGrilleCalcul() : TypeInfoGrilleCalcul{};
}

}  // namespace

TContexteContraintesCours::TContexteContraintesCours(TBaseXiMrv& ABase, bool APourSubstitut)
    : TContexteContraintes(InfoGrilleDeBase(ABase)),
      FBase(ABase),
      FCours(TableDeBase<TXiCours>(ABase)),
      FRelations(TableDeBase<TXiRelationCoursRessource>(ABase)),
      FPourSubstitut(APourSubstitut) {}

TContexteContraintesCours::~TContexteContraintesCours() = default;

// A model of another type gives its base part only, and this context's own fields then stay as
// they were.
void TContexteContraintesCours::Copier(const TContexteContraintes& AModele) {
  TContexteContraintes::Copier(AModele);
  const auto* modele = dynamic_cast<const TContexteContraintesCours*>(&AModele);
  if (!modele) return;
  CoursAEvaluerPlus = modele->CoursAEvaluerPlus;
  InfosDJ = modele->InfosDJ;
  InfosDP = modele->InfosDP;
  NumerosMatieresAEvaluer = modele->NumerosMatieresAEvaluer;
  NbOccurrencesRessourceNecessaires = modele->NbOccurrencesRessourceNecessaires;
  AvecViolationsPotentielles = modele->AvecViolationsPotentielles;
  DomaineCousinAIgnorer = modele->DomaineCousinAIgnorer;
  FDateEffet = modele->FDateEffet;
  // The cache and the courses to ignore are shared with the model.
  FTablePlacesOuCousinGenant = modele->FTablePlacesOuCousinGenant;
  NumerosCousinsAIgnorer = modele->NumerosCousinsAIgnorer;
  // The model's current entry may live inside the model itself (its FCalcule), so the pointer is
  // not taken over; an entry has to be selected again here. The constraint memo also starts
  // closed, whatever the state of the model's pass.
  FCourant = nullptr;
  FLecturesOuvertes = false;
  FContraintesLues = false;
}

// Goes together with DomaineVraiCousin: both switch on FilsDePereNonPlace, so that the place and
// the weeks used for a cousin describe the same state. Changing the test in one means changing it
// in the other.
uint32_t TContexteContraintesCours::PlaceVraieCousin(const TypeCours& ACours) const {
  if (CoursAEvaluerPlus.FilsDePereNonPlace) return ACours.Place;
  return FCours.PlaceReelle(ACours);
}

TypeDomaine TContexteContraintesCours::DomaineVraiCousin(const TypeCours& ACours) const {
  return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.DomainePotentiel : ACours.DomaineCours;
}

bool TContexteContraintesCours::PlaceEstAEvaluer(uint32_t APlace) const {
  return !OptionsEvaluation.Contient(oeAvecPlaceUnique) || APlace == CoursAEvaluer.PlaceUnique;
}

bool TContexteContraintesCours::JourEstAEvaluer(uint32_t AJour) const {
  return !OptionsEvaluation.Contient(oeAvecPlaceUnique) || AJour == CoursAEvaluerPlus.JourUnique;
}

// The day is the place divided by the slots per day: with 10 slots, place 23 falls on day 2.
// Without a grid no day can be computed, and the place is accepted.
bool TContexteContraintesCours::JourDeLaPlaceEstAEvaluer(uint32_t APlace) const {
  return InfoBase.PlacesParJour == 0 || JourEstAEvaluer(APlace / InfoBase.PlacesParJour);
}

// Reads the relation currently in the window of FRelations, so the caller must have positioned it.
// A relation that is neither a class nor a part, or whose course no longer exists, leaves ADomaine
// unchanged. A negative AJourEvalue means the day of the relation's own course.
TypeDomaine TContexteContraintesCours::DomaineLienStdRcr(int32_t AJourEvalue,
                                                         const TypeDomaine& ADomaine) const {
  const TypeRelationCoursRessource& relation = FRelations.Courant().Fenetre();
  auto* requetes = FBase.Requetes<TRequetesRessource>();
  const auto& cours = FCours;
  if ((relation.GenreRessource != Classe && relation.GenreRessource != PartieDivision) ||
      !requetes || !cours.ArticleExiste(relation.NumeroCours))
    return ADomaine;
  // A course off the grid stands for its whole week.
  const int32_t semaineEntiere = requetes->JourSemaineEntiere();
  const uint32_t place = PlaceVraieCousin(cours.Donnees(relation.NumeroCours));
  // With 10 slots a day and 50 a week, place 23 gives day 2, while place 50 is past the last slot
  // and gives the whole-week value.
  const int32_t jour = InfoBase.PlacesParJour == 0 || place >= InfoBase.PlacesParSemaine
                           ? semaineEntiere
                           : static_cast<int32_t>(place / InfoBase.PlacesParJour);
  const uint32_t calendrier = CoursAEvaluer.Numero != 0 && cours.ArticleExiste(CoursAEvaluer.Numero)
                                  ? cours.Donnees(CoursAEvaluer.Numero).NumeroCalendrier
                                  : 0;
  TypeDomaine lies;
  requetes->DomaineLienStd(FDateEffet, RessourceAEvaluer.Genre, lies, FPourSubstitut, calendrier,
                           ADomaine, jour, relation.NumeroRessource, relation.GenreRessource,
                           AJourEvalue < 0 ? jour : AJourEvalue, RessourceAEvaluer.Numero);
  return lies;
}

// The reference returned is to a single member, which the next call may overwrite: copy the
// constraints before asking for another resource. Without the query service they come back empty.
const TypeContraintesRessource& TContexteContraintesCours::ContraintesDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero) {
  if (FLecturesOuvertes && FContraintesLues && FGenreLu == AGenre && FNumeroLu == ANumero)
    return FContraintes;
  FContraintes = {};
  if (auto* requetes = FBase.Requetes<TRequetesContraintes>())
    requetes->ContraintesDeRessource(AGenre, ANumero, FContraintes);
  FGenreLu = AGenre;
  FNumeroLu = ANumero;
  // An answer read outside a pass is not marked as reusable, so the next call reads the base
  // again. Within a pass, repeated calls for the same resource are served from memory.
  FContraintesLues = FLecturesOuvertes;
  return FContraintes;
}

void TContexteContraintesCours::OuvrirLecturesDuPassage() {
  FLecturesOuvertes = true;
  FContraintesLues = false;
}

void TContexteContraintesCours::FermerLecturesDuPassage() {
  FLecturesOuvertes = false;
  FContraintesLues = false;
}

// Starts from a new table, so a context that shared the former one keeps it and no longer sees
// what is added here.
void TContexteContraintesCours::OuvrirPlacesOuCousinGenant() {
  FermerPlacesOuCousinGenant();
  FTablePlacesOuCousinGenant = std::make_shared<TTable>();
}

void TContexteContraintesCours::FermerPlacesOuCousinGenant() {
  FTablePlacesOuCousinGenant.reset();
  // FCourant may point into the table just released, so it must be cleared with it.
  FCourant = nullptr;
}

// Returns null when no entry is selected. A pending entry is computed on first access, after which
// its table is returned directly.
const TTableauDomaine* TContexteContraintesCours::Genants() {
  if (!FCourant) return nullptr;
  if (!FCourant->Genants && FCourant->RelationEnAttente != 0) {
    // These values are copied out first because the search resets FCourant and then overwrites
    // this very entry, which has the same key.
    const uint32_t relation = FCourant->RelationEnAttente;
    const uint32_t cousin = FCourant->NumeroCousin;
    const bool fantomes = FCourant->PartiesFantomesEnAttente;
    // Worked out as it would have been when it was left: for the resource evaluated then.
    struct TRessourceRendue {
      TypeRessourceContexte& Ressource;
      TypeRessourceContexte Evaluee;
      ~TRessourceRendue() { Ressource = Evaluee; }
    } rendue{RessourceAEvaluer, RessourceAEvaluer};
    RessourceAEvaluer = FCourant->RessourceEnAttente;
    RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(FRelations.Donnees(relation),
                                                                 cousin, fantomes);
  }
  return FCourant ? FCourant->Genants.get() : nullptr;
}

// Without an open cache there is nowhere to keep a pending entry, so the search runs immediately.
// Otherwise the relation, the mode and the evaluated resource are recorded for Genants, and an
// existing entry with the same key is discarded.
void TContexteContraintesCours::DiffererPlacesGenantesPourRelationCoursCousinEtCoursNumero(
    uint32_t ARelation, uint32_t ANumeroCours, bool AModePartiesFantomes) {
  const TypeRelationCoursRessource& relation = FRelations.Donnees(ARelation);
  if (!FTablePlacesOuCousinGenant) {
    RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(relation, ANumeroCours,
                                                                 AModePartiesFantomes);
    return;
  }
  TypePlacesOuCousinGenant& entree = (*FTablePlacesOuCousinGenant)[TCle{
      ANumeroCours, static_cast<uint8_t>(relation.GenreRessource), relation.NumeroRessource}];
  entree = {};
  entree.GenreRessource = relation.GenreRessource;
  entree.NumeroRessource = relation.NumeroRessource;
  entree.NumeroCousin = ANumeroCours;
  entree.RelationEnAttente = ARelation;
  entree.PartiesFantomesEnAttente = AModePartiesFantomes;
  entree.RessourceEnAttente = RessourceAEvaluer;
  FCourant = &entree;
}

// Selects an entry without computing it: true may mean that it is still pending. On failure
// FCourant stays null, so Genants returns null rather than the previous entry.
bool TContexteContraintesCours::AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(
    uint32_t ARelation, uint32_t ACours) {
  FCourant = nullptr;
  if (!FTablePlacesOuCousinGenant) return false;
  const TypeRelationCoursRessource& relation = FRelations.Donnees(ARelation);
  const uint32_t pere = FCours.NumeroCoursPere(ACours);
  // A course with the same father as the evaluated one is looked up under its own number, any
  // other under its father's. For course 12 with father 10, the key uses 12 if the evaluated
  // father is 10, and 10 otherwise.
  const uint32_t cousin = pere == CoursAEvaluerPlus.NumeroPere ? ACours : pere;
  auto i = FTablePlacesOuCousinGenant->find(
      {cousin, static_cast<uint8_t>(relation.GenreRessource), relation.NumeroRessource});
  if (i == FTablePlacesOuCousinGenant->end()) return false;
  FCourant = &i->second;
  return true;
}

std::vector<uint32_t> TContexteContraintesCours::FilsAvecRessource(uint32_t APere,
                                                                   TypeGenreRessource AGenre,
                                                                   uint32_t ANumero) const {
  auto& relations = FRelations;
  std::vector<uint32_t> fils;
  for (uint32_t enfant : FCours.NumerosCoursFils(APere))
    if (!relations.NumerosDeCoursEtRessource(enfant, AGenre, ANumero).empty())
      fils.push_back(enfant);
  return fils;
}

void TContexteContraintesCours::RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
    const TypeRelationCoursRessource& AContenuRelation, uint32_t ANumeroCours,
    bool AModePartiesFantomes) {
  FCourant = nullptr;
  TypePlacesOuCousinGenant entree;
  entree.Genants = std::make_unique<TTableauDomaine>(InfoBase.PlacesParJour);
  entree.NumeroCousin = ANumeroCours;
  const auto& cours = FCours;
  const TypeCours& cousin = cours.Donnees(ANumeroCours);
  // Children of such a father occupy their own slots, so those carrying the resource are added one
  // by one. Any other course counts as a single block.
  if (cousin.Parente == CoursPere && !cousin.Homogeneite.Contient(hHomogeneOccupation)) {
    for (uint32_t fils : FilsAvecRessource(ANumeroCours, AContenuRelation.GenreRessource,
                                           AContenuRelation.NumeroRessource))
      AjouterGenantsDuCousin(AContenuRelation, fils, AModePartiesFantomes, *entree.Genants);
  } else {
    AjouterGenantsDuCousin(AContenuRelation, ANumeroCours, AModePartiesFantomes, *entree.Genants);
  }
  entree.GenreRessource = AContenuRelation.GenreRessource;
  entree.NumeroRessource = AContenuRelation.NumeroRessource;
  if (!FTablePlacesOuCousinGenant) {
    // Without an open cache the entry lives until the next search.
    FCalcule = std::move(entree);
    FCourant = &FCalcule;
    return;
  }
  const TCle cle{entree.NumeroCousin, static_cast<uint8_t>(entree.GenreRessource),
                 entree.NumeroRessource};
  auto& place = (*FTablePlacesOuCousinGenant)[cle];
  // Replacing the whole entry also clears its pending state.
  place = std::move(entree);
  FCourant = &place;
}

// Does for the evaluated course what the search did for the cousin. If none of its children
// carries the relation's resource, nothing is added.
void TContexteContraintesCours::AjouterGenantsDuCousin(const TypeRelationCoursRessource& ARelation,
                                                       uint32_t ACousin, bool AModePartiesFantomes,
                                                       TTableauDomaine& AGenants) {
  const auto& cours = FCours;
  const uint32_t evalue = CoursAEvaluer.Numero;
  if (evalue != 0 && cours.ArticleExiste(evalue)) {
    const TypeCours& ligne = cours.Donnees(evalue);
    if (ligne.Parente == CoursPere && !ligne.Homogeneite.Contient(hHomogeneOccupation) &&
        !OptionsEvaluation.Contient(oeAvecRessourceARemplacer)) {
      for (uint32_t fils :
           FilsAvecRessource(evalue, ARelation.GenreRessource, ARelation.NumeroRessource))
        AjouterGenantsContre(ARelation, ACousin, fils, AModePartiesFantomes, AGenants);
      return;
    }
  }
  AjouterGenantsContre(ARelation, ACousin, evalue, AModePartiesFantomes, AGenants);
}

// Adds the clashes of one cousin with one evaluated course or child. When ANumeroEvalue is 0 or
// unknown, the duration comes from CoursAEvaluer and there is no offset.
void TContexteContraintesCours::AjouterGenantsContre(const TypeRelationCoursRessource& ARelation,
                                                     uint32_t ANumeroCousin, uint32_t ANumeroEvalue,
                                                     bool /*AModePartiesFantomes*/,
                                                     TTableauDomaine& AGenants) {
  const auto& cours = FCours;
  const TypeCours& cousin = cours.Donnees(ANumeroCousin);
  const bool evalueConnu = ANumeroEvalue != 0 && cours.ArticleExiste(ANumeroEvalue);
  const TypeCours* evalue = evalueConnu ? &cours.Donnees(ANumeroEvalue) : nullptr;
  auto& relations = FRelations;
  if (OptionsEvaluation.Contient(oeAvecRessourceARemplacer) &&
      relations
          .NumerosDeCoursEtRessource(ANumeroCousin, RessourceAEvaluer.Genre,
                                     RessourceAEvaluer.Numero)
          .empty())
    return;
  // Two courses set on different halves of an alternating fortnight never meet, so they cannot
  // clash.
  if (evalue && CoursAEvaluerPlus.Parente == CoursPere &&
      CoursAEvaluerPlus.Frequence == SemaineAB && evalue->Periode != SemaineAB &&
      cousin.Periode != SemaineAB && evalue->Periode != cousin.Periode)
    return;
  const uint32_t parJour = InfoBase.PlacesParJour;
  if (parJour == 0) return;
  const uint32_t debut = cousin.Parente == CoursFils ? PlaceVraieCousin(cousin) : cousin.Place;
  const uint32_t duree =
      evalue ? std::max<uint32_t>(evalue->Duree, 1) : std::max<uint32_t>(CoursAEvaluer.Duree, 1);
  const uint32_t dureeCousin = std::max<uint32_t>(cousin.Duree, 1);
  // A child's Place is its offset inside the father, whereas the table is indexed by the father's
  // start slot.
  const uint32_t decalage =
      evalue && CoursAEvaluerPlus.Parente == CoursPere && evalue->Parente == CoursFils
          ? evalue->Place
          : 0;
  TypeDomaine semaines = DomaineVraiCousin(cousin);
  if (RessourceAEvaluer.Genre == Classe || RessourceAEvaluer.Genre == PartieDivision) {
    auto* requetes = FBase.Requetes<TRequetesRessource>();
    if (requetes) {
      // Classes and parts clash on the weeks the query finds common to both resources; when none
      // remain, there is nothing to add.
      const int32_t jour = static_cast<int32_t>(debut / parJour);
      TypeDomaine communs;
      requetes->DomaineCommun(FDateEffet, RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, jour,
                              ARelation.GenreRessource, ARelation.NumeroRessource, jour,
                              semaines * ARelation.DomaineRelation, 0, true, communs);
      semaines = communs;
    }
    if (semaines.EstVide()) return;
  }
  // The table covers one day, so the day itself is dropped. A cousin at slot 4 lasting 2 meets a
  // course lasting 3 that starts at 2, 3, 4 or 5. With an offset of 1, the father's starts are 1
  // to 4.
  const uint32_t position = debut % parJour;
  // Stops at 0 instead of wrapping the unsigned value: position 1 with a duration of 3 gives 0.
  const uint32_t premiere = position + 1 >= duree ? position + 1 - duree : 0;
  // Starting no lower than the offset keeps the subtraction from going below 0, and the second
  // condition keeps the index inside the day.
  for (uint32_t i = std::max(premiere, decalage);
       i < position + dureeCousin && i - decalage < parJour; ++i)
    AGenants.Ajouter(semaines, i - decalage);
}

}  // namespace calvane
