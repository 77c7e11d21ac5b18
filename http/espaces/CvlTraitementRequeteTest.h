#pragma once

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// What the detailed test page shows of the server; never a value of a mail setting.
struct TypeDiagnosticServeur {
  // Grade entry kept by the server.
  uint32_t Professeur = 0;
  uint32_t Periode = 0;
  int32_t ChoixNotation = 0;
  int32_t GenreNotation = 0;
  TDateTime DateDebutNotation = 0;
  TDateTime DateFinNotation = 0;
  // Mail settings: whether each is given.
  bool SmtpDonne = false;
  bool SmtpConfirmes = false;
  bool SmtpNomServeur = false;
  bool SmtpPortIpServeur = false;
  bool SmtpNomExpediteur = false;
  bool SmtpAdresseExpediteur = false;
  bool SmtpConserverUneCopie = false;
  bool SmtpAuthentificationValide = false;
  // Settings.
  bool ServiceWindows = false;
  bool PublicationAuto = false;
  bool ActiverCompression = false;
  bool ConsultationJournauxADistance = false;
  bool EntAvecCas = false;
  bool EntSansCas = false;
  std::string AdressesAutoriseesEnt;
  // ENT flag and number of the teacher, parent and pupil spaces.
  bool EspaceEnt[3] = {};
  int32_t NumeroEnt[3] = {};
  // A PNG picture among the declared web-client files.
  std::string ImageEssai = "images\\logo.png";
};

// The state of the server that the test page shows, registered by the server application.
struct IDiagnosticServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0B6E4D93-7A21-4C85-B3F0-59E2D18C6A47}");
  virtual TypeDiagnosticServeur Diagnostic() = 0;

 protected:
  ~IDiagnosticServeurHttp() = default;
};

// "Test.html": version, browser, time and pending entries; with detail=1 the base, mail,
// settings and a check of the imaging toolkit.
class TTraitementRequeteTest : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteTest(TRef<IPublicationPagesEspaces> ADeclarationFichiers,
                         TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
      : FDeclarationFichiers(std::move(ADeclarationFichiers)),
        FAnalyseRequeteXML(std::move(AAnalyseRequeteXML)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override;

  // The four steps of the imaging check, each "ok" or "erreur", stopping at the first failure.
  static std::string VerifierImages(IPublicationPagesEspaces* AFichiers, const std::string& AImage);

 private:
  TRef<IPublicationPagesEspaces> FDeclarationFichiers;
  TRef<IAnalyseRequeteXML> FAnalyseRequeteXML;
};

}  // namespace calvane
