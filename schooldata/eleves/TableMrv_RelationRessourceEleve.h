#pragma once

// The periods during which a pupil belongs to a class or a class part, both
// days included; every membership question about pupils rests on them.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

struct TypeRelationRessourceEleve {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Classe;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = DateInfinie;

  // A relation covers (D1, D2) when it merely touches it.
  bool CouvrePeriode(TDateTime AD1, TDateTime AD2) const {
    return DateDebut <= AD2 && DateFin >= AD1;
  }
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessourceEleve, (),
                      (Ident, GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin))

class TXiRelationRessourceEleve : public TXiMrv<TypeRelationRessourceEleve> {
  CALVANE_CLASSE(TXiRelationRessourceEleve, TXiMrv<TypeRelationRessourceEleve>)

 public:
  static std::unique_ptr<TXiRelationRessourceEleve> CreerDansBase(TBaseXi& ABase);
  TXiRelationRessourceEleve(TXiClasse& AClasses, TXiPartieDeClasse& AParties, TXiGroupe& AGroupes,
                            TXiEleve& AEleves);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeRelationRessourceEleve& AArticle) const override;

  // Lists in the order of the index read.
  std::vector<uint32_t> RelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> RelationsDeRessourceSurPeriode(TypeGenreRessource AGenre,
                                                       uint32_t ANumeroRessource, TDateTime AD1,
                                                       TDateTime AD2);
  // By end date, then resource.
  std::vector<uint32_t> RelationsDEleveDeGenre(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                               TDateTime AD1, TDateTime AD2);
  std::vector<uint32_t> RelationsDEleveDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                               TDateTime AD1, TDateTime AD2) {
    return RelationsDEleveDeGenre(ANumeroEleve, AGenre, AD1, AD2);
  }
  std::vector<uint32_t> RelationsDEleveEtRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                   uint32_t ANumeroRessource, TDateTime AD1,
                                                   TDateTime AD2);
  std::vector<uint32_t> RelationsDeGenre(TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal RessourcesDEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve,
                                        TDateTime AD1, TDateTime AD2);
  TypeEnsembleCardinal ElevesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                         TDateTime AD1, TDateTime AD2);
  // Whether a pupil belongs to the resource at some moment of [AD1, AD2],
  // stopping at the first.
  bool RessourceAvecEleves(uint32_t ANumeroRessource, TypeGenreRessource AGenre, TDateTime AD1,
                           TDateTime AD2);
  TypeEnsembleCardinal ElevesDeRessourceToutesDates(uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenre) {
    return ElevesDeRessource(ANumeroRessource, AGenre, 0, DateInfinie);
  }
  // The relations of the genre that start after they end.
  void RelationsInversees(TypeGenreRessource AGenre, std::vector<uint32_t>& AListe);

 private:
  // Hands each pupil of the resource over [AD1, AD2] to AArreter until it
  // answers true; true when it did.
  bool ParcourirElevesDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                  TDateTime AD1, TDateTime AD2,
                                  const std::function<bool(uint32_t AEleve)>& AArreter);
  std::vector<uint32_t> FiltrerSurPeriode(const std::vector<uint32_t>& ARelations, TDateTime AD1,
                                          TDateTime AD2);

  // Given with the pupils by the base; no relation reads them yet.
  [[maybe_unused]] TXiClasse& FClasses;
  [[maybe_unused]] TXiPartieDeClasse& FParties;
  [[maybe_unused]] TXiGroupe& FGroupes;
  TXiEleve& FEleves;
  TIndex* FIndexRessourceEleveFin;
  TIndex* FIndexEleveRessourceFin;
  TIndex* FIndexGenreEleve;
  TIndex* FIndexRessourceFinEleve;
  TIndex* FIndexEleveGenreFin;
};

}  // namespace calvane
