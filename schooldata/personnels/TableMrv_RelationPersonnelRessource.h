/*
 * Declares the link record and its table. The queries for one exact link return its row number,
 * with 0 read as no link, and the yes-or-no helpers are built on those searches.
 */
#pragma once

// The timetable resources (classes, groups, class parts) a staff member follows.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

// Used by reference only, so the full type is not needed here.
class TBaseXi;

struct TypeRelationPersonnelRessource {
  // The search keys in the source file are written as positional braces, so adding or moving a
  // member here shifts the values in them.
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  // A default only; a link to a class, group or class part must set its own genre along with the
  // number.
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPersonnelRessource, (),
                      (Ident, NumeroPersonnel, GenreRessource, NumeroRessource))

class TXiRelationPersonnelRessource : public TXiMrv<TypeRelationPersonnelRessource> {
  CALVANE_CLASSE(TXiRelationPersonnelRessource, TXiMrv<TypeRelationPersonnelRessource>)

 public:
  static std::unique_ptr<TXiRelationPersonnelRessource> CreerDansBase(TBaseXi& ABase);
  TXiRelationPersonnelRessource(TXiClasse& AClasses, TXiPersonnel& APersonnels,
                                TXiPartieDeClasse& AParties, TXiGroupe& AGroupes);

  void DeclarerReferencements() override;

  uint32_t RelationDePersonnelEtRessource(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre,
                                          uint32_t ANumeroRessource);
  std::vector<uint32_t> RelationsDePersonnel(uint32_t ANumeroPersonnel);
  std::vector<uint32_t> RelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  TypeEnsembleCardinal RessourcesDePersonnel(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre);
  TypeEnsembleCardinal PersonnelsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // Looks for a direct link to the class itself; links to groups or class parts have another genre
  // and do not count.
  bool EstPersonnelDeClasse(uint32_t ANumeroPersonnel, uint32_t ANumeroClasse) {
    return RelationDePersonnelEtRessource(ANumeroPersonnel, TypeGenreRessource::Classe,
                                          ANumeroClasse) != 0;
  }
  // True for a link of any genre, as the search uses the staff number alone.
  bool PersonnelAUneRelation(uint32_t ANumeroPersonnel) {
    return !RelationsDePersonnel(ANumeroPersonnel).empty();
  }

 private:
  // References to tables owned elsewhere, which must outlive this one.
  TXiClasse& FClasses;
  TXiPersonnel& FPersonnels;
  TXiPartieDeClasse& FParties;
  TXiGroupe& FGroupes;
  TIndex* FIndexTriplet;
  TIndex* FIndexPersonnelGenre;
  TIndex* FIndexPersonnel;
  TIndex* FIndexRessource;
};

}  // namespace calvane
