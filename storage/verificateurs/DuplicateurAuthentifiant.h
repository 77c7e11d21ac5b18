#pragma once

// Splits a login account that several persons hold: each holder gets an
// account of its own carrying the shared login (made unique by a numeric
// suffix where the service refuses it) and the shared password, and the
// shared row goes. Everything goes through the base's person and account
// services, never by writing rows. It reports nothing and raises only what a
// password call raises; the caller reports.

#include <cstdint>
#include <map>
#include <vector>

#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {

class TBaseXiMrv;

class TDuplicateurAuthentifiant {
 public:
  // The person tables that may hold an account, in the order of the census.
  enum class TypeTablePersonne : uint8_t {
    Inspecteur,
    Responsable,
    Professeur,
    Personnel,
    MaitreDeStage,
    Eleve
  };
  // A login refused this many times with suffixes leaves the person with the
  // initial account it was given, and the next person is handled.
  static constexpr int32_t KNombreMaxSuffixes = 100;

  void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiMrv& ABaseXiMrv);

 private:
  void Recenser(TypeTablePersonne ATable);
  void Reaffecter(TypeTablePersonne ATable);
  bool TientDeja(TypeTablePersonne ATable, uint32_t APersonne, const TypeAuthentifiant& ACompte);
  void AjouterSuffixe(TypeAuthentifiant& ACompte, int32_t& ACompteur);

  TBaseXiMrv* FBaseXiMrv = nullptr;
  std::map<TypeTablePersonne, std::vector<uint32_t>> FDictionnaireReferencant;
  TypeAuthentifiant FAuthentifiant;
  uint32_t FNumeroAuthentifiant = 0;
  std::map<TypeTablePersonne, std::map<uint32_t, TypeGenreAuthentifiant>> FDictionnaireGenre;
};

}  // namespace calvane
