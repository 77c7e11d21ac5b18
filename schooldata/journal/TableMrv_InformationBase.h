#pragma once

// The journal of the major operations done on a base: creation, conversion,
// imports, year change, timetable computations, with the application and the
// base version of the time.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/serialisation/Version.h"
#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeInfoBaseOperation : uint8_t {
  IBO_NonDefini,
  IBO_Creation,
  IBO_CreationDepuisAncienneBase,
  IBO_Conversion,
  IBO_ImportAbsRetBase,
  IBO_ImportAbsRetDBF,
  IBO_ImportMoyenne,
  IBO_ImportFichiersAppreciation,
  IBO_ImportMaquette,
  IBO_ImportAsciiEleve,
  IBO_ImportAsciiLienGroupeEleve,
  IBO_ImportOrientation,
  IBO_ImportMotifAbsRet,
  IBO_ImportAppreciation,
  IBO_ImportInspecteurs,
  IBO_ImportDisciplines,
  IBO_ImportLoginsMDPProfs,
  IBO_ImportLoginsMDPResponsables,
  IBO_ImportLoginsMDPEleves,
  IBO_ImportLoginsMDPPersonnels,
  IBO_ImportLoginsMDPInspecteurs,
  IBO_CreationGEP,
  IBO_ImportGEPEleve,
  IBO_ImportGEPMajEleve,
  IBO_ImportGEPOrientation,
  IBO_ImportGEPAbsRet,
  IBO_ImportGEPMajProf,
  IBO_ImportGEPProf,
  IBO_CreationZAV,
  IBO_ImportZAV,
  IBO_ImportZAVMajEleve,
  IBO_ImportZAVEleve,
  IBO_ImportZAVAffectationEleve,
  IBO_ImportZAVGroupesGAEVEleve,
  IBO_ImportZAVMajProf,
  IBO_ImportZAVAbsProf,
  IBO_ImportZAVProf,
  IBO_ImportZAVConseil,
  IBO_ImportZAVAuto,
  IBO_ImportCOBAAbs,
  IBO_CreationOV,
  IBO_ImportOV,
  IBO_ImportOVMajEleve,
  IBO_ImportOVEleve,
  IBO_ImportOVAffectationEleve,
  IBO_ImportOVAuto,
  IBO_CreationSCO,
  IBO_ImportSCO,
  IBO_ImportSCOMaj,
  IBO_CreationSTS,
  IBO_ImportSTSMaj,
  IBO_CreationSTS2emeEtablissement,
  IBO_ImportSTSCorrespondance,
  IBO_ImportSTSMajEtNouveaux,
  IBO_ImportSTSNouveaux,
  IBO_STSFusionDesEtablissements,
  IBO_ImportSCOCodification,
  IBO_ImportSCOMajEtNouveaux,
  IBO_CreationSCOEtAppartenance,
  IBO_ImportSCOEtAppartenance,
  IBO_ImportSCOMajEtAppartenance,
  IBO_ImportSCOMajEtNouveauxEtAppartenance,
  IBO_Fusion,
  IBO_ConversionGrilleHoraire,
  IBO_ModificationAnneeScolaire,
  IBO_ChangementAnneeScolaire,
  IBO_CreationPROECO,
  IBO_ImportPROECOMaj,
  IBO_CreationPROECO2emeEtablissement,
  IBO_ImportPROECOCorrespondance,
  IBO_ImportPROECOMajEtNouveaux,
  IBO_ImportPROECONouveaux,
  IBO_PROECOFusionDesEtablissements,
  IBO_ImportAscii,
  IBO_ImportEmploiDuTemps,
  IBO_CalculCours,
  IBO_CalculConseil,
  IBO_CalculRencontre,
  IBO_OptimisationEmploiDuTemps,
  IBO_OptimisationPermanence,
  IBO_ImportAutreBase,
  IBO_ImportAutreBaseAutorisation,
  IBO_ImportAutreBaseBulletin,
  IBO_ImportAutreBaseCahierDeTexte,
  IBO_ImportAutreBasePublipostage,
  IBO_ImportAutreBaseCompetence,
  IBO_ImportAutreBaseEmail,
  IBO_ImportAutreBaseEtablissement,
  IBO_ImportAutreBaseIdentifiantEtMdp,
  IBO_ImportAutreBaseInspecteurPedagogique,
  IBO_ImportAutreBaseMenuCantine,
  IBO_ImportAutreBaseOrientation,
  IBO_ImportAutreBaseProgression,
  IBO_ImportAutreBaseStage,
  IBO_ImportAutreBaseVieScolaire,
  IBO_RepartitionCoursDansGroupeSalle
};
// More values than a description holds: its bounds give the stored width and range.
BOOST_DESCRIBE_ENUM(TypeInfoBaseOperation, IBO_NonDefini, IBO_RepartitionCoursDansGroupeSalle)

