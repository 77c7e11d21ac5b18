#pragma once

// The pillars of the common base of knowledge and competences: the official
// ones, recognised by their fixed codes, and those the school adds.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationPilier : uint8_t {
  OCPIL_Utilisateur,
  OCPIL_LVE_A2,
  OCPIL_LANGFRANC,
  OCPIL_MATH,
  OCPIL_INFCOM,
  OCPIL_HUMAN,
  OCPIL_CIVIQ,
  OCPIL_AUTOINI,
  OCPIL_CSCT
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC,
                    OCPIL_MATH, OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT)

struct TypePilierDeCompetence {
  uint32_t Ident = 0;
  TypeOrigineCreationPilier OrigineCreation = OCPIL_Utilisateur;
  std::string Code;
  std::string Libelle;
  std::string LibelleCourt;
  int32_t Ordre = 0;
  bool SousItemAutorise = false;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypePilierDeCompetence, (),
                      (Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre, SousItemAutorise,
                       DepuisXML))

class TXiPilierDeCompetence : public TXiMrv<TypePilierDeCompetence> {
  CALVANE_CLASSE(TXiPilierDeCompetence, TXiMrv<TypePilierDeCompetence>)

 public:
  TXiPilierDeCompetence();

  int32_t PredicatIndex(const TypePilierDeCompetence& APilier) const;

  uint32_t PilierDOrdre(int32_t AOrdre);
  // Tolerant: the row at the 7-bit form of the code, when its trimmed code
  // equals the given one trimmed, case and accents ignored.
  uint32_t PilierDeCode(const std::string& ACode, bool ATolerant);

  uint32_t PilierLANGFRANC() { return PilierDeCode("LANGFRANC", true); }
  uint32_t PilierLVEA2() { return PilierDeCode("LVE-A2", true); }
  uint32_t PilierMATH() { return PilierDeCode("MATH", true); }
  uint32_t PilierINFCOM() { return PilierDeCode("INFCOM", true); }
  uint32_t PilierHUMAN() { return PilierDeCode("HUMAN", true); }
  uint32_t PilierCIVIQ() { return PilierDeCode("CIVIQ", true); }
  uint32_t PilierAUTOINI() { return PilierDeCode("AUTOINI", true); }
  uint32_t PilierCSCT() { return PilierDeCode("CSCT", true); }
  // Each compares with its lookup: 0 matches when that pillar is absent.
  bool EstPilierLANGFRANC(uint32_t APilier) { return APilier == PilierLANGFRANC(); }
  bool EstPilierLVEA2(uint32_t APilier) { return APilier == PilierLVEA2(); }
  bool EstPilierMATH(uint32_t APilier) { return APilier == PilierMATH(); }
  bool EstPilierINFCOM(uint32_t APilier) { return APilier == PilierINFCOM(); }
  bool EstPilierHUMAN(uint32_t APilier) { return APilier == PilierHUMAN(); }
  bool EstPilierCIVIQ(uint32_t APilier) { return APilier == PilierCIVIQ(); }
  bool EstPilierAUTOINI(uint32_t APilier) { return APilier == PilierAUTOINI(); }
  bool EstPilierCSCT(uint32_t APilier) { return APilier == PilierCSCT(); }

  // "F", "V", "M", "T", "I", "H", "S" or "A"; empty for any other pillar.
  std::string LettreDePilier(uint32_t APilier);
  // 0..6 for the seven pillars of the common base, 7 otherwise.
  int32_t RangDansSocle(uint32_t APilier);
  std::vector<uint32_t> PiliersDuSocle();
  std::vector<uint32_t> PiliersINFCOM();
  std::vector<uint32_t> PiliersParOrdre();
  bool EstPilierUtilisateur(uint32_t APilier) const;
  // Raises EExceptionArticleInexistant for a missing row.
  bool EstPilierNonOfficiel(uint32_t APilier) const;
  // Exact comparison; any other text gives OCPIL_Utilisateur.
  static TypeOrigineCreationPilier OrigineDeCode(std::string_view ACode);

 private:
  TIndex* FIndexCode;
  TIndex* FIndexCodeLibelle;
  TIndex* FIndexOrdre;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
