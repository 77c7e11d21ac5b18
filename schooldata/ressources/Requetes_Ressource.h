#pragma once

// Questions about timetable resources (teachers, groups, classes, class parts,
// rooms) that no single table answers: their occurrences and calendar, the
// resources linked to them (a class and its groups and parts, a group and its
// components, a room and its room group), whether two of them overlap, and on
// which weeks two of them share pupils. Reads the tables only; holds no state.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/RessourcesLiees.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TRequetesRessource : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRessource, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRessource(TXiProfesseur& AProfesseurs, TXiGroupe& AGroupes, TXiClasse& AClasses,
                     TXiPartieDeClasse& AParties, TXiSalle& ASalles,
                     TXiRelationGroupeComposante& AComposantes,
                     TXiRelationPartiesDeClasse& APartiesLiees, TXiRelationSalles& ARelationsSalles,
                     TXiRelationRessourceEleve& AMembres, TRequetesDomaines& ADomaines,
                     TRequetesEleve& AEleves, TRequetesPlaces& APlaces, TParametresAnnee& AAnnee,
                     const IParametresGrille& AGrille);

  // The product option that makes DomaineCommun compare pupils' memberships
  // over date intervals instead of week by week.
  void SetMethodeIntervalles(bool AValeur) { FMethodeIntervalles = AValeur; }

  // 0 for a row that does not exist; a teacher's or room's own count, 1 otherwise.
  int32_t NombreDOccurences(TypeGenreRessource AGenre, uint32_t ANumero);
  bool EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero);
  // The predefined empty row of the kind's table.
  uint32_t RessourceVide(TypeGenreRessource AGenre);
  // A class's preferred calendar; a part's class's; a group's when all its
  // components that have one agree; 0 otherwise.
  uint32_t CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);

  // The resource and, as the flags ask, the resources linked to it, in the
  // order each kind gives (see the source).
  void RessourcesLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
                       bool AAvecComposantes, bool AAvecParents, bool AAvecGroupes,
                       bool AGroupeSallesEntier, TypeListeGenreRessourceEtNumero& AListe);
  // RessourcesLiees as the timetable queries ask for it; it keeps this object.
  TFonctionRessourcesLiees FonctionRessourcesLiees();
  // For a group with components, its components' own linked resources too,
  // as a sorted set; otherwise RessourcesLiees in its order.
  std::vector<TypeGenreRessourceEtNumero> RessourcesLieesEtendues(
      const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
      bool AAvecComposantes, bool AAvecParents, bool AAvecGroupes, bool AGroupeSallesEntier);
  void RessourcesLieesParGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                               TypeEnsemblesRessources& AEnsembles);
  // The parts the part is linked to, and the other parts of its class that
  // share a pupil with it over the range, ascending.
  std::vector<uint32_t> PartiesLiees(const TypeDateEffet& ADateEffet, uint32_t APartie);

  // Whether two resources can share pupils or rooms.
  bool RessourcesSeRecouvrent(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre1,
                              uint32_t ANumero1, TypeGenreRessource AGenre2, uint32_t ANumero2);
  bool RessourcesDeMemeGenreLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                  uint32_t ANumero1, uint32_t ANumero2);
  // The weeks of ADomaine on which the pupils of resource 1 on day AJour1 meet
  // those of resource 2 on day AJour2; a day equal to JourSemaineEntiere()
  // stands for the whole week. Without ADetaille, any such week gives the
  // whole of ADomaine.
  void DomaineCommun(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre1, uint32_t ANumero1,
                     int32_t AJour1, TypeGenreRessource AGenre2, uint32_t ANumero2, int32_t AJour2,
                     const TypeDomaine& ADomaine, uint32_t ACalendrier, bool ADetaille,
                     TypeDomaine& AResultat);
  // The weeks of ADomaineSource on which the evaluated class or part
  // (AGenre, ANumeroEvalue) on day AJourEvalue shares pupils with the
  // resource (AGenreRessource, ANumeroRessource) on day AJour: week by week
  // for a substitute, where a course replaces another on given weeks only;
  // otherwise any week shared stands for them all.
  void DomaineLienStd(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                      TypeDomaine& ADomaine, bool APourSubstitut, uint32_t ANumeroCalendrier,
                      const TypeDomaine& ADomaineSource, int32_t AJour, uint32_t ANumeroRessource,
                      TypeGenreRessource AGenreRessource, int32_t AJourEvalue,
                      uint32_t ANumeroEvalue);
  // One past the last day rank of the grid week.
  int32_t JourSemaineEntiere() const;

 private:
  bool Existe(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t CalendrierDeComposante(TypeGenreRessource AGenre, uint32_t ANumero);
  std::vector<uint32_t> GroupesDeClasse(uint32_t AClasse);
  std::vector<uint32_t> GroupesDePartie(uint32_t APartie);
  bool EstSalleMultiple(uint32_t ASalle) const;
  void AjouterSallesDeGroupe(uint32_t AGroupe, TypeListeGenreRessourceEtNumero& AListe);
  void SallesLiees(uint32_t ASalle, bool AAvecComposantes, bool AAvecParents,
                   bool AGroupeSallesEntier, TypeListeGenreRessourceEtNumero& AListe);
  bool PartiesPartagentEleves(const TypeDateEffet& ADateEffet, uint32_t APartie1,
                              uint32_t APartie2);
  bool ClasseEtSaPartie(TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                        uint32_t ANumero2) const;
  void DomaineCommunParSemaines(TypeGenreRessource AGenre1, uint32_t ANumero1, int32_t AJour1,
                                TypeGenreRessource AGenre2, uint32_t ANumero2, int32_t AJour2,
                                const TypeDomaine& ASemaines, const TypeDomaine& ADomaine,
                                bool ADetaille, TypeDomaine& AResultat);
  void DomaineCommunParIntervalles(TypeGenreRessource AGenre1, uint32_t ANumero1, int32_t AJour1,
                                   TypeGenreRessource AGenre2, uint32_t ANumero2, int32_t AJour2,
                                   const TypeDomaine& ASemaines, bool ADetaille,
                                   TypeDomaine& AResultat);

  TXiProfesseur& FProfesseurs;
  TXiGroupe& FGroupes;
  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiSalle& FSalles;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationPartiesDeClasse& FPartiesLiees;
  TXiRelationSalles& FRelationsSalles;
  TXiRelationRessourceEleve& FMembres;
  TRequetesDomaines& FDomaines;
  TRequetesEleve& FEleves;
  TRequetesPlaces& FPlaces;
  TParametresAnnee& FAnnee;
  const IParametresGrille& FGrille;
  bool FMethodeIntervalles = false;
};

}  // namespace calvane
