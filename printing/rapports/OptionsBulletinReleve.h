#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "printing/rapports/ImpressionOptionsListe.h"

namespace calvane {

class TLiaisonProprietes;

enum TypeEmailDestinataire : uint8_t {
  ED_Eleve,
  ED_Responsable,
  ED_Professeur,
  ED_Autre,
  ED_Personnel,
  ED_RespSalle,
  ED_MaitreDeStage,
  ED_EleveMajeur,
  ED_Etablissement,
  ED_Aucun,
  ED_Inspecteur,
  ED_ContactEntreprise,
  ED_Utilisateur
};
BOOST_DESCRIBE_ENUM(TypeEmailDestinataire, ED_Eleve, ED_Responsable, ED_Professeur, ED_Autre,
                    ED_Personnel, ED_RespSalle, ED_MaitreDeStage, ED_EleveMajeur, ED_Etablissement,
                    ED_Aucun, ED_Inspecteur, ED_ContactEntreprise, ED_Utilisateur)
// Two bytes.
using TypeEmailDestinataires = TEnsemble<TypeEmailDestinataire>;

enum TypePieceJointeBulletin : uint8_t {
  impPieceJointeReleve,
  impPieceJointeBulletinClasse,
  impPieceJointeRecapAbsence,
  impPieceJointeRecapSanction,
  impPieceJointeReleveCompetenceEvalue,
  impPieceJointeGraphe,
  impPieceJointeReleveCompetenceAnnuel
};
BOOST_DESCRIBE_ENUM(TypePieceJointeBulletin, impPieceJointeReleve, impPieceJointeBulletinClasse,
                    impPieceJointeRecapAbsence, impPieceJointeRecapSanction,
                    impPieceJointeReleveCompetenceEvalue, impPieceJointeGraphe,
                    impPieceJointeReleveCompetenceAnnuel)
// One byte.
using TypePiecesJointesBulletin = TEnsemble<TypePieceJointeBulletin>;

// The fonts of the header of a report card or transcript; sizes in tenths of a point.
class TRenduEntete {
 public:
  TRenduEntete();
  TPoliceImpressionComplete FPoliceTitre;
  TPoliceImpressionComplete FPoliceNomEleve;
  TPoliceImpressionComplete FPoliceEnteteEleve;
  TPoliceImpressionComplete FPoliceAnneeScolaire;
  TPoliceImpressionComplete FPoliceClasse;
  TPoliceImpressionComplete FPoliceEnteteClasse;
  TPoliceImpressionComplete FPoliceMention;
  TypePica FTaillePoliceEnteteMax = 200;
  TypePica FTaillePoliceEnteteMin = 10;

  void LireProps(const TProprietes& AProps);
  void EcrireProps(TProprietes& AProps) const;
};

// What report cards and transcripts share: row heights, signature zone, appreciation font,
// header fonts, free footer, recipients and the naming of generated files. Font sizes are
// tenths of a point, heights millimetres. Reading is all or nothing: a stored value of the
// wrong kind leaves the options as they were and passes the exception on.
class TOptionsBulletinReleve : public TOptionsImprimableListe {
 public:
  TypeEmailDestinataires FDestinataires{ED_Responsable};
  bool FCopieResponsables = false;
  bool FRespMineur = false;
  bool FTriParResponsables = false;
  bool FTriParEtabPrecedent = false;
  Extended FHauteurCelluleMin = 12;
  Extended FHauteurCelluleMax = 20;
  Extended FHauteurSignature = 15;
  // 0 left, 1 centred, 2 right.
  int32_t FAlignementSignature = 2;
  bool FHauteurLigneAppreciations = false;
  TPoliceImpression FPoliceAppreciations{"Arial", 65, 50};
  TRenduEntete FRenduEntete;
  bool FSsServiceSecable = false;
  bool FRemonterPied = true;
  bool FGriserRegroupement = false;
  bool FAvecAutresPeriodes = false;
  bool FUnDocParPeriode = true;
  std::vector<uint32_t> FListePeriodes;
  bool FAvecAutresClasse = false;
  bool FAvecEtabOrigineDansNomFichierGenere = false;
  bool FAvecClasseDansNomFichierGenere = false;
  std::vector<std::string> FPiedDePage;
  Extended FChoixHauteurCelluleMinEnMM = 6;
  Extended FChoixHauteurCelluleMaxEnMM = 40;
  TypePica FTaillePoliceMax = 120;
  TypePica FTaillePoliceMin = 10;

  // The recipients these options accept; others are dropped when read.
  static TypeEmailDestinataires DestinatairesAcceptes();

 protected:
  // The periods chosen for printing start with the grading context's current one.
  explicit TOptionsBulletinReleve(uint32_t APeriodeNotationCourante);
  // Each class reads its own names after the inherited ones, into the copy that LireProps
  // makes.
  virtual void LireSesProps(const TProprietes& AProps);
  template <class T>
  void LireDansUneCopie(T& AOptions, const TProprietes& AProps) {
    T copie(AOptions);
    copie.LireSesProps(AProps);
    AOptions = std::move(copie);
  }
  void EcrireSesProps(TProprietes& AProps) const;

 private:
  // One walk of the persisted names, in their writing order, both ways.
  void Lier(const TLiaisonProprietes& ALiaison);
};

class TOptionsBulletin : public TOptionsBulletinReleve {
 public:
  explicit TOptionsBulletin(uint32_t APeriodeNotationCourante)
      : TOptionsBulletinReleve(APeriodeNotationCourante) {}

  TypePiecesJointesBulletin FPiecesJointe;
  uint32_t FNumeroPalier = 0;
  bool FAucuneEvaluation = false;
  bool FSurAnneeComplete = false;
  bool FBulletinViergeEleve = false;
  bool FBulletinViergeClasse = false;
  bool FMentionAucunDuplicata = false;
  bool FLibelleLongMatiere = false;
  bool FTracerLignes = false;
  // Blank report cards have no effect when set.
  bool FInterdireViergeEtPieceJointe = false;

  void LireProps(const TProprietes& AProps) override { LireDansUneCopie(*this, AProps); }
  void EcrireProps(TProprietes& AProps) const override;

 protected:
  friend class TOptionsBulletinReleve;
  void LireSesProps(const TProprietes& AProps) override;

 private:
  void LierBulletin(const TLiaisonProprietes& ALiaison);
};

class TOptionsReleve : public TOptionsBulletinReleve {
 public:
  explicit TOptionsReleve(uint32_t APeriodeNotationCourante);

  bool FLibelleLongMatiere = false;
  bool FAppreciationAnnexe = false;
  bool FQuadrillage = false;
  bool FPleinePage = false;
  bool FAvecLigneBareme = false;

  void LireProps(const TProprietes& AProps) override { LireDansUneCopie(*this, AProps); }
  void EcrireProps(TProprietes& AProps) const override;

 protected:
  friend class TOptionsBulletinReleve;
  void LireSesProps(const TProprietes& AProps) override;

 private:
  void LierReleve(const TLiaisonProprietes& ALiaison);
};

}  // namespace calvane
