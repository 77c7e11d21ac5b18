#pragma once

// The courses in the way of a refused place: per place, a list of the blocking
// courses sorted by number (each once) with the weeks on which each blocks
// and those on which it blocks directly; and a light view naming the blocker
// or blockers of one refusal. Nodes come from a pool that is emptied at once.
// Main thread.

#include <cstdint>
#include <vector>

#include "foundation/objet/AllocateurObjets.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct TGenant {
  TGenant* FGenantSuivant = nullptr;
  uint32_t NumeroGenant = 0;
  TypeDomaine Domaine;
  TypeDomaine DomaineOuDirect;

  // In DomaineOuDirect when ACommeDirect, else in Domaine; false above week 55.
  bool ConcerneSemaine(int32_t ASemaine, bool ACommeDirect) const;
  bool Concerne(const TypeDomaine& ADomaine, bool ACommeDirect) const;
};

class TEnumerateurGenants;

// A view on the blockers of one refusal: a single known course, or a list
// looked at on some weeks or on one week.
class TGenants {
 public:
  static TGenants CreateSemaine(const TGenant* ARacine, int32_t ASemaine, bool ASeulementDirects);
  static TGenants CreateSolo(uint32_t ANumeroGenant);
  static TGenants CreateDomaine(const TGenant* ARacine, const TypeDomaine& ASemaines,
                                bool ASeulementDirects);

  bool NonVide() const { return FSolo != 0 || FNoeud != nullptr; }
  // The one course concerned; 0 when none or several.
  uint32_t GetUnique();
  TEnumerateurGenants GetEnumerator() const;
  // The courses concerned, in increasing order.
  std::vector<uint32_t> Numeros() const;

 private:
  friend class TEnumerateurGenants;
  bool NoeudConcerne(const TGenant& ANoeud) const;

  uint32_t FSolo = 0;
  const TGenant* FNoeud = nullptr;
  TypeDomaine FSemaines;
  int32_t FSemaine = 0;
  bool FSeulementDirects = false;
};

class TEnumerateurGenants {
 public:
  explicit TEnumerateurGenants(const TGenants& AVue);
  bool MoveNext();
  uint32_t Current() const { return FCurrent; }

 private:
  void AllerAuConcerne();

  const TGenants& FVue;
  const TGenant* FNoeud;
  uint32_t FSolo;
  uint32_t FCurrent = 0;
};

class TGenantsParPlace {
 public:
  explicit TGenantsParPlace(int32_t ANbPlaces);
  virtual ~TGenantsParPlace() = default;
  TGenantsParPlace(const TGenantsParPlace&) = delete;
  TGenantsParPlace& operator=(const TGenantsParPlace&) = delete;

  void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, const TypeDomaine& ADomaine,
                     bool AEstDirect);
  void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, int32_t ASemaine, bool AEstDirect);
  void Vider();
  void Copier(const TGenantsParPlace& ASource);
  // The replaced nodes stay in the pool until the next Vider.
  void CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace);
  TGenants GetTGenants(int32_t APlace, int32_t ASemaine) const;

  int32_t NbPlaces() const { return FNbPlaces; }
  const TGenant* Racine(int32_t APlace) const;

 private:
  const TGenant* CopierListe(const TGenant* ASource);

  TAllocateurRawObjects<TGenant> FAllocateur{false, 256};
  int32_t FNbPlaces;
  std::vector<TGenant*> FGenantsParPlace;
};

// The collective blockers of a grid, kept apart from the single ones.
class TGenantsCollectifsParPlace : public TGenantsParPlace {
 public:
  using TGenantsParPlace::TGenantsParPlace;
};

}  // namespace calvane
