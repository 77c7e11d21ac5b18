#pragma once

// The documents attached to a pupil by the administration, a teacher, a staff
// member, a guardian or an internship tutor.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiFichierExterne;

// Who attached the document; the administration has no row of its own.
enum TypeGenreProprietaireDocJointEleve : uint8_t {
  GPDJE_Administratif,
  GPDJE_Professeur,
  GPDJE_Personnel,
  GPDJE_Responsable,
  GPDJE_MaitreDeStage
};
BOOST_DESCRIBE_ENUM(TypeGenreProprietaireDocJointEleve, GPDJE_Administratif, GPDJE_Professeur,
                    GPDJE_Personnel, GPDJE_Responsable, GPDJE_MaitreDeStage)

struct TypeDocJointEleve {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
  uint32_t NumeroEleve = 0;
  TypeGenreProprietaireDocJointEleve GenreProprietaire = GPDJE_Administratif;
  // The owner's row in the table of its kind; 0 for the administration.
  uint32_t NumeroProprietaire = 0;
  TDateTime DateCreation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDocJointEleve, (),
                      (Ident, LienExterne, NumeroEleve, GenreProprietaire, NumeroProprietaire,
                       DateCreation))

class TXiDocJointEleve : public TXiMrv<TypeDocJointEleve> {
  CALVANE_CLASSE(TXiDocJointEleve, TXiMrv<TypeDocJointEleve>)

 public:
  static std::unique_ptr<TXiDocJointEleve> CreerDansBase(TBaseXi& ABase);
  TXiDocJointEleve(TXiEleve& AEleves, TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;

  // The documents of the pupil, by published label.
  std::vector<uint32_t> DocumentsDEleve(uint32_t AEleve);
  std::vector<uint32_t> DocumentsDeProprietaire(TypeGenreProprietaireDocJointEleve AGenre,
                                                uint32_t AProprietaire);
  // The sub-folder of the pupil's document files: its Ident and a backslash,
  // as stored paths hold it. A missing pupil raises EExceptionArticleInexistant.
  std::string RepertoireEleve(uint32_t AEleve) const;

 private:
  TXiEleve& FEleves;
  TXiFichierExterne& FFichiers;
  TIndex* FIndexEleve;
  TIndex* FIndexProprietaire;
};

}  // namespace calvane
