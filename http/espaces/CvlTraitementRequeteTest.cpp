/*
 * Composes an HTML status page as one string and sets it as the reply at the end. The short part
 * is always present; the detailed part is added on request from a single snapshot of the server's
 * state, followed by a trial of the imaging functions on one picture. The sources of the figures
 * are optional: when one is absent, its place shows zero, an empty text or default values, and the
 * page is still produced.
 */
#include "http/espaces/CvlTraitementRequeteTest.h"

#include <cstdio>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "platform/images/ImageBitmap.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

// Keeps the last two digits, so 5 gives "05" and 2024 gives "24". The remainder also keeps the
// text well within the buffer.
std::string Deux(int AValeur) {
  char texte[8];
  std::snprintf(texte, sizeof(texte), "%02d", AValeur % 100);
  return texte;
}

std::string DateCourte(TDateTime ADate) {
  TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  return Deux(d.Jour) + "/" + Deux(d.Mois) + "/" + Deux(d.Annee);
}

std::string Booleen(bool AValeur) {
  return AValeur ? "1" : "0";
}

std::string VersionComplete() {
  TRef<IInformationApplication> information = InformationApplication();
  // An absent information component gives an empty version rather than an error.
  return information ? TypeVersion(information->Version(), 4).EnChaine() : std::string();
}

}  // namespace

std::string TTraitementRequeteTest::VerifierImages(IPublicationPagesEspaces* AFichiers,
                                                   const std::string& AImage) {
  std::string texte;
  std::string octets;
  // A null AFichiers counts as a failed reading, because the test stops before the call.
  bool lu = AFichiers && AFichiers->GetContenuFichier(AImage, octets);
  texte += "Lecture image : " + std::string(lu ? "ok" : "erreur") + "</br>";
  if (!lu) return texte;
  std::unique_ptr<TImageBitmap> image;
  // Each step has its own try block, so the text names the step that failed and a standard
  // exception from the image does not reach the page.
  try {
    image = TImageBitmap::Charger(std::vector<uint8_t>(octets.begin(), octets.end()), 16000000);
    texte += "Chargement image : ok</br>";
  } catch (const std::exception&) {
    // Returning here keeps the later steps from using an image that was not loaded.
    return texte + "Chargement image : erreur</br>";
  }
  try {
    image->Redimensionner(100, 100, TypeModeInterpolation::Fant);
    texte += "Redimensionnement image : ok</br>";
  } catch (const std::exception&) {
    return texte + "Redimensionnement image : erreur</br>";
  }
  try {
    image->SetFormat(TypeFormatImage::Png);
    texte += "Changement format image : ok</br>";
  } catch (const std::exception&) {
    // No step follows this one, so a failure only adds its line and the common return ends the
    // check.
    texte += "Changement format image : erreur</br>";
  }
  return texte;
}

