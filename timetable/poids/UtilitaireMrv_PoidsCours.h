#pragma once

// The pedagogical weight of a course for a class: the heaviest weight that
// the class gives to the subjects the course teaches it. Answers of ordinary
// evaluations are kept until the class-subject weights, the class or the
// course change; the calculation caches of the base open, close and empty
// the cache. One object per base, kept in the base under its class.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXiMrv;

struct TypePoidsCours {
  uint32_t NCours = 0;
  uint32_t NClasse = 0;
  int32_t PCours = 0;
};

class TCachePoidsCours : public TObjetInterfacable {
  CALVANE_CLASSE(TCachePoidsCours, TObjetInterfacable)

 public:
  // Closed.
  explicit TCachePoidsCours(TBaseXiMrv& ABase);
  // Made and attached to the base (owned by it) when it has none.
  static TCachePoidsCours& Installer(TBaseXiMrv& ABase);
  // The object the base keeps; null for none.
  static TCachePoidsCours* CachePoidsCoursDeBase(TBaseXiMrv& ABase);

  // Closes, then opens an empty table.
  void OuvrirCachePoidsCours();
  void FermerCachePoidsCours();
  bool Ouvert() const { return FPoidsParCours != nullptr; }

  // 0 for a teacher, a room or a group; a class part answers for its class; a
  // weight of 0 is answered as 1. ARessourceDuCours is false while the engine
  // evaluates the replacement of a resource: the course is a trial, its answer
  // is not kept (an answer kept before is still given). The cache must be open.
  int32_t GetPoids(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                   uint32_t ANumeroCours, bool ARessourceDuCours);

  // For each course and each of its classes, has the class-subject service
  // create the missing relations of the course's subjects, then drops the
  // kept answer; a parent course's children follow.
  void InvaliderCours(const std::vector<uint32_t>& ACours);
  void InvaliderClasse(uint32_t AClasse);
  void InvaliderCache();
  // The kept answers of the course (and of its parent for a child course)
  // leave, without touching the relations: the course's rows are changing.
  void OublierCours(uint32_t ACours);

  // The kept answer of (course, class); null for none.
  const TypePoidsCours* Reponse(uint32_t ANumeroCours, uint32_t ANumeroClasse) const;

 private:
  using TCle = std::pair<uint32_t, uint32_t>;
  std::vector<uint32_t> MatieresDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                     uint32_t ANumero, bool AAvecPere);
  uint32_t ClasseDe(TypeGenreRessource AGenre, uint32_t ANumero) const;
  void Supprimer(uint32_t ACours, uint32_t AClasse);

  TBaseXiMrv& FBase;
  // By (course, class), and the courses of each class; null while closed.
  std::unique_ptr<std::map<TCle, TypePoidsCours>> FPoidsParCours;
  std::map<uint32_t, std::set<uint32_t>> FCoursParClasse;
};

}  // namespace calvane
