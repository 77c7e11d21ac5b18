/*
 * Keeps, for each place, a linked list of courses sorted by number, and reads it through light
 * views. AjouterGenant merges weeks into a course's node or inserts a new one; GetTGenants wraps
 * one place's list and one week in a TGenants, and the enumerator walks that list, skipping the
 * nodes that do not match. Views on a list hold bare pointers to pool nodes, so they must not be
 * read once Vider or Copier has emptied the pool.
 */
#include "timetable/genants/MrvCoursGenants.h"

namespace calvane {

bool TGenant::ConcerneSemaine(int32_t ASemaine, bool ACommeDirect) const {
  if (ASemaine > 55) return false;
  return (ACommeDirect ? DomaineOuDirect : Domaine).Contient(ASemaine);
}

bool TGenant::Concerne(const TypeDomaine& ADomaine, bool ACommeDirect) const {
  return !(ACommeDirect ? DomaineOuDirect : Domaine).EstDisjoint(ADomaine);
}

TGenants TGenants::CreateSemaine(const TGenant* ARacine, int32_t ASemaine, bool ASeulementDirects) {
  TGenants vue;
  vue.FNoeud = ARacine;
  vue.FSemaine = ASemaine;
  vue.FSeulementDirects = ASeulementDirects;
  return vue;
}

TGenants TGenants::CreateSolo(uint32_t ANumeroGenant) {
  TGenants vue;
  vue.FSolo = ANumeroGenant;
  vue.FSeulementDirects = true;
  return vue;
}

TGenants TGenants::CreateDomaine(const TGenant* ARacine, const TypeDomaine& ASemaines,
                                 bool ASeulementDirects) {
  TGenants vue;
  vue.FNoeud = ARacine;
  vue.FSemaines = ASemaines;
  vue.FSeulementDirects = ASeulementDirects;
  return vue;
}

// FSemaine chooses the test: 0 compares the node with the set FSemaines, any other value looks at
// that one week and leaves FSemaines unread.
bool TGenants::NoeudConcerne(const TGenant& ANoeud) const {
  return (FSemaine != 0 || ANoeud.Concerne(FSemaines, FSeulementDirects)) &&
         (FSemaine == 0 || ANoeud.ConcerneSemaine(FSemaine, FSeulementDirects));
}

// The walk stops at the second concerned node, since two already mean there is no single course. A
// single result is kept in FSolo, so later calls, and enumerators made from this view, give it
// without walking the list. If only 7 matches in the list 3, 7, 9 the result is 7; if 9 matches
// too it is 0.
uint32_t TGenants::GetUnique() {
  if (FSolo) return FSolo;
  const TGenant* premier = FNoeud;
  while (premier && !NoeudConcerne(*premier)) premier = premier->FGenantSuivant;
  if (!premier) return 0;
  for (const TGenant* suivant = premier->FGenantSuivant; suivant; suivant = suivant->FGenantSuivant)
    if (NoeudConcerne(*suivant)) return 0;
  FSolo = premier->NumeroGenant;
  return FSolo;
}

TEnumerateurGenants TGenants::GetEnumerator() const {
  return TEnumerateurGenants(*this);
}

std::vector<uint32_t> TGenants::Numeros() const {
  std::vector<uint32_t> numeros;
  for (TEnumerateurGenants enumerateur(*this); enumerateur.MoveNext();)
    numeros.push_back(enumerateur.Current());
  return numeros;
}

// FVue is a reference, so the view must outlive its enumerator. Going at once to the first
// concerned node sets up what MoveNext relies on: between calls FNoeud is null or the next node to
// yield.
TEnumerateurGenants::TEnumerateurGenants(const TGenants& AVue)
    : FVue(AVue), FNoeud(AVue.FNoeud), FSolo(AVue.FSolo) {
  if (!FSolo) AllerAuConcerne();
}

void TEnumerateurGenants::AllerAuConcerne() {
  while (FNoeud && !FVue.NoeudConcerne(*FNoeud)) FNoeud = FNoeud->FGenantSuivant;
}

bool TEnumerateurGenants::MoveNext() {
  if (FSolo) {
    FCurrent = FSolo;
    // Cleared so that the next call finds neither a solo course nor a node, and ends the walk.
    FSolo = 0;
    // A view naming one course yields it alone.
    FNoeud = nullptr;
    return true;
  }
  if (!FNoeud) return false;
  FCurrent = FNoeud->NumeroGenant;
  // Step off the yielded node before searching, or AllerAuConcerne would stay on it, as it still
  // matches.
  FNoeud = FNoeud->FGenantSuivant;
  AllerAuConcerne();
  return true;
}

TGenantsParPlace::TGenantsParPlace(int32_t ANbPlaces)
    : FNbPlaces(ANbPlaces), FGenantsParPlace(static_cast<size_t>(ANbPlaces > 0 ? ANbPlaces : 0)) {}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace,
                                     const TypeDomaine& ADomaine, bool AEstDirect) {
  if (APlace < 0 || APlace >= FNbPlaces) return;
  // lien is the address of the link to change, so inserting at the head, in the middle or at the
  // end is the same write. Adding 5 to the list 3, 7 stops on the link held by 3: the new node
  // takes 7 as its next, and 3 then leads to 5.
  TGenant** lien = &FGenantsParPlace[static_cast<size_t>(APlace)];
  while (*lien && (*lien)->NumeroGenant < ANumeroCours) lien = &(*lien)->FGenantSuivant;
  if (*lien && (*lien)->NumeroGenant == ANumeroCours) {
    (*lien)->Domaine.AjouterDomaine(ADomaine);
    // Direct weeks are added on top of those in Domaine, so DomaineOuDirect stays a subset of it.
    if (AEstDirect) (*lien)->DomaineOuDirect.AjouterDomaine(ADomaine);
    return;
  }
  TGenant* noeud = FAllocateur.AllouerObjet();
  noeud->NumeroGenant = ANumeroCours;
  noeud->Domaine = ADomaine;
  if (AEstDirect) noeud->DomaineOuDirect = ADomaine;
  noeud->FGenantSuivant = *lien;
  *lien = noeud;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace, int32_t ASemaine,
                                     bool AEstDirect) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  AjouterGenant(ANumeroCours, APlace, domaine, AEstDirect);
}

