#pragma once

// Meta-subjects: groupings of subjects for grading and reports, predefined
// (French, mathematics, first modern language...) or the user's.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TXiPilierDeCompetence;
class TBaseXi;

enum TypeOrigineCreationMetaMatiere : uint8_t {
  OCMM_Utilisateur,
  OCMM_Pre_Francais,
  OCMM_Pre_Mathematiques,
  OCMM_Pre_LV1,
  OCMM_Pre_SVT,
  OCMM_Pre_PhysiqueChimie,
  OCMM_Pre_EPS,
  OCMM_Pre_ArtsPlastiques,
  OCMM_Pre_EducationMusicale,
  OCMM_Pre_Technologie,
  OCMM_Pre_LV2,
  OCMM_Pre_Latin,
  OCMM_Pre_Grec,
  OCMM_Pre_LangueRegionale,
  OCMM_Pre_HistoireGeographie,
  OCMM_Pre_EducationCivique,
  OCMM_Pre_SciencesPhysiques,
  OCMM_Pre_VieSocialeEtPprofessionnelle,
  OCMM_Pre_EducationArtistique,
  OCMM_Pre_HistGeoEdCivique,
  OCMM_Pre_EconomieFamillialeEtSociale,
  OCMM_Pre_EducationSocioCulturelle,
  OCMM_Pre_SciencesTechnologie,
  OCMM_Pre_SectTechnAgricTert,
  OCMM_Pre_DecouvProfession6H,
  OCMM_Pre_DecouvProfession3H,
  OCMM_Pre_VieScolaire,
  OCMM_Pre_B2I,
  OCMM_Pre_NiveauA2EnLangueEtrangere,
  OCMM_Pre_NiveauA2EnLangueRegionale,
  OCMM_Pre_HistoireDesArts,
  OCMM_Util_NonDesignee
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMetaMatiere, OCMM_Utilisateur, OCMM_Pre_Francais,
                    OCMM_Pre_Mathematiques, OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie,
                    OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale,
                    OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec,
                    OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie,
                    OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques,
                    OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique,
                    OCMM_Pre_HistGeoEdCivique, OCMM_Pre_EconomieFamillialeEtSociale,
                    OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesTechnologie,
                    OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H,
                    OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire, OCMM_Pre_B2I,
                    OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale,
                    OCMM_Pre_HistoireDesArts, OCMM_Util_NonDesignee)

struct TypeMetaMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation = OCMM_Utilisateur;
  std::string Libelle;
  std::string LibelleLong;
  TColor CouleurMeta = 0;
  uint32_t Ordre = 0;
  bool EstAffichee = false;
  uint32_t NumeroPilierDeCompetence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMetaMatiere, (),
                      (Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, Ordre,
                       EstAffichee, NumeroPilierDeCompetence))
TReferences<TReference<&TypeMetaMatiere::NumeroPilierDeCompetence, TXiPilierDeCompetence, false>>
ReferencesArticle(const TypeMetaMatiere*);

class TXiMetaMatiere : public TXiMrv<TypeMetaMatiere> {
  CALVANE_CLASSE(TXiMetaMatiere, TXiMrv<TypeMetaMatiere>)

 public:
  static std::unique_ptr<TXiMetaMatiere> CreerDansBase(TBaseXi& ABase);
  // Keeps the pillars for its whole life.
  explicit TXiMetaMatiere(TXiPilierDeCompetence& APiliers);

  void DeclarerReferencements() override;
  int32_t PredicatIndex(const TypeMetaMatiere& AMetaMatiere) const;
  // Shown, yellow, sorted after every other row by Ordre.
  void InitialiserNouvelArticle(TypeMetaMatiere& AArticle) const override;
  // Only user rows change; the not-designated one may also go.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  uint32_t MetaMatiereDeLibelle(const std::string& ALibelle);
  // 0 for origin 0, without searching.
  uint32_t MetaMatiereDOrigine(TypeOrigineCreationMetaMatiere AOrigine);
  std::vector<uint32_t> MetaMatieresDePilier(uint32_t ANumeroPilier);
  uint32_t ChercherParLibelle(const std::string& ALibelle, bool ATolerant);
  bool EstLV1(uint32_t ANumero);
  bool EstLV2(uint32_t ANumero);
  bool EstLV3(uint32_t ANumero);
  bool EstLangueVivante(uint32_t ANumero) {
    return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero);
  }
  uint32_t MetaMatiereEPS() { return MetaMatiereDOrigine(OCMM_Pre_EPS); }
  bool EstMetaMatiereEPS(uint32_t ANumero) { return ANumero == MetaMatiereEPS(); }
  uint32_t MetaMatiereSVT() { return MetaMatiereDeLibelle("SCIENCES DE LA VIE ET DE LA TERRE"); }
  uint32_t MetaMatiereSciencesDeLaTerre() { return MetaMatiereDeLibelle("SCIENCES DE LA TERRE"); }
  uint32_t MetaMatiereVieScolaire() { return MetaMatiereDOrigine(OCMM_Pre_VieScolaire); }
  bool EstMetaMatiereVieScolaire(uint32_t ANumero) { return ANumero == MetaMatiereVieScolaire(); }
  uint32_t MetaMatiereLatin() { return MetaMatiereDOrigine(OCMM_Pre_Latin); }
  uint32_t MetaMatiereGrec() { return MetaMatiereDOrigine(OCMM_Pre_Grec); }
  uint32_t MetaMatiereLangueRegionale() { return MetaMatiereDOrigine(OCMM_Pre_LangueRegionale); }
  bool EstLangueAncienneOuRegionale(uint32_t ANumero) const;
  uint32_t MetaMatiereNonDesignee() { return MetaMatiereDOrigine(OCMM_Util_NonDesignee); }
  uint32_t NumeroPilier(uint32_t ANumero) const;
  // By origin, or by a label equal, case included, to "HISTOIRE DES ARTS".
  bool EstHistoireDesArts(uint32_t ANumero) const;
  std::string Libelle(uint32_t ANumero) const;
  std::string LibelleLong(uint32_t ANumero) const;
  bool EstAtelierOuActivitesInterdisciplinaires(uint32_t ANumero);

  TIndex* IndexOrdre() const { return FIndexOrdre; }
  TIndex* IndexAffichage() const { return FIndexAffichage; }

 private:
  bool EstDeLibelle(uint32_t ANumero, const std::string& ALibelle);

  TXiPilierDeCompetence& FPiliers;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrdre;
  TIndex* FIndexOrigine;
  TIndex* FIndexPilier;
  TIndex* FIndexAffichage;
};

void EnregistrerChainesMetaMatiere();

}  // namespace calvane
