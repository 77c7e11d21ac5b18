#pragma once

// The competence evaluations a teacher or staff member sets for a class or a
// group, and the evaluations kept from past years with their former authors.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/InfoTypeGuid.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;

class TXiMatiere;
class TXiNiveau;
class TXiService;

struct TypeEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroService = 0;
  std::string Libelle;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  std::string Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  bool Prive = false;
  TDateTime DateOrigine = 0;
  // Whether the evaluation came with the last extraction; never stored.
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeEvaluation, (),
                      (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService,
                       Libelle, GenreRessource, NumeroRessource, NumeroMatiere, Descriptif,
                       DateValidation, AcquiseParDefaut, DatePublication, Prive, DateOrigine,
                       EstExtrait))

class TXiEvaluation : public TXiMrv<TypeEvaluation> {
  CALVANE_CLASSE(TXiEvaluation, TXiMrv<TypeEvaluation>)

 public:
  static std::unique_ptr<TXiEvaluation> CreerDansBase(TBaseXi& ABase);
  // Keeps the services and the subjects for its whole life.
  TXiEvaluation(TXiService& AServices, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  // A teacher's evaluation of a class, with a fresh identifier.
  void InitialiserNouvelArticle(TypeEvaluation& AEvaluation) const override;

  // 0 when none.
  uint32_t NumeroDuGUID(const TGUID& AGUID);
  // While another evaluation than AEvaluation holds the record's identifier,
  // draws a new one: to call before the record is written.
  void RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& AArticle);
  // Validated on either bound or between them; by number.
  std::vector<uint32_t> ListerEvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const;
  // The same among the service's, by title.
  std::vector<uint32_t> ListerEvaluationsDuServiceValideesEntre(uint32_t AService, TDateTime ADebut,
                                                                TDateTime AFin);
  std::vector<uint32_t> ListerEvaluationsDeMatiere(uint32_t AMatiere);
  uint32_t GetService(uint32_t AEvaluation) const {
    return ArticleExiste(AEvaluation) ? Donnees(AEvaluation).NumeroService : 0;
  }
  uint32_t GetIndividu(uint32_t AEvaluation) const {
    return ArticleExiste(AEvaluation) ? Donnees(AEvaluation).NumeroIndividu : 0;
  }
  std::string GetLibelle(uint32_t AEvaluation) const {
    return ArticleExiste(AEvaluation) ? Donnees(AEvaluation).Libelle : std::string();
  }
  // A staff member's subject, the subject field of a teacher's service; 0 otherwise.
  uint32_t MatiereDeLEvaluation(uint32_t AEvaluation) const;

  std::vector<uint32_t> ListerEvaluationsDeRessource(TypeGenreRessource AGenre,
                                                     uint32_t ARessource);
  // By title.
  std::vector<uint32_t> ListerEvaluationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerEvaluationsDeLAuteur(TypeGenreIndividuAuteur AGenre,
                                                   uint32_t AIndividu);
  // The null date for a missing row.
  TDateTime GetDateValidation(uint32_t AEvaluation) const;
  // The row's own resource, else its service's group, else its service's
  // class; false (with Classe and 0) when none or the row is missing.
  bool RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre,
                              uint32_t& ARessource) const;
  // The class's (group's) own evaluations and those of its services, those
  // that also have a group (class) included; by number.
  std::vector<uint32_t> ListerEvaluationsDeLaClasse(uint32_t AClasse);
  // A staff member's evaluation of a class (group), or the class (group) of a
  // teacher's service; 0 otherwise.
  uint32_t ClasseDeLEvaluation(uint32_t AEvaluation) const;
  uint32_t GroupeDeLEvaluation(uint32_t AEvaluation) const;
  bool EstCreeParPersonnel(uint32_t AEvaluation) const {
    return ArticleExiste(AEvaluation) && Donnees(AEvaluation).GenreIndividu == GIA_Personnel;
  }
  std::vector<uint32_t> ListerEvaluationsDuGroupe(uint32_t AGroupe);
  // That very author; asked as a teacher of a teacher's evaluation, also a
  // co-teacher of its service (the holder included).
  bool EstAuteur(uint32_t AEvaluation, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu);

 private:
  std::vector<uint32_t> EvaluationsDeRessourceEtServices(TypeGenreRessource AGenre,
                                                         uint32_t ARessource,
                                                         const std::vector<uint32_t>& AServices);

  TXiService& FServices;
  TXiMatiere& FMatieres;
  TIndex* FIndexGUID;
  TIndex* FIndexMatiere;
  TIndex* FIndexServiceLibelle;
  TIndex* FIndexRessource;
  TIndex* FIndexAuteur;
};

struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  std::string Libelle;
  std::string Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0;
  TDateTime DateValidation = 0;
  bool EstExtrait = false;  // never stored
};
BOOST_DESCRIBE_STRUCT(TypeEvaluationHistorique, (),
                      (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif,
                       NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait))

class TXiEvaluationHistorique : public TXiMrv<TypeEvaluationHistorique> {
  CALVANE_CLASSE(TXiEvaluationHistorique, TXiMrv<TypeEvaluationHistorique>)

 public:
  static std::unique_ptr<TXiEvaluationHistorique> CreerDansBase(TBaseXi& ABase);
  // Keeps the subjects and the levels for its whole life.
  TXiEvaluationHistorique(TXiMatiere& AMatieres, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;

  bool EstCreeParPersonnel(uint32_t AEvaluation) const {
    return ArticleExiste(AEvaluation) &&
           (Donnees(AEvaluation).GenreIndividu == GIA_Personnel ||
            Donnees(AEvaluation).GenreIndividu == GIA_PersonnelHistorique);
  }
  // That very author only: co-teaching of an earlier year is not kept.
  bool EstAuteur(uint32_t AEvaluation, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) const {
    return ArticleExiste(AEvaluation) && Donnees(AEvaluation).GenreIndividu == AGenre &&
           Donnees(AEvaluation).NumeroIndividu == AIndividu;
  }

 private:
  TXiMatiere& FMatieres;
  TXiNiveau& FNiveaux;
};

}  // namespace calvane
