#pragma once

// The convocations of a pupil by the school life, with the person who made
// them; and the authors a school-life row may name.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/IndividuAuteur.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiObjetDossier;

struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  double DTConvocation = 0;
  std::string Commentaire;
  bool EstReglee = false;
};
BOOST_DESCRIBE_STRUCT(TypeConvocationVieScolaire, (),
                      (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                       DTConvocation, Commentaire, EstReglee))

class TXiConvocationVieScolaire : public TXiMrv<TypeConvocationVieScolaire> {
  CALVANE_CLASSE(TXiConvocationVieScolaire, TXiMrv<TypeConvocationVieScolaire>)

 public:
  static std::unique_ptr<TXiConvocationVieScolaire> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiConvocationVieScolaire(TXiEleve& AEleves, TXiObjetDossier& AObjetsDossier);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ConvocationsDEleve(uint32_t AEleve);
  std::vector<uint32_t> ConvocationsDObjetDossier(uint32_t AObjet);
  // Those whose author is that staff member.
  std::vector<uint32_t> ConvocationsDePersonnel(uint32_t APersonnel);
  // The pupil's convocations from the day of ADebut to the end of the day of
  // AFin, by row number; with ANonRegleesSeulement, settled ones are left out.
  std::vector<uint32_t> ConvocationsDEleveEntreDates(uint32_t AEleve, bool ANonRegleesSeulement,
                                                     TDateTime ADebut, TDateTime AFin);

 private:
  TXiEleve& FEleves;
  TXiObjetDossier& FObjetsDossier;
  TIndex* FIndexDate;
  TIndex* FIndexEleve;
  TIndex* FIndexObjet;
  TIndex* FIndexAuteur;
};

}  // namespace calvane
