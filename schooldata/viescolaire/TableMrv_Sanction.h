#pragma once

// The sanctions given to pupils: who asked for them, their nature, their
// dates and length in days, a possible suspension and the host structure
// where they are carried out.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiPersonnel;
class TXiSMSType;
class TXiStructureAccueil;

enum TypeGenreSursis : uint8_t {
  GSU_SansSursis,
  GSU_SursisPartiel,
  GSU_SursisTotal,
  GSU_SursisLeve
};
BOOST_DESCRIBE_ENUM(TypeGenreSursis, GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal,
                    GSU_SursisLeve)

// The unit of a sanction's length in the older stored form.
enum TypeGenreDureeSanction : uint8_t { DS_Jour, DS_Semaine, DS_Mois };
BOOST_DESCRIBE_ENUM(TypeGenreDureeSanction, DS_Jour, DS_Semaine, DS_Mois)

// Days in a length of that unit: a week is seven days, a month thirty; 0 for an unknown unit.
float NombreDeJoursDeDuree(uint8_t AGenre, float ADuree);

struct TypeSanction {
  uint32_t Ident = 0;
  TDateTime DateDemande = 0;
  TDateTime DateEffective = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroNatureSanction = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
  float NombreDeJours = 0;
  TypeDemiJournee DemiJourneeDebut = Matin;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  TypeGenreSursis Sursis = GSU_SansSursis;
  float DureeSursis = 0;
  TDateTime DateDeFinDeSursis = 0;
  std::string Circonstances;
  uint32_t NumeroStructureAccueil = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeSanction, (),
                      (Ident, DateDemande, DateEffective, GenreIndividu, NumeroIndividu,
                       NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel,
                       DateDebut, DateFin, Commentaire, NombreDeJours, DemiJourneeDebut,
                       NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis,
                       DureeSursis, DateDeFinDeSursis, Circonstances, NumeroStructureAccueil,
                       PublicationWeb))

class TXiSanction : public TXiMrv<TypeSanction> {
  CALVANE_CLASSE(TXiSanction, TXiMrv<TypeSanction>)

 public:
  static std::unique_ptr<TXiSanction> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiSanction(TXiEleve& AEleves, TXiStructureAccueil& AStructures, TXiSMSType& ASMSTypes,
              TXiPersonnel& APersonnels, TXiObjetDossier& AObjetsDossier,
              TXiNatureSanction& ANatures, TXiLettreType& ALettresTypes);

  void DeclarerReferencements() override;
  // A new sanction is asked for on today's date.
  void InitialiserNouvelArticle(TypeSanction& AArticle) const override;
  // The clock that gives today's date; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // By nature.
  std::vector<uint32_t> SanctionsDEleve(uint32_t AEleve);
  std::vector<uint32_t> SanctionsDeNature(uint32_t ANature);
  std::vector<uint32_t> SanctionsDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> SanctionsDeSMSType(uint32_t ASMSType);
  std::vector<uint32_t> SanctionsDObjetDossier(uint32_t AObjetDossier);
  std::vector<uint32_t> SanctionsDePersonnel(uint32_t APersonnel);
  std::vector<uint32_t> SanctionsDeStructureAccueil(uint32_t AStructure);
  // Those asked for by that author.
  std::vector<uint32_t> SanctionsDIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre);

  // GS_Autre_Sanction when the sanction or its nature is missing.
  TypeGenreSanction GenreSanction(uint32_t ASanction) const;
  // An exclusion of any kind; a definitive one only with ADefinitiveComprise.
  bool EstExclusion(uint32_t ASanction, bool ADefinitiveComprise) const;

  // Asked for between the two days, both included; by date asked.
  std::vector<uint32_t> SanctionsEntreDates(TDateTime ADebut, TDateTime AFin);
  // Those asked for a year and a day or more before the day of AAujourdhui.
  std::vector<uint32_t> SanctionsDePlusDUnAn(TDateTime AAujourdhui);
  std::vector<uint32_t> SanctionsDePlusDUnAn();
  // The pupil's, asked for between the two days, both included; by nature.
  std::vector<uint32_t> SanctionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin);
  int32_t NombreSanctionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    return static_cast<int32_t>(SanctionsDEleveEntreDates(AEleve, ADebut, AFin).size());
  }

 private:
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeSanction::*AChamp,
                                     uint32_t AValeur);
  TDateTime Aujourdhui() const;

  TXiEleve& FEleves;
  TXiStructureAccueil& FStructures;
  TXiSMSType& FSMSTypes;
  TXiPersonnel& FPersonnels;
  TXiObjetDossier& FObjetsDossier;
  TXiNatureSanction& FNatures;
  TXiLettreType& FLettresTypes;
  std::function<TDateTime()> FMaintenant;
  TIndex* FIndexEleveNature;
  TIndex* FIndexDateDemande;
  TIndex* FIndexLettreType;
  TIndex* FIndexNature;
  TIndex* FIndexObjetDossier;
  TIndex* FIndexIndividu;
  TIndex* FIndexPersonnel;
  TIndex* FIndexSMSType;
  TIndex* FIndexStructure;
};

}  // namespace calvane
