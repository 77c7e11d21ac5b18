#pragma once

// The group memberships read from a base before 22: for each pupil, his
// groups and, per group, the date intervals read (unsorted, not merged).

#include <cstdint>
#include <map>
#include <set>

#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

class TBaseXi;

class TListeEleveGroupeDates {
 public:
  void AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                               const TypeIntervalDateTime& AInterval);

  std::set<uint32_t> NumerosGroupesDEleve(uint32_t ANumeroEleve) const;
  // The intervals read, within the pupil's stay in the school year,
  // normalised; empty for an unknown pupil or group.
  TTableauIntervalDateTime DatesDeLEleveDansLeGroupe(TBaseXi& ABase, uint32_t ANumeroEleve,
                                                     uint32_t ANumeroGroupe) const;
  std::set<uint32_t> NumerosEleves() const;
  std::set<uint32_t> NumerosGroupes() const;

 private:
  std::map<uint32_t, std::map<uint32_t, TypeListeIntervalDatetime>> FListeEleves;
};

}  // namespace calvane
