#include "schooldata/parametresbase/RuzParametresMrv_TachesAuto.h"

#include "schooldata/parametres/MethodesSetOf.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

using TModifsTachesAutoRuzParametres = TMethodesSetOf<TypeModificationsExportAutoCV>;
using TAlertesTachesAutoRuzParametres = TMethodesSetOf<TypeEnsembleMessagesDAlerte>;

// The first seven values of an export setting.
TypeParametresExportAuto LireExportTachesAutoRuzParametres(IFormatter& AFormateur) {
  TypeParametresExportAuto valeur;
  valeur.Activer = LireBooleenRuzParametres(AFormateur);
  valeur.TypeModif =
      TModifsTachesAutoRuzParametres::CardinalEnEnsemble(LireCardinalRuzParametres(AFormateur));
  valeur.ExportOnSave = LireBooleenRuzParametres(AFormateur);
  valeur.ExportPourTousEtabs = LireBooleenRuzParametres(AFormateur);
  valeur.HeureExport = LireCardinalRuzParametres(AFormateur);
  valeur.HeureFixe = LireBooleenRuzParametres(AFormateur);
  valeur.PeriodeExport = TypeDuree(LireDoubleRuzParametres(AFormateur));
  return valeur;
}

void EcrireExportTachesAutoRuzParametres(IFormatter& AFormateur,
                                         const TypeParametresExportAuto& AValeur) {
  AFormateur.EcrireBoolean(AValeur.Activer);
  AFormateur.EcrireCardinal(TModifsTachesAutoRuzParametres::EnsembleEnCardinal(AValeur.TypeModif));
  AFormateur.EcrireBoolean(AValeur.ExportOnSave);
  AFormateur.EcrireBoolean(AValeur.ExportPourTousEtabs);
  AFormateur.EcrireCardinal(AValeur.HeureExport);
  AFormateur.EcrireBoolean(AValeur.HeureFixe);
  AFormateur.EcrireDouble(static_cast<double>(AValeur.PeriodeExport));
}

// Retired tasks of bases before 24, read and dropped.
void PasserA1TachesAutoRuzParametres(IFormatter& AFormateur) {
  LireBooleenRuzParametres(AFormateur);
  LireIntegerRuzParametres(AFormateur);
  LireStringRuzParametres(AFormateur);
  LireIntegerRuzParametres(AFormateur);
  LireDoubleRuzParametres(AFormateur);
  TRuzParametresBase::LireCanary(AFormateur);
}
void PasserA2TachesAutoRuzParametres(IFormatter& AFormateur) {
  LireBooleenRuzParametres(AFormateur);
  LireCardinalRuzParametres(AFormateur);
  LireCardinalRuzParametres(AFormateur);
  LireStringRuzParametres(AFormateur);
  LireIntegerRuzParametres(AFormateur);
  TRuzParametresBase::LireCanary(AFormateur);
}
void PasserA3TachesAutoRuzParametres(IFormatter& AFormateur) {
  LireBooleenRuzParametres(AFormateur);
  LireDoubleRuzParametres(AFormateur);
  LireIntegerRuzParametres(AFormateur);
  LireStringRuzParametres(AFormateur);
  LireDoubleRuzParametres(AFormateur);
  for (int32_t i = 0; i < 3; ++i) LireBooleenRuzParametres(AFormateur);
  TRuzParametresBase::LireCanary(AFormateur);
}

}  // namespace