enum TypeInfoBaseResultatOperation : uint8_t { IBR_Ok, IBR_Echec };
BOOST_DESCRIBE_ENUM(TypeInfoBaseResultatOperation, IBR_Ok, IBR_Echec)

enum TypeInfoBaseTypeApplication : uint8_t {
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  IBTA_Dalvarin,
  IBTA_NonDefini
};
BOOST_DESCRIBE_ENUM(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur,
                    IBTA_Relais, IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb,
                    IBTA_ClientAdministration, IBTA_Dalvarin, IBTA_NonDefini)

enum TypeInfoBasePaysDistribution : uint8_t {
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  IBP_MAROC
};
BOOST_DESCRIBE_ENUM(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE,
                    IBP_PAYSBAS, IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

struct TypeInfoBaseVersion {
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfoBaseVersion, (), (NoVersion, NoSousVersion, NoRelease, NoSousRelease))

// Each of the four parts of the version widened, in order; a missing part is 0.
TypeInfoBaseVersion InfoBaseVersionDe(const TypeVersion& AVersion);
// Codes 0 to 7 are the kinds in order, 12 the scheduling product; any other is undefined.
TypeInfoBaseTypeApplication TypeInfoBaseTypeApplicationDe(uint8_t ACode);
// The program's country byte; France for any value outside the known countries.
TypeInfoBasePaysDistribution TypeInfoBasePaysDistributionDe(uint8_t APays);

struct TypeInfoBaseApplication {
  TypeInfoBaseVersion Version;
  std::string IDNomProduit;
  TypeInfoBaseTypeApplication TypeAppli = IBTA_Monoposte;
  TypeInfoBasePaysDistribution PaysDistribution = IBP_FRANCE;
  std::string TitreApplication;
};
BOOST_DESCRIBE_STRUCT(TypeInfoBaseApplication, (),
                      (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

struct TypeInformationBase {
  uint32_t Ident = 0;
  double Date = 0;
  TypeInfoBaseOperation Operation = IBO_NonDefini;
  TypeInfoBaseResultatOperation ResultatOperation = IBR_Ok;
  std::string ComplementInfo;
  TypeInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
BOOST_DESCRIBE_STRUCT(TypeInformationBase, (),
                      (Ident, Date, Operation, ResultatOperation, ComplementInfo, ApplicationInfo,
                       BaseInfo))

// What was done to the base over its life, the latest first.
class TXiInformationBase : public TXiMrv<TypeInformationBase> {
  CALVANE_CLASSE(TXiInformationBase, TXiMrv<TypeInformationBase>)

 public:
  TXiInformationBase();

  // Dated now, by the running program as the registered application
  // information and the country of distribution describe it.
  void InitialiserNouvelArticle(TypeInformationBase& AInformation) const override;

  // The date of the oldest entry; 0 for an empty journal.
  TDateTime DatePlusAncienneOperation();

  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 private:
  std::function<TDateTime()> FMaintenant;
  TIndex* FIndexDate;
};

}  // namespace calvane
