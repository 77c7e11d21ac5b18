#pragma once

// A school base for the pupil queries: two classes, each with a plain
// partition and a GAEV one, a group over parts of both, pupils, and a year
// from 1 September 2025 to 3 July 2026.

#include <memory>
#include <string>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane::essai {

inline TDateTime JourRequetesEleve(int32_t AMois, int32_t AJour) {
  return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

class TRequetesEleveEssai {
 public:
  explicit TRequetesEleveEssai(TypeModeCachePartiesLiees AMode = {cCacheEnsemble},
                               int32_t ANombreEleves = 30)
      : FRequetes(std::make_unique<TRequetesEleve>(
            FAnnee, FClasses, FGroupes, FParties, FComposantes,
            FBase->Table<TXiRelationPersonnelRessource>(), FRelations,
            FBase->Table<TXiHistorique>(), FBase->Table<TXiEleve>(), FBase->Table<TXiNiveau>(),
            FBase->Table<TXiPeriodeNotation>(), AMode)) {
    FAnnee.InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& regimes = FBase->Table<TXiRegimeSortie>();
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("eleves");
    FCompte = comptes.Creer(compte);
    auto& maquettes = FBase->Table<TXiMaquetteReleve>();
    maquettes.MaquetteStandard = maquettes.Creer([] {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      return standard;
    }());
    for (int32_t i = 0; i < ANombreEleves; ++i) Eleve("Eleve" + std::to_string(i));
    FClasseA = NouvelleClasse("A");
    FClasseB = NouvelleClasse("B");
    const uint32_t groupesA = Partition(FClasseA, "Groupes", false);
    FA1 = Partie(FClasseA, groupesA, "A1");
    FA2 = Partie(FClasseA, groupesA, "A2");
    FAGaev = Partie(FClasseA, Partition(FClasseA, "Langues", true), "A-LV");
    const uint32_t groupesB = Partition(FClasseB, "Groupes", false);
    FB1 = Partie(FClasseB, groupesB, "B1");
    FBGaev = Partie(FClasseB, Partition(FClasseB, "Langues", true), "B-LV");
    FGroupe = NouveauGroupe("A1-B1");
    Composante(FGroupe, PartieDivision, FA1);
    Composante(FGroupe, PartieDivision, FB1);
    FGroupeGaev = NouveauGroupe("LV");
    Composante(FGroupeGaev, PartieDivision, FAGaev);
    Composante(FGroupeGaev, PartieDivision, FBGaev);
  }

  uint32_t Eleve(std::string ANom) {
    auto& eleves = FBase->Table<TXiEleve>();
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.NumeroAuthentifiant = FCompte;
    eleve.NumeroAuthentifiantENT = FCompte;
    return eleves.Creer(eleve);
  }
  uint32_t NouvelleClasse(std::string ANom) {
    TypeClasse classe = FClasses.NouvelArticle();
    classe.Nom = std::move(ANom);
    auto& contraintes = FBase->Table<TXiContraintesClasse>();
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return FClasses.Creer(classe);
  }
  uint32_t Partition(uint32_t AClasse, std::string ANom, bool AGaev) {
    auto& partitions = FBase->Table<TXiPartition>();
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = AClasse;
    partition.Nom = std::move(ANom);
    partition.Gaev = AGaev;
    return partitions.Creer(partition);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, std::string ANom) {
    TypePartieDeClasse partie = FParties.NouvelArticle();
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = APartition;
    partie.Nom = std::move(ANom);
    return FParties.Creer(partie);
  }
  uint32_t NouveauGroupe(std::string ANom) {
    TypeGroupe groupe = FGroupes.NouvelArticle();
    groupe.NomZAV = "zav-" + ANom;
    groupe.NomCALVANE = std::move(ANom);
    return FGroupes.Creer(groupe);
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    FComposantes.Creer(TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
  }
  uint32_t Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                  TDateTime AFin = DateInfinie) {
    TypeRelationRessourceEleve relation = FRelations.NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    return FRelations.Creer(relation);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = BaseAvecLignesSpeciales();
  TParametresAnnee& FAnnee = ParametresDeBase<TParametresAnnee>(*FBase);
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiGroupe& FGroupes = FBase->Table<TXiGroupe>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiRelationGroupeComposante& FComposantes = FBase->Table<TXiRelationGroupeComposante>();
  TXiRelationRessourceEleve& FRelations = FBase->Table<TXiRelationRessourceEleve>();
  std::unique_ptr<TRequetesEleve> FRequetes;
  uint32_t FCompte = 0;
  uint32_t FClasseA = 0, FClasseB = 0;
  uint32_t FA1 = 0, FA2 = 0, FAGaev = 0, FB1 = 0, FBGaev = 0;
  uint32_t FGroupe = 0, FGroupeGaev = 0;
};

}  // namespace calvane::essai