void TRuzParametresTachesAuto::LireLectureZav(IFormatter& AFormateur) {
  auto* taches = Bloc<TParametresTachesAuto>();
  const TypeVersion version = VersionBase();
  IFormatter& f = AFormateur;
  if (version < TypeVersion{21}) {
    // Over the block's values: only what the 20.x form holds changes.
    TypeParametresLectureAutoZav zav = taches->GetParametresLectureAutoZav();
    LireCanary(f);
    zav.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(LireCardinalRuzParametres(f));
    zav.HeureImport = LireDoubleRuzParametres(f);
    zav.IntervalleDImport = LireCardinalRuzParametres(f);
    zav.RepertoireDeLecture = LireStringRuzParametres(f);
    for (int32_t i = 0; i < 7; ++i) zav.DateGenerationZav[i] = LireDoubleRuzParametres(f);
    LireCardinalRuzParametres(f);
    zav.MessagesDAlerte = {};
    zav.DateTimeProchainImportAutoZav = LireDoubleRuzParametres(f);
    zav.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(LireCardinalRuzParametres(f));
    LireCanary(f);
    taches->SetParametresLectureAutoZav(zav);
    return;
  }
  const bool avant23 = version < TypeVersion{23};
  const bool avant24 = version < TypeVersion{24};
  TypeParametresLectureAutoZav zav;
  LireCanary(f);
  zav.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(LireCardinalRuzParametres(f));
  zav.HeureImport = LireDoubleRuzParametres(f);
  zav.IntervalleDImport = LireCardinalRuzParametres(f);
  zav.RepertoireDeLecture = LireStringRuzParametres(f);
  const int32_t dates = avant23 ? 8 : 9;
  for (int32_t i = 0; i < dates; ++i) zav.DateGenerationZav[i] = LireDoubleRuzParametres(f);
  const uint32_t alertes = LireCardinalRuzParametres(f);
  if (!avant24) zav.MessagesDAlerte = TAlertesTachesAutoRuzParametres::CardinalEnEnsemble(alertes);
  zav.DateTimeProchainImportAutoZav = LireDoubleRuzParametres(f);
  zav.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(LireCardinalRuzParametres(f));
  zav.IgnorerGAEV = LireBooleenRuzParametres(f);
  if (!avant23) zav.ForcerAffectationRessources = LireBooleenRuzParametres(f);
  if (!avant24) zav.MisEnPause = LireBooleenRuzParametres(f);
  LireCanary(f);
  LireCanary(f);
  taches->SetParametresLectureAutoZav(zav);
}

void TRuzParametresTachesAuto::LireExportsICal(IFormatter& AFormateur) {
  auto* taches = Bloc<TParametresTachesAuto>();
  IFormatter& f = AFormateur;
  const TypeDuree minimum = TypeDuree::Heures(2);
  for (int32_t type = 0; type < kNombreExportsAutoICal; ++type) {
    TypeParametresExportAutoICal ical;
    ical.Activer = LireBooleenRuzParametres(f);
    ical.ExportOnSave = LireBooleenRuzParametres(f);
    ical.HeureExport = LireCardinalRuzParametres(f);
    ical.HeureFixe = LireBooleenRuzParametres(f);
    ical.PeriodeExport = TypeDuree(LireDoubleRuzParametres(f));
    // No calendar is exported more often than every two hours.
    if (ical.PeriodeExport.ComparerAvec(minimum) < 0) ical.PeriodeExport = minimum;
    taches->SetParametresExportAutoICal(type, ical);
  }
  LireCanary(f);
}

