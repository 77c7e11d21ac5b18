#pragma once

// The stored form of the table "PASSAGEINFIRMERIE": the pupils' visits to the
// infirmary. Before 22 a visit held one medical act and one symptom itself;
// they become links once the visit is made. Before 24 the kind and outcome of
// the intervention were small enumerations; once the whole base is read they
// become the predefined rows of the tables of kinds and outcomes.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/eleves/ServicesPassageInfirmerieLocaux.h"

namespace calvane {

struct TypeRuzPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t IdentAccompagnateur = 0;
  std::string Commentaire;
  bool HorsCours = false;
  uint32_t IdentSymptomeMedical = 0;
  uint32_t IdentActeMedical = 0;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  uint32_t IdentTypeInterventionInfirmerie = 0;
  uint32_t IdentIssueInterventionInfirmerie = 0;
  bool Confidentiel = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPassageInfirmerie, (),
                      (Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur,
                       Commentaire, HorsCours, IdentSymptomeMedical, IdentActeMedical,
                       CommentaireConfidentiel, PublicationWeb, IdentTypeInterventionInfirmerie,
                       IdentIssueInterventionInfirmerie, Confidentiel))

struct TypeRuzPassageInfirmerieCVLAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t IdentAccompagnateur = 0;
  std::string Commentaire;
  bool HorsCours = false;
  uint32_t IdentSymptomeMedical = 0;
  uint32_t IdentActeMedical = 0;
  uint32_t TypeIntervention = 0;
  uint32_t IssueIntervention = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPassageInfirmerieCVLAvant22_0_0, (),
                      (Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur,
                       Commentaire, HorsCours, IdentSymptomeMedical, IdentActeMedical,
                       TypeIntervention, IssueIntervention))

struct TypeRuzPassageInfirmerieCVLAvant24_0_0 : TypeRuzPassageInfirmerieCVLAvant22_0_0 {
  bool Confidentiel = false;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPassageInfirmerieCVLAvant24_0_0,
                      (TypeRuzPassageInfirmerieCVLAvant22_0_0), (Confidentiel, PublicationWeb))

// The kind and outcome of an intervention in the bases below 24 (each now a
// row of its own table).
enum TypeTypeInterventionInfirmerieAvant24 : uint8_t {
  TII_Aucun,
  TII_Breve,
  TII_Prolongee,
  TII_Temporaire
};
enum TypeIssueInterventionInfirmerieAvant24 : uint8_t {
  III_Aucun,
  III_Hospitalisation,
  III_RetourClasse,
  III_RetourDomicile
};

struct TypeInterventionPassageInfirmerie {
  TypeTypeInterventionInfirmerieAvant24 TypeIntervention = TII_Aucun;
  TypeIssueInterventionInfirmerieAvant24 IssueIntervention = III_Aucun;
};

class TRuzPassageInfirmerie : public TRuzXiMrvType<TXiPassageInfirmerie, TypeRuzPassageInfirmerie> {
  CALVANE_CLASSE(TRuzPassageInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPassageInfirmerie& ARuz, TypePassageInfirmerie& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePassageInfirmerie& AArticle, TypeRuzPassageInfirmerie& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Sets, after the whole base is read, the kind and outcome of each visit of a
// base below 24 to the predefined rows its old values name.
class TConvertisseurInterventionInfirmerieMorvexAvant24 : public TObjetInterfacable,
                                                          public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurInterventionInfirmerieMorvexAvant24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurInterventionInfirmerieMorvexAvant24(TBaseXi& ABase)
      : FBase(ABase), FServices(ABase) {}

  void Ajouter(uint32_t AIdentPassage, TypeInterventionPassageInfirmerie AIntervention) {
    FInterventions[AIdentPassage] = AIntervention;
  }
  void Executer(TRef<IErreur>& AErreur) override;

  const std::map<uint32_t, TypeInterventionPassageInfirmerie>& Interventions() const {
    return FInterventions;
  }
  TServicesPassageInfirmerieLocaux& Services() { return FServices; }

 private:
  TBaseXi& FBase;
  TServicesPassageInfirmerieLocaux FServices;
  std::map<uint32_t, TypeInterventionPassageInfirmerie> FInterventions;
};

// Makes, once a visit of a base below 22 is made, the links of its act and
// its symptom.
class TActionPLACreationRelationsPassageInfirmerie : public TActionPostLectureArticle {
 public:
  TActionPLACreationRelationsPassageInfirmerie(TRuzXiMrv& ATable,
                                               TServicesPassageInfirmerieLocaux& AServices)
      : FTable(ATable), FServices(AServices) {}
  void Init() override;
  void SetInfos(uint32_t AIdentActeMedical, uint32_t AIdentSymptomeMedical);

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TRuzXiMrv& FTable;
  TServicesPassageInfirmerieLocaux& FServices;
  uint32_t FIdentActeMedical = 0;
  uint32_t FIdentSymptomeMedical = 0;
};

namespace detail {

// What both older readers share: the visit's own fields and the recording of
// its old kind and outcome for the converter.
template <class TRuz>
class TRuzPassageInfirmerieAncien : public TRuzXiMrvTypeAncien<TXiPassageInfirmerie, TRuz> {
 public:
  TRuzPassageInfirmerieAncien(TRuzBaseMrv& ABase, const std::string& ANom,
                              const TypeVersion& APremiereVersion, TXiPassageInfirmerie* AXi)
      : TRuzXiMrvTypeAncien<TXiPassageInfirmerie, TRuz>(ABase, ANom, APremiereVersion, AXi),
        FServices(ABase.BaseXi()) {}

  TServicesPassageInfirmerieLocaux& Services() { return FServices; }

 protected:
  void LirePartieCommune(const TypeRuzPassageInfirmerieCVLAvant22_0_0& ARuz,
                         TypePassageInfirmerie& AArticle, TRef<IErreur>& AErreur);

  TServicesPassageInfirmerieLocaux FServices;
};

}  // namespace detail

class TRuzPassageInfirmerieCVLAvant24_0_0
    : public detail::TRuzPassageInfirmerieAncien<TypeRuzPassageInfirmerieCVLAvant24_0_0> {
  CALVANE_CLASSE(TRuzPassageInfirmerieCVLAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzPassageInfirmerieAncien::TRuzPassageInfirmerieAncien;

 protected:
  void RuzVersArticle(const TypeRuzPassageInfirmerieCVLAvant24_0_0& ARuz,
                      TypePassageInfirmerie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzPassageInfirmerieCVLAvant22_0_0
    : public detail::TRuzPassageInfirmerieAncien<TypeRuzPassageInfirmerieCVLAvant22_0_0> {
  CALVANE_CLASSE(TRuzPassageInfirmerieCVLAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzPassageInfirmerieAncien::TRuzPassageInfirmerieAncien;

  // Set by the instantiator; the action is owned by this stored table.
  TActionPLACreationRelationsPassageInfirmerie* ActionRelations = nullptr;

 protected:
  void RuzVersArticle(const TypeRuzPassageInfirmerieCVLAvant22_0_0& ARuz,
                      TypePassageInfirmerie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

inline constexpr const char* kNomConvertisseurPassageInfirmerie =
    "IssueInterventionInfirmerieMorvexAvant24";
TRuzXi* InstancierTableStockee(const TXiPassageInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
