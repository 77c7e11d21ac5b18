#pragma once

// The links between pupils and their responsible persons: the kinship, the legal rank (1 and 2
// the legal guardians, 0 none; other values are kept and are neither) and what each person
// receives. A pupil has at most one link of each non-zero rank.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveResponsable, (),
                      (Ident, NumeroEleve, NumeroResponsable, NumeroLienParente,
                       DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur,
                       DestinataireInfosRencontre, ResponsableLegal, AccesEspaceParents))
TReferences<TReference<&TypeRelationEleveResponsable::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationEleveResponsable::NumeroResponsable, TXiResponsable>,
            TReference<&TypeRelationEleveResponsable::NumeroLienParente, TXiLienParente, false>>
ReferencesArticle(const TypeRelationEleveResponsable*);

class TXiRelationEleveResponsable : public TXiMrv<TypeRelationEleveResponsable> {
  CALVANE_CLASSE(TXiRelationEleveResponsable, TXiMrv<TypeRelationEleveResponsable>)

 public:
  static std::unique_ptr<TXiRelationEleveResponsable> CreerDansBase(TBaseXi& ABase);
  TXiRelationEleveResponsable(TXiEleve& AEleves, TXiResponsable& AResponsables,
                              TXiLienParente& ALiensParente);
  void DeclarerReferencements() override;

  // Pupils, guardians, kinships and relations are row numbers; 0 when none.
  uint32_t RelationDEleveEtResponsable(uint32_t AEleve, uint32_t AResponsable);
  // The relation of that legal rank; 0 for rank 0, whose relations are not unique.
  uint32_t RelationDeResponsableLegal(uint32_t AEleve, uint32_t ARang);
  uint32_t ResponsableLegalDeRang(uint32_t AEleve, uint32_t ARang);
  uint32_t ResponsableLegal1(uint32_t AEleve) { return ResponsableLegalDeRang(AEleve, 1); }
  uint32_t ResponsableLegal2(uint32_t AEleve) { return ResponsableLegalDeRang(AEleve, 2); }
  // In the order of the pupil's ranks.
  std::vector<uint32_t> RelationsDEleve(uint32_t AEleve);
  std::vector<uint32_t> RelationsDeResponsable(uint32_t AResponsable);
  std::vector<uint32_t> RelationsDeLienParente(uint32_t ALien);
  // In the order of the guardians' numbers.
  std::vector<uint32_t> ResponsablesDEleve(uint32_t AEleve);
  std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable);
  uint32_t NombreElevesDeResponsable(uint32_t AResponsable);
  // The pupils of whom the guardian is of rank 1 or 2.
  std::vector<uint32_t> ElevesDeResponsableLegal(uint32_t AResponsable);
  // AGenre: 0 the non-legal guardians, 1 and 2 the guardian of that rank, 3 both legal ones,
  // 4 all three kinds; any other value none. Ranks above 2 are never listed.
  std::vector<uint32_t> ResponsablesDEleveSelonGenre(uint32_t AEleve, uint32_t AGenre);
  bool AUnCoupleDeResponsablesLegaux(uint32_t AEleve);
  // Any rank, 0 and those above 2 included.
  std::vector<uint32_t> ResponsablesDEleveDeRang(uint32_t AEleve, uint32_t ARang);
  // False as soon as one guardian who receives the pupil's information allows text messages
  // and has a mobile number.
  bool AucunResponsableJoignableParSMS(uint32_t AEleve);
  // Each pupil once, in relation order.
  std::vector<uint32_t> ElevesAvecAccesEspaceParents(uint32_t AResponsable);
  bool EstDestinataireInfosEleve(uint32_t AEleve, uint32_t AResponsable);
  bool EstDestinataireBulletin(uint32_t ARelation);
  bool EstDestinataireInfosEleveRelation(uint32_t ARelation);
  bool EstDestinataireInfosProfesseur(uint32_t ARelation);
  bool EstResponsableNonLegal(uint32_t ARelation);

 private:
  int32_t ModeIndexRang(const TypeRelationEleveResponsable& ARelation) const;

  TXiEleve& FEleves;
  TXiResponsable& FResponsables;
  TXiLienParente& FLiensParente;
  TIndex* FIndexEleveResponsable;
  TIndex* FIndexResponsableEleve;
  TIndex* FIndexEleveRang;
  TIndex* FIndexLienParente;
};

}  // namespace calvane
