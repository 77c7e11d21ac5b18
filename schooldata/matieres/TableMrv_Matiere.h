#pragma once

// Subjects: the unit of teaching that courses, class parts, services and
// grades point to. The empty subject stays as it is.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/parametres/I_ParametresPrevisionnel.h"

namespace calvane {

class TBaseXi;

enum TypeOrigineCreationMatiere : uint8_t {
  OCMa_Utilisateur,
  OCMa_Vide,
  OCMa_Util_NonDesignee,
  OCMa_Util_ReservationSalle
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMatiere, OCMa_Utilisateur, OCMa_Vide, OCMa_Util_NonDesignee,
                    OCMa_Util_ReservationSalle)
using TypeOriginesCreationMatiere = TEnsemble<TypeOrigineCreationMatiere>;

// The colour of a subject without one, and of a missing subject.
inline constexpr TColor kCouleurMatiereParDefaut = 0x00C0C0C0;

struct TypeMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMatiere OrigineCreation = OCMa_Utilisateur;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t EffectifParGroupe = 0;
  bool EstExtraite = false;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
BOOST_DESCRIBE_STRUCT(TypeMatiere, (),
                      (Ident, OrigineCreation, Code, Libelle, LibelleLong, CouleurMatiere,
                       NumeroMetaMatiere, NumeroDiscipline, EffectifParGroupe, EstExtraite,
                       EstSpecialite, EstLVE))

class TXiMatiere : public TXiMrv<TypeMatiere> {
  CALVANE_CLASSE(TXiMatiere, TXiMrv<TypeMatiere>)

 public:
  static std::unique_ptr<TXiMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps what it is given for its whole life; without a forecast block a new
  // subject has no pupils per group.
  TXiMatiere(TXiDiscipline& ADisciplines, TXiMetaMatiere& AMetaMatieres,
             const IParametresPrevisionnel* APrevisionnel);

  void DeclarerReferencements() override;
  int32_t PredicatIndex(const TypeMatiere& AMatiere) const;
  void InitialiserNouvelArticle(TypeMatiere& AArticle) const override;
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != FMatiereVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FMatiereVide; }
  void Vider() override;
  void Assigner(const TXiMatiere& AAutre) { FMatiereVide = AAutre.FMatiereVide; }

  uint32_t MatiereDeLibelleEtCode(const std::string& ALibelle, const std::string& ACode);
  // 0 for origin 0, without searching.
  uint32_t MatiereDOrigine(TypeOrigineCreationMatiere AOrigine);
  uint32_t MatiereNonDesignee() { return MatiereDOrigine(OCMa_Util_NonDesignee); }
  uint32_t MatiereReservationSalle() { return MatiereDOrigine(OCMa_Util_ReservationSalle); }
  bool EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero);
  std::vector<uint32_t> MatieresDeDiscipline(uint32_t ANumeroDiscipline);
  std::vector<uint32_t> MatieresDeMetaMatiere(uint32_t ANumeroMetaMatiere);
  // The first row in (Libelle, Code) order of that label; 0 for the empty text.
  uint32_t MatiereDeLibelle(const std::string& ALibelle);
  // Tolerant: only the row at the 7-bit key is looked at; its trimmed label
  // and code must equal the given ones, case and accents ignored.
  uint32_t ChercherParLibelleEtCode(const std::string& ALibelle, const std::string& ACode,
                                    bool ATolerant);
  uint32_t MatiereVieScolaire();
  std::string Code(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Code; }
  std::string Libelle(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Libelle; }
  // kCouleurMatiereParDefaut for a missing row.
  TColor CouleurMatiere(uint32_t ANumero) const;
  uint32_t NumeroMetaMatiere(uint32_t ANumero) const;
  TypeOrigineCreationMatiere OrigineCreation(uint32_t ANumero) const;
  bool EstLVE(uint32_t ANumero) const;
  bool OrigineDansEnsemble(uint32_t ANumero, TypeOriginesCreationMatiere AOrigines) const;
  bool EstMatiereLV1(uint32_t ANumero) { return FMetaMatieres.EstLV1(NumeroMetaMatiere(ANumero)); }
  // "..." when a non-zero maximum is exceeded, else the labels joined.
  std::string LibellesDeMatieres(const std::vector<uint32_t>& ANumeros, int32_t AMaximum,
                                 const std::string& ASeparateur) const;

  uint32_t MatiereVide() const { return FMatiereVide; }
  void SetMatiereVide(uint32_t ANumero) { FMatiereVide = ANumero; }
  TIndex* IndexLibelleCode() const { return FIndexLibelleCode; }
  // The subject's rank in the display order (label, then code); -1 for a missing row.
  int32_t RangVisu(uint32_t ANumero) const;

 private:
  TXiDiscipline& FDisciplines;
  TXiMetaMatiere& FMetaMatieres;
  const IParametresPrevisionnel* FPrevisionnel;
  TIndex* FIndexLibelleCode;
  TIndex* FIndexCode;
  TIndex* FIndexCouleur;
  TIndex* FIndexExtraite;
  TIndex* FIndexMetaMatiere;
  TIndex* FIndexOrigine;
  TIndex* FIndexDiscipline;
  uint32_t FMatiereVide = 0;
};

}  // namespace calvane
