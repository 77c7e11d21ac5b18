#pragma once

// Right precisions: one narrow right (weekly reservation of a room, deletion
// of a course) granted to one beneficiary (a user group, a user, a teacher
// rights profile or a teacher) on one course or room.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

enum TypeGenrePrecisionDroit : uint8_t { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
BOOST_DESCRIBE_ENUM(TypeGenrePrecisionDroit, GPD_ReservationSalleHebdo, GPD_SuppressionCours)

enum TypeGenrePrecisionDroitPour : uint8_t {
  GPDP_GroupeUtilisateur,
  GPDP_Utilisateur,
  GPDP_ProfilProfesseur,
  GPDP_Professeur
};
BOOST_DESCRIBE_ENUM(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, GPDP_Utilisateur,
                    GPDP_ProfilProfesseur, GPDP_Professeur)

enum TypeGenrePrecisionDroitSur : uint8_t { GPDS_Cours, GPDS_Salle };
BOOST_DESCRIBE_ENUM(TypeGenrePrecisionDroitSur, GPDS_Cours, GPDS_Salle)

// The beneficiary: a row of the table its kind designates.
struct TypePrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre = GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0;
};
BOOST_DESCRIBE_STRUCT(TypePrecisionDroitPour, (), (Genre, NumeroPour))

// The object: a course or a room.
struct TypePrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre = GPDS_Cours;
  uint32_t NumeroSur = 0;
};
BOOST_DESCRIBE_STRUCT(TypePrecisionDroitSur, (), (Genre, NumeroSur))

struct TypePrecisionDroit {
  uint32_t Ident = 0;
  TypeGenrePrecisionDroit Genre = GPD_ReservationSalleHebdo;
  TypePrecisionDroitPour Pour;
  TypePrecisionDroitSur Sur;
};
BOOST_DESCRIBE_STRUCT(TypePrecisionDroit, (), (Ident, Genre, Pour, Sur))

class TXiPrecisionDroit : public TXiMrv<TypePrecisionDroit> {
  CALVANE_CLASSE(TXiPrecisionDroit, TXiMrv<TypePrecisionDroit>)

 public:
  static std::unique_ptr<TXiPrecisionDroit> CreerDansBase(TBaseXi& ABase);
  // The tables are kept for the table's life; the references by kind go
  // through the base's kind-to-table associations.
  TXiPrecisionDroit(TXiAutorisationProfesseur& AProfils, TXiCopieGroupeUtilisateur& AGroupes,
                    TXiCopieUtilisateur& AUtilisateurs, TXiCours& ACours,
                    TXiProfesseur& AProfesseurs, TXiSalle& ASalles);

  void DeclarerReferencements() override;

  // The row of that exact precision; 0 when absent.
  uint32_t PrecisionDroit(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                          TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                          TypeGenrePrecisionDroit ADroit);
  // Rows of a beneficiary, in the order of its index.
  std::vector<uint32_t> PrecisionsDuBeneficiaire(uint32_t ANumeroPour,
                                                 TypeGenrePrecisionDroitPour AGenrePour);
  // Rows on an object, in the order of the unique index.
  std::vector<uint32_t> PrecisionsDeLObjet(uint32_t ANumeroSur,
                                           TypeGenrePrecisionDroitSur AGenreSur);
  // Rows on an object that grant ADroit.
  std::vector<uint32_t> PrecisionsDeLObjetPourDroit(TypeGenrePrecisionDroit ADroit,
                                                    TypeGenrePrecisionDroitSur AGenreSur,
                                                    uint32_t ANumeroSur);
  std::vector<uint32_t> PrecisionsDuCours(uint32_t ACours) {
    return PrecisionsDeLObjet(ACours, GPDS_Cours);
  }

  TIndex* IndexSur() const { return FIndexSur; }

 private:
  TXiAutorisationProfesseur& FProfils;
  TXiCopieGroupeUtilisateur& FGroupes;
  TXiCopieUtilisateur& FUtilisateurs;
  TXiCours& FCours;
  TXiProfesseur& FProfesseurs;
  TXiSalle& FSalles;
  TIndex* FIndexSur;
  TIndex* FIndexPour;
  TIndex* FIndexDroit;
};

}  // namespace calvane
