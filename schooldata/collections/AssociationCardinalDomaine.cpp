/*
 * Each change to a row's weeks reads the current set through the inherited GetValeur, works on
 * that copy and writes the result back through SetValeur. Two separate cursors hold the positions
 * of the key walk and the pair walk, so one can run inside the other without disturbing it.
 */
#include "schooldata/collections/AssociationCardinalDomaine.h"

namespace calvane {

TypeDomaine TAssociationCardinalDomaine::AjouterSemaineClef(uint32_t ACle, int32_t ASemaine) {
  // An absent key reads as the empty set, so the first week creates the entry.
  TypeDomaine domaine = GetValeur(ACle);
  domaine.AjouterSemaine(ASemaine);
  SetValeur(ACle, domaine);
  return domaine;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaineClef(uint32_t ACle,
                                                            const TypeDomaine& ADomaine) {
  const TypeDomaine domaine = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, domaine);
  return domaine;
}

TypeDomaine TAssociationCardinalDomaine::EnleverDomaineClef(uint32_t ACle,
                                                            const TypeDomaine& ADomaine) {
  const TypeDomaine domaine = GetValeur(ACle) - ADomaine;
  // When no week is left, this write removes the key.
  SetValeur(ACle, domaine);
  return domaine;
}

bool TAssociationCardinalDomaine::PremiereClef(uint32_t& ACle) {
  // One before the first position, since ClefSuivante advances before it reads.
  FCurseurClef = -1;
  return ClefSuivante(ACle);
}

bool TAssociationCardinalDomaine::ClefSuivante(uint32_t& ACle) {
  const auto& paires = Paires();
  if (++FCurseurClef >= static_cast<int32_t>(paires.size())) {
    // Running out rewinds the walk, so a further call starts again at the first key; ACle keeps
    // its last value.
    FCurseurClef = -1;
    return false;
  }
  ACle = paires[static_cast<size_t>(FCurseurClef)].first;
  return true;
}

bool TAssociationCardinalDomaine::PremierePaire(uint32_t& ACle, TypeDomaine& ADomaine) {
  FCurseurPaire = -1;
  return PaireSuivante(ACle, ADomaine);
}

bool TAssociationCardinalDomaine::PaireSuivante(uint32_t& ACle, TypeDomaine& ADomaine) {
  const auto& paires = Paires();
  if (++FCurseurPaire >= static_cast<int32_t>(paires.size())) {
    FCurseurPaire = -1;
    return false;
  }
  ACle = paires[static_cast<size_t>(FCurseurPaire)].first;
  ADomaine = paires[static_cast<size_t>(FCurseurPaire)].second;
  return true;
}

TypeCardinalDomaineDynArray TAssociationCardinalDomaine::VersTableau() const {
  TypeCardinalDomaineDynArray tableau;
  tableau.reserve(Paires().size());
  for (const auto& [cle, domaine] : Paires()) tableau.push_back({cle, domaine});
  return tableau;
}

}  // namespace calvane
