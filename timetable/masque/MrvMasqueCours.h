#pragma once

// For one course and one resource, the weeks on which the course occupies the
// resource at each offset of its duration, which course does it (MaxInt when
// two different ones do), how many occurrences of the resource each offset
// needs and the course's weight for the resource. Built once per resource
// under evaluation. Main thread.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/domaines/TableauDomaine.h"

namespace calvane {

class TBaseXiMrv;
class TCachePoidsCours;
class TRelationsCoursParRessource;
struct TypeCours;

struct TypeMasqueALaPlace {
  TypeDomaine DomaineALaPlace;
  TFixedArrayOfTypeValeur NombreNecessairesALaPlace;
  TFixedArrayOfTypeValeur NumeroCoursALaPlace;
};

class TMasqueCours {
 public:
  // A resource number 0 means any resource. ARelationsParRessource, when it covers a course
  // of the mask, gives a teacher's relations of it in place of the relation index.
  TMasqueCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
               uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
               TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres,
               bool ASurUneSeulePlace, const TypeDomaine& ADomaine,
               const TRelationsCoursParRessource* ARelationsParRessource = nullptr);
  // An empty mask of ADuree offsets, filled by Ajouter (no base behind it).
  TMasqueCours(uint32_t ADuree, const TypeDomaine& ADomaine);

  uint32_t Duree() const { return static_cast<uint32_t>(FTable.size()); }
  // Empty beyond the last offset.
  TypeDomaine GetDomaine(uint32_t APlace) const;
  int32_t GetNombreNecessairesHebdomadaire(int32_t ASemaine, uint32_t APlace) const;
  int32_t GetNumeroCoursHebdomadaire(int32_t ASemaine, uint32_t APlace) const;
  bool EstVide() const;
  // APlaceDebut + i for every offset i occupied in the week.
  TypeEnsemblePlaces MasqueHebdomadaire(int32_t ASemaine, uint32_t APlaceDebut) const;
  int32_t PoidsHebdomadaire(int32_t ASemaine) const {
    return FPoidsHebdomadaires.GetValeurEntiereHebdomadaire(ASemaine);
  }
  int32_t DureeHebdomadaire(int32_t ASemaine) const {
    return FDureesHebdomadaires.GetValeurEntiereHebdomadaire(ASemaine);
  }
  const TypeDomaine& Domaine() const { return FDomaine; }

  // Records that ANumeroCours occupies offset APlace on the weeks.
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, int32_t APoid);
  void RemplirMasqueCours(uint32_t ACours);
  void RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                  const TypeDomaine& ADomaine);

  static TCachePoidsCours* CachePoidsCoursDeBase(TBaseXiMrv& ABase);

 private:
  bool RessourceCorrespond(TypeGenreRessource AGenre1, uint32_t ANumero1,
                           TypeGenreRessource AGenre2, uint32_t ANumero2) const;
  // Whether a resource of the course counts for the resource after, and the one before.
  bool CorrespondApres(TypeGenreRessource AGenre, uint32_t ARessource) const;
  bool CorrespondAvant(TypeGenreRessource AGenre, uint32_t ARessource) const;
  void RemplirPlacesPourRessource(const TypeCours& ALigne, TypeGenreRessource AGenre,
                                  uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine,
                                  bool AApres, bool AAvant);

  TBaseXiMrv* FBase = nullptr;
  const TRelationsCoursParRessource* FRelationsParRessource = nullptr;
  TypeDateEffet FDateEffet;
  TypeGenreRessource FGenreRessourceApres = Professeur;
  uint32_t FNoRessourceApres = 0;
  TypeGenreRessource FGenreRessourceAvant = Professeur;
  uint32_t FNoRessourceAvant = 0;
  TypeDomaine FDomaine;
  std::vector<TypeMasqueALaPlace> FTable;
  TFixedArrayOfTypeValeur FPoidsHebdomadaires;
  TFixedArrayOfTypeValeur FDureesHebdomadaires;
  TFixedArrayOfTypeValeur FPlacesDebut;
  TFixedArrayOfTypeValeur FPlacesFin;
  bool FCoursPere = false;
  bool FCoursPereEnHebdo = false;
};

}  // namespace calvane
