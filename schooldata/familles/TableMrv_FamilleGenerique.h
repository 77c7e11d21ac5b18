#pragma once

// The families of ready-made appraisal sentences: each belongs to the whole
// school (teacher 0) or to one teacher.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;

enum TypeGenreFamilleGenerique : uint8_t {
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle
};
BOOST_DESCRIBE_ENUM(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite,
                    Autonomie, Globale, Demande, Avis, Decision, CPE, FG_Annuelle)

struct TypeFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = Comportement;
  uint32_t NumeroProfesseur = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeFamilleGenerique, (), (Ident, Genre, NumeroProfesseur, Libelle))
TReferences<TReference<&TypeFamilleGenerique::NumeroProfesseur, TXiProfesseur, false>>
ReferencesArticle(const TypeFamilleGenerique*);

class TXiFamilleGenerique : public TXiMrv<TypeFamilleGenerique> {
  CALVANE_CLASSE(TXiFamilleGenerique, TXiMrv<TypeFamilleGenerique>)

 public:
  explicit TXiFamilleGenerique(TXiProfesseur& AProfesseurs);
  static std::unique_ptr<TXiFamilleGenerique> CreerDansBase(TBaseXi& ABase);

  void DeclarerReferencements() override;

  std::vector<uint32_t> FamillesDeProfesseur(uint32_t ANumeroProfesseur);
  // The families of that kind of the teacher, and with AAvecCommunes those of
  // the whole school, in creation order.
  std::vector<uint32_t> FamillesDeGenre(TypeGenreFamilleGenerique AGenre,
                                        uint32_t ANumeroProfesseur, bool AAvecCommunes) const;

 private:
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexCle;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
