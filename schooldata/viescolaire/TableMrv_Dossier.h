#pragma once

// The pupils' school-life files: one matter the school follows for a pupil
// (an incident, an absenteeism case, a health matter...), with its subject,
// its date and the people concerned.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;

using TypeSetGenreCategorieDossier = TEnsemble<TypeGenreCategorieDossier>;

struct TypeDossier {
  uint32_t Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroVictime = 0;
  uint32_t NumeroTemoin = 0;
  TDateTime DateDossier = 0;
  std::string Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  // Never stored: true for every file read from a base.
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeDossier, (),
                      (Ident, GenreCategorieDossier, NumeroEleve, NumeroObjetDossier,
                       NumeroPersonnel, NumeroProfesseur, NumeroLieuDossier, NumeroVictime,
                       NumeroTemoin, DateDossier, Commentaire, Deploye, PublicationWeb, EstExtrait))

// The tables of the file subjects, places and actors are looked up by class
// in the base; a table the base does not hold is not referenced.
struct TTablesReferenceesDossier {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* ObjetsDossier = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
  TXiClientServeur_* LieuxDossier = nullptr;
  TXiClientServeur_* ActeursDossier = nullptr;
};

class TXiDossier : public TXiMrv<TypeDossier> {
  CALVANE_CLASSE(TXiDossier, TXiMrv<TypeDossier>)

 public:
  static std::unique_ptr<TXiDossier> CreerDansBase(TBaseXi& ABase);
  explicit TXiDossier(const TTablesReferenceesDossier& ATables);

  void DeclarerReferencements() override;
  // A new file is unfolded and flagged as extracted.
  void InitialiserNouvelArticle(TypeDossier& AArticle) const override;

  // By date.
  std::vector<uint32_t> DossiersDEleve(uint32_t AEleve);
  std::vector<uint32_t> DossiersDeTemoin(uint32_t AActeur);
  std::vector<uint32_t> DossiersDeVictime(uint32_t AActeur);
  std::vector<uint32_t> DossiersDeLieu(uint32_t ALieu);
  std::vector<uint32_t> DossiersDObjetDossier(uint32_t AObjet);
  std::vector<uint32_t> DossiersDePersonnel(uint32_t APersonnel);
  std::vector<uint32_t> DossiersDeProfesseur(uint32_t AProfesseur);
  // The pupil's files whose day lies between the two dates, both included.
  std::vector<uint32_t> DossiersDEleveEntreDates(uint32_t AEleve, TDateTime APremiere,
                                                 TDateTime ADerniere);
  // Files of those categories whose date moved forward by twelve months is
  // before the day of AAujourdhui; in increasing number.
  std::vector<uint32_t> DossiersDeCategoriesDePlusDUnAn(TypeSetGenreCategorieDossier ACategories,
                                                        TDateTime AAujourdhui);
  std::vector<uint32_t> DossiersComportementDePlusDUnAn(TDateTime AAujourdhui);
  std::vector<uint32_t> TousLesDossiersDePlusDUnAn(TDateTime AAujourdhui);
  // False when missing.
  bool PublicationWeb(uint32_t ADossier) const;

 private:
  TTablesReferenceesDossier FTables;
  TIndex* FIndexEleve;
  TIndex* FIndexTemoin;
  TIndex* FIndexVictime;
  TIndex* FIndexLieu;
  TIndex* FIndexObjet;
  TIndex* FIndexPersonnel;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
