/*
 * Decides whether the server opens a base file, keeping no state between calls. The reading code
 * is tested first, then the product, and for PQS_CALVANE the name of the format that recognised
 * the file. Refusals that need an explanation return -1 with a text built from the resources
 * below; the others return 0 and an empty message.
 */
#include "storage/cadre/AcceptationFichierServeurMrv.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

// The four markers are filled in order by RefuserPourConversionMrv: file version, application
// name, conversion version, page. A reworded text must keep that order.
constexpr TChaineRessource KSAcceptationFichierConvertir{
    "AcceptationFichierServeurMrv_SConvertir", 88000,
    "Les bases issues de la version %s ne sont pas lisibles par %s.\r\nPour pouvoir ouvrir cette "
    "base, vous devez la convertir avec la version %s, téléchargeable sur %s."};
constexpr TChaineRessource KSAcceptationFichierAgrege{
    "AcceptationFichierServeurMrv_SAgrege", 88001,
    "Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à CALVANE 2008 ne sont "
    "pas lisibles par cette version."};
constexpr TChaineRessource KSAcceptationFichierEvaluation{
    "AcceptationFichierServeurMrv_SEvaluation", 88002,
    "Vous pouvez la convertir avec la version d'évaluation CALVANE 2008, téléchargeable sur %s."};

TAcceptationFichierMrv RefuserPourConversionMrv(const TypeVersion& AVersion,
                                                const TContexteAcceptationFichierMrv& AContexte,
                                                const std::string& APage) {
  // The context holds only a first number, so it is made into a version to be printed like one.
  const std::string conversion = TypeVersion{AContexte.VersionConversion}.EnChaine();
  return {-1, Formater(ChaineRessource(KSAcceptationFichierConvertir),
                       {AVersion.EnChaine(), AContexte.NomApplication, conversion, APage})};
}

}  // namespace

void EnregistrerAcceptationFichierServeurMrv() {
  static constexpr TChaineRessource chaines[] = {
      KSAcceptationFichierConvertir, KSAcceptationFichierAgrege, KSAcceptationFichierEvaluation};
  DeclarerChainesRessources(chaines);
}

TAcceptationFichierMrv AccepterFichierServeurMrv(int32_t ACode, uint8_t AProduit,
                                                 const TypeVersion& AVersion,
                                                 std::string_view AClasseFormatter,
                                                 const TContexteAcceptationFichierMrv& AContexte) {
  if (ACode != 1) return {0, {}};
  const uint8_t m = AContexte.VersionProgramme;
  switch (AProduit) {
    case PQS_MORVEX:
      // Accepted whatever its version and format.
      return {1, {}};
    case PQS_ZAV:
      if (AVersion < TypeVersion{20})
        return RefuserPourConversionMrv(AVersion, AContexte, AContexte.PageConversionZav);
      // Accepts any version up to the program's first number, whatever the numbers after it: with
      // m at 24, the limit is 25, so 24.0.5 passes and 25 is refused. The sum must fit in eight
      // bits.
      return {AVersion < TypeVersion{static_cast<uint8_t>(m + 1)} ? 1 : 0, {}};
    case PQS_CALVANE:
      if (AClasseFormatter == "TCvlFormatterFichierCvl" ||
          AClasseFormatter == "TCvlFormatterFichierCvlAncien") {
        if (AVersion < TypeVersion{20})
          return RefuserPourConversionMrv(AVersion, AContexte, AContexte.PageConversionProduit);
        // These formats only identify a file; they read none of its data, so
        // a base they recognise would load empty without a word.
        return {0, {}};
      }
      if (AClasseFormatter == "TCvlFormatterCVLMonoFichier") {
        // The context decides here, and the file's version only appears in the message. With m at
        // 24, a conversion version of 23 refuses the file and 24 accepts it.
        if (AContexte.VersionConversion < m)
          return RefuserPourConversionMrv(AVersion, AContexte, AContexte.PageConversionProduit);
        return {1, {}};
      }
      if (AClasseFormatter == "TCvlFormatterFichierCvlAgrege")
        return {-1, ChaineRessource(KSAcceptationFichierAgrege) + "\r\n" +
                        Formater(ChaineRessource(KSAcceptationFichierEvaluation),
                                 {AContexte.SiteEvaluation})};
      // An unknown format name, or the empty one given when no format is known, ends here.
      return {0, {}};
    default:
      return {0, {}};
  }
}

}  // namespace calvane
