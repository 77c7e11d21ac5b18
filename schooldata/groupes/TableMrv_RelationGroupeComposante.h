#pragma once

// The components of the groups: whole classes and class parts (and, by kind,
// any resource); a group's pupils are those of its components.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <vector>

#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/groupes/TableMrv_Groupe.h"

namespace calvane {

class TBaseXi;
// Plain standard containers; the resource collections of schooldata/ressources have their own
// list and set classes.
using TypeVecteurGenreRessourceEtNumero = std::vector<TypeGenreRessourceEtNumero>;
using TypeSetGenreRessourceEtNumero = std::set<TypeGenreRessourceEtNumero>;

struct TypeRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroComposante = 0;
  TypeGenreRessource GenreComposante = Professeur;
};
BOOST_DESCRIBE_STRUCT(TypeRelationGroupeComposante, (),
                      (Ident, NumeroGroupe, NumeroComposante, GenreComposante))

class TXiRelationGroupeComposante : public TXiMrv<TypeRelationGroupeComposante> {
  CALVANE_CLASSE(TXiRelationGroupeComposante, TXiMrv<TypeRelationGroupeComposante>)

 public:
  static std::unique_ptr<TXiRelationGroupeComposante> CreerDansBase(TBaseXi& ABase);
  TXiRelationGroupeComposante(TXiGroupe& AGroupes, TXiPartieDeClasse& AParties);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  uint32_t RelationDeComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero);
  bool EstComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    return RelationDeComposante(AGroupe, AGenre, ANumero) != 0;
  }
  std::vector<uint32_t> RelationsDeGroupe(uint32_t AGroupe);
  std::vector<uint32_t> RelationsDeComposante(TypeGenreRessource AGenre, uint32_t ANumero);
  TypeVecteurGenreRessourceEtNumero ListeComposantes(uint32_t AGroupe);
  TypeSetGenreRessourceEtNumero EnsembleComposantes(uint32_t AGroupe);
  std::vector<uint32_t> ComposantesDeGenre(TypeGenreRessource AGenre, uint32_t AGroupe);
  std::vector<uint32_t> PartiesDeGroupe(uint32_t AGroupe) {
    return ComposantesDeGenre(PartieDivision, AGroupe);
  }
  std::vector<uint32_t> ClassesComposantesDeGroupe(uint32_t AGroupe) {
    return ComposantesDeGenre(TypeGenreRessource::Classe, AGroupe);
  }
  std::vector<uint32_t> PartiesDeGroupeDansClasse(uint32_t AGroupe, uint32_t AClasse);
  // Each class component and the class of each part component, once.
  TypeEnsembleCardinal ClassesDeGroupe(uint32_t AGroupe);
  int32_t NombreComposantes(uint32_t AGroupe) {
    return static_cast<int32_t>(RelationsDeGroupe(AGroupe).size());
  }
  bool EstSansComposante(uint32_t AGroupe) { return RelationsDeGroupe(AGroupe).empty(); }
  std::vector<uint32_t> GroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero);
  TypeVecteurGenreRessourceEtNumero ListeGroupesDeComposante(TypeGenreRessource AGenre,
                                                             uint32_t ANumero);
  // Without ATous: the groups having one of the components; with it, those
  // having all of them. By number, no repeats.
  std::vector<uint32_t> GroupesDeComposantes(TypeGenreRessource AGenre,
                                             const std::vector<uint32_t>& ANumeros, bool ATous);
  // The groups sharing a component with the group, itself included; by number.
  std::vector<uint32_t> GroupesLies(uint32_t AGroupe);
  bool OntComposanteCommune(uint32_t AGroupeA, uint32_t AGroupeB);
  // Takes the components of the groups of the Groupe set out of the other sets.
  TypeEnsemblesRessources RetirerComposantesDesGroupes(const TypeEnsemblesRessources& AEnsembles);

 private:
  TXiGroupe& FGroupes;
  TXiPartieDeClasse& FParties;
  TIndex* FIndexGroupe;
  TIndex* FIndexComposante;
};

}  // namespace calvane