void TGenantsParPlace::Vider() {
  // The heads go together with the pool, as they would otherwise lead to released nodes.
  std::fill(FGenantsParPlace.begin(), FGenantsParPlace.end(), nullptr);
  FAllocateur.Clear();
}

const TGenant* TGenantsParPlace::CopierListe(const TGenant* ASource) {
  TGenant* tete = nullptr;
  TGenant** fin = &tete;
  for (; ASource; ASource = ASource->FGenantSuivant) {
    TGenant* noeud = FAllocateur.AllouerObjet(*ASource);
    // The copied node still carries the source's link; cutting it keeps the new list from leading
    // into the other table.
    noeud->FGenantSuivant = nullptr;
    *fin = noeud;
    fin = &noeud->FGenantSuivant;
  }
  return tete;
}

void TGenantsParPlace::Copier(const TGenantsParPlace& ASource) {
  // Vider would destroy the very lists that are about to be copied.
  if (&ASource == this) return;
  Vider();
  FNbPlaces = ASource.FNbPlaces;
  FGenantsParPlace.assign(ASource.FGenantsParPlace.size(), nullptr);
  for (size_t place = 0; place < FGenantsParPlace.size(); ++place)
    FGenantsParPlace[place] = const_cast<TGenant*>(CopierListe(ASource.FGenantsParPlace[place]));
}

void TGenantsParPlace::CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace) {
  // The two tables may differ in size, so the place must exist in both; otherwise the list here is
  // left as it was.
  if (&ASource == this || APlace < 0 || APlace >= FNbPlaces || APlace >= ASource.FNbPlaces) return;
  FGenantsParPlace[static_cast<size_t>(APlace)] =
      const_cast<TGenant*>(CopierListe(ASource.FGenantsParPlace[static_cast<size_t>(APlace)]));
}

const TGenant* TGenantsParPlace::Racine(int32_t APlace) const {
  return APlace >= 0 && APlace < FNbPlaces ? FGenantsParPlace[static_cast<size_t>(APlace)]
                                           : nullptr;
}

TGenants TGenantsParPlace::GetTGenants(int32_t APlace, int32_t ASemaine) const {
  return TGenants::CreateSemaine(Racine(APlace), ASemaine, false);
}

}  // namespace calvane
