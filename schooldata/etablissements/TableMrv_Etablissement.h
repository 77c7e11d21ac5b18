#pragma once

// The establishments (schools) that the base knows: its own, the previous
// schools of pupils, the schools that receive them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"
#include "schooldata/etablissements/TableMrv_Zone.h"

namespace calvane {

class TBaseXi;

enum TypeUtilisationEtablissement : uint8_t { UE_Eleve, UE_Accueil, UE_VSprof };
BOOST_DESCRIBE_ENUM(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement>;

enum TypeStatutEtablissement : uint8_t { SE_Public, SE_Prive };
BOOST_DESCRIBE_ENUM(TypeStatutEtablissement, SE_Public, SE_Prive)

struct TypeEtablissement {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Abreviation;
  std::string Sigle;
  TypeUtilisationsEtablissement Utilisation;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroGenreEtablissement = 0;
  std::string NumeroRNE;
  std::string Academie;
  uint32_t NumeroZone = 0;
  TypeStatutEtablissement Statut = SE_Public;
};
BOOST_DESCRIBE_STRUCT(TypeEtablissement, (),
                      (Ident, Nom, Abreviation, Sigle, Utilisation, NumeroCoordonnees,
                       NumeroGenreEtablissement, NumeroRNE, Academie, NumeroZone, Statut))

class TXiEtablissement : public TXiMrv<TypeEtablissement> {
  CALVANE_CLASSE(TXiEtablissement, TXiMrv<TypeEtablissement>)

 public:
  static std::unique_ptr<TXiEtablissement> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiEtablissement(TXiCoordonnees& ACoordonnees, TXiGenreEtablissement& AGenres, TXiZone& AZones);

  void DeclarerReferencements() override;
  // Every row is in the national-number index; a non-empty number is unique.
  int32_t PredicatIndex(const TypeEtablissement& AEtablissement) const;

  // 0 for the empty number, without searching.
  uint32_t EtablissementDeRNE(const std::string& ANumeroRNE);
  std::vector<uint32_t> EtablissementsDeCoordonnees(uint32_t ANumeroCoordonnees);
  std::vector<uint32_t> EtablissementsDeGenre(uint32_t ANumeroGenreEtablissement);
  std::vector<uint32_t> EtablissementsDeZone(uint32_t ANumeroZone);

 private:
  TXiCoordonnees& FCoordonnees;
  TXiGenreEtablissement& FGenres;
  TXiZone& FZones;
  TIndex* FIndexRNE;
  TIndex* FIndexNom;
  TIndex* FIndexCoordonnees;
  TIndex* FIndexGenre;
  TIndex* FIndexZone;
};

}  // namespace calvane
