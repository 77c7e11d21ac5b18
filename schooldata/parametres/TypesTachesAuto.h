#pragma once

// The settings records of the automatic tasks of a school base.

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/TypeParametre.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"
#include "shared/administration/InfoExportCasIdProduit.h"

namespace calvane {

// What an automatic export covers: timetable, absences, groups, resources.
enum TypeModificationExportAutoCV : uint8_t { MEACV_ZAV, MEACV_ABS, MEACV_GAEV, MEACV_RESS };
using TypeModificationsExportAutoCV =
    TEnsemble<TypeModificationExportAutoCV, MEACV_ZAV, MEACV_RESS>;

enum TypeExportICal : uint8_t {
  teiCal_Prof,
  teiCal_Classe,
  teiCal_Groupe,
  teiCal_Eleve,
  teiCal_Salle,
  teiCal_Conseil,
  teiCal_RencontreResp,
  teiCal_RencontreProf
};
BOOST_DESCRIBE_ENUM(TypeExportICal, teiCal_Prof, teiCal_Classe, teiCal_Groupe, teiCal_Eleve,
                    teiCal_Salle, teiCal_Conseil, teiCal_RencontreResp, teiCal_RencontreProf)
// The exports teiCal_Prof .. teiCal_Salle run automatically.
inline constexpr int32_t kNombreExportsAutoICal = teiCal_Salle + 1;

struct TypeParametresExportAutoICal {
  bool Activer = false;
  bool ExportOnSave = false;
  bool HeureFixe = false;
  uint32_t HeureExport = 0;
  TypeDuree PeriodeExport;
};
BOOST_DESCRIBE_STRUCT(TypeParametresExportAutoICal, (),
                      (Activer, ExportOnSave, HeureFixe, HeureExport, PeriodeExport))

// The product's export; the ENT-base export leaves Export2012 aside.
struct TypeParametresExportAuto {
  bool Activer = false;
  TypeModificationsExportAutoCV TypeModif;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0;
  bool HeureFixe = false;
  TypeDuree PeriodeExport;
  bool Export2012 = false;
};

enum TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
BOOST_DESCRIBE_ENUM(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente)
enum TypeImportAutomatique : uint8_t { TI_ZAV, TI_OV };
BOOST_DESCRIBE_ENUM(TypeImportAutomatique, TI_ZAV, TI_OV)
enum TypeMessageAlerteImportAutoZav : uint8_t {
  MessageIA_NbrProf,
  MessageIA_AnneePrecedente,
  MessageIA_PremierLundi,
  MessageIA_JoursOuvres,
  MessageIA_Correspondance,
  MessageIA_LibellesHeure,
  MessageIA_ParametresGrille,
  MessageIA_PasDeDBF,
  MessageIA_PbDevoir,
  MessageIA_PbCahierDeTextes,
  MessageIA_JoursFeries,
  MessageIA_PremierJourSemaine,
  MessageIA_ImportZAV2013Invalid
};
BOOST_DESCRIBE_ENUM(TypeMessageAlerteImportAutoZav, MessageIA_NbrProf, MessageIA_AnneePrecedente,
                    MessageIA_PremierLundi, MessageIA_JoursOuvres, MessageIA_Correspondance,
                    MessageIA_LibellesHeure, MessageIA_ParametresGrille, MessageIA_PasDeDBF,
                    MessageIA_PbDevoir, MessageIA_PbCahierDeTextes, MessageIA_JoursFeries,
                    MessageIA_PremierJourSemaine, MessageIA_ImportZAV2013Invalid)
using TypeEnsembleMessagesDAlerte =
    TEnsemble<TypeMessageAlerteImportAutoZav, MessageIA_NbrProf, MessageIA_ImportZAV2013Invalid>;
using TypeDatesGenerationZav = std::array<TDateTime, 9>;

struct TypeParametresLectureAutoZav {
  TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
  TDateTime HeureImport = 0;
  uint32_t IntervalleDImport = 0;
  std::string RepertoireDeLecture;
  TypeDatesGenerationZav DateGenerationZav{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoZav = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TI_ZAV;
  bool IgnorerGAEV = false;
  bool ForcerAffectationRessources = false;
  bool MisEnPause = false;
};

}  // namespace calvane
