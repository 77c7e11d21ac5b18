#pragma once

// The places where a school-life incident or an internship took place.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationLieuDossier : uint8_t {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur,
                    OCLD_Expl_VieScolaire_Etablissement, OCLD_Expl_VieScolaire_CoursRecreation,
                    OCLD_Expl_VieScolaire_SalleClasse, OCLD_Expl_VieScolaire_Gymnase,
                    OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison,
                    OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)

enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
BOOST_DESCRIBE_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)

struct TypeLieuDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = OCLD_Utilisateur;
  TypeGenreLieuDossier GenreLieu = LD_Stage;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeLieuDossier, (), (Ident, OrigineCreation, GenreLieu, Nom))

class TXiLieuDossier : public TXiMrv<TypeLieuDossier> {
  CALVANE_CLASSE(TXiLieuDossier, TXiMrv<TypeLieuDossier>)

 public:
  TXiLieuDossier();

  // The example place of that origin; 0 for a user origin or when none.
  uint32_t LieuDOrigine(TypeOrigineCreationLieuDossier AOrigine);
  // 0 when no place of that kind bears that name.
  uint32_t LieuDeGenreEtNom(TypeGenreLieuDossier AGenre, const std::string& ANom);
  // The places of that kind, by name.
  std::vector<uint32_t> LieuxDeGenre(TypeGenreLieuDossier AGenre);

 private:
  int32_t PredicatOrigine(const TypeLieuDossier& ALieu) const;

  TIndex* FIndexGenreNom;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