void TTraitementRequeteTest::ComposerReponse(IConnexionHttp& AConnexion) {
  int32_t enAttente = 0;
  TRef<IAnalyseRequetePagesEspaces> analyse =
      Interroger<IAnalyseRequetePagesEspaces>(FAnalyseRequeteXML);
  // The count is set back to 0 on failure, whatever the call may have left in it. The analyser is
  // reached through a second interface, which may be absent.
  if (!analyse || !analyse->NombreSaisiesEnAttente(enAttente)) enAttente = 0;

  // The clock is read once, so the date and the time shown belong to the same instant.
  TypeDateHeureDecodee maintenant = DecoderDateHeure(TUtilitaireDateTime::Maintenant());
  // The script runs in the visitor's browser, which writes its own identification into the page.
  std::string corps = "<u>Version</u> :<br><br>" + VersionComplete() + "<br><br>" +
                      "<u>Information sur votre navigateur</u> :<br><br>" + "<script>" +
                      "document.writeln (navigator.userAgent)" + "</script>" + "<br><br>" +
                      "<u>Date</u> :<br><br>" + Deux(maintenant.Jour) + "/" +
                      Deux(maintenant.Mois) + "/" + Deux(maintenant.Annee) + " " +
                      Deux(maintenant.Heure) + ":" + Deux(maintenant.Minute) + "<br><br>" +
                      "<u>Saisies en cours</u> :<br><br>" + std::to_string(enAttente) + "<br><br>";

  // Only the exact value "1" adds the details; an absent parameter or any other text gives the
  // short page, without the image check.
  if (AConnexion.GetParametre("detail") == "1") {
    TRef<IDiagnosticServeurHttp> source =
        TSingletonDictionnaireExtensions::Extension<IDiagnosticServeurHttp>();
    // One copy serves all the lines below. Without a registered source the defaults are shown, and
    // their ImageEssai still names a picture, so the image check runs all the same.
    TypeDiagnosticServeur d = source ? source->Diagnostic() : TypeDiagnosticServeur();
    corps += "<u>Base de donnée</u> :<br><br>";
    corps +=
        "Fichiers externes=" +
        std::to_string(FDeclarationFichiers ? FDeclarationFichiers->GetNbrFichiersExternes() : 0) +
        "<br>";
    corps += "Professeur=" + std::to_string(d.Professeur) + "<br>";
    corps += "Periode=" + std::to_string(d.Periode) + "<br>";
    corps += "ChoixNotation=" + std::to_string(d.ChoixNotation) + "<br>";
    corps += "GenreNotation=" + std::to_string(d.GenreNotation) + "<br>";
    corps += "DateDebutNotation=" + DateCourte(d.DateDebutNotation) + " <br>";
    corps += "DateFinNotation=" + DateCourte(d.DateFinNotation) + " <br>";
    corps += "<br>";

    corps += "<u>SMTP</u> : " + Booleen(d.SmtpDonne) + "<br><br>";
    corps += "Confirmes=" + Booleen(d.SmtpConfirmes) + "<br>";
    corps += "NomServeur=" + Booleen(d.SmtpNomServeur) + "<br>";
    corps += "PortIpServeur=" + Booleen(d.SmtpPortIpServeur) + "<br>";
    corps += "NomExpediteur=" + Booleen(d.SmtpNomExpediteur) + "<br>";
    corps += "AdresseExpediteur=" + Booleen(d.SmtpAdresseExpediteur) + "<br>";
    corps += "ConserverUneCopie=" + Booleen(d.SmtpConserverUneCopie) + "<br>";
    corps += "AvecAuthentification=" + Booleen(d.SmtpAuthentificationValide) + "<br>";
    corps += "<br>";

    corps += "<u>Paramètres</u> :<br><br>";
    corps += "Service Windows = " + Booleen(d.ServiceWindows) + "<br>";
    corps += "Publication auto = " + Booleen(d.PublicationAuto) + "<br>";
    corps += "Activer compression = " + Booleen(d.ActiverCompression) + "<br>";
    corps += "Activer consultation des journaux à distance = " +
             Booleen(d.ConsultationJournauxADistance) + "<br>";
    corps += "Activer ENT avec CAS = " + Booleen(d.EntAvecCas) + "<br><br>";
    corps += "Activer ENT sans CAS = " + Booleen(d.EntSansCas) + "<br>";
    corps += "Adresses autorisées ENT = " + d.AdressesAutoriseesEnt + "<br>";
    // The order of the labels must follow the indexes of EspaceEnt and NumeroEnt: teacher 0,
    // parent 1, pupil 2. A true flag with number 7 at index 1 ends the parent line with "1 / 7".
    static constexpr const char* espaces[] = {
        "Espace professeur = ", "Espace parent     = ", "Espace élève      = "};
    for (int i = 0; i < 3; ++i)
      corps += std::string(espaces[i]) + Booleen(d.EspaceEnt[i]) + " / " +
               std::to_string(d.NumeroEnt[i]) + "<br>";
    corps += "<br>";

    corps +=
        "<u>WIC Image</u> :<br><br>" + VerifierImages(FDeclarationFichiers.get(), d.ImageEssai);
  }
  AConnexion.SetTexteReponse(
      "<html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" /></head><body>" +
      corps + "</body></html>");
}

}  // namespace calvane
