#pragma once

// The punishments given to pupils: their nature, who asked for them, when, and whether the letter
// or SMS about them was sent.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiLettreType;
class TXiMatiere;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

struct TypePunition {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNaturePunition = 0;
  TDateTime DateDemande = 0;
  // 0: none; with HorsCours, the punishment falls outside the year's places.
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  uint32_t NumeroPersonnelDemandeur = 0;
  uint32_t NumeroProfesseurDemandeur = 0;
  uint32_t NumeroObjetDossier = 0;
  std::string Circonstance;
  std::string CommentaireDemande;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t NumeroMatiere = 0;
  // An exclusion from a course: the places excluded from PlaceDemandee on;
  // any other genre: minutes.
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
BOOST_DESCRIBE_STRUCT(TypePunition, (),
                      (Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee,
                       HorsCours, NumeroPersonnelDemandeur, NumeroProfesseurDemandeur,
                       NumeroObjetDossier, Circonstance, CommentaireDemande, NumeroLettreType,
                       NumeroSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb, NumeroMatiere,
                       DureePunition, RetenueMultiple))

class TXiPunition : public TXiMrv<TypePunition> {
  CALVANE_CLASSE(TXiPunition, TXiMrv<TypePunition>)

 public:
  static std::unique_ptr<TXiPunition> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiPunition(TXiEleve& AEleves, TXiLettreType& ALettresTypes, TXiMatiere& AMatieres,
              TXiNaturePunition& ANatures, TXiObjetDossier& AObjetsDossier,
              TXiPersonnel& APersonnels, TXiProfesseur& AProfesseurs, TXiSMSType& ASMSTypes);

  void DeclarerReferencements() override;

  // A pupil's punishments by request date.
  TIndex& IndexEleveDate() const { return *FIndexEleveDate; }

  // By place asked for, then nature.
  std::vector<uint32_t> PunitionsDEleve(uint32_t AEleve);
  // By request date.
  std::vector<uint32_t> PunitionsDeNature(uint32_t ANature);
  std::vector<uint32_t> PunitionsDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> PunitionsDeSMSType(uint32_t ASMSType);
  std::vector<uint32_t> PunitionsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> PunitionsDObjetDossier(uint32_t AObjetDossier);
  std::vector<uint32_t> PunitionsDePersonnelDemandeur(uint32_t APersonnel);
  std::vector<uint32_t> PunitionsDeProfesseurDemandeur(uint32_t AProfesseur);

  // The genre of its nature; GP_Autre when the punishment or its nature is missing.
  TypeGenrePunition GenrePunition(uint32_t APunition) const;
  TypeGenrePunition GenrePunitionDeLigne(const TypePunition& APunition) const;
  // Of the predefined exclusion nature: a school's own nature of the
  // exclusion genre is not one.
  bool EstExclusionDeCours(uint32_t APunition);
  bool NatureEstProgrammable(uint32_t APunition) const;
  // Of a genre served in sessions (detention, community work, other) and of a
  // nature that may be scheduled.
  bool EstProgrammable(uint32_t APunition) const;
  bool EstRetenueOuTIGProgrammable(uint32_t APunition) const;
  bool EstRetenueProgrammable(uint32_t APunition) const;
  // A school-life file must be made for it: its motive asks for one.
  bool DossierObligatoire(uint32_t APunition) const;
  // 0 or false when the punishment is missing.
  uint32_t NumeroEleve(uint32_t APunition) const;
  TDateTime DateDemande(uint32_t APunition) const;
  bool RetenueMultiple(uint32_t APunition) const;
  bool PublicationWeb(uint32_t APunition) const;

  // The dates are whole days, both bounds included; by place asked for.
  std::vector<uint32_t> PunitionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin);
  int32_t NombrePunitionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> ExclusionsDeCoursDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin);
  std::vector<uint32_t> AutresPunitionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                        TDateTime AFin);
  // Every punishment asked for between the two dates, in increasing number.
  std::vector<uint32_t> PunitionsEntreDates(TDateTime ADebut, TDateTime AFin);
  // Those asked for a year and a day or more before the day of AAujourdhui.
  std::vector<uint32_t> PunitionsDePlusDUnAn(TDateTime AAujourdhui);
  std::vector<uint32_t> PunitionsDePlusDUnAn();
  std::vector<uint32_t> ExclusionsDeCoursDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The first course exclusion of the pupil asked for at exactly that year
  // place; 0 when none.
  uint32_t ExclusionDeCoursDEleveDemandeeALaPlace(uint32_t AEleve, uint32_t APlace);
  // By request date.
  std::vector<uint32_t> ExclusionsDeCoursDEleveSurPlaces(uint32_t AEleve, uint32_t APremiere,
                                                         uint32_t ADerniere);
  // Asked for by the teacher on that very date, those of a nature of the
  // exclusion genre left out; by request date.
  std::vector<uint32_t> PunitionsDeProfesseurPourEleveALaDate(uint32_t AEleve, uint32_t AProfesseur,
                                                              TDateTime ADate);

 private:
  enum class TypeFiltreExclusion { Toutes, Exclusions, Autres };
  std::vector<uint32_t> PunitionsDEleveFiltrees(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                TypeFiltreExclusion AFiltre);
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypePunition::*AChamp,
                                     uint32_t AValeur);

  TXiEleve& FEleves;
  TXiLettreType& FLettresTypes;
  TXiMatiere& FMatieres;
  TXiNaturePunition& FNatures;
  TXiObjetDossier& FObjetsDossier;
  TXiPersonnel& FPersonnels;
  TXiProfesseur& FProfesseurs;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexEleveDate;
  TIndex* FIndexNatureDate;
  TIndex* FIndexEleveNatureDate;
  TIndex* FIndexElevePlaceNature;
  TIndex* FIndexDate;
  TIndex* FIndexLettreType;
  TIndex* FIndexMatiere;
  TIndex* FIndexObjetDossier;
  TIndex* FIndexPersonnel;
  TIndex* FIndexProfesseur;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