void TRuzParametresTachesAuto::Lire(IFormatter& AFormateur) {
  auto* taches = Bloc<TParametresTachesAuto>();
  if (!taches) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const TypeVersion version = VersionBase();
  const bool avant24 = version < TypeVersion{24};
  IFormatter& f = AFormateur;
  LireEntete(f);
  FSocleEntPartenaire = 0;
  for (int32_t i = 0; i < 2; ++i) {
    TypeParametresExportAuto exportAuto = LireExportTachesAutoRuzParametres(f);
    exportAuto.Export2012 = avant24 ? true : LireBooleenRuzParametres(f);
    LireCanary(f);
    taches->SetParametresExportAuto(i == 1, exportAuto);
  }
  if (avant24) {
    PasserA1TachesAutoRuzParametres(f);
    PasserA1TachesAutoRuzParametres(f);
    PasserA2TachesAutoRuzParametres(f);
    PasserA2TachesAutoRuzParametres(f);
    if (!(version < TypeVersion{20, 0})) {
      PasserA1TachesAutoRuzParametres(f);
      PasserA3TachesAutoRuzParametres(f);
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (!(version < TypeVersion{23})) {
      TypeParametresExportAuto exportAuto = LireExportTachesAutoRuzParametres(f);
      LireCanary(f);
      taches->SetParametresExportBaseENT(i == 1, exportAuto);
    } else if (!(version < TypeVersion{16, 0, 2})) {
      TypeParametresExportAuto exportAuto = LireExportTachesAutoRuzParametres(f);
      FSocleEntPartenaire = static_cast<uint8_t>(LireCardinalRuzParametres(f) & 0xFF);
      LireCanary(f);
      taches->SetParametresExportBaseENT(i == 1, exportAuto);
    } else {
      taches->SetParametresExportBaseENT(i == 1, TypeParametresExportAuto{});
    }
  }
  if (version < TypeVersion{20}) return;
  LireLectureZav(f);
  if (version < TypeVersion{21}) return;
  TypeInfoExportCasIdProduit cas;
  cas.RechercheParIdProduit = LireBooleenRuzParametres(f);
  cas.Destinataire = static_cast<TypeDestExportCasIdProduit>(LireOctetRuzParametres(f));
  cas.CodeRapprochement = LireStringRuzParametres(f);
  cas.UrlExport = LireStringRuzParametres(f);
  cas.ExportAutoActif = LireBooleenRuzParametres(f);
  LireCanary(f);
  taches->SetInfoExportCasIdProduit(cas);
  if (version < TypeVersion{22}) return;
  LireExportsICal(f);
}

void TRuzParametresTachesAuto::Ecrire(IFormatter& AFormateur) {
  auto* taches = Bloc<TParametresTachesAuto>();
  if (!taches) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  IFormatter& f = AFormateur;
  EcrireEntete(f);
  for (int32_t i = 0; i < 2; ++i) {
    const TypeParametresExportAuto& exportAuto = taches->GetParametresExportAuto(i == 1);
    EcrireExportTachesAutoRuzParametres(f, exportAuto);
    f.EcrireBoolean(exportAuto.Export2012);
    EcrireCanary(f);
  }
  for (int32_t i = 0; i < 2; ++i) {
    EcrireExportTachesAutoRuzParametres(f, taches->GetParametresExportBaseENT(i == 1));
    EcrireCanary(f);
  }
  const TypeParametresLectureAutoZav& zav = taches->GetParametresLectureAutoZav();
  EcrireCanary(f);
  f.EcrireCardinal(static_cast<uint32_t>(zav.FrequenceDActivation));
  f.EcrireDouble(zav.HeureImport);
  f.EcrireCardinal(zav.IntervalleDImport);
  f.EcrireString(zav.RepertoireDeLecture);
  for (TDateTime date : zav.DateGenerationZav) f.EcrireDouble(date);
  f.EcrireCardinal(TAlertesTachesAutoRuzParametres::EnsembleEnCardinal(zav.MessagesDAlerte));
  f.EcrireDouble(zav.DateTimeProchainImportAutoZav);
  f.EcrireCardinal(static_cast<uint32_t>(zav.ImportAutomatiqueDe));
  f.EcrireBoolean(zav.IgnorerGAEV);
  f.EcrireBoolean(zav.ForcerAffectationRessources);
  f.EcrireBoolean(zav.MisEnPause);
  EcrireCanary(f);
  EcrireCanary(f);
  const TypeInfoExportCasIdProduit& cas = taches->GetInfoExportCasIdProduit();
  f.EcrireBoolean(cas.RechercheParIdProduit);
  f.EcrireByte(static_cast<uint8_t>(cas.Destinataire));
  f.EcrireString(cas.CodeRapprochement);
  f.EcrireString(cas.UrlExport);
  f.EcrireBoolean(cas.ExportAutoActif);
  EcrireCanary(f);
  for (int32_t type = 0; type < kNombreExportsAutoICal; ++type) {
    const TypeParametresExportAutoICal& ical = taches->GetParametresExportAutoICal(type);
    f.EcrireBoolean(ical.Activer);
    f.EcrireBoolean(ical.ExportOnSave);
    f.EcrireCardinal(ical.HeureExport);
    f.EcrireBoolean(ical.HeureFixe);
    f.EcrireDouble(static_cast<double>(ical.PeriodeExport));
  }
  EcrireCanary(f);
}

}  // namespace calvane
