#pragma once

// The actors of school-life files: the roles that can be the victim or the
// witness of an incident (the pupil, a teacher, another pupil...).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationActeurDossier : uint8_t {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve,
                    OCAD_Expl_UnProfesseur, OCAD_Expl_UnAutreEleve)

struct TypeActeurDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = OCAD_Utilisateur;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeActeurDossier, (), (Ident, OrigineCreation, Nom))

class TXiActeurDossier : public TXiMrv<TypeActeurDossier> {
  CALVANE_CLASSE(TXiActeurDossier, TXiMrv<TypeActeurDossier>)

 public:
  TXiActeurDossier();

  // The example actor of that origin (1 to 3); 0 when none.
  uint32_t ActeurDOrigine(TypeOrigineCreationActeurDossier AOrigine);
  // 0 when no actor bears that name.
  uint32_t ActeurDeNom(const std::string& ANom);

 private:
  int32_t PredicatOrigine(const TypeActeurDossier& AActeur) const;

  TIndex* FIndexNom;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
