/*
 * Describes a service row and the table that searches such rows. Lookups return row numbers, with
 * 0 or an empty list when nothing matches, and the caller then reads the row. One column,
 * NumeroGroupe, serves both divisions and groups, and GenreGroupe tells which. EstUnGroupe and
 * DefinirGenreGroupe are static, so they work on a row alone, outside any table.
 */
#pragma once

// The services of the national data: who teaches which subject to which
// division or group, with the durations taught.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDisciplineGEP;
class TXiEtablissementBase;
class TXiGroupeGEP;
class TXiMatiereGEP;
class TXiModaliteGEP;
class TXiProfesseurGEP;

// The order of the values also sorts the indexes that contain GenreGroupe, divisions first.
enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
BOOST_DESCRIBE_ENUM(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)

struct TypeServiceGEP {
  uint32_t Ident = 0;
  // A key or row left untouched stands for a division.
  TypeGenreGroupeServiceGEP GenreGroupe = EstUneDivisionGEP;
  std::string Matricule;
  std::string NumeroAgent;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0;
  // A group of the national data or a division, after GenreGroupe.
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool Traite = false;
  uint32_t NumeroEtablissement = 0;
};
// Index columns and references are named after these members, as strings, so a renamed member has
// to be renamed there too.
BOOST_DESCRIBE_STRUCT(TypeServiceGEP, (),
                      (Ident, GenreGroupe, Matricule, NumeroAgent, NumeroModalite, NumeroMatiere,
                       NumeroProfesseur, NumeroGroupe, NumeroDiscipline, DureeEnseignee,
                       DureeEnseignementGroupe, DureeCoursPlaces, DureePonderee, ModaliteDElection,
                       Traite, NumeroEtablissement))

class TXiServiceGEP : public TXiMrv<TypeServiceGEP> {
  CALVANE_CLASSE(TXiServiceGEP, TXiMrv<TypeServiceGEP>)

 public:
  static std::unique_ptr<TXiServiceGEP> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiServiceGEP(TXiDisciplineGEP& ADisciplines, TXiProfesseurGEP& AProfesseurs,
                TXiModaliteGEP& AModalites, TXiMatiereGEP& AMatieres, TXiGroupeGEP& AGroupes,
                TXiEtablissementBase& AEtablissements);

  void DeclarerReferencements() override;

  // The row of the whole key; 0 when none.
  uint32_t ServiceDeCle(uint32_t AEtablissement, uint32_t AProfesseur,
                        TypeGenreGroupeServiceGEP AGenreGroupe, uint32_t AGroupe, uint32_t AMatiere,
                        uint32_t AModalite, TypeModaliteDElection AModaliteDElection);
  std::vector<uint32_t> ServicesDeDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ServicesDEtablissement(uint32_t AEtablissement);
  std::vector<uint32_t> ServicesDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ServicesDeModalite(uint32_t AModalite);
  std::vector<uint32_t> ServicesDeProfesseur(uint32_t AProfesseur);
  // This call and the next scan the whole table, so their cost grows with it, unlike the index
  // lookups above.
  std::vector<uint32_t> ServicesDeGroupeGEP(uint32_t AGroupe);
  std::vector<uint32_t> ServicesDeDivisionGEP(uint32_t ADivision);
  // The discipline of the subject's first service; 0 when none.
  uint32_t DisciplineDeMatiere(uint32_t AMatiere);
  static bool EstUnGroupe(const TypeServiceGEP& AService) {
    return AService.GenreGroupe == EstUnGroupeGEP;
  }
  // Changes the kind alone: NumeroGroupe keeps its value, which is then read as a number of the
  // new kind, so set both together.
  static void DefinirGenreGroupe(TypeServiceGEP& AService, TypeGenreGroupeServiceGEP AGenre) {
    AService.GenreGroupe = AGenre;
  }

 private:
  // AGroupeGEP true keeps the services of groups, false those of divisions.
  std::vector<uint32_t> ServicesDeGroupeDeGenre(uint32_t AGroupe, bool AGroupeGEP);

  TXiDisciplineGEP& FDisciplines;
  TXiProfesseurGEP& FProfesseurs;
  TXiModaliteGEP& FModalites;
  TXiMatiereGEP& FMatieres;
  TXiGroupeGEP& FGroupes;
  TXiEtablissementBase& FEtablissements;
  TIndex* FIndexMatiereGroupe;
  // Its seven columns are the parameters of ServiceDeCle, in the same order.
  TIndex* FIndexCle;
  TIndex* FIndexEtablissementMatricule;
  TIndex* FIndexMatiereModalite;
  TIndex* FIndexDiscipline;
  TIndex* FIndexGroupe;
  TIndex* FIndexModalite;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
