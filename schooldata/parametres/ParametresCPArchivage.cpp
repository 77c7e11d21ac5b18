/*
 * Implements the archiving settings shared by two blocks, which differ in the sub-folder and the
 * hour that their constructors supply. Changes go through a table of numbered modifiers, for
 * direct calls and for replay alike. The defaults combine the supplied hour with today's date, and
 * the supplied sub-folder with the folder of the base file, so they depend on the clock and on
 * where the base is stored.
 */
#include "schooldata/parametres/ParametresCPArchivage.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/parametres/DossierParDefaut.h"

namespace calvane {

namespace {

// Entries are written for the shared class, so both derived blocks use the same numbers, names and
// setters.
const std::vector<TModificateur<TParametresCPArchivage>>& ModificateursCPArchivage() {
  static const std::vector<TModificateur<TParametresCPArchivage>> table = {
      Modificateur(0, "ArchivageActif", &TParametresCPArchivage::SetArchivageActif,
                   {false, "ARCHIVAGEACTIF"}),
      Modificateur(1, "OptionsArchivage", &TParametresCPArchivage::SetOptionsArchivage,
                   {false, "OPTIONSARCHIVAGE"}),
      Modificateur(2, "HeureArchivage", &TParametresCPArchivage::SetHeureArchivage,
                   {false, "HEUREARCHIVAGE"}),
      Modificateur(3, "NombreArchivesMax", &TParametresCPArchivage::SetNombreArchivesMax,
                   {false, "NOMBREARCHIVESMAX"}),
      Modificateur(4, "RepertoireArchivage", &TParametresCPArchivage::SetRepertoireArchivage,
                   {false, "REPERTOIREARCHIVAGE"}),
      Modificateur(5, "DateProchainArchivage", &TParametresCPArchivage::SetDateProchainArchivage,
                   {false, "DATEPROCHAINARCHIVAGE"}),
      Modificateur(6, "AvecPhoto", &TParametresCPArchivage::SetAvecPhoto, {false, "AVECPHOTO"}),
      Modificateur(7, "AvecDocJoint", &TParametresCPArchivage::SetAvecDocJoint,
                   {false, "AVECDOCJOINT"}),
      Modificateur(8, "AvecLettreType", &TParametresCPArchivage::SetAvecLettreType,
                   {false, "AVECLETTRETYPE"}),
  };
  return table;
}

const TModificateur<TParametresCPArchivage>& ModCPArchivage(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresCPArchivage>(ModificateursCPArchivage(), ANumero);
}

}  // namespace

void TParametresCPArchivage::SetArchivageActif(bool AArchivageActif) {
  Modifier(ModCPArchivage(0), {}, FArchivageActif, AArchivageActif);
}

void TParametresCPArchivage::SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage) {
  Modifier(ModCPArchivage(1), {}, FOptionsArchivage, AOptionsArchivage);
}

// The hour and the next archive's date are separate fields with separate changes. This call passes
// just the hour to Modifier; the date carries its own time of day and is set by
// SetDateProchainArchivage.
void TParametresCPArchivage::SetHeureArchivage(TDateTime AHeureArchivage) {
  Modifier(ModCPArchivage(2), {}, FHeureArchivage, AHeureArchivage);
}

void TParametresCPArchivage::SetNombreArchivesMax(int32_t ANombreArchivesMax) {
  Modifier(ModCPArchivage(3), {}, FNombreArchivesMax, ANombreArchivesMax);
}

void TParametresCPArchivage::SetRepertoireArchivage(const std::string& ARepertoireArchivage) {
  Modifier(ModCPArchivage(4), {}, FRepertoireArchivage, ARepertoireArchivage);
}

void TParametresCPArchivage::SetDateProchainArchivage(TDateTime ADateProchainArchivage) {
  Modifier(ModCPArchivage(5), {}, FDateProchainArchivage, ADateProchainArchivage);
}

void TParametresCPArchivage::SetAvecPhoto(bool AAvecPhoto) {
  Modifier(ModCPArchivage(6), {}, FAvecPhoto, AAvecPhoto);
}

void TParametresCPArchivage::SetAvecDocJoint(bool AAvecDocJoint) {
  Modifier(ModCPArchivage(7), {}, FAvecDocJoint, AAvecDocJoint);
}

void TParametresCPArchivage::SetAvecLettreType(bool AAvecLettreType) {
  Modifier(ModCPArchivage(8), {}, FAvecLettreType, AAvecLettreType);
}

void TParametresCPArchivage::AppliquerModification(int32_t AIndice,
                                                   const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresCPArchivage>(*this, ModificateursCPArchivage(), AIndice, AParametres);
}

// The hour and the next date are both stored as full date-times, and the folder as the text last
// set. The order of the calls is the record's layout for both derived blocks.
void TParametresCPArchivage::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FArchivageActif);
  AFlux.Ensemble(FOptionsArchivage);
  AFlux.DateTime(FHeureArchivage);
  AFlux.Integer(FNombreArchivesMax);
  AFlux.Texte(FRepertoireArchivage);
  AFlux.DateTime(FDateProchainArchivage);
  AFlux.Booleen(FAvecPhoto);
  AFlux.Booleen(FAvecDocJoint);
  AFlux.Booleen(FAvecLettreType);
}

// The folder is resolved here once and kept as a full path, so it does not follow a base file that
// is moved later. If the clock reads 45000.75 and the hour is 1.0 / 3, the next archive is set to
// about 45000.333, already earlier than now.
void TParametresCPArchivage::InitialiserValeursParDefaut() {
  FArchivageActif = true;
  FOptionsArchivage = {oaQuotidien};
  FHeureArchivage = FHeure;
  FNombreArchivesMax = 15;
  FRepertoireArchivage = DossierParDefaut(*this, FSousDossier);
  // Today at that hour, even when the hour has passed.
  FDateProchainArchivage = std::floor(TUtilitaireDateTime::Maintenant()) + FHeure;
  FAvecPhoto = false;
  FAvecDocJoint = false;
  FAvecLettreType = false;
}

// Times are fractions of a day, so 1.0 / 3 is 08:00. The 1.0 matters: an integer 1 / 3 would be 0,
// midnight.
TParametresArchivage::TParametresArchivage() : TParametresCPArchivage("Archives", 1.0 / 3) {}

// 13.0 / 24 is 13:00, and the folder name differs from the other block's, so by default the two
// kinds of archive go to separate folders.
TParametresArchivageMonoposte::TParametresArchivageMonoposte()
    : TParametresCPArchivage("ArchivesMonoposte", 13.0 / 24) {}

}  // namespace calvane
